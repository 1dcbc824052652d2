// The error guard: what it reports, and what the user's choice does.
#include "ui/alkalmazas/hibakezeles.h"

#include <QTest>
#include <stdexcept>

#include "data/fajl_hiba.h"
#include "data/folyamat.h"
#include "data/futas_allapot.h"
#include "kornyezet/forgatokonyv.h"

class HibakezelesTeszt : public QObject {
  Q_OBJECT

 private slots:
  void szoveg_data();
  void szoveg();
  void valasztas();
  void kodolasTipustolFuggetlen();
  void hibaNelkul();
};

void HibakezelesTeszt::szoveg_data() {
  QTest::addColumn<QByteArray>("Uzenet");
  QTest::addColumn<QString>("Jelentes");
  QTest::newRow("a full stop is appended")
      << QByteArray("File not found") << QStringLiteral("File not found.");
  QTest::newRow("a full stop is not doubled")
      << QByteArray("Access denied.") << QStringLiteral("Access denied.");
  QTest::newRow("UTF-8 is shown as it is")
      << QByteArray("Hibás adat: őű") << QString::fromUtf8("Hibás adat: őű.");
  QTest::newRow("empty") << QByteArray() << QStringLiteral(".");
}

void HibakezelesTeszt::szoveg() {
  QFETCH(QByteArray, Uzenet);
  QFETCH(QString, Jelentes);
  QCOMPARE(
      ui::HibaSzoveg(std::string_view(Uzenet.constData(), static_cast<std::size_t>(Uzenet.size()))),
      Jelentes);
}

// Whatever escapes the handler is reported once; the program ends only when
// the user chooses so.
void HibakezelesTeszt::valasztas() {
  for (const ui::THibaValasz Valasz : {ui::THibaValasz::Folytatas, ui::THibaValasz::Befejezes}) {
    teszt::TForgatokonyv Parbeszed;
    Parbeszed.HibaValasz = Valasz;
    int Befejezesek = 0;
    ui::THibakezelo Hibakezelo(Parbeszed, nullptr, [&] { ++Befejezesek; });
    QVERIFY(!Hibakezelo.Futtat([] { throw data::TFajlHiba(data::OlvasasAVegenTul); }));
    QVERIFY(!Hibakezelo.Futtat([] { throw 42; }));
    QCOMPARE(Parbeszed.Hibak, QStringList({QStringLiteral("Read past end of file."),
                                           QString::fromUtf8("Ismeretlen hiba.")}));
    QCOMPARE(Befejezesek, Valasz == ui::THibaValasz::Befejezes ? 2 : 0);
  }
}

// Every failure's message is UTF-8, whatever its type, and shows its
// accented letters. A failure about a file names the file on the line under
// its text, the path decoded as the file system spells it. A cancel that a
// handler does not swallow is the core's, and says so.
void HibakezelesTeszt::kodolasTipustolFuggetlen() {
  teszt::TForgatokonyv Parbeszed;
  ui::THibakezelo Hibakezelo(Parbeszed, nullptr, [] {});
  Hibakezelo.Futtat([] { throw data::THibasLaphossz(7); });
  Hibakezelo.Futtat([] { throw data::TFajlHiba("üres szintű", "/x/\xC3\xA1.dat"); });
  Hibakezelo.Futtat([] { throw std::runtime_error("üres szintű"); });
  Hibakezelo.Futtat([] { throw data::TMegszakitva(); });
  QCOMPARE(Parbeszed.Hibak,
           QStringList({QString::fromUtf8("Hibás laphossz: 7 (8..100 lehet)."),
                        QString::fromUtf8("üres szintű.\n/x/á.dat"),
                        QString::fromUtf8("üres szintű."), QString::fromUtf8("Megszakítva.")}));
}

void HibakezelesTeszt::hibaNelkul() {
  teszt::TForgatokonyv Parbeszed;
  ui::THibakezelo Hibakezelo(Parbeszed, nullptr, [] { QFAIL("ended"); });
  int Futasok = 0;
  QVERIFY(Hibakezelo.Futtat([&] { ++Futasok; }));
  QCOMPARE(Futasok, 1);
  QVERIFY(Parbeszed.Hibak.isEmpty());
}

QTEST_MAIN(HibakezelesTeszt)
#include "hibakezeles_test.moc"
