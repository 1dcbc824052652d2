#include "listing/be_egyseg.h"

namespace lista {

void TBeEgyseg::Uj() {
  Elemek.clear();
  Osszes = 0;
  Folyamatos = false;
}

void TBeEgyseg::Hozzaad(TLapszerkeszto& Lap, const adat::TElem& Elem, std::int64_t Fizu) {
  Elemek.push_back({Elem, Fizu});
  ++Osszes;
  if (!Folyamatos && Elemek.size() > CsoportKorlat) {
    // Longer than any page: whatever the page-break rule, it begins a new page.
    Lap.Lablec();
    Lap.Fejlec();
    Folyamatos = true;
  }
  if (Folyamatos) Kiurit(Lap);
}

void TBeEgyseg::Kiir(TLapszerkeszto& Lap, bool UjLap) {
  if (UjLap && !Folyamatos) {
    Lap.Lablec();
    Lap.Fejlec();
  }
  Kiurit(Lap);
}

void TBeEgyseg::Kiurit(TLapszerkeszto& Lap) {
  for (const auto& Sor : Elemek) Lap.ElemKiir(Sor.Elem, Sor.Fizu);
  Elemek.clear();
}

}  // namespace lista
