// "&Kimenet": the listing in the view saved as text or PDF, printed and
// previewed, driven through the menu with scripted dialogs.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "kornyezet/ablak_kornyezet.h"
#include "kornyezet/lista_sorompo.h"
#include "kornyezet/varakozas.h"
#include "listing/lista_stilusok.h"
#include "nyomtatas/lap.h"
#include "nyomtatas/lap_keret.h"
#include "nyomtatas/pdf_leiras.h"
#include "support/futtatas.h"
#include "support/pdf.h"
#include "support/rekordok.h"
#include "ui/alkalmazas/beallitasok.h"
#include "ui/dokumentum/lista_lapjai.h"
#include "ui/nyomtato/elonezet_ablak.h"
#include "ui/nyomtato/lap_nezet.h"
#include "ui/nyomtato/nyomtato_kimenet.h"
#include "ui/nyomtato/qt_lap_rajzolo.h"

namespace {

using teszt::U8;

constexpr const char* KimenetiPontok[] = {"miSzovegMentes", "miNyomtatas", "miNyomtatasiKep",
                                          "miPdfMentes"};

teszt::TFutasEredmeny Cli(std::vector<std::string> Argumentumok) {
  Argumentumok.insert(Argumentumok.begin(), CLI_PROGRAM);
  return teszt::ProgramFuttat(Argumentumok);
}

QStringList Fajlok(const std::filesystem::path& Mappa) {
  QStringList Nevek;
  for (const auto& Bejegyzes : std::filesystem::directory_iterator(Mappa)) {
    Nevek << QString::fromStdString(Bejegyzes.path().filename().string());
  }
  Nevek.sort();
  return Nevek;
}

}  // namespace

class KimenetTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;
  std::string Adat;  // a generated register in K's folder

  bool Engedelyezve() {
    bool Mind = true, Egy = false;
    for (const char* Nev : KimenetiPontok) {
      const bool Ez = K->Menupont(Nev).isEnabled();
      Mind = Mind && Ez;
      Egy = Egy || Ez;
    }
    if (Mind != Egy) throw std::logic_error("the items of Kimenet disagree");
    return Mind;
  }
  // A register generated at Laphossz, listed in the style of Pont.
  void Listaz(const char* Pont, int Laphossz) {
    K->Ablak.Allapot().Laphossz = Laphossz;
    K->General(Adat);
    K->Megnyit(Adat);
    QCOMPARE(K->Ablak.Allapot().Laphossz, Laphossz);
    QVERIFY(K->Valaszt(Pont));
    QVERIFY(K->Dokumentum().Sorok() > 0);
  }
  std::string Ut(const char* Nev) const { return K->Mappa / Nev; }
  std::string NagyAdat(int Tanszekek);
  // The current file's plain listing built as "Lapozott -- &Sima" builds it,
  // held at Sorompo once its first page is on show.
  void SorompovalListaz(teszt::TListaSorompo& Sorompo);

 private slots:
  // The window's PDF and the command line's are compared byte for byte:
  // both are made at the time the environment fixes.
  void initTestCase() { ::setenv("SOURCE_DATE_EPOCH", "1798000000", 1); }
  void init() {
    K = std::make_unique<teszt::TAblakKornyezet>();
    Adat = K->Mappa / "zova.dat";
  }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
  }

  void menu();
  void engedelyezes();
  void szovegMentes_data();
  void szovegMentes();
  void epitesVarasa_data();
  void epitesVarasa();
  void megszakitottVarakozas();
  void pdfMentes();
  void megszakitottPdf();
  void irhatatlanCel();
  void nyomtatas();
  void nyomtatasFajlbaMod();
  void megszakitottNyomtatas();
  void elonezet();
  void elonezetBezarul();

 private:
  void PdfMentesCliSzerint(bool Lapfej);
};

