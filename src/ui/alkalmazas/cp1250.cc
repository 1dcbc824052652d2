#include "ui/alkalmazas/cp1250.h"

#include "ui/alkalmazas/szoveg.h"

namespace ui {

TCp1250Dekodolo::TCp1250Dekodolo(QChar Helyettesito)
    : Dekodolo("windows-1250", QStringConverter::Flag::Stateless), Potjel(Helyettesito) {}

QString TCp1250Dekodolo::operator()(std::string_view Bajtok) {
  QString Szoveg =
      Dekodolo.decode(QByteArrayView(Bajtok.data(), static_cast<qsizetype>(Bajtok.size())));
  // The decoder gives the C0 and C1 control characters for the control bytes
  // and for the undefined ones alike; no other byte decodes into that range.
  for (QChar& Betu : Szoveg) {
    const char16_t c = Betu.unicode();
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) Betu = Potjel;
  }
  return Szoveg;
}

QString Cp1250(std::string_view Bajtok) { return TCp1250Dekodolo()(Bajtok); }

}  // namespace ui
