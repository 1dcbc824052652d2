#include "csere/tabla_alak.h"

#include <string>

#include "data/hiba.h"
#include "nyilvantartas/sorrend_szoveg.h"

namespace csere {

void TablaSorrendHiba(const data::TFile& Fajl, std::uint64_t Sorszam,
                      const nyilvantartas::TSorrendHiba& Hiba) {
  throw data::THiba("a dolgozói táblázat nem készíthető el: a(z) " + std::to_string(Sorszam) +
                        ". rekord: " + nyilvantartas::ImportSorrendSzabaly(Hiba) +
                        "; a táblázat az egyetem, kar, tanszék, dolgozó rendben álló fájlból "
                        "készül, ahogy a Generál írja (a rekordos alak bármely fájlt exportál)",
                    Fajl.Ut());
}

}  // namespace csere
