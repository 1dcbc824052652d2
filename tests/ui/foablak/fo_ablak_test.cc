// The main window: its components and settings, and every handler driven
// through the menu with scripted dialogs.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <memory>

#include "data/max_tanszek.h"
#include "kornyezet/ablak_kornyezet.h"
#include "listing/lista_stilusok.h"
#include "listing/sima_lista.h"
#include "listing/tanszekenkent_lista.h"
#include "support/cp1250.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"
#include "ui/foablak/allapotsor.h"

namespace {

using teszt::U8;

// The listing the core writes for the file, as UTF-8 lines.
std::vector<std::string> VartLista(listing::TListazo Listazo, const std::string& Ut,
                                   std::int32_t Laphossz) {
  data::TFutasAllapot Allapot;
  data::TLapSzamlalok Szamlalok;
  Allapot.Laphossz = Laphossz;
  teszt::TSorLista Tar;
  Listazo(Ut, Allapot, Tar, Szamlalok);
  std::vector<std::string> Sorok;
  for (const std::string& Sor : Tar.Sorok) Sorok.push_back(teszt::U(Sor));
  return Sorok;
}

}  // namespace

class FoAblakTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;

 private slots:
  void init() { K = std::make_unique<teszt::TAblakKornyezet>(); }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
  }

  void ablakEsElrendezes();
  void menu_data();
  void menu();
  void allapotsor_data();
  void allapotsor();
  void fajlParbeszedek();

  void tipikusUt();
  void generalasALaphosszal();
  void megszakitas_data();
  void megszakitas();
  void letezoFajlNemMajdIgen();
  void megnyitasLaphossz_data();
  void megnyitasLaphossz();
  void kikenyszeritettLaphosszUtanUjraMegnyitas();
  void elutasitottKenyszerLathatoMarad();
  void listazasok_data();
  void listazasok();
  void sorokSzama();
  void kilepes();

  void hibajelentes_data();
  void hibajelentes();
  void vedettCel_data();
  void vedettCel();
  void oriasTanszek();
  void varakozoKurzor();
};

void FoAblakTeszt::ablakEsElrendezes() {
  auto& A = K->Ablak;
  QCOMPARE(A.objectName(), QStringLiteral("fmFoAblak"));
  QCOMPARE(A.windowTitle(), U8("Adatfeldolgozás"));
  QCOMPARE(A.toolTip(), U8("Összegfokozatos listázás"));
  QCOMPARE(A.pos(), QPoint(291, 188));
  QCOMPARE(A.menuBar()->objectName(), QStringLiteral("mmFoMenu"));
  QCOMPARE(A.findChild<QStatusBar*>(QStringLiteral("sbAllapotok")), A.statusBar());
  QCOMPARE(A.statusBar()->height(), 20);
  QCOMPARE(K->Nezet().toolTip(), U8("Az adatfájl adott formátumú listája"));
  A.show();
  QVERIFY(QTest::qWaitForWindowExposed(&A));
  QCOMPARE(A.width(), 701);
  QCOMPARE(A.height() - A.menuBar()->height(), 347);
  QCOMPARE(K->Nezet().geometry(), QRect(14, 4, 674, 273));
  QCOMPARE(A.focusWidget(), &K->Nezet());
  // Anchored to all four sides: the view grows with the window.
  A.resize(A.width() + 100, A.height() + 50);
  QTRY_COMPARE(K->Nezet().geometry(), QRect(14, 4, 774, 323));
}

void FoAblakTeszt::menu_data() {
  QTest::addColumn<QString>("Szulo");
  QTest::addColumn<QString>("Felirat");
  QTest::addColumn<QString>("Sugo");
  const auto Sor = [](const char* Nev, const char* Szulo, const char* Felirat, const char* Sugo) {
    QTest::newRow(Nev) << QString::fromLatin1(Szulo) << U8(Felirat) << U8(Sugo);
  };
  Sor("mmAlapMenu", "mmFoMenu", "&Alapműveletek", "Alapfunkciók");
  Sor("miSorokSzama", "mmAlapMenu", "&Sorok száma", "Lapméret módosítás");
  Sor("miGeneral", "mmAlapMenu", "&Generál", "Új adatfájl generálása");
  Sor("miMegnyit", "mmAlapMenu", "&Megnyit", "Fájl betöltése");
  Sor("miKilep", "mmAlapMenu", "&Kilép", "Vége");
  Sor("mmMuvelet", "mmFoMenu", "&Listázások", "Listafunkciók");
  Sor("miSima", "mmMuvelet", "Lapozott -- &Sima", "Egyszerű lista");
  Sor("miMaskent", "mmMuvelet", "Lapozott -- &Másként", "Módszeresen készített lista");
  Sor("miTanszekenkent", "mmMuvelet", "&Tanszékenként lapozott", "Tanszékenkénti lista");
  Sor("miOsszegfok", "mmMuvelet", "Összeg&fokozatos", "Tanszékenkénti lista összegfokozatokkal");
}

