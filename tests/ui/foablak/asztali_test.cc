// What a desktop program is expected to do beyond the described window:
// shortcuts, remembered folders, geometry and recent files, files opened from
// outside, the help menu, and tooltips only where they describe something.
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kornyezet/ablak_kornyezet.h"
#include "support/rekordok.h"
#include "ui/alkalmazas/alkalmazas.h"
#include "ui/alkalmazas/indito_kapcsolok.h"
#include "ui/foablak/allapotsor.h"
#include "ui/foablak/legutobbi_menu.h"
#include "verzio.h"

namespace {

using teszt::U8;

}  // namespace

class AsztaliTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;

 private slots:
  void init() { K = std::make_unique<teszt::TAblakKornyezet>(); }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
  }

  void gyorsbillentyuk_data();
  void gyorsbillentyuk();
  void listaGyorsbillentyuTiltottMenuben();
  void megjegyzettMappa();
  void legutobbiFajlok();
  void legutobbiFajlEltunt();
  void ablakHelyeMasodikInditaskor();
  void ablakHelyeKepernyonMarad();
  void kulsoMegnyitas();
  void fajlRaejtese();
  void kezdoFajl_data();
  void kezdoFajl();
  void nevjegy();
  void ablakSugojaNemJelenikMeg();
  void allapotPanelekVagnak();
  void menuBetujelekEgyediek();
};

void AsztaliTeszt::gyorsbillentyuk_data() {
  QTest::addColumn<QKeySequence>("Billentyu");
  QTest::newRow("miSorokSzama") << QKeySequence(QStringLiteral("Ctrl+L"));
  QTest::newRow("miGeneral") << QKeySequence(QKeySequence::New);
  QTest::newRow("miMegnyit") << QKeySequence(QKeySequence::Open);
  QTest::newRow("miKilep") << QKeySequence(QKeySequence::Quit);
  QTest::newRow("miSima") << QKeySequence(QStringLiteral("Ctrl+1"));
  QTest::newRow("miMaskent") << QKeySequence(QStringLiteral("Ctrl+2"));
  QTest::newRow("miTanszekenkent") << QKeySequence(QStringLiteral("Ctrl+3"));
  QTest::newRow("miOsszegfok") << QKeySequence(QStringLiteral("Ctrl+4"));
}

// The standard keys, shown in the menus beside the described captions.
void AsztaliTeszt::gyorsbillentyuk() {
  QFETCH(QKeySequence, Billentyu);
  QAction& Pont = K->Menupont(QTest::currentDataTag());
  QCOMPARE(Pont.shortcut(), Billentyu);
}

// A listing's key does nothing while no file is current, and lists once one is.
void AsztaliTeszt::listaGyorsbillentyuTiltottMenuben() {
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowActive(&K->Ablak));
  QTest::keyClick(&K->Ablak, Qt::Key_1, Qt::ControlModifier);
  QVERIFY(K->Parbeszed.Hibak.isEmpty());
  QCOMPARE(K->Panel(ui::TPanel::Lista), QString());
  QCOMPARE(K->Dokumentum().Sorok(), std::size_t{0});

  K->Megnyit(K->TanszekFajl("a.dat", 3));
  QTest::keyClick(&K->Ablak, Qt::Key_1, Qt::ControlModifier);
  K->EpitesVege();
  QCOMPARE(K->Panel(ui::TPanel::Lista), U8("\"Józanésszel\" lapozott"));
  QVERIFY(K->Dokumentum().Sorok() > 0);
}

// Both data-file dialogs open where a data file was last chosen, also in the
// next run of the program.
void AsztaliTeszt::megjegyzettMappa() {
  const std::string Ut = K->TanszekFajl("a.dat", 3);
  K->Megnyit(Ut);
  K->Parbeszed.Mentesek.push_back(std::nullopt);
  QVERIFY(K->Valaszt("miGeneral"));
  const QString Mappa = QString::fromStdString(K->Mappa.Ut().string());
  QCOMPARE(K->Parbeszed.FajlParbeszedek.back().Mappa, Mappa);

  teszt::TForgatokonyv Masik;
  ui::TfmFoAblak Ujra(Masik);
  QCOMPARE(Ujra.odBe().Mappa, Mappa);
  QCOMPARE(Ujra.sdKi().Mappa, Mappa);
}

