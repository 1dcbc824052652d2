#include "ui/szerkeszto/fizetes.h"

#include <limits>

#include "nyilvantartas/fizetes.h"
#include "ui/alkalmazas/szoveg.h"

namespace ui {

QString FizetesSzoveg(std::int32_t Fizetes) {
  return QString::fromStdU32String(nyilvantartas::FizetesSzoveg(Fizetes));
}

std::optional<std::int32_t> FizetesErtelmezese(const QString& Szoveg) {
  const nyilvantartas::TFizetes Fizetes = nyilvantartas::FizetesErtelmez(Szoveg.toStdU32String());
  if (Fizetes.Hiba != nyilvantartas::TFizetesHiba::Nincs) return std::nullopt;
  return Fizetes.Ertek;
}

bool FizetesKezdete(const QString& Szoveg) {
  return nyilvantartas::FizetesKezdete(Szoveg.toStdU32String());
}

QString FizetesElutasitas(const QString& Szoveg) {
  const nyilvantartas::TFizetes Fizetes = nyilvantartas::FizetesErtelmez(Szoveg.toStdU32String());
  if (Fizetes.Hiba == nyilvantartas::TFizetesHiba::Tulcsordul) {
    const QString Jelek = Szoveg.trimmed();
    if (Jelek.startsWith(u'-') || Jelek.startsWith(QChar(0x2212))) {
      return Utf8("Ekkora fizetés nem fér el: legalább %1 lehet.")
          .arg(FizetesSzoveg(std::numeric_limits<std::int32_t>::min()));
    }
    return Utf8("Ekkora fizetés nem fér el: legfeljebb %1 lehet.")
        .arg(FizetesSzoveg(std::numeric_limits<std::int32_t>::max()));
  }
  return Utf8("A fizetés egész szám, például %1.").arg(FizetesSzoveg(350000));
}

}  // namespace ui