// Every item sits where the table says, in the table's order, with its
// caption and hint; only "&Listázások" starts disabled.
void FoAblakTeszt::menu() {
  QFETCH(QString, Szulo);
  QFETCH(QString, Felirat);
  QFETCH(QString, Sugo);
  const QString Nev = QString::fromLatin1(QTest::currentDataTag());
  QAction& Pont = K->Menupont(QTest::currentDataTag());
  QCOMPARE(Pont.text(), Felirat);
  QCOMPARE(Pont.toolTip(), Sugo);
  QCOMPARE(Pont.isEnabled(), Nev != QStringLiteral("mmMuvelet"));
  QWidget* Tarto = K->Ablak.findChild<QWidget*>(Szulo);
  QVERIFY(Tarto != nullptr);
  QVERIFY(Tarto->actions().contains(&Pont));
  if (auto* Menu = qobject_cast<QMenu*>(Tarto)) QVERIFY(Menu->toolTipsVisible());
}

void FoAblakTeszt::allapotsor_data() {
  QTest::addColumn<int>("Szelesseg");
  QTest::addColumn<int>("Igazitas");
  QTest::addColumn<QString>("Szoveg");
  const int Jobb = Qt::AlignRight | Qt::AlignVCenter;
  const int Bal = Qt::AlignLeft | Qt::AlignVCenter;
  QTest::newRow("0") << 60 << Jobb << U8("Laphossz:");
  QTest::newRow("1") << 50 << Bal << U8("20");
  QTest::newRow("2") << 60 << Jobb << U8("Listatípus:");
  QTest::newRow("3") << 100 << Bal << QString();
  QTest::newRow("4") << 50 << Jobb << U8("Fájlnév:");
  QTest::newRow("5") << 270 << Bal << QString();
  QTest::newRow("6") << 80 << Jobb << U8("Max.Tanszék:");
  QTest::newRow("7") << 50 << Bal << QString();
}

// The panels at start, after FormCreate.
void FoAblakTeszt::allapotsor() {
  QFETCH(int, Szelesseg);
  QFETCH(int, Igazitas);
  QFETCH(QString, Szoveg);
  const int i = QString::fromLatin1(QTest::currentDataTag()).toInt();
  QLabel& Panel = K->Ablak.sbAllapotok().Panel(static_cast<ui::TPanel>(i));
  QCOMPARE(Panel.width(), Szelesseg);
  QCOMPARE(static_cast<int>(Panel.alignment()), Igazitas);
  QCOMPARE(Panel.text(), Szoveg);
  QCOMPARE(K->Ablak.sbAllapotok().findChildren<QLabel*>().indexOf(&Panel), i);
}

// Both dialogs, as they are shown: each made afresh for its choice.
void FoAblakTeszt::fajlParbeszedek() {
  K->Parbeszed.Megnyitasok.push_back(std::nullopt);
  K->Parbeszed.Mentesek.push_back(std::nullopt);
  QVERIFY(K->Valaszt("miMegnyit"));
  QVERIFY(K->Valaszt("miGeneral"));
  QCOMPARE(K->Parbeszed.FajlParbeszedek.size(), std::size_t{2});
  const ui::TFajlParbeszed& odBe = K->Parbeszed.FajlParbeszedek[0];
  const ui::TFajlParbeszed& sdKi = K->Parbeszed.FajlParbeszedek[1];
  QCOMPARE(odBe.Nev, QStringLiteral("odBe"));
  QCOMPARE(odBe.Cim, U8("Létező adatfájl megnyitása"));
  QVERIFY(!odBe.Mentes);
  QCOMPARE(sdKi.Nev, QStringLiteral("sdKi"));
  QCOMPARE(sdKi.Cim, U8("Adatfájl mentése"));
  QVERIFY(sdKi.Mentes);
  for (const ui::TFajlParbeszed& D : {odBe, sdKi}) {
    QCOMPARE(D.Kiterjesztes, QStringLiteral("dat"));
    QCOMPARE(D.Szurok, QStringList({QStringLiteral("dat (*.dat)"), QStringLiteral("minden (*)")}));
    QCOMPARE(D.Szuro, 0);
    QCOMPARE(D.Fajl, QStringLiteral("zova"));
    QVERIFY(!D.FelulirasKerdes);  // "&Generál" asks its own question
  }
}