// The files opened or generated last, newest first, at most eight, kept for
// the next run; choosing one opens it as "&Megnyit" does.
void AsztaliTeszt::legutobbiFajlok() {
  QAction& Almenu = K->Menupont("mmLegutobbi");
  QVERIFY(!Almenu.isEnabled());
  QStringList Utak;
  for (int i = 0; i < 9; ++i) {
    const std::string Ut = K->TanszekFajl("f" + std::to_string(i) + ".dat", 3);
    K->Megnyit(Ut);
    Utak.prepend(teszt::Q(Ut));
  }
  const std::string Uj = K->Mappa / "uj.dat";
  K->General(Uj);
  Utak.prepend(teszt::Q(Uj));
  Utak = Utak.mid(0, ui::TBeallitasok::LegutobbiKorlat);
  QVERIFY(Almenu.isEnabled());
  QStringList Menuben;
  for (QAction* Pont : Almenu.menu()->actions()) Menuben << Pont->toolTip();
  QCOMPARE(Menuben, Utak);

  teszt::TForgatokonyv Masik;
  ui::TfmFoAblak Ujra(Masik);
  auto* UjraMenu = Ujra.findChild<QMenu*>(QStringLiteral("mmLegutobbi"));
  QVERIFY(UjraMenu != nullptr);
  QCOMPARE(UjraMenu->actions().size(), Utak.size());

  // The third one, f7.dat, through its item.
  K->Parbeszed.Uzenetek.clear();
  QVERIFY(K->Valaszt("miLegutobbi3"));
  QTRY_COMPARE(K->Panel(ui::TPanel::Fajl), Utak.at(2));
  K->EpitesVege();
  QVERIFY(K->Ablak.ListazasEngedelyezve());
  QCOMPARE(Almenu.menu()->actions().front()->toolTip(), Utak.at(2));
}

// A recent file gone since fails with its path under the reason, and leaves
// the list, for this run and the next.
void AsztaliTeszt::legutobbiFajlEltunt() {
  const std::string Marad = K->TanszekFajl("marad.dat", 3);
  const std::string Eltunik = K->TanszekFajl("eltunik.dat", 3);
  K->Megnyit(Marad);
  K->Megnyit(Eltunik);
  std::filesystem::remove(Eltunik);
  QVERIFY(K->Valaszt("miLegutobbi1"));
  QTRY_COMPARE(K->Parbeszed.Hibak,
               QStringList{QStringLiteral("File not found.\n") + teszt::Q(Eltunik)});
  QAction& Almenu = K->Menupont("mmLegutobbi");
  QStringList Menuben;
  for (QAction* Pont : Almenu.menu()->actions()) Menuben << Pont->toolTip();
  QCOMPARE(Menuben, QStringList{teszt::Q(Marad)});

  teszt::TForgatokonyv Masik;
  ui::TfmFoAblak Ujra(Masik);
  auto* UjraMenu = Ujra.findChild<QMenu*>(QStringLiteral("mmLegutobbi"));
  QVERIFY(UjraMenu != nullptr);
  QCOMPARE(UjraMenu->actions().size(), 1);
}

// The first run keeps the described place; the next one comes back where
// the window was left.
void AsztaliTeszt::ablakHelyeMasodikInditaskor() {
  QCOMPARE(K->Ablak.pos(), QPoint(291, 188));
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&K->Ablak));
  K->Ablak.setGeometry(QRect(QPoint(120, 140), QSize(800, 500)));
  QTRY_COMPARE(K->Ablak.size(), QSize(800, 500));
  const QRect Hely = K->Ablak.geometry();
  QVERIFY(K->Ablak.close());

  teszt::TForgatokonyv Masik;
  ui::TfmFoAblak Ujra(Masik);
  QCOMPARE(Ujra.geometry(), Hely);
}

// A window remembered off the screen (another monitor, another scale) comes
// back whole on the screen.
void AsztaliTeszt::ablakHelyeKepernyonMarad() {
  const QRect Kepernyo = QGuiApplication::primaryScreen()->availableGeometry();
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&K->Ablak));
  K->Ablak.move(Kepernyo.right() + 500, Kepernyo.bottom() + 500);
  QVERIFY(K->Ablak.close());

  teszt::TForgatokonyv Masik;
  ui::TfmFoAblak Ujra(Masik);
  QVERIFY2(Kepernyo.contains(Ujra.frameGeometry()),
           qPrintable(QStringLiteral("%1,%2").arg(Ujra.x()).arg(Ujra.y())));
}

// Opening from outside follows "&Megnyit": the file becomes current, or a
// page length it needs is forced first.
void AsztaliTeszt::kulsoMegnyitas() {
  const std::string Ut = K->TanszekFajl("a.dat", 3);
  K->Ablak.KulsoMegnyitas(teszt::Q(Ut));
  K->EpitesVege();
  QVERIFY(K->Ablak.ListazasEngedelyezve());
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Ut));

  K->Ablak.KulsoMegnyitas(teszt::Q(K->TanszekFajl("b.dat", 15)));
  K->EpitesVege();
  QCOMPARE(K->Parbeszed.Uzenetek, QStringList{U8("Laphossz-módosítás!")});
  QCOMPARE(K->Ablak.Allapot().Laphossz, 21);
  QVERIFY(!K->Ablak.ListazasEngedelyezve());

  const std::string Nincs = K->Mappa / "nincs.dat";
  K->Ablak.KulsoMegnyitas(teszt::Q(Nincs));
  K->EpitesVege();
  QCOMPARE(K->Parbeszed.Hibak, QStringList{QStringLiteral("File not found.\n") + teszt::Q(Nincs)});
}

