#include "listing/sima_lista.h"

#include <cstdint>
#include <memory>

#include "data/fajl.h"
#include "listing/lapszerkeszto.h"

namespace listing {
namespace {

// Records read at once, straight from the file into the block, and listed
// where they lie: some 300 KB, to stay in the processor's cache.
constexpr std::uint64_t BlokkRekordjai = 4096;

}  // namespace

void SimaLista(const std::string& FajlNev, const data::TFutasAllapot& Allapot, TKimenet& Kimenet,
               data::TLapSzamlalok& Szamlalok) {
  TLapszerkeszto Lap(Allapot, Kimenet, Szamlalok);
  data::TFile Fajl;
  Fajl.Megnyit(FajlNev, data::TMegnyitasMod::Olvasas, Allapot.Valogatas);
  Lap.ListaKezdes();
  Lap.Fejlec();
  const auto Blokk =
      std::make_unique_for_overwrite<unsigned char[]>(BlokkRekordjai * data::ElemMeret);
  while (!Fajl.Vege()) {
    const std::uint64_t Db = Fajl.Olvas(Blokk.get(), BlokkRekordjai);
    if (Db == 0) {
      // The file is shorter than it was when opened: the single read says so.
      data::TElem Elem;
      Fajl.Olvas(Elem);
      Lap.ElemKiir(Elem, Fajl.Hely() - 1);
      continue;
    }
    // Neighbours in the file (of a choice of records, one run's), the last
    // just before the position.
    Lap.NyersKiir(Blokk.get(), static_cast<std::size_t>(Db), Fajl.Hely() - Db);
  }
  Fajl.Lezar();
  Lap.Lablec();
}

}  // namespace listing