// Generate a file, then list it plainly.
void FoAblakTeszt::tipikusUt() {
  const std::string Ut = K->Mappa / "zova.dat";
  K->General(Ut);
  QVERIFY(std::filesystem::file_size(Ut) > 0);
  QVERIFY(K->Ablak.ListazasEngedelyezve());
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Ut));
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), QString::number(data::MaxTanszek(Ut)));
  QVERIFY(K->Parbeszed.Kerdesek.isEmpty());

  QVERIFY(K->Valaszt("miSima"));
  QCOMPARE(K->Panel(ui::TPanel::Laphossz), QStringLiteral("20"));
  QCOMPARE(K->Panel(ui::TPanel::Lista), U8("\"Józanésszel\" lapozott"));
  QCOMPARE(K->Sorok(), VartLista(listing::SimaLista, Ut, 20));
  QVERIFY(K->Parbeszed.Hibak.isEmpty());
  QVERIFY(K->Ablak.ListazasEngedelyezve());
}

// The generator gets the page length of the run state: at 8 lines a page a
// department has at most 8 - 8 + 2 employees.
void FoAblakTeszt::generalasALaphosszal() {
  K->Parameter().leLaphossz().setText(QStringLiteral("8"));
  K->Parameter().leLaphosszExit();
  const std::string Ut = K->Mappa / "kicsi.dat";
  K->General(Ut);
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), QStringLiteral("2"));
}

void FoAblakTeszt::megszakitas_data() {
  QTest::addColumn<bool>("Mentes");
  QTest::newRow("mentés") << true;
  QTest::newRow("megnyitás") << false;
}

// Cancelling either dialog disables the listings even with a file current;
// the status bar keeps showing the old file.
void FoAblakTeszt::megszakitas() {
  QFETCH(bool, Mentes);
  const std::string Ut = K->TanszekFajl("a.dat", 3);
  K->Megnyit(Ut);
  QVERIFY(K->Ablak.ListazasEngedelyezve());
  if (Mentes) {
    K->Parbeszed.Mentesek.push_back(std::nullopt);
    QVERIFY(K->Valaszt("miGeneral"));
  } else {
    K->Parbeszed.Megnyitasok.push_back(std::nullopt);
    QVERIFY(K->Valaszt("miMegnyit"));
  }
  QVERIFY(!K->Ablak.ListazasEngedelyezve());
  QVERIFY(!K->Valaszt("miSima"));
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Ut));
  QCOMPARE(K->Ablak.Allapot().FajlNev, Ut);
}

// No asks for a name again; Yes recreates the file from empty.
void FoAblakTeszt::letezoFajlNemMajdIgen() {
  const std::string Ut = K->Mappa / "regi.dat";
  teszt::FajlIr(Ut, std::string(10, 'x'));
  K->Parbeszed.Mentesek = {teszt::Q(Ut), teszt::Q(Ut)};
  K->Parbeszed.Valaszok = {false, true};
  QVERIFY(K->Valaszt("miGeneral"));
  QCOMPARE(K->Parbeszed.Kerdesek, QStringList(2, U8("Ez a fájl már létezik! Jó lesz?")));
  QVERIFY(K->Parbeszed.Mentesek.empty());
  const std::vector<data::TElem> Rekordok = teszt::Rekordok(Ut);
  QCOMPARE(std::filesystem::file_size(Ut), Rekordok.size() * data::ElemMeret);
  QCOMPARE(Rekordok.front().Szint, data::TSzint::Egyetem);
  QVERIFY(K->Ablak.ListazasEngedelyezve());

  // No, then cancel: nothing is written and the listings are disabled.
  K->Parbeszed.Mentesek = {teszt::Q(Ut), std::nullopt};
  K->Parbeszed.Valaszok = {false};
  const std::string Elotte = teszt::FajlOlvas(Ut);
  QVERIFY(K->Valaszt("miGeneral"));
  QCOMPARE(teszt::FajlOlvas(Ut), Elotte);
  QVERIFY(!K->Ablak.ListazasEngedelyezve());
}

