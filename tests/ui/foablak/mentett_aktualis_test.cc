// A data file the program has just written ends current in one step: after
// an import (and an editor's save: szerkeszto_bekotes_test) the page length rises to fit the
// largest department, with a box that says so, while "&Megnyit" keeps its
// two steps; a department too big for any page leaves the file current but
// unlisted, and the box offers the editor, the summary and the export.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "kornyezet/ablak_kornyezet.h"
#include "kornyezet/varakozas.h"
#include "support/cp1250.h"
#include "support/rekordok.h"
#include "ui/csere/import_ablak.h"
#include "ui/foablak/tul_nagy_tanszek_ablak.h"
#include "ui/kimutatas/kimutatas_ablak.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/szerkeszto_ablak.h"

namespace {

using teszt::U8;

// An HR table of one faculty: a department of Fizika employees and one of two.
std::string Tabla(int Fizika) {
  std::string Szoveg = "Kar;Tanszék;Név;Cím;Telefon;Fizetés\r\n";
  for (int i = 0; i < Fizika; ++i)
    Szoveg += "TTK;Fizika;Dolgozó " + std::to_string(i) + ";Pécs;1234567;300000\r\n";
  Szoveg += "TTK;Kémia;Nagy Éva;Győr;7654321;280000\r\nTTK;Kémia;Kis Ede;Eger;7654322;290000\r\n";
  return teszt::W(Szoveg);
}

// The import dialog: a university's name, its check of the file waited
// for, then Importálás.
int Importalas(QDialog& Ablak) {
  auto& Import = dynamic_cast<ui::TImportAblak&>(Ablak);
  Import.leEgyetem().setText(QStringLiteral("PTE"));
  QSignalSpy Ellenorizve(&Import, &ui::TImportAblak::EllenorzesVege);
  if (!Import.EllenorzesKesz()) Ellenorizve.wait(60000);
  return Import.bbImport().isEnabled() ? QDialog::Accepted : QDialog::Rejected;
}

// The box about a department too big: its text kept, and the button Nev clicked.
std::function<int(QDialog&)> Gomb(const char* Nev, QString* Szoveg = nullptr) {
  return [Nev, Szoveg](QDialog& Ablak) {
    if (Szoveg != nullptr) *Szoveg = Ablak.findChild<QLabel*>(QStringLiteral("lbSzoveg"))->text();
    Ablak.findChild<QPushButton*>(QString::fromLatin1(Nev))->click();
    return Ablak.result();
  };
}

}  // namespace

class MentettAktualisTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;

  // "&Importálás…" of a table whose largest department has Fizika
  // employees into uj.dat; Utana: the dialogs that follow the import's.
  std::string Importal(int Fizika, std::function<int(QDialog&)> Utana = {}) {
    const std::string Csv = K->Mappa / "dolgozok.csv";
    const std::string Cel = K->Mappa / "uj.dat";
    teszt::FajlIr(Csv, Tabla(Fizika));
    K->Parbeszed.Megnyitasok.push_back(teszt::Q(Csv));
    K->Parbeszed.Ablakok.push_back(Importalas);
    if (Utana) K->Parbeszed.Ablakok.push_back(std::move(Utana));
    K->Parbeszed.Mentesek.push_back(teszt::Q(Cel));
    if (!K->Valaszt("miImport")) return {};
    return Cel;
  }
  ui::TfmSzerkeszto* Szerkeszto() const { return K->Szerkeszto(); }

 private slots:
  void init() {
    K = std::make_unique<teszt::TAblakKornyezet>();
    K->Ablak.show();
  }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
  }

  void importLaphosszatEmel_data();
  void importLaphosszatEmel();
  void megnyitasKetLepesben();
  void tulNagyTanszek();
  void tulNagyTanszekAjanlatai();
};

void MentettAktualisTeszt::importLaphosszatEmel_data() {
  QTest::addColumn<int>("Laphossz");  // before the import
  QTest::addColumn<int>("Fizika");
  QTest::addColumn<int>("Vart");  // the page length after it
  QTest::addColumn<QString>("Uzenet");
  QTest::newRow("fits") << 20 << 14 << 20 << QString();
  QTest::newRow("raised") << 20 << 34 << 40
                          << U8("A legnagyobb tanszék 34 fős, ezért a laphossz 40 lett.");
  QTest::newRow("never lowered") << 60 << 34 << 60 << QString();
  QTest::newRow("the longest page")
      << 20 << 94 << 100 << U8("A legnagyobb tanszék 94 fős, ezért a laphossz 100 lett.");
}

// The imported file is current and listed at once, at the page it needs.
void MentettAktualisTeszt::importLaphosszatEmel() {
  QFETCH(int, Laphossz);
  QFETCH(int, Fizika);
  QFETCH(int, Vart);
  QFETCH(QString, Uzenet);
  K->Parameter().leLaphossz().setText(QString::number(Laphossz));
  K->Parameter().leLaphosszExit();
  QCOMPARE(K->Ablak.Allapot().Laphossz, Laphossz);

  const std::string Cel = Importal(Fizika);
  QVERIFY(!Cel.empty());
  K->EpitesVege();  // the new file is scanned as an opened one
  QCOMPARE(K->Parbeszed.Uzenetek, Uzenet.isEmpty() ? QStringList() : QStringList{Uzenet});
  QVERIFY(K->Ablak.VanAktualisFajl());
  QVERIFY(K->Ablak.ListazasEngedelyezve());
  QCOMPARE(K->Ablak.Allapot().Laphossz, Vart);
  QCOMPARE(K->Panel(ui::TPanel::Laphossz), QString::number(Vart));
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Cel));
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), QString::number(Fizika));
  // The page-length field shows it too, accepted.
  QCOMPARE(K->Parameter().leLaphossz().text(), QString::number(Vart));
  QVERIFY(!K->Parameter().Piros());
  // The department-paged listing keeps the department on one page.
  QVERIFY(K->Valaszt("miTanszekenkent"));
  QCOMPARE(K->Dokumentum().Sorok() % static_cast<std::size_t>(Vart), std::size_t{0});
  QVERIFY(K->Dokumentum().Sorok() > 0);
}

