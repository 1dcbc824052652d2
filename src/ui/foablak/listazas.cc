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
  TListaEpites::TListazo Listazo = Stilus.Listazo;
  if (!Allapot.Valogatas.empty()) {
    // One unit's listing: the style's own, over the records chosen.
    Listazo = [Valogatas = Allapot.Valogatas, Sajat = Stilus.Listazo](
                  const std::string& FajlNev, const data::TFutasAllapot& Futas,
                  listing::TKimenet& Kimenet, data::TLapSzamlalok& Szamlalok) {
      data::TFutasAllapot Egysege = Futas;
      Egysege.Valogatas = Valogatas;
      Sajat(FajlNev, Egysege, Kimenet, Szamlalok);
    };
  }
  Dokumentum.Epites({&Stilus, Allapot.Laphossz, Allapot.FajlNev}, Allapot, std::move(Listazo));
}

}  // namespace ui
