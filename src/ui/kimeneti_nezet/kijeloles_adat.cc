#include "ui/kimeneti_nezet/kijeloles_adat.h"

#include "ui/kimeneti_nezet/kimeneti_nezet.h"
#include "ui/kimeneti_nezet/masolat.h"

namespace ui {
namespace {

const QString SimaSzoveg = QStringLiteral("text/plain");

}  // namespace

TKijelolesAdat::TKijelolesAdat(TKimenetiNezet& Nezet, THely Tol, THely Ig)
    : Forras(&Nezet), Valtozat(Nezet.Dokumentum().Valtozat()), Kezdet(Tol), Veg(Ig) {}

QStringList TKijelolesAdat::formats() const { return {SimaSzoveg}; }

bool TKijelolesAdat::hasFormat(const QString& Formatum) const { return Formatum == SimaSzoveg; }

// The text as UTF-8 bytes (QMimeData makes a string of them where one is
// asked for); nothing for a selection too large to paste anywhere, which
// would hold the window while it is made.
QVariant TKijelolesAdat::retrieveData(const QString& Formatum, QMetaType) const {
  if (Formatum != SimaSzoveg) return {};
  if (Forras.isNull() || Forras->Dokumentum().Valtozat() != Valtozat) return QByteArray();
  const TListaDokumentum& Lista = Forras->Dokumentum();
  TMasolat Masolat(Lista, Kezdet, Veg);
  if (Masolat.Karakterek() > Forras->MasolasiKorlat()) return QByteArray();
  while (!Masolat.Halad(Lista)) {
  }
  return std::move(Masolat).Szoveg();
}

}  // namespace ui