// "&Megnyit" of the same file keeps its described steps: the message, the
// page length raised through the field, no file current.
void MentettAktualisTeszt::megnyitasKetLepesben() {
  const std::string Fajl = K->TanszekFajl("a.dat", 34);
  K->Megnyit(Fajl);
  QCOMPARE(K->Parbeszed.Uzenetek, QStringList{U8("Laphossz-módosítás!")});
  QCOMPARE(K->Ablak.Allapot().Laphossz, 40);
  QVERIFY(!K->Ablak.VanAktualisFajl());
  QCOMPARE(K->Panel(ui::TPanel::Fajl), QString());
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), QStringLiteral("34"));
}

// A department of 120: no page holds it. The file is current for what does
// not depend on the page length; the listings stay disabled, the page
// length as it was; the box says why.
void MentettAktualisTeszt::tulNagyTanszek() {
  QString Szoveg;
  const std::string Cel = Importal(120, Gomb("bbBezaras", &Szoveg));
  QVERIFY(!Cel.empty());
  K->EpitesVege();
  QCOMPARE(K->Parbeszed.AblakNevek, (QStringList{"dlgImport", "fmTulNagyTanszek"}));
  QVERIFY(
      Szoveg.startsWith(U8("A legnagyobb tanszék 120 fős, ezért 126 soros lap kellene, de a "
                           "laphossz legfeljebb 100 lehet.")));
  QVERIFY(Szoveg.contains(U8("legfeljebb 94 fős")));
  QCOMPARE(K->Parbeszed.Uzenetek, QStringList());
  QVERIFY(K->Ablak.VanAktualisFajl());
  QVERIFY(!K->Ablak.ListazasEngedelyezve());
  QVERIFY(!K->Valaszt("miSima"));
  QVERIFY(!K->Indit("miTanszekenkent"));  // nor by its shortcut's action
  QCOMPARE(K->Dokumentum().Sorok(), std::size_t{0});
  QCOMPARE(K->Ablak.Allapot().Laphossz, 20);
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Cel));
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), QStringLiteral("120"));
  for (const char* Nev : {"miSzerkesztes", "miKimutatas", "miExport"})
    QVERIFY2(K->Menupont(Nev).isEnabled(), Nev);

  // Another file, that fits, lists again.
  K->Megnyit(K->TanszekFajl("b.dat", 3));
  QVERIFY(K->Ablak.ListazasEngedelyezve());
  // "&Megnyit" of the big one: its two steps, the field red.
  K->Megnyit(Cel);
  QCOMPARE(K->Parbeszed.Uzenetek, QStringList{U8("Laphossz-módosítás!")});
  QVERIFY(!K->Ablak.VanAktualisFajl());
  QVERIFY(K->Parameter().Piros());
}

// What the box offers runs as the menu's item: the editor on the file, the
// summary of it, the export's dialog.
void MentettAktualisTeszt::tulNagyTanszekAjanlatai() {
  const std::string Cel = Importal(120, Gomb("bbSzerkesztes"));
  K->EpitesVege();
  QVERIFY(Szerkeszto() != nullptr);
  QCOMPARE(Szerkeszto()->Utvonal(), teszt::Q(Cel));
  QCOMPARE(Szerkeszto()->Modell().Nyilvantartas().RekordDb(), std::uint64_t{126});
  Szerkeszto()->close();

  // The editor's save of it comes back to the box: this time the summary.
  K->Parbeszed.Ablakok.push_back(Gomb("bbKimutatas"));
  K->Ablak.MentettMegnyitas(teszt::Q(Cel));
  K->EpitesVege();
  QTRY_VERIFY_WITH_TIMEOUT(K->Ablak.findChild<ui::TfmKimutatas*>() != nullptr,
                           teszt::VarakozasiHatar);
  ui::TfmKimutatas* Kimutatas = K->Ablak.findChild<ui::TfmKimutatas*>();
  QTRY_VERIFY_WITH_TIMEOUT(!Kimutatas->Epul(), teszt::VarakozasiHatar);
  QCOMPARE(Kimutatas->Adatok().Tanszekek.size(), std::size_t{2});

  // And the export: its save dialog, cancelled.
  K->Parbeszed.Ablakok.push_back(Gomb("bbExportalas"));
  K->Parbeszed.Mentesek.push_back(std::nullopt);
  K->Ablak.MentettMegnyitas(teszt::Q(Cel));
  K->EpitesVege();
  QCOMPARE(K->Parbeszed.FajlParbeszedek.back().Nev, QStringLiteral("sdExport"));
}

QTEST_MAIN(MentettAktualisTeszt)
#include "mentett_aktualis_test.moc"
