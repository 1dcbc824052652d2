// Arbitrary bytes as a data file to the sum-graded listing, at page lengths
// 8, 20 and 100, compared with the plain listing of the same file.
//
// It adds opening and sum lines but loses no record: when it finishes, every
// record of the file stands in it, in file order (an opening record without
// its salary figure). It reads every record, so a file with an invalid record
// always fails; a file without a whole record fails before writing anything.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bemenet.h"
#include "data/fajl_hiba.h"
#include "lapok_ellenorzese.h"
#include "lista_futtatas.h"
#include "listing/osszegfok_lista.h"
#include "listing/sima_lista.h"
#include "memoria_fajl.h"

namespace {

// A record line without its salary figure: the level label, then the name,
// address and telephone columns, each closed by '|'.
std::string_view FizuNelkul(std::string_view Sor) {
  return Sor.substr(0, 1 + 1 + 28 + 1 + 26 + 1 + 9 + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Adat, std::size_t Meret) {
  const std::string& Ut = fuzz::BemenetFajlba(Adat, Meret);
  const fuzz::TBemenet Bemenet = fuzz::Felmer(Adat, Meret);
  for (const std::int32_t Laphossz : fuzz::Laphosszak) {
    const auto Eredmeny = fuzz::Listaz(listing::OsszegfokLista, Ut, Laphossz);
    fuzz::LapokEllenoriz(Eredmeny);
    if (Bemenet.Rekordok == 0) {
      fuzz::Elvar(Eredmeny.Hiba == data::OlvasasAVegenTul && Eredmeny.Sorok.empty(),
                  "rekord nélküli fájl: Read past end of file, sor nélkül");
      continue;
    }
    if (!Bemenet.MindErvenyes)
      fuzz::Elvar(Eredmeny.Hiba.has_value(), "érvénytelen rekordnál hibázik");
    if (Eredmeny.Hiba) continue;
    const auto Sorok = fuzz::RekordSorok(Eredmeny);
    const auto Rekordok = fuzz::RekordSorok(fuzz::Listaz(listing::SimaLista, Ut, Laphossz));
    std::size_t Megvan = 0;
    for (const auto& Sor : Sorok) {
      if (Megvan < Rekordok.size() && FizuNelkul(Sor) == FizuNelkul(Rekordok[Megvan])) ++Megvan;
    }
    fuzz::Elvar(Megvan == Rekordok.size(), "minden rekord sorrendben szerepel");
  }
  return 0;
}
