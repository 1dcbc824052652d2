#include "listing/maskent_lista.h"

#include <array>
#include <cstdint>

#include "data/elem.h"
#include "data/fajl.h"
#include "listing/lapszerkeszto.h"

namespace listing {
namespace {

// One page's batch: Elemek[0 .. Db-1] in file order, each the file's record
// of its index in Helyek (a choice of records may skip some); never more
// than 98.
struct TBeLap {
  std::uint8_t Db = 0;
  std::array<data::TElem, 100> Elemek;
  std::array<std::uint64_t, 100> Helyek;
};

// Fills the batch until it holds Laphossz - 2 records or the file ends.
void LapOlvasas(data::TFile& Fajl, TBeLap& BeLap, std::int32_t Laphossz) {
  BeLap.Db = 0;
  while (!Fajl.Vege() && BeLap.Db < Laphossz - 2) {
    Fajl.Olvas(BeLap.Elemek[BeLap.Db]);
    BeLap.Helyek[BeLap.Db] = Fajl.Hely() - 1;
    ++BeLap.Db;
  }
}

// Prints the batch as one page: header, its records, blank fill, page number.
void LapKiiras(TLapszerkeszto& Lap, const TBeLap& BeLap) {
  Lap.Fejlec();
  for (std::size_t i = 0; i < BeLap.Db; ++i) Lap.ElemKiir(BeLap.Elemek[i], BeLap.Helyek[i]);
  Lap.Lablec();
}

}  // namespace

void MaskentLista(const std::string& FajlNev, const data::TFutasAllapot& Allapot, TKimenet& Kimenet,
                  data::TLapSzamlalok& Szamlalok) {
  TLapszerkeszto Lap(Allapot, Kimenet, Szamlalok);
  data::TFile Fajl;
  Fajl.Megnyit(FajlNev, data::TMegnyitasMod::Olvasas, Allapot.Valogatas);
  Lap.ListaKezdes();
  TBeLap BeLap;
  while (!Fajl.Vege()) {
    LapOlvasas(Fajl, BeLap, Allapot.Laphossz);
    LapKiiras(Lap, BeLap);
  }
  Fajl.Lezar();
}

}  // namespace listing