void FoAblakTeszt::megnyitasLaphossz_data() {
  QTest::addColumn<int>("Dolgozok");
  QTest::addColumn<bool>("Uzenet");
  QTest::addColumn<int>("Laphossz");
  QTest::addColumn<bool>("Piros");
  QTest::newRow("14 fits 20") << 14 << false << 20 << false;
  QTest::newRow("15 needs 21") << 15 << true << 21 << false;
  QTest::newRow("94 needs 100") << 94 << true << 100 << false;
  QTest::newRow("95 needs 101") << 95 << true << 20 << true;
}

// Opening at page length 20 a file whose largest department needs a longer
// page forces it through the page-length window, which forgets the file.
void FoAblakTeszt::megnyitasLaphossz() {
  QFETCH(int, Dolgozok);
  QFETCH(bool, Uzenet);
  QFETCH(int, Laphossz);
  QFETCH(bool, Piros);
  const std::string Ut = K->TanszekFajl("t.dat", Dolgozok);
  K->Megnyit(Ut);
  QCOMPARE(K->Parbeszed.Uzenetek, Uzenet ? QStringList{U8("Laphossz-módosítás!")} : QStringList{});
  QCOMPARE(K->Ablak.Allapot().Laphossz, Laphossz);
  QCOMPARE(K->Panel(ui::TPanel::Laphossz), QString::number(Laphossz));
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), QString::number(Dolgozok));
  QCOMPARE(K->Parameter().Piros(), Piros);
  QCOMPARE(K->Parameter().isVisible(), Uzenet);
  QCOMPARE(K->Ablak.ListazasEngedelyezve(), !Uzenet);
  QCOMPARE(K->Panel(ui::TPanel::Fajl), Uzenet ? QString() : teszt::Q(Ut));
  QCOMPARE(K->Ablak.Allapot().FajlNev, Uzenet ? std::string() : Ut);
  QCOMPARE(K->Dokumentum().Sorok(), std::size_t{0});

  // Opening it again asks again only when the page length stayed too short.
  K->Parbeszed.Uzenetek.clear();
  K->Megnyit(Ut);
  QCOMPARE(K->Parbeszed.Uzenetek.size(), Piros ? 1 : 0);
  QCOMPARE(K->Ablak.ListazasEngedelyezve(), !Piros);
}

// The forced path clears a listing that was on show, and after opening the
// file again at the new length it lists with that length.
void FoAblakTeszt::kikenyszeritettLaphosszUtanUjraMegnyitas() {
  const std::string Kicsi = K->TanszekFajl("kicsi.dat", 3);
  K->Megnyit(Kicsi);
  QVERIFY(K->Valaszt("miSima"));
  QVERIFY(K->Dokumentum().Sorok() > 0);
  const std::string Nagy = K->TanszekFajl("nagy.dat", 15);
  K->Megnyit(Nagy);
  QCOMPARE(K->Dokumentum().Sorok(), std::size_t{0});
  QCOMPARE(K->Panel(ui::TPanel::Lista), QString());
  K->Megnyit(Nagy);
  QVERIFY(K->Valaszt("miTanszekenkent"));
  QCOMPARE(K->Panel(ui::TPanel::Laphossz), QStringLiteral("21"));
  QCOMPARE(K->Sorok(), VartLista(listing::TanszekenkentLista, Nagy, 21));
}

