#include "data/max_tanszek.h"

#include "data/elem.h"
#include "data/fajl.h"

namespace data {

std::int64_t MaxTanszek(const std::string& FajlNev) {
  TFile Fajl;
  Fajl.Megnyit(FajlNev, TMegnyitasMod::Olvasas);
  std::int64_t Legnagyobb = 0;
  TElem Elem;
  for (int i = 0; i < 3; ++i) Fajl.Olvas(Elem);
  while (!Fajl.Vege()) {
    Fajl.Olvas(Elem);
    std::int64_t Letszam = 0;
    while (!Fajl.Vege() && Elem.Szint == TSzint::Dolgozo) {
      ++Letszam;
      Fajl.Olvas(Elem);
      // Records in a hole are employees: each would be one more turn here.
      if (Elem.Szint == TSzint::Dolgozo) Letszam += static_cast<std::int64_t>(Fajl.LyukAtlepese());
    }
    if (Fajl.Vege()) ++Letszam;  // the last record, read but not yet counted
    if (Letszam > Legnagyobb) Legnagyobb = Letszam;
  }
  Fajl.Lezar();
  return Legnagyobb;
}

}  // namespace data
