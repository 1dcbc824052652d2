// The editor's field texts as QStrings: a record's Windows-1250 bytes and
// back, and the salary, by the register's rules (tests/nyilvantartas).
#include <QTest>
#include <limits>

#include "support/cp1250.h"
#include "ui/szerkeszto/cp1250_kodolas.h"
#include "ui/szerkeszto/fizetes.h"

namespace {

QString U8(const char* Szoveg) { return QString::fromUtf8(Szoveg); }

}  // namespace

class MezoSzovegTeszt : public QObject {
  Q_OBJECT

 private slots:
  void kodolasOdaVissza();
  void kodolasElutasit_data();
  void kodolasElutasit();
  void fizetesSzoveg();
};

// Every byte becomes one character and comes back as itself, the undefined
// and control bytes too.
void MezoSzovegTeszt::kodolasOdaVissza() {
  std::string Mind;
  for (int b = 0; b < 256; ++b) Mind += static_cast<char>(b);
  const QString Szoveg = ui::SzerkesztoSzoveg(Mind);
  QCOMPARE(Szoveg.size(), qsizetype{256});
  QCOMPARE(ui::Cp1250Kodolas(Szoveg), std::optional<std::string>(Mind));
  QCOMPARE(ui::SzerkesztoSzoveg(teszt::W("Árvíztűrő tükörfúrógép €")),
           U8("Árvíztűrő tükörfúrógép €"));
  QCOMPARE(Szoveg[0x81], QChar(u'\u0081'));  // an undefined byte as its C1 control
  QVERIFY(ui::VezerloBetu(Szoveg[0x81]));
  QVERIFY(!ui::VezerloBetu(Szoveg[0x80]));  // the euro sign
  QVERIFY(ui::Cp1250Betu(Szoveg[0x81]));
  QVERIFY(!ui::Cp1250Betu(QChar(u'\u0080')));
}

// A character without a Windows-1250 byte is refused, never approximated.
void MezoSzovegTeszt::kodolasElutasit_data() {
  QTest::addColumn<QString>("Szoveg");
  QTest::addColumn<uint>("Hibas");
  QTest::newRow("a letter of another code page") << U8("Kovács Ŵ") << 0x174u;
  QTest::newRow("À, whose base letter is there") << U8("À") << 0xC0u;
  QTest::newRow("Chinese") << U8("ab漢") << 0x6F22u;
  QTest::newRow("an emoji") << U8("x🙂") << 0x1F642u;
  QTest::newRow("U+0080, no byte's character") << U8("a\u0080") << 0x80u;
}

void MezoSzovegTeszt::kodolasElutasit() {
  QFETCH(QString, Szoveg);
  QFETCH(uint, Hibas);
  char32_t Jel = 0;
  QCOMPARE(ui::Cp1250Kodolas(Szoveg, &Jel), std::nullopt);
  QCOMPARE(uint{Jel}, Hibas);
  QVERIFY(!ui::Cp1250Betu(Szoveg.back()));
}

// The field shows the register's grouped text and reads back by its rule.
void MezoSzovegTeszt::fizetesSzoveg() {
  QCOMPARE(ui::FizetesSzoveg(350000), U8("350\u00A0000"));
  QCOMPARE(ui::FizetesSzoveg(-1200), U8("-1\u00A0200"));
  QCOMPARE(ui::FizetesSzoveg(999), U8("999"));
  QCOMPARE(ui::FizetesSzoveg(std::numeric_limits<std::int32_t>::min()),
           U8("-2\u00A0147\u00A0483\u00A0648"));
  QCOMPARE(ui::FizetesErtelmezese(ui::FizetesSzoveg(-123456789)), std::optional(-123456789));
  QCOMPARE(ui::FizetesErtelmezese(U8("\u22121 200")), std::optional(-1200));
  QCOMPARE(ui::FizetesErtelmezese(U8("+7")), std::optional(7));
  QCOMPARE(ui::FizetesErtelmezese(U8("1 23 456")), std::nullopt);
  QVERIFY(ui::FizetesKezdete(U8("1 23")));
  QVERIFY(!ui::FizetesKezdete(U8("1 23 4")));
}

QTEST_APPLESS_MAIN(MezoSzovegTeszt)
#include "mezo_szoveg_test.moc"
