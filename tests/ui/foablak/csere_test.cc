// "&Importálás…" and "&Exportálás…" in the main window, driven through the
// menu with scripted dialogs: the new items beside the described ones, a good
// CSV made the current file, a broken one listed and nothing written, a
// cancel, and the current file exported to both CSV forms and XLSX (a failed
// write reported with the system's reason, the old file kept).
#include <signal.h>
#include <sys/resource.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "csere/export.h"
#include "csere/import.h"
#include "data/hiba.h"
#include "kornyezet/ablak_kornyezet.h"
#include "support/cp1250.h"
#include "support/futtatas.h"
#include "support/rekordok.h"
#include "ui/alkalmazas/beallitasok.h"
#include "ui/csere/csv_modell.h"
#include "ui/csere/import_ablak.h"
#include "ui/csere/problema_ablak.h"

namespace {

using teszt::U8;

// An HR table as Hungarian Excel saves it: Windows-1250, semicolons, no
// column for the university; two departments' rows interleaved.
const std::string Tabla = teszt::W(
    "Kar;Tanszék;Név;Cím;Telefon;Fizetés\r\n"
    "TTK;Fizika;Kovács Ödön;Pécs, Fő u. 1.;1234567;350 000\r\n"
    "TTK;Kémia;Nagy Éva;Győr;7654321;280000\r\n"
    "TTK;Fizika;Szabó Ábel;Eger;1111111;300000\r\n");

// The same with a name too long for its field and a salary that is no number.
const std::string HibasTabla = teszt::W(
    "Kar;Tanszék;Név;Cím;Telefon;Fizetés\r\n"
    "TTK;Fizika;Kovács Ödön Kelemen Bertalan Ákos;Pécs;1234567;350 000\r\n"
    "TTK;Kémia;Nagy Éva;Győr;7654321;sok\r\n");

// Until the dialog's check of the whole file has ended.
void EllenorzesVarasa(ui::TImportAblak& Ablak) {
  if (Ablak.EllenorzesKesz()) return;
  QSignalSpy Vege(&Ablak, &ui::TImportAblak::EllenorzesVege);
  QVERIFY(Vege.wait(60000));
}

// The import dialog: the university's name typed, the check waited for,
// then Importálás.
std::function<int(QDialog&)> EgyetemNevvel(const QString& Nev) {
  return [Nev](QDialog& Ablak) {
    auto& Import = dynamic_cast<ui::TImportAblak&>(Ablak);
    Import.leEgyetem().setText(Nev);
    EllenorzesVarasa(Import);
    return Import.bbImport().isEnabled() ? QDialog::Accepted : QDialog::Rejected;
  };
}

}  // namespace

class CsereTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;

  std::string Ut(const char* Nev) const { return K->Mappa / Nev; }
  std::string Csv(const char* Nev, const std::string& Tartalom) const {
    teszt::FajlIr(Ut(Nev), Tartalom);
    return Ut(Nev);
  }
  // "&Importálás…": the CSV, the import dialog's answer, the data file.
  void Importal(const std::string& CsvUt, std::function<int(QDialog&)> Valasz,
                const std::string& Cel) {
    K->Parbeszed.Megnyitasok.push_back(teszt::Q(CsvUt));
    K->Parbeszed.Ablakok.push_back(std::move(Valasz));
    K->Parbeszed.Mentesek.push_back(teszt::Q(Cel));
    QVERIFY(K->Valaszt("miImport"));
  }

 private slots:
  void init() { K = std::make_unique<teszt::TAblakKornyezet>(); }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
  }

  void menu();
  void engedelyezes();
  void joCsvAktualisLesz();
  void letezoCelKerdez();
  void hibasCsvSemmitNemIr();
  void javitasEsImport();
  void megszakitas();
  void importAblakFelismer();
  void exportBothForms_data();
  void exportBothForms();
  void exportAzAdatfajlbaNem();
  void exportIrasHibaOka_data();
  void exportIrasHibaOka();
};

