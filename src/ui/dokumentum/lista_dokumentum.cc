#include "ui/dokumentum/lista_dokumentum.h"

#include <utility>

namespace ablak {

TListaDokumentum::TListaDokumentum(QObject* Szulo) : QObject(Szulo) {}

void TListaDokumentum::Torol() { Kezd(TListaLeiras{}); }

void TListaDokumentum::Kezd(const TListaLeiras& Uj) {
  Tar.Torol();
  Lista = Uj;
  ++Valtozas;
  emit Torolve();
  emit TartalomValtozott(true);
}

// Called once a line of a listing: nothing here but the store and, at most
// once until the event loop runs, the notice that lines arrived.
void TListaDokumentum::Hozzafuz(std::string_view Sor) {
  Tar.Hozzafuz(Sor);
  if (Tar.Sorok() == 1) emit TartalomValtozott(false);
  if (!ErkezesJelezve) ErkezesJelzese();
}

void TListaDokumentum::ErkezesJelzese() {
  ErkezesJelezve = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        ErkezesJelezve = false;
        emit SorokErkeztek();
      },
      Qt::QueuedConnection);
}

TListaDokumentum::TFutam TListaDokumentum::Futam(std::size_t i, TFutamPuffer&) const {
  const TBlokkosSorTar::TSzakasz Szakasz = Tar.Szakasz(Tar.SzakaszSora(i));
  return {Szakasz.Elso, Szakasz.Db, Szakasz.Adat, Szakasz.Vegek};
}

TListaIro::TListaIro(TListaDokumentum& Dokumentum, TListaLeiras Uj)
    : Cel(Dokumentum), Leiras(std::move(Uj)) {}

void TListaIro::Torol() { Cel.Kezd(Leiras); }

}  // namespace ablak
