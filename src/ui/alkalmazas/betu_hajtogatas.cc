#include "ui/alkalmazas/betu_hajtogatas.h"

#include "listing/cp1250_jelek.h"
#include "ui/alkalmazas/cp1250.h"

namespace ui {
namespace {

// The one byte of a character, when the listing shows it by that byte.
std::optional<unsigned char> EgyBajt(QChar Betu) {
  if (listing::HelyettesitoKell(Betu.unicode())) return std::nullopt;
  const int Bajt = Cp1250Tabla().Bajtok.Bajt(Betu.unicode());
  if (Bajt < 0) return std::nullopt;
  return static_cast<unsigned char>(Bajt);
}

QString EkezetNelkul(const QString& Szoveg) {
  QString Eredmeny;
  for (const QChar c : Szoveg.normalized(QString::NormalizationForm_D)) {
    if (!c.isMark()) Eredmeny += c;
  }
  return Eredmeny;
}

}  // namespace

listing::THajtogatas Hajtogatas(bool Ekezet) {
  listing::THajtogatas Tabla;
  const listing::TCp1250Jelek& Jelek = Cp1250Tabla().Jelek;
  for (std::size_t b = 0; b < Tabla.size(); ++b) {
    Tabla[b] = static_cast<unsigned char>(b);
    if (listing::HelyettesitoKell(Jelek[b])) continue;
    QString Alak = QString(QChar(static_cast<char16_t>(Jelek[b]))).toLower();
    if (Ekezet) Alak = EkezetNelkul(Alak);
    if (Alak.size() != 1) continue;
    if (const auto Bajt = EgyBajt(Alak.front())) Tabla[b] = *Bajt;
  }
  return Tabla;
}

std::optional<std::string> KeresesiMinta(const QString& Szoveg) {
  std::string Bajtok;
  Bajtok.reserve(static_cast<std::size_t>(Szoveg.size()));
  for (const QChar c : Szoveg) {
    const auto Bajt = EgyBajt(c);
    if (!Bajt) return std::nullopt;
    Bajtok.push_back(static_cast<char>(*Bajt));
  }
  return Bajtok;
}

}  // namespace ui
