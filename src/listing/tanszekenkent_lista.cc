#include "listing/tanszekenkent_lista.h"

namespace lista {

void EgysegOlvasas(adat::TFile& Fajl, TBeEgyseg& Egyseg, TLapszerkeszto& Lap) {
  Egyseg.Uj();
  Egyseg.Hozzaad(Lap, Egyseg.Kovetkezo);
  if (Fajl.Vege()) {  // the file's only record: nothing follows it
    Egyseg.Kovetkezo = adat::UresElem;
    Egyseg.VanKovetkezo = false;
    return;
  }
  Fajl.Olvas(Egyseg.Kovetkezo);
  while (!Fajl.Vege() && Egyseg.Kovetkezo.Szint == adat::TSzint::Dolgozo) {
    Egyseg.Hozzaad(Lap, Egyseg.Kovetkezo);
    Fajl.Olvas(Egyseg.Kovetkezo);
  }
  if (Fajl.Vege()) {  // the file's last record ends the group, whatever its level
    Egyseg.Hozzaad(Lap, Egyseg.Kovetkezo);
    Egyseg.Kovetkezo = adat::UresElem;
    Egyseg.VanKovetkezo = false;
  }
}

void EgysegKiiras(TBeEgyseg& Egyseg, TLapszerkeszto& Lap) {
  // A group that would end on the page's last record line moves on too.
  Egyseg.Kiir(Lap, Egyseg.Igeny(Lap) >= Lap.Allapot().Laphossz);
  Egyseg.Uj();
}

void TanszekenkentLista(const std::string& FajlNev, adat::TFutasAllapot& Allapot,
                        TKimenet& Kimenet) {
  TLapszerkeszto Lap(Allapot, Kimenet);
  adat::TFile Fajl;
  Fajl.Megnyit(FajlNev, adat::TMegnyitasMod::Olvasas);
  TBeEgyseg Egyseg;
  Egyseg.Kezdes(Fajl);
  Lap.ListaKezdes();
  Lap.Fejlec();
  while (Egyseg.VanKovetkezo) {
    EgysegOlvasas(Fajl, Egyseg, Lap);
    EgysegKiiras(Egyseg, Lap);
  }
  Fajl.Lezar();
  if (Allapot.SorDb != 0) Lap.Lablec();
}

}  // namespace lista
