// The development build: the department-paged and the sum-graded listing
// only show their notice, while the menu handlers still set the status bar.
#include <QTest>
#include <filesystem>

#include "kornyezet/ablak_kornyezet.h"
#include "ui/foablak/allapotsor.h"

class FejlesztoiTeszt : public QObject {
  Q_OBJECT

 private slots:
  void fejlesztesAlatt_data();
  void fejlesztesAlatt();
};

void FejlesztoiTeszt::fejlesztesAlatt_data() {
  QTest::addColumn<QString>("Nev");
  QTest::newRow("miTanszekenkent") << QString::fromUtf8("Tanszékenkénti");
  QTest::newRow("miOsszegfok") << QString::fromUtf8("Összegfokozatos");
}

// The notice comes even for a file that is gone: the listing opens nothing,
// and the plain listing on show stays.
void FejlesztoiTeszt::fejlesztesAlatt() {
  QFETCH(QString, Nev);
  teszt::TAblakKornyezet K;
  const std::string Ut = K.TanszekFajl("a.dat", 4);
  K.Megnyit(Ut);
  QVERIFY(K.Valaszt("miSima"));
  const std::vector<std::string> Lista = K.Sorok();
  std::filesystem::remove(Ut);

  QVERIFY(K.Valaszt(QTest::currentDataTag()));
  QCOMPARE(K.Parbeszed.Uzenetek, QStringList{QString::fromUtf8("Fejlesztés alatt!")});
  QCOMPARE(K.Panel(ablak::TPanel::Lista), Nev);
  QCOMPARE(K.Panel(ablak::TPanel::Laphossz), QStringLiteral("20"));
  QCOMPARE(K.Sorok(), Lista);
  QVERIFY(K.Parbeszed.Hibak.isEmpty());
  QVERIFY(K.Ablak.ListazasEngedelyezve());
}

QTEST_MAIN(FejlesztoiTeszt)
#include "fejlesztoi_test.moc"
