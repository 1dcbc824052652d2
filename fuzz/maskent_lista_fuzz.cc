// Arbitrary bytes as a data file to the batch-paged listing, at page lengths
// 8, 20 and 100, compared with the plain listing of the same file.
//
// For a file of at least one record both give the same text and the same
// failure; the batch-paged listing prints a batch only once it has read it
// whole, so a failure leaves exactly the complete pages before the failing
// batch. An empty file (or a lone fragment) gives no line at all.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "bemenet.h"
#include "lapok_ellenorzese.h"
#include "lista_futtatas.h"
#include "listing/maskent_lista.h"
#include "listing/sima_lista.h"
#include "memoria_fajl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Adat, std::size_t Meret) {
  const std::string& Ut = fuzz::BemenetFajlba(Adat, Meret);
  const fuzz::TBemenet Bemenet = fuzz::Felmer(Adat, Meret);
  for (const std::int32_t Laphossz : fuzz::Laphosszak) {
    const auto Eredmeny = fuzz::Listaz(listing::MaskentLista, Ut, Laphossz);
    fuzz::LapokEllenoriz(Eredmeny);
    if (Bemenet.Rekordok == 0) {
      fuzz::Elvar(!Eredmeny.Hiba && Eredmeny.Sorok.empty(), "üres fájlból nincs sor");
      continue;
    }
    const auto Sima = fuzz::Listaz(listing::SimaLista, Ut, Laphossz);
    fuzz::Elvar(Eredmeny.Hiba == Sima.Hiba, "ugyanaz a hiba, mint a sima listában");
    if (!Eredmeny.Hiba) {
      fuzz::Elvar(Eredmeny.Sorok == Sima.Sorok, "ugyanaz a szöveg, mint a sima listában");
    } else {
      // The plain listing has written the same records, and perhaps part of
      // the failing page too.
      const auto Lapok = Bemenet.ElsoHibas / static_cast<std::size_t>(Laphossz - 2);
      const auto Rekordok = fuzz::RekordSorok(Eredmeny);
      const auto SimaRekordok = fuzz::RekordSorok(Sima);
      fuzz::Elvar(Eredmeny.Sorok.size() == Lapok * static_cast<std::size_t>(Laphossz) &&
                      Rekordok.size() <= SimaRekordok.size() &&
                      std::equal(Rekordok.begin(), Rekordok.end(), SimaRekordok.begin()),
                  "a hibás köteg előtti teljes lapok maradnak meg");
    }
  }
  return 0;
}