// The additions come after "&Megnyit" and its recent files, before "&Kilép";
// the described items keep their captions, shortcuts and order.
void CsereTeszt::menu() {
  auto* Menu = K->Ablak.findChild<QMenu*>(QStringLiteral("mmAlapMenu"));
  QVERIFY(Menu != nullptr);
  QStringList Nevek;
  for (const QAction* Pont : Menu->actions()) {
    if (!Pont->isSeparator()) Nevek << Pont->objectName();
  }
  QCOMPARE(Nevek, QStringList({"miSorokSzama", "miGeneral", "miMegnyit", "mmLegutobbi", "miImport",
                               "miExport", "miSzerkesztes", "miUjNyilvantartas", "miKilep"}));
  const struct {
    const char* Nev;
    const char* Felirat;
    QKeySequence Billentyu;
  } Pontok[] = {
      {"miImport", "&Importálás…", {}},
      {"miExport", "&Exportálás…", {}},
      {"miSzerkesztes", "Sze&rkesztés…", QKeySequence(QStringLiteral("Ctrl+E"))},
      {"miUjNyilvantartas", "Új &nyilvántartás", QKeySequence(QStringLiteral("Ctrl+Shift+N"))},
      {"miKilep", "&Kilép", QKeySequence(QKeySequence::Quit)},
      {"miMegnyit", "&Megnyit", QKeySequence(QKeySequence::Open)},
  };
  for (const auto& Pont : Pontok) {
    QCOMPARE(K->Menupont(Pont.Nev).text(), U8(Pont.Felirat));
    QCOMPARE(K->Menupont(Pont.Nev).shortcut(), Pont.Billentyu);
  }
}

// Export needs a current file; import, a new register and edit do not (edit
// asks which file when none is current).
void CsereTeszt::engedelyezes() {
  const auto Allapot = [this] {
    return QList<bool>{K->Menupont("miImport").isEnabled(), K->Menupont("miExport").isEnabled(),
                       K->Menupont("miSzerkesztes").isEnabled(),
                       K->Menupont("miUjNyilvantartas").isEnabled()};
  };
  QCOMPARE(Allapot(), QList<bool>({true, false, true, true}));
  K->Megnyit(K->TanszekFajl("a.dat", 3));
  QCOMPARE(Allapot(), QList<bool>({true, true, true, true}));
  K->Parbeszed.Megnyitasok.push_back(std::nullopt);  // "&Megnyit" cancelled: no file current
  QVERIFY(K->Valaszt("miMegnyit"));
  QCOMPARE(Allapot(), QList<bool>({true, false, true, true}));
  QVERIFY(!K->Valaszt("miExport"));
}

// A good CSV: the new data file is what the core makes of it, and it is
// current as after "&Megnyit" (status bar, listings, recent files).
void CsereTeszt::joCsvAktualisLesz() {
  const std::string Be = Csv("dolgozok.csv", Tabla);
  const std::string Cel = Ut("uj.dat");
  Importal(Be, EgyetemNevvel(U8("Pécsi Egyetem")), Cel);

  QCOMPARE(K->Parbeszed.AblakNevek, QStringList{"dlgImport"});
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  csere::TImportBeallitas Beallitas;
  Beallitas.Egyetem = "Pécsi Egyetem";
  const std::string Vart = Ut("vart.dat");
  QVERIFY(csere::ImportFajlbol(Be, Vart, Beallitas).Irva);
  QVERIFY(teszt::FajlOlvas(Cel) == teszt::FajlOlvas(Vart));
  QCOMPARE(teszt::Rekordok(Cel).size(), std::size_t{7});

  QVERIFY(K->Ablak.VanAktualisFajl());
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Cel));
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), QStringLiteral("2"));
  QVERIFY(K->Valaszt("miSima"));
  bool Talalt = false;
  for (const std::string& Sor : K->Sorok())
    Talalt = Talalt || Sor.find("Kovács Ödön") != std::string::npos;
  QVERIFY(Talalt);

  // The dialogs: the CSV, then the data file proposed under the CSV's name.
  QCOMPARE(K->Parbeszed.FajlParbeszedek.size(), std::size_t{2});
  QCOMPARE(K->Parbeszed.FajlParbeszedek[0].Nev, QStringLiteral("odImport"));
  QCOMPARE(K->Parbeszed.FajlParbeszedek[1].Nev, QStringLiteral("sdImport"));
  QCOMPARE(K->Parbeszed.FajlParbeszedek[1].Fajl, QStringLiteral("dolgozok"));
  QCOMPARE(K->Parbeszed.FajlParbeszedek[1].Kiterjesztes, QStringLiteral("dat"));
  QCOMPARE(K->Parbeszed.Folyamatok.size(), std::size_t{1});
  QCOMPARE(K->Parbeszed.Folyamatok[0].Egyseg, ui::TFolyamatEgyseg::Szazalek);
  QCOMPARE(K->Parbeszed.Folyamatok[0].Kesz, std::uint64_t{100});
}

