// Arbitrary bytes as a data file to every listing style at page lengths 8, 20
// and 100, written once as text and once into the line index: every line the
// index makes again from the file is the line the listing wrote, and it holds
// as many lines as the listing wrote before any failure.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/fajl_hiba.h"
#include "data/rekord_olvaso.h"
#include "lapok_ellenorzese.h"
#include "lista_futtatas.h"
#include "listing/lista_stilusok.h"
#include "listing/sor_index.h"
#include "memoria_fajl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Adat, std::size_t Meret) {
  const std::string& Ut = fuzz::BemenetFajlba(Adat, Meret);
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    for (const std::int32_t Laphossz : fuzz::Laphosszak) {
      const auto Vart = fuzz::Listaz(Stilus.Listazo, Ut, Laphossz);
      data::TFutasAllapot Allapot;
      data::TLapSzamlalok Szamlalok;
      Allapot.Laphossz = Laphossz;
      listing::TSorIndex Index;
      try {
        Stilus.Listazo(Ut, Allapot, Index, Szamlalok);
      } catch (const data::TFajlHiba&) {
      }
      Index.Kozzetesz();
      fuzz::Elvar(Index.SorDb() == Vart.Sorok.size(),
                  "az index annyi sort tart, amennyit a lista írt");
      if (Vart.Sorok.empty()) continue;
      data::TRekordOlvaso Olvaso(Ut);
      Index.Sorok(0, Index.SorDb(), Olvaso, [&](std::uint64_t i, std::string_view Sor) {
        fuzz::Elvar(Sor == Vart.Sorok[i], "az index sora a lista sora");
      });
    }
  }
  return 0;
}
