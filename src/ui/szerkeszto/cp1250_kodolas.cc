#include "ui/szerkeszto/cp1250_kodolas.h"

#include <QHash>
#include <QStringDecoder>
#include <array>

namespace ui {
namespace {

struct TKodTabla {
  std::array<char16_t, 256> Betu{};
  QHash<char16_t, char> Bajt;
};

const TKodTabla& Tabla() {
  static const TKodTabla Kesz = [] {
    TKodTabla Uj;
    QStringDecoder Dekodolo("windows-1250", QStringConverter::Flag::Stateless);
    for (int b = 0; b < 256; ++b) {
      const char Bajt = static_cast<char>(b);
      const QString Betu = Dekodolo.decode(QByteArrayView(&Bajt, 1));
      // A byte without a character of its own stands for itself, as a control
      // character (0x81 as U+0081): one character a byte, both ways.
      const bool Sajat = Betu.size() == 1 && Betu[0] != QChar::ReplacementCharacter;
      Uj.Betu[b] = Sajat ? Betu[0].unicode() : static_cast<char16_t>(b);
      Uj.Bajt.insert(Uj.Betu[b], Bajt);
    }
    return Uj;
  }();
  return Kesz;
}

}  // namespace

QString SzerkesztoSzoveg(std::string_view Bajtok) {
  const TKodTabla& T = Tabla();
  QString Szoveg(static_cast<qsizetype>(Bajtok.size()), Qt::Uninitialized);
  for (std::size_t i = 0; i < Bajtok.size(); ++i) {
    Szoveg[static_cast<qsizetype>(i)] = QChar(T.Betu[static_cast<unsigned char>(Bajtok[i])]);
  }
  return Szoveg;
}

std::optional<std::string> Cp1250Kodolas(const QString& Szoveg, qsizetype* Hibas) {
  const TKodTabla& T = Tabla();
  std::string Bajtok;
  Bajtok.reserve(static_cast<std::size_t>(Szoveg.size()));
  for (qsizetype i = 0; i < Szoveg.size(); ++i) {
    const auto Talalat = T.Bajt.constFind(Szoveg[i].unicode());
    if (Talalat == T.Bajt.constEnd()) {
      if (Hibas) *Hibas = i;
      return std::nullopt;
    }
    Bajtok += *Talalat;
  }
  return Bajtok;
}

bool Cp1250Betu(QChar Betu) { return Tabla().Bajt.contains(Betu.unicode()); }

bool VezerloBetu(QChar Betu) {
  const char16_t c = Betu.unicode();
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace ui
