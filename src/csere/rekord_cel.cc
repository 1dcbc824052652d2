#include "csere/rekord_cel.h"

namespace csere {

TFajlRekordCel::TFajlRekordCel(const std::string& Ut)
    : Fajl(Ut),
      Puffer(std::make_unique_for_overwrite<unsigned char[]>(PufferRekordok * adat::ElemMeret)) {}

void TFajlRekordCel::Ir(const adat::TElem& Elem) {
  if (Db == PufferRekordok) Kiurit();
  adat::ElemKodol(Elem, Puffer.get() + Db++ * adat::ElemMeret);
}

void TFajlRekordCel::Kiurit() {
  Fajl.Ir(Puffer.get(), Db * adat::ElemMeret);
  Db = 0;
}

void TFajlRekordCel::Befejez() {
  Kiurit();
  Fajl.Befejez();
}

void TMemoriaRekordCel::Ir(const adat::TElem& Elem) {
  unsigned char Bajtok76[adat::ElemMeret];
  adat::ElemKodol(Elem, Bajtok76);
  Bajtok.append(reinterpret_cast<const char*>(Bajtok76), adat::ElemMeret);
}

}  // namespace csere