// The new menu comes after the listings, before the help; its items, their
// accelerators and shortcuts.
void KimenetTeszt::menu() {
  const QList<QAction*> Menuk = K->Ablak.menuBar()->actions();
  QStringList Nevek;
  for (const QAction* Menu : Menuk) Nevek << Menu->objectName();
  QCOMPARE(Nevek, QStringList({"mmAlapMenu", "mmMuvelet", "mmKimenet", "mmSugo"}));
  auto* Menu = K->Ablak.findChild<QMenu*>(QStringLiteral("mmKimenet"));
  QVERIFY(Menu != nullptr);
  QCOMPARE(Menu->title(), U8("&Kimenet"));
  const QStringList Feliratok = {U8("Mentés &szövegként…"), U8("&Nyomtatás…"),
                                 U8("Nyomtatási &kép…"), U8("&PDF-be mentés…")};
  const QList<QKeySequence> Billentyuk = {QKeySequence(QStringLiteral("Ctrl+S")),
                                          QKeySequence(QStringLiteral("Ctrl+P")), QKeySequence(),
                                          QKeySequence()};
  // The listing's four items first; the summary's item follows them (its own test).
  QVERIFY(Menu->actions().size() >= 4);
  for (int i = 0; i < 4; ++i) {
    QCOMPARE(Menu->actions()[i]->objectName(), QString::fromLatin1(KimenetiPontok[i]));
    QCOMPARE(Menu->actions()[i]->text(), Feliratok[i]);
    QCOMPARE(Menu->actions()[i]->shortcut(), Billentyuk[i]);
  }
}

