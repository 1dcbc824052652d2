#include "ui/szerkeszto/cp1250_kodolas.h"

#include "nyilvantartas/cp1250_szoveg.h"

namespace ui {

using nyilvantartas::TDefinialatlanok;

QString SzerkesztoSzoveg(std::string_view Bajtok) {
  const nyilvantartas::TSzovegKodolas& K = nyilvantartas::SzovegKodolas();
  QString Szoveg(static_cast<qsizetype>(Bajtok.size()), Qt::Uninitialized);
  QChar* Cel = Szoveg.data();
  // Every character of the code page is of the Basic Multilingual Plane.
  for (const char Bajt : Bajtok) {
    *Cel++ = QChar(static_cast<char16_t>(K.Jel(static_cast<unsigned char>(Bajt))));
  }
  return Szoveg;
}

std::optional<std::string> Cp1250Kodolas(const QString& Szoveg, char32_t* Hibas) {
  return nyilvantartas::Cp1250Szoveg(Szoveg.toStdU32String(), TDefinialatlanok::C1Vezerlokent,
                                     Hibas);
}

bool Cp1250Betu(QChar Betu) {
  return nyilvantartas::SzovegKodolas().Bajt(Betu.unicode(), TDefinialatlanok::C1Vezerlokent) >= 0;
}

bool VezerloBetu(QChar Betu) {
  const char16_t c = Betu.unicode();
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace ui
