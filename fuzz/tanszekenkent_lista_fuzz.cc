// Arbitrary bytes as a data file to the department-paged listing, at page
// lengths 8, 20 and 100, compared with the plain listing of the same file.
//
// It moves page breaks, never records: for a file of at least one record it
// lists the same record lines in the same order as the plain listing and
// fails exactly where that fails, with the same text. A file without a whole
// record fails before writing anything.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "bemenet.h"
#include "data/fajl_hiba.h"
#include "lapok_ellenorzese.h"
#include "lista_futtatas.h"
#include "listing/sima_lista.h"
#include "listing/tanszekenkent_lista.h"
#include "memoria_fajl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Adat, std::size_t Meret) {
  const std::string& Ut = fuzz::BemenetFajlba(Adat, Meret);
  const fuzz::TBemenet Bemenet = fuzz::Felmer(Adat, Meret);
  for (const std::int32_t Laphossz : fuzz::Laphosszak) {
    const auto Eredmeny = fuzz::Listaz(listing::TanszekenkentLista, Ut, Laphossz);
    fuzz::LapokEllenoriz(Eredmeny);
    if (Bemenet.Rekordok == 0) {
      fuzz::Elvar(Eredmeny.Hiba == data::OlvasasAVegenTul && Eredmeny.Sorok.empty(),
                  "rekord nélküli fájl: Read past end of file, sor nélkül");
      continue;
    }
    const auto Sima = fuzz::Listaz(listing::SimaLista, Ut, Laphossz);
    fuzz::Elvar(Eredmeny.Hiba == Sima.Hiba, "ugyanaz a hiba, mint a sima listában");
    const auto Rekordok = fuzz::RekordSorok(Eredmeny);
    const auto SimaRekordok = fuzz::RekordSorok(Sima);
    if (!Eredmeny.Hiba) {
      fuzz::Elvar(Rekordok == SimaRekordok, "ugyanazok a rekordsorok, mint a sima listában");
    } else {
      fuzz::Elvar(Rekordok.size() <= SimaRekordok.size() &&
                      std::equal(Rekordok.begin(), Rekordok.end(), SimaRekordok.begin()),
                  "a hiba előtti rekordsorok a sima lista elejéből valók");
    }
  }
  return 0;
}