// A file that needs a page longer than 100: the red field shows the number
// it needs, in the active page-length window, with the reason as its
// tooltip, also after the main window has been active again.
void FoAblakTeszt::elutasitottKenyszerLathatoMarad() {
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&K->Ablak));
  K->Megnyit(K->TanszekFajl("t.dat", 95));
  QLineEdit& Mezo = K->Parameter().leLaphossz();
  QVERIFY(K->Parameter().Piros());
  QTRY_COMPARE(QApplication::activeWindow(), &K->Parameter());
  QVERIFY(Mezo.hasFocus());
  QCOMPARE(Mezo.text(), QStringLiteral("101"));
  QVERIFY(Mezo.toolTip().contains(QStringLiteral("101")));

  // The main window's activation that follows the message box.
  K->Ablak.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &K->Ablak);
  QCOMPARE(Mezo.text(), QStringLiteral("101"));
  QVERIFY(K->Parameter().Piros());
  QCOMPARE(K->Ablak.Allapot().Laphossz, 20);

  // Once the user types, the field is an ordinary one again: a refused
  // value gives way to the page length when the main window is active.
  K->Parameter().activateWindow();
  QTRY_VERIFY(Mezo.hasFocus());
  QTest::keyClick(&Mezo, Qt::Key_Backspace);
  QTest::keyClick(&Mezo, Qt::Key_5);
  QCOMPARE(Mezo.toolTip(), U8("Laphossz-paraméter"));
  K->Ablak.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &K->Ablak);
  QVERIFY(K->Parameter().Piros());
  QCOMPARE(Mezo.text(), QStringLiteral("20"));
}

void FoAblakTeszt::listazasok_data() {
  QTest::addColumn<QString>("Nev");
  QTest::addColumn<int>("Stilus");
  QTest::newRow("miSima") << U8("\"Józanésszel\" lapozott") << int(listing::TStilus::Sima);
  QTest::newRow("miMaskent") << U8("\"Másként\" lapozott") << int(listing::TStilus::Maskent);
  QTest::newRow("miTanszekenkent") << U8("Tanszékenkénti") << int(listing::TStilus::Tanszekenkent);
  QTest::newRow("miOsszegfok") << U8("Összegfokozatos") << int(listing::TStilus::Osszegfok);
}

// Each listing shows the page length and its name, then writes the core's
// listing of the current file at the current page length.
void FoAblakTeszt::listazasok() {
  QFETCH(QString, Nev);
  QFETCH(int, Stilus);
  K->Parameter().leLaphossz().setText(QStringLiteral("12"));
  K->Parameter().leLaphosszExit();
  const std::string Ut = K->Fajl("h.dat", "EKTDDDTDDKTDDDD");
  K->Megnyit(Ut);
  QVERIFY(K->Valaszt(QTest::currentDataTag()));
  QCOMPARE(K->Panel(ui::TPanel::Laphossz), QStringLiteral("12"));
  QCOMPARE(K->Panel(ui::TPanel::Lista), Nev);
  QCOMPARE(K->Sorok(),
           VartLista(listing::Stilus(static_cast<listing::TStilus>(Stilus)).Listazo, Ut, 12));
  QVERIFY(K->Parbeszed.Uzenetek.isEmpty());
}

void FoAblakTeszt::sorokSzama() {
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowActive(&K->Ablak));
  QVERIFY(K->Valaszt("miSorokSzama"));
  QVERIFY(K->Parameter().isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), &K->Parameter());
  QVERIFY(K->Parameter().leLaphossz().hasFocus());
}

void FoAblakTeszt::kilepes() {
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&K->Ablak));
  QVERIFY(K->Valaszt("miKilep"));
  QVERIFY(!K->Ablak.isVisible());
}

void FoAblakTeszt::hibajelentes_data() {
  QTest::addColumn<QString>("Hiba");
  QTest::newRow("listing a file gone since it was opened") << U8("File not found.");
  QTest::newRow("listing a file with an invalid record") << U8("Hibás adat a(z) 4. rekordban");
  QTest::newRow("generating into a missing folder")
      << U8("Invalid filename (No such file or directory).");
  QTest::newRow("opening a file too short to scan") << U8("Read past end of file.");
  QTest::newRow("generating onto a full device")
      << U8("Unknown Run-Time error : 028 (No space left on device).");
  QTest::newRow("sum-graded listing meeting an empty level")
      << U8("Hibás adat a(z) 6. rekordban: üres szintű (4) rekord nem kezdhet csoportot.");
}

