/*
 * Encodes records into fixed-size bytes, gathered into blocks for the file or appended one by one
 * to a string.
 */
#include "csere/rekord_cel.h"

namespace csere {

TFajlRekordCel::TFajlRekordCel(const std::string& Ut)
    : Fajl(Ut),
      Puffer(std::make_unique_for_overwrite<unsigned char[]>(PufferRekordok * data::ElemMeret)) {}

// A full buffer is emptied only when another record comes, so the last block, even a full one,
// waits for Befejez.
void TFajlRekordCel::Ir(const data::TElem& Elem) {
  if (Db == PufferRekordok) Kiurit();
  data::ElemKodol(Elem, Puffer.get() + Db++ * data::ElemMeret);
}

void TFajlRekordCel::Kiurit() {
  Fajl.Ir(Puffer.get(), Db * data::ElemMeret);
  Db = 0;
}

// The remainder goes out before the file takes its name; with no records this writes zero bytes.
void TFajlRekordCel::Befejez() {
  Kiurit();
  Fajl.Befejez();
}

void TMemoriaRekordCel::Ir(const data::TElem& Elem) {
  unsigned char Bajtok76[data::ElemMeret];
  data::ElemKodol(Elem, Bajtok76);
  Bajtok.append(reinterpret_cast<const char*>(Bajtok76), data::ElemMeret);
}

}  // namespace csere