// Enabled exactly while the view holds a listing: a listing fills it;
// generating, opening and leaving the page-length field clear it.
void KimenetTeszt::engedelyezes() {
  QVERIFY(!Engedelyezve());
  K->General(Adat);
  QVERIFY(!Engedelyezve());
  K->Megnyit(Adat);
  QVERIFY(!Engedelyezve());
  QVERIFY(K->Valaszt("miSima"));
  QVERIFY(Engedelyezve());
  emit K->Parameter().MezoElhagyva();
  QVERIFY(!Engedelyezve());
  K->Megnyit(Adat);
  QVERIFY(K->Valaszt("miTanszekenkent"));
  QVERIFY(Engedelyezve());
  K->Megnyit(Adat);
  QVERIFY(!Engedelyezve());
  QVERIFY(K->Valaszt("miOsszegfok"));
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut("uj.dat")));
  QVERIFY(K->Valaszt("miGeneral"));
  QVERIFY(!Engedelyezve());
  // A shortcut of a disabled item asks nothing; of an enabled one, it asks.
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowActive(&K->Ablak, teszt::VarakozasiHatar));
  QTest::keyClick(&K->Ablak, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(&K->Ablak, Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(K->Parbeszed.FajlParbeszedek.size(), std::size_t{5});  // two generates, three opens
  QCOMPARE(K->Parbeszed.NyomtatasiParbeszedek, 0);
  K->Megnyit(Adat);
  QVERIFY(K->Valaszt("miSima"));
  K->Parbeszed.Mentesek.push_back(std::nullopt);
  K->Parbeszed.Nyomtatasok.push_back(std::nullopt);
  QTest::keyClick(&K->Ablak, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(&K->Ablak, Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(K->Parbeszed.FajlParbeszedek.back().Nev, QStringLiteral("sdSzoveg"));
  QCOMPARE(K->Parbeszed.NyomtatasiParbeszedek, 1);
  // A listing cut short by invalid data leaves its lines: they can be saved.
  std::string Bajtok = teszt::Bajtok(teszt::Vaz("EKTDDDD"));
  Bajtok[5 * 76] = 9;
  teszt::FajlIr(Ut("hibas.dat"), Bajtok);
  K->Megnyit(Ut("hibas.dat"));
  QVERIFY(K->Valaszt("miSima"));
  QCOMPARE(K->Parbeszed.Hibak.size(), 2);  // the scan when opened, the listing
  QVERIFY(K->Parbeszed.Hibak.back().startsWith(U8("Hibás adat a(z) 6. rekordban")));
  QVERIFY(K->Dokumentum().Sorok() > 0);
  QVERIFY(Engedelyezve());
}

void KimenetTeszt::szovegMentes_data() {
  QTest::addColumn<QString>("Pont");
  QTest::addColumn<QString>("Kulcsszo");
  QTest::addColumn<int>("Laphossz");
  QTest::addColumn<int>("Szuro");
  QTest::addColumn<QString>("Kodolas");
  QTest::newRow("sima, 8, UTF-8") << "miSima"
                                  << "sima" << 8 << 0 << "utf8";
  QTest::newRow("sima, 8, Windows-1250") << "miSima"
                                         << "sima" << 8 << 1 << "cp1250";
  QTest::newRow("osszegfok, 20, UTF-8") << "miOsszegfok"
                                        << "osszegfok" << 20 << 0 << "utf8";
  QTest::newRow("osszegfok, 20, Windows-1250") << "miOsszegfok"
                                               << "osszegfok" << 20 << 1 << "cp1250";
  QTest::newRow("maskent, 12, UTF-8") << "miMaskent"
                                      << "maskent" << 12 << 0 << "utf8";
  QTest::newRow("tanszekenkent, 30, Windows-1250") << "miTanszekenkent"
                                                   << "tanszekenkent" << 30 << 1 << "cp1250";
}

// Byte for byte what the command line prints for the same file, style,
// page length and encoding.
void KimenetTeszt::szovegMentes() {
  QFETCH(QString, Pont);
  QFETCH(QString, Kulcsszo);
  QFETCH(int, Laphossz);
  QFETCH(int, Szuro);
  QFETCH(QString, Kodolas);
  Listaz(qPrintable(Pont), Laphossz);
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut("lista.txt")));
  K->Parbeszed.Szurok.push_back(Szuro);
  QVERIFY(K->Valaszt("miSzovegMentes"));
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  const ui::TFajlParbeszed& Dialogus = K->Parbeszed.FajlParbeszedek.back();
  QCOMPARE(Dialogus.Nev, QStringLiteral("sdSzoveg"));
  QCOMPARE(Dialogus.Fajl, QStringLiteral("zova.txt"));
  QVERIFY(Dialogus.FelulirasKerdes);
  const auto Varhato = Cli({"lista", Kulcsszo.toStdString(), "--laphossz", std::to_string(Laphossz),
                            "--kodolas", Kodolas.toStdString(), Adat});
  QCOMPARE(Varhato.Kod, 0);
  QVERIFY(teszt::FajlOlvas(Ut("lista.txt")) == Varhato.Ki);
}

// A register of Tanszekek departments of nine employees each, in K's folder.
std::string KimenetTeszt::NagyAdat(int Tanszekek) {
  std::string Vaz = "EK";
  for (int i = 0; i < Tanszekek; ++i) Vaz += "TDDDDDDDDD";
  return K->Fajl("nagy.dat", Vaz);
}

void KimenetTeszt::SorompovalListaz(teszt::TListaSorompo& Sorompo) {
  const listing::TListaStilus& Sima = listing::Stilus(listing::TStilus::Sima);
  const data::TFutasAllapot& Allapot = K->Ablak.Allapot();
  K->Ablak.Dokumentum().Epites({&Sima, Allapot.Laphossz, Allapot.FajlNev}, Allapot,
                               Sorompo.Listazo(Sima.Listazo, 2 * Allapot.Laphossz));
  K->ElsoLapig();
}

void KimenetTeszt::epitesVarasa_data() {
  QTest::addColumn<QString>("Pont");
  QTest::newRow("text") << "miSzovegMentes";
  QTest::newRow("PDF") << "miPdfMentes";
}

// Chosen while the listing is still being built, an output waits for its
// end with the records' progress, then writes the whole listing: what the
// command line writes for the file.
void KimenetTeszt::epitesVarasa() {
  QFETCH(QString, Pont);
  const bool Pdf = Pont == QStringLiteral("miPdfMentes");
  const std::string Nagy = NagyAdat(10'000);
  K->Megnyit(Nagy);
  teszt::TListaSorompo Sorompo;
  SorompovalListaz(Sorompo);  // the first page is on show: the items are enabled
  QVERIFY(K->Dokumentum().Epul());
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut(Pdf ? "lista.pdf" : "lista.txt")));
  if (!Pdf) K->Parbeszed.Szurok.push_back(1);  // Windows-1250
  // The build goes on once the window shows that it waits for it.
  K->Parbeszed.FolyamatMegjelent = [&Sorompo] { Sorompo.Felenged(); };
  QVERIFY(K->Indit(qPrintable(Pont)));
  QVERIFY(!K->Dokumentum().Epul());
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  QVERIFY(!K->Parbeszed.Folyamatok.empty());
  const auto& Varakozas = K->Parbeszed.Folyamatok.front();
  QCOMPARE(Varakozas.Cim, U8("A lista készül…"));
  QCOMPARE(Varakozas.Osszes, std::uint64_t{100'002});
  QCOMPARE(Varakozas.Kesz, std::uint64_t{100'002});
  if (Pdf) {
    const auto CliFutas =
        Cli({"lista", "sima", "--laphossz", "20", "--lapfej", "--pdf", Ut("cli.pdf"), Nagy});
    QCOMPARE(CliFutas.Kod, 0);
    QVERIFY(teszt::FajlOlvas(Ut("lista.pdf")) == teszt::FajlOlvas(Ut("cli.pdf")));
  } else {
    const auto Varhato = Cli({"lista", "sima", "--laphossz", "20", "--kodolas", "cp1250", Nagy});
    QCOMPARE(Varhato.Kod, 0);
    QVERIFY(teszt::FajlOlvas(Ut("lista.txt")) == Varhato.Ki);
  }
}

// Cancelled while it waits for the listing, the output asks for no file and
// writes none; the listing goes on being built.
void KimenetTeszt::megszakitottVarakozas() {
  K->Megnyit(NagyAdat(10'000));
  teszt::TListaSorompo Sorompo;
  SorompovalListaz(Sorompo);
  K->Parbeszed.MegszakitasUtan = 1;
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut("lista.txt")));
  QVERIFY(K->Indit("miSzovegMentes"));
  QCOMPARE(K->Parbeszed.Folyamatok.size(), std::size_t{1});
  QCOMPARE(K->Parbeszed.Folyamatok[0].Cim, U8("A lista készül…"));
  QCOMPARE(K->Parbeszed.Mentesek.size(), std::size_t{1});  // no save dialog
  QVERIFY(!std::filesystem::exists(Ut("lista.txt")));
  QVERIFY(K->Dokumentum().Epul());
  Sorompo.Felenged();
  K->EpitesVege();
  QVERIFY(!K->Dokumentum().EpitesLeallitva());
  QCOMPARE(K->Dokumentum().FeldolgozottRekordok(), std::uint64_t{100'002});
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
}

// The same bytes as `adatfeldolgozas-cli lista --pdf`, with the progress of
// every page shown: by default with each sheet's header and footer
// (--lapfej), and, the menu's setting turned off, the listing alone.
void KimenetTeszt::pdfMentes() {
  Listaz("miMaskent", 8);
  auto* Lapfej = K->Ablak.findChild<QAction*>(QStringLiteral("miLapfej"));
  QVERIFY(Lapfej != nullptr);
  QVERIFY(Lapfej->isCheckable());
  QVERIFY(Lapfej->isChecked());
  QCOMPARE(Lapfej->text(), U8("&Fejléc és lábléc a lapokon"));
  for (const bool Be : {true, false}) {
    Lapfej->setChecked(Be);
    PdfMentesCliSzerint(Be);
    if (QTest::currentTestFailed()) return;
  }
  QVERIFY(ui::TBeallitasok().Lapfej() == false);  // remembered
  Lapfej->setChecked(true);
}

void KimenetTeszt::PdfMentesCliSzerint(bool Lapfej) {
  K->Parbeszed.Folyamatok.clear();
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut("lista.pdf")));
  QVERIFY(K->Valaszt("miPdfMentes"));
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  QCOMPARE(K->Parbeszed.FajlParbeszedek.back().Nev, QStringLiteral("sdPdf"));
  QCOMPARE(K->Parbeszed.FajlParbeszedek.back().Fajl, QStringLiteral("zova.pdf"));
  const std::uint64_t Lapok = K->Dokumentum().Sorok() / 8;
  QCOMPARE(K->Parbeszed.Folyamatok.size(), std::size_t{1});
  QCOMPARE(K->Parbeszed.Folyamatok[0].Osszes, Lapok);
  QCOMPARE(K->Parbeszed.Folyamatok[0].Kesz, Lapok);
  std::vector<std::string> Argumentumok = {"lista", "maskent",     "--laphossz", "8",
                                           "--pdf", Ut("cli.pdf"), Adat};
  if (Lapfej) Argumentumok.insert(Argumentumok.begin() + 4, "--lapfej");
  const auto CliFutas = Cli(Argumentumok);
  QCOMPARE(CliFutas.Kod, 0);
  QVERIFY(teszt::FajlOlvas(Ut("lista.pdf")) == teszt::FajlOlvas(Ut("cli.pdf")));
  QCOMPARE(teszt::PdfLapok(Ut("lista.pdf")), Lapok);
}

// Cancelled in the progress dialog: no file, or the old one as it was, and
// no report of a failure.
void KimenetTeszt::megszakitottPdf() {
  Listaz("miSima", 8);
  K->Parbeszed.MegszakitasUtan = 2;
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut("lista.pdf")));
  QVERIFY(K->Valaszt("miPdfMentes"));
  QCOMPARE(K->Parbeszed.Folyamatok.back().Kesz, std::uint64_t{2});
  QCOMPARE(Fajlok(K->Mappa.Ut()), QStringList({"zova.dat"}));
  teszt::FajlIr(Ut("lista.pdf"), "regi");
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut("lista.pdf")));
  QVERIFY(K->Valaszt("miPdfMentes"));
  QCOMPARE(teszt::FajlOlvas(Ut("lista.pdf")), std::string("regi"));
  QCOMPARE(Fajlok(K->Mappa.Ut()), QStringList({"lista.pdf", "zova.dat"}));
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  QVERIFY(Engedelyezve());
}