// A failed command ends at the failing operation; its text reaches the user
// (decoded, with a full stop), and the program goes on with the state the
// command left.
void FoAblakTeszt::hibajelentes() {
  QFETCH(QString, Hiba);
  const QString Eset = QString::fromLatin1(QTest::currentDataTag());
  const std::string Jo = K->TanszekFajl("jo.dat", 3);
  K->Megnyit(Jo);
  QVERIFY(K->Valaszt("miSima"));
  const std::vector<std::string> Elozo = K->Sorok();
  const QString Max = K->Panel(ui::TPanel::MaxTanszek);

  if (Eset.startsWith(QStringLiteral("listing a file gone"))) {
    std::filesystem::remove(Jo);
    QVERIFY(K->Valaszt("miMaskent"));
    QCOMPARE(K->Sorok(), Elozo);  // nothing cleared: the open failed first
  } else if (Eset.startsWith(QStringLiteral("listing a file with"))) {
    std::vector<data::TElem> Elemek = teszt::Vaz("EKTDDD");
    Elemek[3].Szint = static_cast<data::TSzint>(7);
    const std::string Hibas = K->Mappa / "hibas.dat";
    teszt::FajlIr(Hibas, Elemek);
    K->Megnyit(Hibas);  // the scan meets the record first, and the file stays current
    QCOMPARE(K->Parbeszed.Hibak.size(), 1);
    K->Parbeszed.Hibak.clear();
    QVERIFY(K->Valaszt("miSima"));
    QCOMPARE(K->Dokumentum().Sorok(),
             std::size_t{4});  // the header and the three good records stay
  } else if (Eset.startsWith(QStringLiteral("generating onto"))) {
    K->Parbeszed.Valaszok = {true};
    K->General("/dev/full");  // something is there: the question, then the write fails
    QCOMPARE(K->Parbeszed.Kerdesek, QStringList{U8("Ez a fájl már létezik! Jó lesz?")});
    QCOMPARE(K->Sorok(), Elozo);
  } else if (Eset.startsWith(QStringLiteral("sum-graded"))) {
    const std::string Ures = K->Fajl("ures_szint.dat", "EKTDDUDD");
    K->Megnyit(Ures);
    QVERIFY(K->Valaszt("miOsszegfok"));
    QCOMPARE(K->Dokumentum().Sorok(), std::size_t{1});  // the header only: the group is not printed
  } else if (Eset.startsWith(QStringLiteral("generating"))) {
    const std::string Ut = K->Mappa / "nincs/uj.dat";
    K->General(Ut);
    QCOMPARE(K->Ablak.Allapot().FajlNev, Ut);  // set before the failure
    QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Jo));
    QCOMPARE(K->Sorok(), Elozo);
  } else {
    const std::string Rovid = K->Fajl("rovid.dat", "EK");
    K->Megnyit(Rovid);
    QVERIFY(K->Ablak.ListazasEngedelyezve());  // the file stays current
    QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Rovid));
    QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), Max);
  }
  // The described text, whole on its line, and under it the file it is about.
  QCOMPARE(K->Parbeszed.Hibak.size(), 1);
  const QStringList Sorok = K->Parbeszed.Hibak.front().split(u'\n');
  QCOMPARE(Sorok.size(), 2);
  QVERIFY2(Sorok.front().startsWith(Hiba), qPrintable(Sorok.front()));
  QVERIFY(Sorok.front().endsWith(u'.'));
  QVERIFY2(Sorok.back().startsWith(QString::fromStdString(K->Mappa.Ut().string())) ||
               Sorok.back() == QStringLiteral("/dev/full"),
           qPrintable(Sorok.back()));
  QCOMPARE(QApplication::overrideCursor(), nullptr);

  // The program goes on: the next commands work.
  const std::string Masik = K->TanszekFajl("masik.dat", 2);
  K->Megnyit(Masik);
  QVERIFY(K->Valaszt("miSima"));
  QCOMPARE(K->Sorok(), VartLista(listing::SimaLista, Masik, 20));
  QCOMPARE(K->Parbeszed.Hibak.size(), 1);
}

void FoAblakTeszt::vedettCel_data() {
  QTest::addColumn<int>("Mod");
  QTest::addColumn<bool>("Igen");
  QTest::addColumn<QString>("Hiba");
  QTest::newRow("read-only 0444, Yes") << 0444 << true << U8("Access denied.");
  QTest::newRow("write-only 0222, Yes") << 0222 << true << QString();
  QTest::newRow("write-only 0222, No") << 0222 << false << QString();
  QTest::newRow("no permission 0000, Yes") << 0000 << true << U8("Access denied.");
}

