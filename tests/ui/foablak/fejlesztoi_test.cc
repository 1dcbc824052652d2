// The development build: the department-paged and the sum-graded listing
// only show their notice, while the menu handlers still set the status bar.
#include <QTest>
#include <filesystem>

#include "kornyezet/ablak_kornyezet.h"
#include "listing/lista_stilusok.h"
#include "ui/foablak/allapotsor.h"

class FejlesztoiTeszt : public QObject {
  Q_OBJECT

 private slots:
  void fejlesztesAlatt_data();
  void fejlesztesAlatt();
  void futoEpitesMarad();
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
  QCOMPARE(K.Panel(ui::TPanel::Lista), Nev);
  QCOMPARE(K.Panel(ui::TPanel::Laphossz), QStringLiteral("20"));
  QCOMPARE(K.Sorok(), Lista);
  QVERIFY(K.Parbeszed.Hibak.isEmpty());
  QVERIFY(K.Ablak.ListazasEngedelyezve());
}

// Chosen while a plain listing is being built, the notice leaves the build
// alone: it goes on to the whole listing.
void FejlesztoiTeszt::futoEpitesMarad() {
  teszt::TAblakKornyezet K;
  std::string Vaz = "EK";
  for (int i = 0; i < 20'000; ++i) Vaz += "TDDDDDDDDD";
  const std::string Ut = K.Fajl("nagy.dat", Vaz);
  K.Megnyit(Ut);
  QVERIFY(K.Indit("miSima"));
  QVERIFY(K.Dokumentum().Epul());
  QVERIFY(K.Indit("miOsszegfok"));
  QCOMPARE(K.Parbeszed.Uzenetek, QStringList{QString::fromUtf8("Fejlesztés alatt!")});
  QVERIFY(K.Dokumentum().Epul());
  K.EpitesVege();
  QVERIFY(!K.Dokumentum().EpitesLeallitva());
  QCOMPARE(K.Dokumentum().FeldolgozottRekordok(), std::uint64_t{200'002});
  QCOMPARE(K.Dokumentum().Stilus(), &listing::Stilus(listing::TStilus::Sima));
  QVERIFY(K.Parbeszed.Hibak.isEmpty());
}

QTEST_MAIN(FejlesztoiTeszt)
#include "fejlesztoi_test.moc"
