#include "ui/szerkeszto/fizetes.h"

#include <QLocale>
#include <limits>

namespace ui {
namespace {

bool Elvalaszto(QChar c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; }
bool Minusz(QChar c) { return c == u'-' || c == u'\u2212'; }

// Szoveg without its grouping: an optional "-" and the digits; nothing when
// another character stands in it.
std::optional<QString> Tisztitott(const QString& Szoveg) {
  const QString Vagott = Szoveg.trimmed();
  QString Eredmeny;
  for (qsizetype i = 0; i < Vagott.size(); ++i) {
    const QChar c = Vagott[i];
    if (i == 0 && Minusz(c)) {
      Eredmeny += u'-';
    } else if (c >= u'0' && c <= u'9') {
      Eredmeny += c;
    } else if (!Elvalaszto(c)) {
      return std::nullopt;
    }
  }
  return Eredmeny;
}

}  // namespace

QString FizetesSzoveg(std::int32_t Fizetes) {
  QString Szoveg = QLocale(QLocale::Hungarian, QLocale::Hungary).toString(Fizetes);
  // The locale's own grouping character, whatever it is, as a no-break space.
  const QString Csoport = QLocale(QLocale::Hungarian, QLocale::Hungary).groupSeparator();
  if (!Csoport.isEmpty()) Szoveg.replace(Csoport, QString(QChar(u'\u00A0')));
  Szoveg.replace(QChar(u'\u2212'), QChar(u'-'));
  return Szoveg;
}

std::optional<std::int32_t> FizetesErtelmezese(const QString& Szoveg) {
  const std::optional<QString> Szamjegyek = Tisztitott(Szoveg);
  if (!Szamjegyek || Szamjegyek->isEmpty() || *Szamjegyek == QStringLiteral("-")) return {};
  bool Jo = false;
  const qlonglong Ertek = Szamjegyek->size() <= 12 ? Szamjegyek->toLongLong(&Jo) : 0;
  if (!Jo || Ertek < std::numeric_limits<std::int32_t>::min() ||
      Ertek > std::numeric_limits<std::int32_t>::max()) {
    return {};
  }
  return static_cast<std::int32_t>(Ertek);
}

bool FizetesKezdete(const QString& Szoveg) {
  const std::optional<QString> Szamjegyek = Tisztitott(Szoveg);
  if (!Szamjegyek) return false;
  if (Szamjegyek->isEmpty() || *Szamjegyek == QStringLiteral("-")) return true;
  return FizetesErtelmezese(Szoveg).has_value();
}

}  // namespace ui