// An existing data file is asked about as every data-file save asks: No
// asks for another name, Yes replaces it.
void CsereTeszt::letezoCelKerdez() {
  const std::string Be = Csv("dolgozok.csv", Tabla);
  const std::string Regi = K->TanszekFajl("regi.dat", 3);
  const std::string RegiTartalom = teszt::FajlOlvas(Regi);
  K->Parbeszed.Valaszok = {false};
  K->Parbeszed.Mentesek.push_back(teszt::Q(Regi));
  Importal(Be, EgyetemNevvel(QStringLiteral("PTE")), Ut("masik.dat"));
  QCOMPARE(K->Parbeszed.Kerdesek, QStringList{U8("Ez a fájl már létezik! Jó lesz?")});
  QVERIFY(teszt::FajlOlvas(Regi) == RegiTartalom);
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Ut("masik.dat")));

  K->Parbeszed.Valaszok = {true};
  Importal(Be, EgyetemNevvel(QStringLiteral("PTE")), Regi);
  QVERIFY(teszt::FajlOlvas(Regi) == teszt::FajlOlvas(Ut("masik.dat")));
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Regi));
}

// Problems: listed in the dialog with their line and column, the target
// never asked for, nothing made, the current file still current.
void CsereTeszt::hibasCsvSemmitNemIr() {
  const std::string Adat = K->TanszekFajl("a.dat", 3);
  K->Megnyit(Adat);
  const std::string Be = Csv("hibas.csv", HibasTabla);
  QStringList Sorok;
  bool Importalhato = true;
  K->Parbeszed.Ablakok.push_back([&](QDialog& Ablak) {
    auto& Import = dynamic_cast<ui::TImportAblak&>(Ablak);
    Import.leEgyetem().setText(QStringLiteral("PTE"));
    EllenorzesVarasa(Import);
    for (int i = 0; i < Import.lwProblemak().count(); ++i) {
      Sorok << Import.lwProblemak().item(i)->text();
    }
    Importalhato = Import.bbImport().isEnabled();
    return QDialog::Rejected;
  });
  K->Parbeszed.Megnyitasok.push_back(teszt::Q(Be));
  QVERIFY(K->Valaszt("miImport"));

  QCOMPARE(K->Parbeszed.AblakNevek, QStringList({"dlgImport"}));
  QVERIFY(!Importalhato);
  QCOMPARE(Sorok.size(), 2);
  QVERIFY2(
      Sorok[0].startsWith(U8("2. sor, 3. oszlop (Név): „Kovács Ödön Kelemen Bertalan Ákos”: ")),
      qPrintable(Sorok[0]));
  QVERIFY2(Sorok[1].startsWith(U8("3. sor, 6. oszlop (Fizetés): „sok”: ")), qPrintable(Sorok[1]));
  QCOMPARE(K->Parbeszed.FajlParbeszedek.back().Nev, QStringLiteral("odImport"));  // no target asked
  QCOMPARE(teszt::Bejegyzesek(K->Mappa.Ut()), (std::vector<std::string>{"a.dat", "hibas.csv"}));
  QVERIFY(K->Ablak.VanAktualisFajl());
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Adat));
}