// A data file dropped on the window opens; anything but a local file is
// not taken.
void AsztaliTeszt::fajlRaejtese() {
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&K->Ablak));
  const std::string Ut = K->TanszekFajl("a.dat", 3);
  QMimeData Adat;
  Adat.setUrls({QUrl::fromLocalFile(teszt::Q(Ut))});
  const QPoint Hely = K->Ablak.rect().center();
  QDragEnterEvent Belep(Hely, Qt::CopyAction, &Adat, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&K->Ablak, &Belep);
  QVERIFY(Belep.isAccepted());
  QDropEvent Ejtes(QPointF(Hely), Qt::CopyAction, &Adat, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&K->Ablak, &Ejtes);
  QTRY_COMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Ut));
  K->EpitesVege();
  QVERIFY(K->Ablak.ListazasEngedelyezve());

  QMimeData Webcim;
  Webcim.setUrls({QUrl(QStringLiteral("https://example.org/a.dat"))});
  QDragEnterEvent Idegen(Hely, Qt::CopyAction, &Webcim, Qt::LeftButton, Qt::NoModifier);
  Idegen.setAccepted(false);
  QApplication::sendEvent(&K->Ablak, &Idegen);
  QVERIFY(!Idegen.isAccepted());
}

void AsztaliTeszt::kezdoFajl_data() {
  QTest::addColumn<QStringList>("Argumentumok");  // what Qt left of the command line
  QTest::addColumn<QString>("Fajl");
  QTest::addColumn<QString>("Hiba");
  QTest::newRow("none") << QStringList{} << QString() << QString();
  QTest::newRow("a file") << QStringList{"a.dat"} << QStringLiteral("a.dat") << QString();
  QTest::newRow("after --") << QStringList{"--", "-c.dat"} << QStringLiteral("-c.dat") << QString();
  QTest::newRow("a file called -") << QStringList{"-"} << QStringLiteral("-") << QString();
  QTest::newRow("an unknown option")
      << QStringList{"a.dat", "--foo"} << QString() << U8("ismeretlen kapcsoló: \"--foo\"");
  QTest::newRow("a second file") << QStringList{"a.dat", "b.dat"} << QString()
                                 << U8("egyetlen fájlnév kell, 2 érkezett");
  QTest::newRow("the option first")
      << QStringList{"-x", "a.dat", "b.dat"} << QString() << U8("ismeretlen kapcsoló: \"-x\"");
}

// The window takes one data file from its command line, once Qt has taken
// its own options out; anything else is a usage error.
void AsztaliTeszt::kezdoFajl() {
  QFETCH(QStringList, Argumentumok);
  QFETCH(QString, Fajl);
  QFETCH(QString, Hiba);
  std::vector<std::string> Szavak;
  for (const QString& Szo : Argumentumok) Szavak.push_back(Szo.toStdString());
  const ui::TKezdoArgumentumok Kezdes = ui::KezdoArgumentumok(Szavak);
  QCOMPARE(QString::fromStdString(Kezdes.Fajl.value_or(std::string())), Fajl);
  QCOMPARE(QString::fromStdString(Kezdes.Hiba), Hiba);
}

// "&Névjegy": the name, the one version, what it does, the licence.
void AsztaliTeszt::nevjegy() {
  QVERIFY(K->Valaszt("miNevjegy"));
  QCOMPARE(K->Parbeszed.Uzenetek.size(), 1);
  const QString Szoveg = K->Parbeszed.Uzenetek.front();
  QVERIFY(Szoveg.contains(U8("Adatfeldolgozás")));
  QVERIFY(Szoveg.contains(QString::fromLatin1(data::Verzio)));
  QVERIFY(Szoveg.contains(QStringLiteral("MIT")));
  // What it does today, each part by its word, and where the manual is.
  for (const char* Resz :
       {"generál", "négyféle", "PDF", "kinyomtatja", "kimutatást", "szerkesztőben", "importál",
        "XLSX", "adatfeldolgozas-cli", "Kézikönyv (F1)"})
    QVERIFY2(Szoveg.contains(U8(Resz)), Resz);
  QVERIFY(K->Valaszt("miQtNevjegy"));
  QCOMPARE(K->Parbeszed.Uzenetek.size(), 2);
  auto* Sugo = K->Ablak.findChild<QMenu*>(QStringLiteral("mmSugo"));
  QVERIFY(Sugo != nullptr);
  QCOMPARE(K->Ablak.menuBar()->actions().back(), Sugo->menuAction());
}

