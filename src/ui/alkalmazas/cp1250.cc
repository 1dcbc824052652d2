#include "ui/alkalmazas/cp1250.h"

namespace ui {
namespace {

listing::TCp1250Jelek Jelek() {
  if (const auto Tabla = listing::Cp1250Jelek()) return *Tabla;
  listing::TCp1250Jelek Tabla;
  for (unsigned b = 0; b < Tabla.size(); ++b) Tabla[b] = b < 0x80 ? char32_t{b} : U'\uFFFD';
  return Tabla;
}

}  // namespace

const TCp1250Tabla& Cp1250Tabla() {
  static const TCp1250Tabla Tabla = [] {
    const listing::TCp1250Jelek Betuk = Jelek();
    return TCp1250Tabla{Betuk, listing::TCp1250Bajtok(Betuk)};
  }();
  return Tabla;
}

TCp1250Dekodolo::TCp1250Dekodolo(QChar Helyettesito) {
  const listing::TCp1250Jelek& Jelek = Cp1250Tabla().Jelek;
  for (std::size_t b = 0; b < Betuk.size(); ++b) {
    // Every character of the code page is of the Basic Multilingual Plane.
    Betuk[b] =
        listing::HelyettesitoKell(Jelek[b]) ? Helyettesito : QChar(static_cast<char16_t>(Jelek[b]));
  }
}

QString TCp1250Dekodolo::operator()(std::string_view Bajtok) const {
  QString Szoveg(static_cast<qsizetype>(Bajtok.size()), Qt::Uninitialized);
  QChar* Cel = Szoveg.data();
  for (const char Bajt : Bajtok) *Cel++ = Betuk[static_cast<unsigned char>(Bajt)];
  return Szoveg;
}

}  // namespace ui
