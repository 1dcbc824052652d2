/*
 * Holds a group's lines until Kiir places them, or prints them as they arrive once the group
 * outgrows the buffer.
 */
#include "listing/be_egyseg.h"

namespace listing {

void TBeEgyseg::Uj() {
  Elemek.clear();
  Osszes = 0;
  Folyamatos = false;
}

void TBeEgyseg::Hozzaad(TLapszerkeszto& Lap, const TCsoportSor& Sor) {
  Elemek.push_back(Sor);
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
  for (const auto& Sor : Elemek) {
    if (Sor.Fizu) {
      Lap.ElemKiir(Sor.Elem, *Sor.Fizu, Sor.Rekord);
    } else {
      Lap.ElemKiir(Sor.Elem, Sor.Rekord);
    }
  }
  // Emptied after printing, so that Kiir prints nothing twice.
  Elemek.clear();
}

}  // namespace listing