// The window's own hint names no part of it: pointing at an empty part of
// the window shows no tooltip. The hint is kept as the window's description.
void AsztaliTeszt::ablakSugojaNemJelenikMeg() {
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&K->Ablak));
  QWidget* Kozep = K->Ablak.centralWidget();
  const QPoint Ures(3, 3);  // the margin left of and above the output view
  QHelpEvent Sugo(QEvent::ToolTip, Ures, Kozep->mapToGlobal(Ures));
  QApplication::sendEvent(Kozep, &Sugo);
  QVERIFY(!QToolTip::isVisible());
  QCOMPARE(K->Ablak.accessibleDescription(), U8("Összegfokozatos listázás"));
}

// A path longer than its panel loses its middle, the panel keeps its width,
// and the whole path is its tooltip; the panels never overlap.
void AsztaliTeszt::allapotPanelekVagnak() {
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&K->Ablak));
  const std::string Hosszu =
      K->Mappa / (std::string(60, 'm') + "/" + std::string(40, 'n') + "/vege.dat");
  std::filesystem::create_directories(std::filesystem::path(Hosszu).parent_path());
  teszt::FajlIr(Hosszu, teszt::Vaz("EKTDDD"));
  K->Megnyit(Hosszu);
  ui::TAllapotsor& Sor = K->Ablak.sbAllapotok();
  QLabel& Fajl = Sor.Panel(ui::TPanel::Fajl);
  QCOMPARE(Fajl.width(), 270);
  QCOMPARE(Sor.Szoveg(ui::TPanel::Fajl), teszt::Q(Hosszu));
  QCOMPARE(Fajl.toolTip(), teszt::Q(Hosszu));
  QVERIFY(Fajl.text().contains(QChar(0x2026)));  // the ellipsis
  QVERIFY(Fajl.text().startsWith(teszt::Q(K->Mappa.Ut().string()).left(5)));
  QVERIFY(Fajl.text().endsWith(QStringLiteral("vege.dat")));
  QVERIFY(Fajl.fontMetrics().horizontalAdvance(Fajl.text()) <= Fajl.contentsRect().width());
  for (int i = 0; i + 1 < ui::TAllapotsor::PanelekSzama; ++i) {
    const QRect Bal = Sor.Panel(static_cast<ui::TPanel>(i)).geometry();
    const QRect Jobb = Sor.Panel(static_cast<ui::TPanel>(i + 1)).geometry();
    QCOMPARE(Bal.right() + 1, Jobb.left());
  }
  // A narrow window cuts off the last panels but moves none of them.
  K->Ablak.resize(300, K->Ablak.height());
  QTRY_COMPARE(K->Ablak.width(), 300);
  QCOMPARE(Fajl.width(), 270);
  QCOMPARE(Sor.Panel(ui::TPanel::MaxTanszek).x(), 670);
}

// Alt and a letter reaches one item: no two items of a menu (nor two menus of
// the bar) share their underlined letter.
void AsztaliTeszt::menuBetujelekEgyediek() {
  const auto Betujel = [](const QString& Felirat) -> QChar {
    for (qsizetype i = 0; i + 1 < Felirat.size(); ++i) {
      if (Felirat[i] != u'&') continue;
      if (Felirat[i + 1] != u'&') return Felirat[i + 1].toLower();
      ++i;
    }
    return {};
  };
  const auto Egyediek = [&](const QList<QAction*>& Pontok, const QString& Hol) {
    QHash<QChar, QString> Volt;
    for (const QAction* Pont : Pontok) {
      const QChar Betu = Betujel(Pont->text());
      if (Betu.isNull() || Betu.isDigit()) continue;  // the recent files' numbers
      QVERIFY2(!Volt.contains(Betu),
               qPrintable(Hol + ": " + Volt.value(Betu) + " / " + Pont->text()));
      Volt.insert(Betu, Pont->text());
    }
  };
  QMenuBar* Sav = K->Ablak.menuBar();
  Egyediek(Sav->actions(), QStringLiteral("menu bar"));
  for (const QAction* Menu : Sav->actions()) {
    if (Menu->menu()) Egyediek(Menu->menu()->actions(), Menu->text());
  }
  QCOMPARE(K->Menupont("miGeneral").text(), U8("&Generál"));
}

QTEST_MAIN(AsztaliTeszt)
#include "asztali_test.moc"
