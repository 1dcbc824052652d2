// The window's Windows-1250 comes from the core's conversion (iconv): each
// byte shows as Qt's own windows-1250 decoder says, a control byte and an
// undefined one as the one stand-in, and each shown character has its byte.
#include "ui/alkalmazas/cp1250.h"

#include <QStringDecoder>
#include <QTest>

#include "listing/cp1250_jelek.h"

class Cp1250Teszt : public QObject {
  Q_OBJECT

 private slots:
  void mindenBajtAhogyAQtDekodoloja();
};

void Cp1250Teszt::mindenBajtAhogyAQtDekodoloja() {
  QStringDecoder Qt("windows-1250", QStringConverter::Flag::Stateless);
  QVERIFY(Qt.isValid());
  const ui::TCp1250Dekodolo Dekodolo(QChar(u'?'));
  const ui::TCp1250Tabla& Tabla = ui::Cp1250Tabla();
  for (int b = 0; b < 256; ++b) {
    const char Bajt = static_cast<char>(b);
    const QString Qtszerint = Qt.decode(QByteArrayView(&Bajt, 1));
    QCOMPARE(Qtszerint.size(), qsizetype{1});
    const char16_t Jel = Qtszerint[0].unicode();
    const bool Potjel = Jel < 0x20 || (Jel >= 0x7F && Jel < 0xA0);  // Qt: the undefined as C1
    QCOMPARE(Dekodolo(std::string_view(&Bajt, 1)), Potjel ? QString(u'?') : Qtszerint);
    if (!Potjel) {
      QCOMPARE(Tabla.Jelek[static_cast<std::size_t>(b)], char32_t{Jel});
      QCOMPARE(Tabla.Bajtok.Bajt(Jel), b);
    }
  }
  QCOMPARE(Tabla.Bajtok.Bajt(U'\uFFFD'), -1);
  QCOMPARE(Tabla.Bajtok.Bajt(U'Õ'), -1);  // Latin-1's letter, not Windows-1250's Ő
  QCOMPARE(ui::TCp1250Dekodolo()("a\x81z"), QString::fromUtf8("a\uFFFDz"));
}

QTEST_APPLESS_MAIN(Cp1250Teszt)
#include "cp1250_test.moc"
