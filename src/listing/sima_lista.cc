#include "listing/sima_lista.h"

#include "data/fajl.h"
#include "listing/lapszerkeszto.h"

namespace lista {

void SimaLista(const std::string& FajlNev, adat::TFutasAllapot& Allapot, TKimenet& Kimenet) {
  TLapszerkeszto Lap(Allapot, Kimenet);
  adat::TFile Fajl;
  Fajl.Megnyit(FajlNev, adat::TMegnyitasMod::Olvasas);
  Lap.ListaKezdes();
  Lap.Fejlec();
  adat::TElem Elem;
  while (!Fajl.Vege()) {
    Fajl.Olvas(Elem);
    Lap.ElemKiir(Elem, Fajl.Hely() - 1);
  }
  Fajl.Lezar();
  Lap.Lablec();
}

}  // namespace lista
