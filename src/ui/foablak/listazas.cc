#include "ui/foablak/listazas.h"

#include <QString>

#include "ui/alkalmazas/parbeszed.h"

namespace ablak {

#ifdef FejlesztoiValtozat
constexpr bool Fejlesztoi = true;
#else
constexpr bool Fejlesztoi = false;
#endif

void Listazas(const lista::TListaStilus& Stilus, const adat::TFutasAllapot& Allapot,
              TListaDokumentum& Dokumentum, TParbeszed& Parbeszed, QWidget* Szulo) {
  if (Fejlesztoi && Stilus.Csoportos) {
    Parbeszed.Informacio(Szulo, QString::fromUtf8("Fejlesztés alatt!"));
    return;
  }
  Dokumentum.Epites({&Stilus, Allapot.Laphossz, Allapot.FajlNev}, Allapot, Stilus.Listazo);
}

}  // namespace ablak