// An existing file is asked about whatever its permissions (the question
// needs no reading); after Yes a failure is reported only when writing fails,
// and the listing menu follows what happened: a write-only file written is
// current, though it cannot be read back. Root may read and write anything,
// so as root the test runs itself again as "nobody".
void FoAblakTeszt::vedettCel() {
  if (teszt::RootkentFut()) {
    const teszt::TFutasEredmeny Futas = teszt::ProgramFuttat(
        teszt::JogokNelkul({QCoreApplication::applicationFilePath().toStdString(), "-platform",
                            "offscreen", std::string("vedettCel:") + QTest::currentDataTag()}));
    QVERIFY2(Futas.Kod == 0, (Futas.Ki + Futas.Hiba).c_str());
    QVERIFY2(Futas.Ki.find("PASS   : FoAblakTeszt::vedettCel") != std::string::npos,
             Futas.Ki.c_str());
    return;
  }
  QFETCH(int, Mod);
  QFETCH(bool, Igen);
  QFETCH(QString, Hiba);
  QVERIFY(::geteuid() != 0);
  const std::string Ut = K->Mappa / "vedett.dat";
  teszt::FajlIr(Ut, std::string("regi tartalom"));
  QCOMPARE(::chmod(Ut.c_str(), static_cast<mode_t>(Mod)), 0);
  K->Parbeszed.Valaszok = {Igen};
  K->Parbeszed.Mentesek = {teszt::Q(Ut)};
  if (!Igen) K->Parbeszed.Mentesek.push_back(std::nullopt);  // No asks again: cancel
  QVERIFY(K->Valaszt("miGeneral"));
  QCOMPARE(K->Parbeszed.Kerdesek, QStringList{U8("Ez a fájl már létezik! Jó lesz?")});
  QCOMPARE(K->Parbeszed.Hibak,
           Hiba.isEmpty() ? QStringList{} : QStringList{Hiba + u'\n' + teszt::Q(Ut)});
  QCOMPARE(K->Ablak.Allapot().FajlNev, Ut);
  const bool Irva = Igen && Hiba.isEmpty();
  QCOMPARE(K->Ablak.ListazasEngedelyezve(), Irva);
  QCOMPARE(K->Panel(ui::TPanel::Fajl), Irva ? teszt::Q(Ut) : QString());
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), Irva ? QStringLiteral("13") : QString());

  // The file keeps its mode; its content is the new one only when written.
  struct stat Adatok {};
  QCOMPARE(::stat(Ut.c_str(), &Adatok), 0);
  QCOMPARE(static_cast<int>(Adatok.st_mode & 07777), Mod);
  QCOMPARE(::chmod(Ut.c_str(), 0644), 0);
  QCOMPARE(teszt::FajlOlvas(Ut) == "regi tartalom", !Irva);
  if (Irva) QCOMPARE(data::MaxTanszek(Ut), std::int64_t{13});
  QCOMPARE(teszt::Bejegyzesek(K->Mappa.Ut()), std::vector<std::string>{"vedett.dat"});
}

// A department of more than 2^31 employees (a sparse file of 2^31 + 8
// records): the page length it needs is beyond 100, so the field turns red and
// the page length stays; a 32-bit count would have wrapped and asked nothing.
void FoAblakTeszt::oriasTanszek() {
  const std::string Ut = K->Fajl("orias.dat", "EKT");
  QCOMPARE(::truncate(Ut.c_str(), static_cast<off_t>(((std::int64_t{1} << 31) + 8) * 76)), 0);
  K->Megnyit(Ut);
  QCOMPARE(K->Parbeszed.Uzenetek, QStringList{U8("Laphossz-módosítás!")});
  QVERIFY(K->Parameter().Piros());
  QCOMPARE(K->Parameter().leLaphossz().text(), QStringLiteral("2147483659"));
  QCOMPARE(K->Ablak.Allapot().Laphossz, 20);
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), QStringLiteral("2147483653"));
  QVERIFY(!K->Ablak.ListazasEngedelyezve());
}

// A command runs under the wait cursor, and leaves none behind.
void FoAblakTeszt::varakozoKurzor() {
  K->Parbeszed.Megnyitasok.push_back(std::nullopt);
  QVERIFY(K->Valaszt("miMegnyit"));
  QCOMPARE(K->Parbeszed.UtolsoKurzor, Qt::WaitCursor);
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(FoAblakTeszt)
#include "fo_ablak_test.moc"