// A target that cannot be written: the error report, and nothing lost.
void KimenetTeszt::irhatatlanCel() {
  Listaz("miSima", 20);
  const std::size_t Sorok = K->Dokumentum().Sorok();
  K->Parbeszed.Mentesek.push_back(teszt::Q(Adat + "/lista.pdf"));
  QVERIFY(K->Valaszt("miPdfMentes"));
  K->Parbeszed.Mentesek.push_back(teszt::Q(Adat + "/lista.txt"));
  QVERIFY(K->Valaszt("miSzovegMentes"));
  K->Parbeszed.Nyomtatasok.push_back(teszt::Q(Adat + "/nyomtatas.pdf"));
  QVERIFY(K->Valaszt("miNyomtatas"));
  const QString NincsMappa = U8("Invalid filename (Not a directory).\n");  // under a file
  QCOMPARE(K->Parbeszed.Hibak, QStringList({NincsMappa + teszt::Q(Adat + "/lista.pdf"),
                                            NincsMappa + teszt::Q(Adat + "/lista.txt"),
                                            NincsMappa + teszt::Q(Adat + "/nyomtatas.pdf")}));
  QCOMPARE(K->Dokumentum().Sorok(), Sorok);
  QVERIFY(Engedelyezve());
  QCOMPARE(Fajlok(K->Mappa.Ut()), QStringList({"zova.dat"}));
}