// Fixed in the dialog and imported without leaving it: the cells corrected
// there, checked again, the target asked only then (a cancel goes back to
// the dialog, its corrections kept), the data file made of the corrected
// table, the CSV on disk as it was.
void CsereTeszt::javitasEsImport() {
  const std::string Be = Csv("hibas.csv", HibasTabla);
  const std::string Cel = Ut("uj.dat");
  int Alkalom = 0;
  const auto Javitas = [&](QDialog& Ablak) -> int {
    auto& Import = dynamic_cast<ui::TImportAblak&>(Ablak);
    if (++Alkalom == 2) {  // back after the data file's dialog was cancelled
      return Import.bbImport().isEnabled() ? QDialog::Accepted : QDialog::Rejected;
    }
    Import.leEgyetem().setText(QStringLiteral("PTE"));
    EllenorzesVarasa(Import);
    ui::TCsvModell& Modell = Import.Modell();
    // The problems go to their cells, which are marked with their rules.
    Import.lwProblemak().setCurrentRow(1);
    const QModelIndex Fizetes = Import.tbElonezet().currentIndex();
    [&] {
      QCOMPARE(Fizetes, Modell.index(1, 5));
      QVERIFY(Modell.data(Fizetes, Qt::ToolTipRole).toString().startsWith(U8("a fizetés nem")));
    }();
    [&] {
      QVERIFY(Modell.setData(Fizetes, QStringLiteral("280 000 Ft")));
      QVERIFY(Modell.setData(Modell.index(0, 2), U8("Kovács Ödön")));
    }();
    EllenorzesVarasa(Import);
    return Import.bbImport().isEnabled() ? QDialog::Accepted : QDialog::Rejected;
  };
  K->Parbeszed.Megnyitasok.push_back(teszt::Q(Be));
  K->Parbeszed.Ablakok.push_back(Javitas);
  K->Parbeszed.Mentesek.push_back(std::nullopt);
  K->Parbeszed.Ablakok.push_back(Javitas);
  K->Parbeszed.Mentesek.push_back(teszt::Q(Cel));
  QVERIFY(K->Valaszt("miImport"));

  QCOMPARE(K->Parbeszed.AblakNevek, QStringList({"dlgImport", "dlgImport"}));
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  const std::vector<data::TElem> Rekordok = teszt::Rekordok(Cel);
  QCOMPARE(Rekordok.size(), std::size_t{6});
  QVERIFY(Rekordok[3].Nev.Szoveg() == teszt::W("Kovács Ödön"));
  QCOMPARE(Rekordok[5].Fizu, 280000);
  QVERIFY(teszt::FajlOlvas(Be) == HibasTabla);
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Cel));
}

// A cancel at any step leaves everything as it was.
void CsereTeszt::megszakitas() {
  const std::string Adat = K->TanszekFajl("a.dat", 3);
  K->Megnyit(Adat);
  const std::string Be = Csv("dolgozok.csv", Tabla);
  const std::string Cel = K->TanszekFajl("cel.dat", 5);
  const std::string CelTartalom = teszt::FajlOlvas(Cel);

  K->Parbeszed.Megnyitasok.push_back(std::nullopt);  // the CSV's dialog
  QVERIFY(K->Valaszt("miImport"));
  K->Parbeszed.Megnyitasok.push_back(teszt::Q(Be));  // the import dialog
  K->Parbeszed.Ablakok.push_back([](QDialog&) { return QDialog::Rejected; });
  QVERIFY(K->Valaszt("miImport"));
  K->Parbeszed.Mentesek.push_back(std::nullopt);  // the data file's dialog: back to the import's
  K->Parbeszed.Megnyitasok.push_back(teszt::Q(Be));
  K->Parbeszed.Ablakok.push_back(EgyetemNevvel(QStringLiteral("PTE")));
  K->Parbeszed.Ablakok.push_back([](QDialog&) { return QDialog::Rejected; });
  QVERIFY(K->Valaszt("miImport"));
  K->Parbeszed.MegszakitasUtan = 1;  // the progress dialog
  K->Parbeszed.Valaszok = {true};
  Importal(Be, EgyetemNevvel(QStringLiteral("PTE")), Cel);

  QVERIFY(teszt::FajlOlvas(Cel) == CelTartalom);
  QCOMPARE(teszt::Bejegyzesek(K->Mappa.Ut()),
           (std::vector<std::string>{"a.dat", "cel.dat", "dolgozok.csv"}));
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Adat));
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
}

