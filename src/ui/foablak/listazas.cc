#include "ui/foablak/listazas.h"

#include <QString>

#include "ui/alkalmazas/parbeszed.h"
#include "ui/alkalmazas/szoveg.h"

namespace ui {

#ifdef FejlesztoiValtozat
constexpr bool Fejlesztoi = true;
#else
constexpr bool Fejlesztoi = false;
#endif

void Listazas(const listing::TListaStilus& Stilus, const data::TFutasAllapot& Allapot,
              TListaDokumentum& Dokumentum, TParbeszed& Parbeszed, QWidget* Szulo) {
  if (Fejlesztoi && Stilus.Csoportos) {
    Parbeszed.Informacio(Szulo, Utf8("Fejlesztés alatt!"));
    return;
  }
  Dokumentum.Epites({&Stilus, Allapot.Laphossz, Allapot.FajlNev}, Allapot, Stilus.Listazo);
}

}  // namespace ui