// Printed into a PDF file by Qt's own print engine: one sheet a listing page.
void KimenetTeszt::nyomtatas() {
  Listaz("miTanszekenkent", 20);
  K->Parbeszed.Nyomtatasok.push_back(teszt::Q(Ut("nyomtatas.pdf")));
  QVERIFY(K->Valaszt("miNyomtatas"));
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  QVERIFY(std::filesystem::exists(Ut("nyomtatas.pdf")));
  const std::uint64_t Lapok = K->Dokumentum().Sorok() / 20;
  QCOMPARE(teszt::PdfLapok(Ut("nyomtatas.pdf")), Lapok);
  QCOMPARE(K->Parbeszed.Folyamatok.back().Kesz, Lapok);
  // A4 portrait by default; the header's words are on the first sheet.
  const QPageLayout Elrendezes = K->Ablak.Nyomtato().pageLayout();
  QCOMPARE(Elrendezes.pageSize().id(), QPageSize::A4);
  QCOMPARE(Elrendezes.orientation(), QPageLayout::Portrait);
  const std::vector<std::string> Szavak = teszt::PdfLapSzavai(Ut("nyomtatas.pdf"), 1);
  QVERIFY(std::find(Szavak.begin(), Szavak.end(), "fizu.") != Szavak.end());
  // The print dialog is asked again next time, with what it set.
  K->Parbeszed.Nyomtatasok.push_back(std::nullopt);
  QVERIFY(K->Valaszt("miNyomtatas"));
  QCOMPARE(K->Parbeszed.NyomtatasiParbeszedek, 2);
  QCOMPARE(K->Parbeszed.Folyamatok.size(), std::size_t{1});
}