// The dialog reads the file as the import will, and asks for the
// university's name only when the file has no column for it.
void CsereTeszt::importAblakFelismer() {
  ui::TBeallitasok Beallitasok;
  {
    ui::TImportAblak Ablak(Csv("t.csv", Tabla), K->Parbeszed, Beallitasok, nullptr);
    QVERIFY(Ablak.lbFelismert().text().startsWith(
        U8("Dolgozói táblázat; Windows-1250, pontosvessző elválasztó.")));
    QVERIFY(Ablak.leEgyetem().isEnabled());
    QVERIFY(!Ablak.bbImport().isEnabled());
    QCOMPARE(Ablak.Modell().rowCount(), 3);
    QCOMPARE(Ablak.Modell().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
             U8("Tanszék"));
    QCOMPARE(Ablak.Modell().index(0, 2).data().toString(), U8("Kovács Ödön"));
    // Read as UTF-8 the accents are no characters: the preview shows so.
    Ablak.cbKodolas().setCurrentIndex(1);
    QVERIFY(Ablak.lbFelismert().text().contains(QStringLiteral("UTF-8")));
    QCOMPARE(Ablak.Modell().index(0, 2).data().toString(),
             QStringLiteral("Kov\\xe1cs \\xd6d\\xf6n"));
    QCOMPARE(Ablak.Beallitas().Kodolas, csere::TBeKodolas::Utf8);
    // The wrong separator: the header one column, no form (the first
    // address, "Pécs, Fő u. 1.", splits in two).
    Ablak.cbKodolas().setCurrentIndex(0);
    Ablak.cbElvalaszto().setCurrentIndex(1);
    QCOMPARE(Ablak.Beallitas().Elvalaszto, ',');
    QCOMPARE(Ablak.Modell().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             U8("Kar;Tanszék;Név;Cím;Telefon;Fizetés"));
    QCOMPARE(Ablak.Modell().index(0, 1).data().toString(), U8(" Fő u. 1.;1234567;350 000"));
    QVERIFY(!Ablak.leEgyetem().isEnabled());
    // The check says why it cannot be imported so.
    EllenorzesVarasa(Ablak);
    QVERIFY(!Ablak.bbImport().isEnabled());
    QVERIFY(Ablak.lwProblemak().item(0)->text().contains(U8("nem derül ki, milyen a fájl")));
    QVERIFY(Ablak.Beallitas().Egyetem.empty());
  }
  {
    ui::TImportAblak Ablak(Csv("e.csv", "szint,nev,cim,tel,fizu\r\negyetem,PTE,,,0\r\n"),
                           K->Parbeszed, Beallitasok, nullptr);
    QVERIFY(Ablak.lbFelismert().text().startsWith(U8("Rekordos alak")));
    QVERIFY(!Ablak.leEgyetem().isEnabled());
    EllenorzesVarasa(Ablak);
    QVERIFY(Ablak.bbImport().isEnabled());
  }
  {
    // A guess that could have gone the other way is said as one, with the
    // way to the other reading; choosing it ends the guess.
    ui::TImportAblak Ablak(Csv("k.csv", "szint,nev,cim,tel,fizu\r\negyetem,Kiss \xC3\xA1,,,0\r\n"),
                           K->Parbeszed, Beallitasok, nullptr);
    const QString Megjegyzes = U8("A fájl Windows-1250-ként is olvasható");
    QVERIFY(Ablak.lbFelismert().text().startsWith(U8("Rekordos alak (szint oszloppal); UTF-8")));
    QVERIFY(Ablak.lbFelismert().text().contains(Megjegyzes));
    Ablak.cbKodolas().setCurrentIndex(2);
    QVERIFY(Ablak.lbFelismert().text().contains(QStringLiteral("Windows-1250, ")));
    QVERIFY(!Ablak.lbFelismert().text().contains(Megjegyzes));
    QCOMPARE(Ablak.Modell().index(0, 1).data().toString(), U8("Kiss Ăˇ"));
  }
  {
    // What the import refuses by the mark alone.
    ui::TImportAblak Ablak(Csv("m.csv", "\xEF\xBB\xBFszint,nev,cim,tel,fizu\r\n"), K->Parbeszed,
                           Beallitasok, nullptr);
    Ablak.cbKodolas().setCurrentIndex(2);
    QVERIFY(Ablak.lbFelismert().text().startsWith(
        U8("A fájl UTF-8 bájtsorrend-jellel (EF BB BF) kezdődik")));
  }
  QVERIFY_THROWS_EXCEPTION(data::THiba,
                           ui::TImportAblak(Ut("nincs.csv"), K->Parbeszed, Beallitasok, nullptr));
}

