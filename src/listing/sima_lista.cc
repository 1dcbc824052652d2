#include "listing/sima_lista.h"

#include "data/fajl.h"
#include "listing/lapszerkeszto.h"

namespace listing {

void SimaLista(const std::string& FajlNev, const data::TFutasAllapot& Allapot, TKimenet& Kimenet,
               data::TLapSzamlalok& Szamlalok) {
  TLapszerkeszto Lap(Allapot, Kimenet, Szamlalok);
  data::TFile Fajl;
  Fajl.Megnyit(FajlNev, data::TMegnyitasMod::Olvasas, Allapot.Valogatas);
  Lap.ListaKezdes();
  Lap.Fejlec();
  data::TElem Elem;
  while (!Fajl.Vege()) {
    Fajl.Olvas(Elem);
    Lap.ElemKiir(Elem, Fajl.Hely() - 1);
  }
  Fajl.Lezar();
  Lap.Lablec();
}

}  // namespace listing
