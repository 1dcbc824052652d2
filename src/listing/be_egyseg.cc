#include "listing/be_egyseg.h"

namespace listing {

void TBeEgyseg::Uj() {
  Db = 0;
  Osszes = 0;
  Folyamatos = false;
}

void TBeEgyseg::HosszuCsoportba(TLapszerkeszto& Lap, const TCsoportSor& Sor) {
  Elemek[Db++] = Sor;
  ++Osszes;
  if (!Folyamatos && Db > CsoportKorlat) {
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
  Lap.BajtSorokKiir(Elemek.get(), Db);
  Db = 0;
}

}  // namespace listing