void CsereTeszt::exportBothForms_data() {
  QTest::addColumn<int>("Szuro");
  QTest::addColumn<QString>("Nev");
  QTest::newRow("CSV, UTF-8") << 0 << QStringLiteral("ki.csv");
  QTest::newRow("CSV, Windows-1250") << 1 << QStringLiteral("ki.csv");
  QTest::newRow("XLSX") << 2 << QStringLiteral("ki.xlsx");
  QTest::newRow("table, CSV, UTF-8") << 3 << QStringLiteral("ki.csv");
  QTest::newRow("table, CSV, Windows-1250") << 4 << QStringLiteral("ki.csv");
  QTest::newRow("table, XLSX") << 5 << QStringLiteral("ki.xlsx");
}

// The filter chooses the form (the record form, or the employee table); the
// file is what the core writes, and the workbook reads back with openpyxl.
void CsereTeszt::exportBothForms() {
  QFETCH(int, Szuro);
  QFETCH(QString, Nev);
  const std::string Adat = K->TanszekFajl("zova.dat", 3);
  K->Megnyit(Adat);
  const std::string Cel = Ut(Nev.toUtf8().constData());
  K->Parbeszed.Mentesek.push_back(teszt::Q(Cel));
  K->Parbeszed.Szurok.push_back(Szuro);
  QVERIFY(K->Valaszt("miExport"));
  QCOMPARE(K->Parbeszed.Hibak, QStringList());

  const ui::TFajlParbeszed& Leiras = K->Parbeszed.FajlParbeszedek.back();
  QCOMPARE(Leiras.Nev, QStringLiteral("sdExport"));
  QCOMPARE(Leiras.Fajl, QStringLiteral("zova"));
  QVERIFY(Leiras.FelulirasKerdes);
  QCOMPARE(Leiras.Kiterjesztesek, QStringList({"csv", "csv", "xlsx", "csv", "csv", "xlsx"}));
  QCOMPARE(K->Parbeszed.Folyamatok.back().Egyseg, ui::TFolyamatEgyseg::Rekord);
  QCOMPARE(K->Parbeszed.Folyamatok.back().Osszes, std::uint64_t{9});
  QCOMPARE(K->Parbeszed.Folyamatok.back().Kesz, std::uint64_t{9});

  const std::string Ki = teszt::FajlOlvas(Cel);
  if (Szuro == 5) {
    QVERIFY(Ki.starts_with("PK"));
    const auto Eredmeny = teszt::ProgramFuttat(
        {"/usr/bin/python3", "-c",
         "import sys, openpyxl\n"
         "wb = openpyxl.load_workbook(sys.argv[1])\n"
         "ws = wb.active\n"
         "print(wb.sheetnames, ws.max_row, ws.cell(1, 3).value, ws.cell(4, 7).number_format)\n",
         Cel});
    QVERIFY2(Eredmeny.Kod == 0, Eredmeny.Hiba.c_str());
    QCOMPARE(QString::fromStdString(Eredmeny.Ki),
             U8("['Dolgozók', 'Kimutatás'] 6 Tanszék [$-40E]#,##0\n"));
    return;
  }
  if (Szuro == 2) {
    QVERIFY(Ki.starts_with("PK"));
    const auto Eredmeny = teszt::ProgramFuttat({"/usr/bin/python3", "-c",
                                                "import sys, openpyxl\n"
                                                "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                                "print(ws.max_row, ws.cell(1, 1).value, ws.cell(5, "
                                                "1).value, type(ws.cell(5, 5).value).__name__)\n",
                                                Cel});
    QVERIFY2(Eredmeny.Kod == 0, Eredmeny.Hiba.c_str());
    QCOMPARE(QString::fromStdString(Eredmeny.Ki), QStringLiteral("10 szint dolgozo int\n"));
    return;
  }
  csere::TExportBeallitas Beallitas;
  if (Szuro == 1 || Szuro == 4) {
    Beallitas.Kodolas = csere::TCsvKodolas::Cp1250;
    Beallitas.Elvalaszto = ';';
  }
  if (Szuro >= 3) Beallitas.Alak = csere::TExportAlak::DolgozoiTabla;
  const std::string Vart = Ut("vart.csv");
  csere::ExportFajlba(Adat, Vart, Beallitas);
  QVERIFY(Ki == teszt::FajlOlvas(Vart));
  constexpr const char* Eleje[] = {"\xEF\xBB\xBFszint,nev,", "szint;nev;", "",
                                   "\xEF\xBB\xBF"
                                   "Egyetem,Kar,Tansz\xC3\xA9k,",
                                   "Egyetem;Kar;Tansz\xE9k;"};
  QVERIFY(Ki.starts_with(Eleje[Szuro]));
}

// The data file is never replaced by its own export.
void CsereTeszt::exportAzAdatfajlbaNem() {
  const std::string Adat = K->TanszekFajl("zova.dat", 3);
  const std::string Tartalom = teszt::FajlOlvas(Adat);
  K->Megnyit(Adat);
  K->Parbeszed.Mentesek.push_back(teszt::Q(Adat));
  QVERIFY(K->Valaszt("miExport"));
  QCOMPARE(K->Parbeszed.Hibak.size(), 1);
  QVERIFY2(K->Parbeszed.Hibak[0].startsWith(U8("A(z) zova.dat maga az adatfájl")),
           qPrintable(K->Parbeszed.Hibak[0]));
  QVERIFY(teszt::FajlOlvas(Adat) == Tartalom);
}

void CsereTeszt::exportIrasHibaOka_data() { exportBothForms_data(); }

// A write that fails midway (here a file-size limit, lowered for the export
// only, SIGXFSZ ignored as a shell does) is reported as the command line
// reports it: the system's reason and the target; the old file stays.
void CsereTeszt::exportIrasHibaOka() {
  QFETCH(int, Szuro);
  QFETCH(QString, Nev);
  const std::string Adat = K->TanszekFajl("zova.dat", 3);
  K->Megnyit(Adat);
  const std::string Cel = Ut(Nev.toUtf8().constData());
  teszt::FajlIr(Cel, "regi");
  K->Parbeszed.Mentesek.push_back(teszt::Q(Cel));
  K->Parbeszed.Szurok.push_back(Szuro);
  rlimit Elotte{};
  QCOMPARE(::getrlimit(RLIMIT_FSIZE, &Elotte), 0);
  const auto ElozoJelzes = ::signal(SIGXFSZ, SIG_IGN);
  rlimit Korlat = Elotte;
  Korlat.rlim_cur = 128;  // the soft limit only, so that it can be raised again
  QCOMPARE(::setrlimit(RLIMIT_FSIZE, &Korlat), 0);
  const bool Valasztotta = K->Valaszt("miExport");
  ::setrlimit(RLIMIT_FSIZE, &Elotte);
  ::signal(SIGXFSZ, ElozoJelzes);
  QVERIFY(Valasztotta);
  QCOMPARE(K->Parbeszed.Hibak,
           QStringList(U8("Unknown Run-Time error : 027 (File too large).\n") + teszt::Q(Cel)));
  QVERIFY(teszt::FajlOlvas(Cel) == "regi");
}

QTEST_MAIN(CsereTeszt)
#include "csere_test.moc"