// A print into a file is written as every file is: a replaced file keeps
// its mode, a new one gets what open(2) gives (not the temporary file's 0600).
void KimenetTeszt::nyomtatasFajlbaMod() {
  Listaz("miSima", 20);
  teszt::FajlIr(Ut("regi.pdf"), "regi");
  QCOMPARE(::chmod(Ut("regi.pdf").c_str(), 0640), 0);
  for (const char* Nev : {"regi.pdf", "uj.pdf"}) {
    K->Parbeszed.Nyomtatasok.push_back(teszt::Q(Ut(Nev)));
    QVERIFY(K->Valaszt("miNyomtatas"));
  }
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  const mode_t Maszk = ::umask(0);
  ::umask(Maszk);
  struct stat Regi {
  }, Uj{};
  QCOMPARE(::stat(Ut("regi.pdf").c_str(), &Regi), 0);
  QCOMPARE(::stat(Ut("uj.pdf").c_str(), &Uj), 0);
  QCOMPARE(Regi.st_mode & 07777, mode_t{0640});
  QCOMPARE(Uj.st_mode & 07777, mode_t{0666} & ~Maszk);
  QCOMPARE(teszt::PdfLapok(Ut("regi.pdf")), K->Dokumentum().Sorok() / 20);
  QCOMPARE(Fajlok(K->Mappa.Ut()), QStringList({"regi.pdf", "uj.pdf", "zova.dat"}));
}

void KimenetTeszt::megszakitottNyomtatas() {
  Listaz("miSima", 8);
  teszt::FajlIr(Ut("nyomtatas.pdf"), "regi");
  K->Parbeszed.Nyomtatasok.push_back(teszt::Q(Ut("nyomtatas.pdf")));
  K->Parbeszed.MegszakitasUtan = 1;
  QVERIFY(K->Valaszt("miNyomtatas"));
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  QCOMPARE(teszt::FajlOlvas(Ut("nyomtatas.pdf")), std::string("regi"));
  QCOMPARE(Fajlok(K->Mappa.Ut()), QStringList({"nyomtatas.pdf", "zova.dat"}));
}

