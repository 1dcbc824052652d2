// Opening a file while its largest department is scanned on a worker: the
// scan alone (its end, its failure, a stop), and the window around it (the
// opening's steps before and after the scan, the commands that wait for
// it, the commands that stop it).
#include "ui/foablak/tanszek_kereses.h"

#include <QAction>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "data/fajl_hiba.h"
#include "kornyezet/ablak_kornyezet.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "ui/foablak/allapotsor.h"

Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

using teszt::U8;

// The commands that read the current file.
constexpr const char* FajlOlvasok[] = {"miExport", "miSzerkesztes", "miKimutatas"};

}  // namespace

class TanszekKeresesTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;

 private slots:
  void initTestCase() { qRegisterMetaType<std::exception_ptr>(); }
  void init() { K = std::make_unique<teszt::TAblakKornyezet>(); }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
  }

  void keresesVege();
  void keresesLeallitasa();
  void lepesekSorrendje_data();
  void lepesekSorrendje();
  void parancsLeallitja_data();
  void parancsLeallitja();
};

// The scan tells its count once, or its failure; its progress counts the
// file's records. A stopped scan, or one replaced by another, tells nothing.
void TanszekKeresesTeszt::keresesVege() {
  const std::string Ut = K->Fajl("a.dat", "EKT" + std::string(100'000, 'D') + "TDD");
  ui::TTanszekKereses Kereses;
  QSignalSpy Haladas(&Kereses, &ui::TTanszekKereses::Haladt);
  QSignalSpy Vege(&Kereses, &ui::TTanszekKereses::Vege);
  Kereses.Inditas(K->Mappa / "nincs.dat");
  Kereses.Inditas(Ut);
  QVERIFY(Kereses.Fut());
  QVERIFY(Vege.wait(60'000));
  QVERIFY(!Kereses.Fut());
  QCOMPARE(Vege.count(), 1);
  QCOMPARE(Vege.front().at(0).value<std::int64_t>(), std::int64_t{100'000});
  QVERIFY(!Vege.front().at(1).value<std::exception_ptr>());
  for (const QList<QVariant>& Jelzes : Haladas) {
    QCOMPARE(Jelzes.at(1).value<std::uint64_t>(), std::uint64_t{100'006});
  }

  Kereses.Inditas(K->Mappa / "nincs.dat");
  QVERIFY(Vege.wait(60'000));
  const std::exception_ptr Hiba = Vege.back().at(1).value<std::exception_ptr>();
  QVERIFY(Hiba);
  try {
    std::rethrow_exception(Hiba);
  } catch (const data::TFajlHiba& Hibaja) {
    QCOMPARE(std::string(Hibaja.what()), std::string("File not found"));
  }
}

void TanszekKeresesTeszt::keresesLeallitasa() {
  const std::string Ut = K->Fajl("a.dat", "EKTDDD");
  ui::TTanszekKereses Kereses;
  QSignalSpy Vege(&Kereses, &ui::TTanszekKereses::Vege);
  Kereses.Inditas(Ut);
  Kereses.Leallitas();
  QVERIFY(!Kereses.Fut());
  // A scan that will tell its end, after the one stopped, shows that
  // nothing of the stopped one was left to come.
  Kereses.Inditas(Ut);
  QVERIFY(Vege.wait(60'000));
  QCOMPARE(Vege.count(), 1);
  QCOMPARE(Vege.front().at(0).value<std::int64_t>(), std::int64_t{3});
  // Destroyed while it runs: the worker is stopped and waited for.
  {
    ui::TTanszekKereses Eldobott;
    Eldobott.Inditas(Ut);
  }
}

void TanszekKeresesTeszt::lepesekSorrendje_data() {
  QTest::addColumn<int>("Dolgozok");  // of the largest department; 0: a file too short to scan
  QTest::newRow("fits the page") << 14;
  QTest::newRow("needs a longer page") << 15;
  QTest::newRow("the scan fails") << 0;
}

// "&Megnyit" makes the file current, clears the view and shows the path at
// once; while the scan runs, the largest department shown is the one before
// and the commands that read the file are disabled (a listing's key does
// nothing). Its end shows the count, raises the page length when the file
// needs it, or reports the failure with the path; then the commands follow
// the state as after a scan on the window's thread.
void TanszekKeresesTeszt::lepesekSorrendje() {
  QFETCH(int, Dolgozok);
  K->Megnyit(K->TanszekFajl("elozo.dat", 3));
  QVERIFY(K->Valaszt("miSima"));
  const std::string Ut = Dolgozok > 0 ? K->TanszekFajl("t.dat", Dolgozok) : K->Fajl("t.dat", "EK");
  K->Parbeszed.Megnyitasok.push_back(teszt::Q(Ut));
  QVERIFY(K->Indit("miMegnyit"));

  QVERIFY(K->Ablak.TanszekKeresesFut());
  QCOMPARE(K->Ablak.Allapot().FajlNev, Ut);
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Ut));
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), QStringLiteral("3"));
  QVERIFY(K->Dokumentum().Ures());
  QVERIFY(K->Ablak.VanAktualisFajl());
  QVERIFY(!K->Ablak.ListazasEngedelyezve());
  for (const char* Nev : FajlOlvasok) QVERIFY2(!K->Menupont(Nev).isEnabled(), Nev);
  K->Menupont("miSima").trigger();  // Ctrl+1 reaches the item of the disabled menu
  QVERIFY(!K->Dokumentum().Epul());
  QCOMPARE(K->Parbeszed.Uzenetek, QStringList());
  QCOMPARE(K->Parbeszed.Hibak, QStringList());

  K->EpitesVege();
  QVERIFY(!K->Ablak.TanszekKeresesFut());
  QVERIFY(K->Ablak.sbAllapotok().HaladasJelzo().isHidden());
  const bool Hosszabb = Dolgozok > 14;
  QCOMPARE(K->Parbeszed.Uzenetek,
           Hosszabb ? QStringList{U8("Laphossz-módosítás!")} : QStringList());
  QCOMPARE(K->Parbeszed.Hibak,
           Dolgozok == 0 ? QStringList{QStringLiteral("Read past end of file.\n") + teszt::Q(Ut)}
                         : QStringList());
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek),
           Dolgozok == 0 ? QStringLiteral("3") : QString::number(Dolgozok));
  QCOMPARE(K->Ablak.Allapot().Laphossz, Hosszabb ? 21 : 20);
  QCOMPARE(K->Ablak.ListazasEngedelyezve(), !Hosszabb);
  for (const char* Nev : {"miExport", "miKimutatas"}) {
    QCOMPARE(K->Menupont(Nev).isEnabled(), !Hosszabb);
  }
  // With no file current it asks which file to edit.
  QVERIFY(K->Menupont("miSzerkesztes").isEnabled());
  QCOMPARE(K->Panel(ui::TPanel::Fajl), Hosszabb ? QString() : teszt::Q(Ut));
}

void TanszekKeresesTeszt::parancsLeallitja_data() {
  QTest::addColumn<QString>("Parancs");
  QTest::newRow("Megnyit") << "open";
  QTest::newRow("Megnyit cancelled") << "open cancelled";
  QTest::newRow("Generál") << "generate";
  QTest::newRow("Generál cancelled") << "generate cancelled";
  QTest::newRow("the page-length field left") << "page length";
  QTest::newRow("Kilép") << "quit";
}

// Each of these stops a scan still running before it does its own work:
// the scanned file's page-length rule never comes, and the command leaves
// the state it leaves after any opening.
void TanszekKeresesTeszt::parancsLeallitja() {
  QFETCH(QString, Parancs);
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&K->Ablak));
  const std::string Kicsi = K->TanszekFajl("kicsi.dat", 4);
  const std::string Nagy = K->TanszekFajl("nagy.dat", 15);  // would need 21 lines a page
  K->Parbeszed.Megnyitasok.push_back(teszt::Q(Nagy));
  QVERIFY(K->Indit("miMegnyit"));
  QVERIFY(K->Ablak.TanszekKeresesFut());

  bool Aktualis = true;
  QString Legnagyobb = QString();
  if (Parancs.startsWith(QStringLiteral("open"))) {
    const bool Megse = Parancs.endsWith(QStringLiteral("cancelled"));
    K->Parbeszed.Megnyitasok.push_back(Megse ? std::nullopt : std::optional(teszt::Q(Kicsi)));
    QVERIFY(K->Valaszt("miMegnyit"));
    Aktualis = !Megse;
    if (!Megse) Legnagyobb = QStringLiteral("4");
  } else if (Parancs.startsWith(QStringLiteral("generate"))) {
    const bool Megse = Parancs.endsWith(QStringLiteral("cancelled"));
    K->Parbeszed.Mentesek.push_back(Megse ? std::nullopt
                                          : std::optional(teszt::Q(K->Mappa / "uj.dat")));
    QVERIFY(K->Valaszt("miGeneral"));
    Aktualis = !Megse;
    if (!Megse) Legnagyobb = QStringLiteral("13");
  } else if (Parancs == QStringLiteral("page length")) {
    K->Parameter().leLaphossz().setText(QStringLiteral("30"));
    K->Parameter().leLaphosszExit();
    Aktualis = false;
    QCOMPARE(K->Ablak.Allapot().Laphossz, 30);
  } else {
    QVERIFY(K->Valaszt("miKilep"));
    QVERIFY(!K->Ablak.isVisible());
  }
  QVERIFY(!K->Ablak.TanszekKeresesFut());
  QVERIFY(K->Ablak.sbAllapotok().HaladasJelzo().isHidden());
  K->EpitesVege();
  QCOMPARE(K->Parbeszed.Uzenetek, QStringList());
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), Legnagyobb);
  if (Parancs != QStringLiteral("page length")) QCOMPARE(K->Ablak.Allapot().Laphossz, 20);
  if (Parancs != QStringLiteral("quit")) {
    QCOMPARE(K->Ablak.ListazasEngedelyezve(), Aktualis);
  }
}

QTEST_MAIN(TanszekKeresesTeszt)
#include "tanszek_kereses_test.moc"
