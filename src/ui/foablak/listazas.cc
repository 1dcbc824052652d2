#include "ui/foablak/listazas.h"

#include <QString>

#include "ui/alkalmazas/parbeszed.h"

namespace ablak {

#ifdef FejlesztoiValtozat
constexpr bool Fejlesztoi = true;
#else
constexpr bool Fejlesztoi = false;
#endif

void Listazas(const lista::TListaStilus& Stilus, adat::TFutasAllapot& Allapot,
              lista::TKimenet& Kimenet, TParbeszed& Parbeszed, QWidget* Szulo) {
  if (Fejlesztoi && Stilus.Csoportos) {
    Parbeszed.Informacio(Szulo, QString::fromUtf8("Fejlesztés alatt!"));
    return;
  }
  Stilus.Listazo(Allapot.FajlNev, Allapot, Kimenet);
}

}  // namespace ablak