// The preview shows every sheet as the printer's back end draws it: a sheet
// grabbed from the screen equals the same sheet drawn by a back end made for
// the printer's paper.
void KimenetTeszt::elonezet() {
  Listaz("miOsszegfok", 30);
  K->Ablak.show();
  QVERIFY(K->Valaszt("miNyomtatasiKep"));
  ui::TElonezetAblak* Elonezet = K->Ablak.NyomtatasiKep();
  QVERIFY(Elonezet != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(Elonezet, teszt::VarakozasiHatar));
  ui::TLapNezet& Nezet = Elonezet->Nezet();
  const std::uint64_t Lapok = K->Dokumentum().Sorok() / 30;
  QCOMPARE(Nezet.Lapok(), Lapok);
  auto* Szam = Elonezet->findChild<QSpinBox*>(QStringLiteral("seLap"));
  QVERIFY(Szam != nullptr);
  QCOMPARE(Szam->maximum(), static_cast<int>(Lapok));

  Elonezet->findChild<QAction*>(QStringLiteral("miUtolsoLap"))->trigger();
  QCOMPARE(Nezet.AktualisLap(), Lapok - 1);
  QCOMPARE(Szam->value(), static_cast<int>(Lapok));
  Elonezet->findChild<QAction*>(QStringLiteral("miElozoLap"))->trigger();
  QCOMPARE(Nezet.AktualisLap(), Lapok - 2);
  Elonezet->findChild<QAction*>(QStringLiteral("miElsoLap"))->trigger();
  QCOMPARE(Nezet.AktualisLap(), std::uint64_t{0});

  const std::uint64_t k = 1;
  Nezet.Ugras(k);
  QCoreApplication::processEvents();
  const QRect Hely = Nezet.LapHelye(k);
  QVERIFY(Nezet.viewport()->rect().contains(Hely.topLeft()));
  const QImage Kepernyon = Nezet.viewport()
                               ->grab(Hely.intersected(Nezet.viewport()->rect()))
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);

  ui::TQtLapRajzolo Nyomtatoe(ui::Papir(K->Ablak.Nyomtato().pageLayout()), 30);
  const ui::TListaLapjai Forras(K->Dokumentum());
  // The sheet's own header and footer, on by default.
  Nyomtatoe.Keretezes(nyomtatas::ListaKerete(
      nyomtatas::ListaLeiras(*K->Dokumentum().Stilus(), K->Dokumentum().FajlNev(), 30).Cim,
      nyomtatas::KeszitesIdeje(), Forras.Lapok()));
  nyomtatas::TLap Lap;
  Forras.Lap(k, Lap);
  QImage Rajzolt(Hely.size(), QImage::Format_RGB32);
  Rajzolt.fill(Qt::white);
  {
    QPainter Festo(&Rajzolt);
    Festo.setRenderHint(QPainter::Antialiasing);
    Festo.setRenderHint(QPainter::TextAntialiasing);
    Festo.scale(Nezet.Skala(), Nezet.Skala());
    Nyomtatoe.Rajzol(Festo, Lap);
  }
  const QImage Resz = Rajzolt.copy(QRect(QPoint(0, 0), Kepernyon.size()));
  QCOMPARE(Kepernyon, Resz);
  // And it is not blank: the sheet has ink.
  int Sotet = 0;
  for (int y = 0; y < Resz.height(); ++y) {
    for (int x = 0; x < Resz.width(); ++x) Sotet += qGray(Resz.pixel(x, y)) < 128 ? 1 : 0;
  }
  QVERIFY(Sotet > 100);
}

// What the preview showed is gone when the view is cleared: it closes.
void KimenetTeszt::elonezetBezarul() {
  Listaz("miSima", 20);
  QVERIFY(K->Valaszt("miNyomtatasiKep"));
  QPointer<ui::TElonezetAblak> Elonezet = K->Ablak.NyomtatasiKep();
  QVERIFY(Elonezet);
  QVERIFY(Elonezet->isVisible());
  emit K->Parameter().MezoElhagyva();
  QTRY_VERIFY_WITH_TIMEOUT(!Elonezet, teszt::VarakozasiHatar);  // deleted later
}

QTEST_MAIN(KimenetTeszt)
#include "kimenet_test.moc"
