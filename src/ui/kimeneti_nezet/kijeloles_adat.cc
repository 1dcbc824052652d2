/*
 * Serves the text between two places of a view on request, holding only the places, a guarded
 * pointer to the view and the document's version.
 */
#include "ui/kimeneti_nezet/kijeloles_adat.h"

#include "ui/kimeneti_nezet/kimeneti_nezet.h"

namespace ui {
namespace {

const QString SimaSzoveg = QStringLiteral("text/plain");

}  // namespace

TKijelolesAdat::TKijelolesAdat(TKimenetiNezet& Nezet, THely Tol, THely Ig)
    : Forras(&Nezet), Valtozat(Nezet.Dokumentum().Valtozat()), Kezdet(Tol), Veg(Ig) {}

QStringList TKijelolesAdat::formats() const { return {SimaSzoveg}; }

bool TKijelolesAdat::hasFormat(const QString& Formatum) const { return Formatum == SimaSzoveg; }

QVariant TKijelolesAdat::retrieveData(const QString& Formatum, QMetaType) const {
  if (Formatum != SimaSzoveg) return {};
  // The null test must come first, since the version is read through the pointer.
  if (Forras.isNull() || Forras->Dokumentum().Valtozat() != Valtozat) return QString();
  return Forras->Szoveg(Kezdet, Veg);
}

}  // namespace ui
