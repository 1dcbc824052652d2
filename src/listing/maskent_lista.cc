#include "listing/maskent_lista.h"

namespace lista {

void LapOlvasas(adat::TFile& Fajl, TBeLap& BeLap, std::int32_t Laphossz) {
  BeLap.Db = 0;
  while (!Fajl.Vege() && BeLap.Db < Laphossz - 2) {
    Fajl.Olvas(BeLap.Elemek[BeLap.Db]);
    ++BeLap.Db;
  }
}

void LapKiiras(TLapszerkeszto& Lap, const TBeLap& BeLap) {
  Lap.Fejlec();
  for (std::size_t i = 0; i < BeLap.Db; ++i) Lap.ElemKiir(BeLap.Elemek[i]);
  Lap.Lablec();
}

void MaskentLista(const std::string& FajlNev, adat::TFutasAllapot& Allapot, TKimenet& Kimenet) {
  TLapszerkeszto Lap(Allapot, Kimenet);
  adat::TFile Fajl;
  Fajl.Megnyit(FajlNev, adat::TMegnyitasMod::Olvasas);
  Lap.ListaKezdes();
  TBeLap BeLap;
  while (!Fajl.Vege()) {
    LapOlvasas(Fajl, BeLap, Allapot.Laphossz);
    LapKiiras(Lap, BeLap);
  }
  Fajl.Lezar();
}

}  // namespace lista
