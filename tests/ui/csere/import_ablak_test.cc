// The import dialog on its own: the preview numbered with the file's lines,
// its faulty cells marked with their rules, a problem's click going to its
// cell, grouped problems, a cell checked as it is typed and corrected, the
// corrected table saved (the CSV untouched), the choices and the size kept
// for the next import, and a file far larger than its first rows.
#include "ui/csere/import_ablak.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "kornyezet/forgatokonyv.h"
#include "kornyezet/vezerelt_ablak.h"
#include "support/cp1250.h"
#include "support/rekordok.h"
#include "ui/alkalmazas/beallitasok.h"
#include "ui/csere/cella_szerkeszto.h"
#include "ui/csere/csv_modell.h"

namespace {

using teszt::U8;

// A sheet as a clerk saves it from a spreadsheet: Windows-1250, semicolons,
// "876 500" salaries, and mistakes: a department's name too long on its
// every row, an English salary, a fraction, a telephone too long.
std::string Tablazat() {
  std::string Sorok = "Kar;Tanszék;Név;Cím;Telefon;Fizetés\r\n";
  for (int i = 0; i < 8; ++i) {
    Sorok += "ÁOK;Elméleti és Klinikai Orvostudományi Tanszék;Dolgozó " + std::to_string(i) +
             ";Pécs;1234567;876 500\r\n";  // lines 2-9
  }
  Sorok += "TTK;Fizika;Kovács Ödön;Pécs, Fő u. 1.;7654321;543,000\r\n";  // 10
  Sorok += "TTK;Fizika;Nagy Éva;Győr;72 123 4567;350 000,50\r\n";        // 11
  Sorok += "TTK;Kémia;Szabó Ábel;Eger;1111111;350 000 Ft\r\n";           // 12
  return teszt::W(Sorok);
}

void EllenorzesVarasa(ui::TImportAblak& Ablak) {
  if (Ablak.EllenorzesKesz()) return;
  QSignalSpy Vege(&Ablak, &ui::TImportAblak::EllenorzesVege);
  QVERIFY(Vege.wait(60000));
}

}  // namespace

class ImportAblakTeszt : public QObject {
  Q_OBJECT

  QTemporaryDir Mappa;
  std::unique_ptr<QTemporaryDir> BeallitasMappa;
  std::unique_ptr<teszt::TTesztBeallitasok> TesztBeallitasok;
  teszt::TForgatokonyv Parbeszed;

  std::string Ut(const char* Nev) const { return (Mappa.path() + '/' + Nev).toStdString(); }
  std::string Csv(const char* Nev, const std::string& Tartalom) const {
    teszt::FajlIr(Ut(Nev), Tartalom);
    return Ut(Nev);
  }

 private slots:
  void init() {
    BeallitasMappa = std::make_unique<QTemporaryDir>();
    TesztBeallitasok =
        std::make_unique<teszt::TTesztBeallitasok>(BeallitasMappa->path().toStdString());
    Parbeszed = teszt::TForgatokonyv();
  }

  void problemakACellakon();
  void javitasGepelesKozben();
  void javitottMentese();
  void valasztasokMaradnak();
  void nagyFajl();
  void kodolasAzEgeszFajlbol();
};

// The rows headed by the file's lines, as the problems name them; the
// repeated one grouped; each faulty cell marked, its rule its tooltip; a
// click on a problem selects its cell, its column as wide as its text.
void ImportAblakTeszt::problemakACellakon() {
  ui::TBeallitasok Beallitasok;
  ui::TImportAblak Ablak(Csv("hr.csv", Tablazat()), Parbeszed, Beallitasok, nullptr);
  ui::TCsvModell& Modell = Ablak.Modell();
  QCOMPARE(Modell.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("2"));
  QCOMPARE(Modell.headerData(10, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("12"));
  QCOMPARE(Modell.rowCount(), 11);
  // Without the university's name its problem is the first; chosen, it
  // leads to the name's field.
  Ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Ablak));
  EllenorzesVarasa(Ablak);
  QVERIFY(Ablak.lwProblemak().item(0)->text().startsWith(U8("1. sor: hiányzik az egyetem neve")));
  Ablak.lwProblemak().setCurrentRow(0);
  QVERIFY(Ablak.leEgyetem().hasFocus());
  Ablak.leEgyetem().setText(QStringLiteral("PTE"));
  EllenorzesVarasa(Ablak);
  QVERIFY(!Ablak.bbImport().isEnabled());
  QCOMPARE(Ablak.pbEllenorzes().value(), 100);

  QStringList Sorok;
  for (int i = 0; i < Ablak.lwProblemak().count(); ++i)
    Sorok << Ablak.lwProblemak().item(i)->text();
  QCOMPARE(Sorok.size(), 4);
  QCOMPARE(Sorok[0], U8("8 sor: 2–9, 2. oszlop (Tanszék): „Elméleti és Klinikai Orvostudományi "
                        "Tanszék”: a tanszék neve 43 karakter, legfeljebb 28 fér el"));
  QVERIFY2(Sorok[1].startsWith(U8("10. sor, 6. oszlop (Fizetés): „543,000”: a fizetésben vessző")),
           qPrintable(Sorok[1]));
  QVERIFY2(Sorok[2].startsWith(U8("11. sor, 5. oszlop (Telefon)")), qPrintable(Sorok[2]));
  QVERIFY2(Sorok[3].startsWith(U8("11. sor, 6. oszlop (Fizetés): „350 000,50”: a fizetés tört")),
           qPrintable(Sorok[3]));
  QVERIFY(Ablak.lbProblemak().text().contains(QStringLiteral("11")));

  // Marked: every row of the group, and only the faulty cells.
  for (int Sor = 0; Sor < 8; ++Sor) {
    QVERIFY(Modell.data(Modell.index(Sor, 1), Qt::BackgroundRole).isValid());
    QVERIFY(Modell.data(Modell.index(Sor, 1), Qt::ToolTipRole)
                .toString()
                .startsWith(U8("a tanszék neve 43 karakter")));
    QVERIFY(!Modell.data(Modell.index(Sor, 2), Qt::BackgroundRole).isValid());
  }
  QVERIFY(Modell.data(Modell.index(9, 4), Qt::BackgroundRole).isValid());
  QVERIFY(!Modell.data(Modell.index(10, 5), Qt::BackgroundRole).isValid());
  // The full text, never cut: the long name is the cell's whole text.
  QCOMPARE(Modell.index(0, 1).data().toString(), U8("Elméleti és Klinikai Orvostudományi Tanszék"));

  Ablak.tbElonezet().setColumnWidth(1, 20);
  Ablak.lwProblemak().setCurrentRow(0);
  QCOMPARE(Ablak.tbElonezet().currentIndex(), Modell.index(0, 1));
  QVERIFY(Ablak.tbElonezet().columnWidth(1) >
          Ablak.tbElonezet().fontMetrics().horizontalAdvance(Modell.index(0, 1).data().toString()));
  Ablak.lwProblemak().setCurrentRow(3);
  QCOMPARE(Ablak.tbElonezet().currentIndex(), Modell.index(9, 5));
}

// Typed into the cell's editor, a text is checked with its row at once; put
// in, it is the cell's, the row checked, the whole file checked again; a
// character the file's encoding has not is refused.
void ImportAblakTeszt::javitasGepelesKozben() {
  ui::TBeallitasok Beallitasok;
  const std::string Be = Csv("hr.csv", Tablazat());
  ui::TImportAblak Ablak(Be, Parbeszed, Beallitasok, nullptr);
  Ablak.leEgyetem().setText(QStringLiteral("PTE"));
  EllenorzesVarasa(Ablak);
  ui::TCsvModell& Modell = Ablak.Modell();
  const QModelIndex Fizetes = Modell.index(8, 5);  // line 10: "543,000"
  QVERIFY(Modell.CellaEllenorzese(Fizetes, QStringLiteral("543,000")).size() == 1);
  QVERIFY(Modell.CellaEllenorzese(Fizetes, QStringLiteral("543 000")).isEmpty());
  QVERIFY(Modell.CellaEllenorzese(Modell.index(9, 4), QStringLiteral("12345678901")).size() == 1);

  // Through the editor, as typed.
  Ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Ablak));
  Ablak.tbElonezet().setCurrentIndex(Fizetes);
  Ablak.tbElonezet().edit(Fizetes);
  auto* Szerkeszto = Ablak.tbElonezet().findChild<QLineEdit*>(QStringLiteral("leCella"));
  QVERIFY(Szerkeszto != nullptr);
  Szerkeszto->selectAll();
  QTest::keyClicks(Szerkeszto, QStringLiteral("54,3"));
  QVERIFY2(Ablak.lbCella().text().contains(U8("tört szám")), qPrintable(Ablak.lbCella().text()));
  QVERIFY(!Szerkeszto->toolTip().isEmpty());
  Szerkeszto->selectAll();
  QTest::keyClicks(Szerkeszto, QStringLiteral("543 000 Ft"));
  QCOMPARE(Ablak.lbCella().text(), U8("A beírt érték jó."));
  QSignalSpy Javitva(&Modell, &ui::TCsvModell::Javitva);
  QTest::keyClick(Szerkeszto, Qt::Key_Return);
  QVERIFY(Javitva.wait());
  QCOMPARE(Modell.index(8, 5).data().toString(), QStringLiteral("543 000 Ft"));
  QVERIFY(!Modell.data(Modell.index(8, 5), Qt::BackgroundRole).isNull());  // corrected: marked so
  QVERIFY(Modell.data(Modell.index(8, 5), Qt::ToolTipRole)
              .toString()
              .contains(U8("a fájlban: „543,000”")));

  // Windows-1250 has no "Õ".
  QSignalSpy Elutasitas(&Modell, &ui::TCsvModell::Elutasitva);
  QVERIFY(!Modell.setData(Modell.index(8, 2), U8("Kovács Õrs")));
  QCOMPARE(Elutasitas.size(), 1);
  QVERIFY(
      Modell.CellaEllenorzese(Modell.index(8, 2), U8("Kovács Õrs")).front().contains(U8("„Õ”")));

  // The rest corrected: the whole file checked again, clean, the CSV as it was.
  for (int Sor = 0; Sor < 8; ++Sor)
    QVERIFY(Modell.setData(Modell.index(Sor, 1), U8("Klinikai Tanszék")));
  QVERIFY(Modell.setData(Modell.index(9, 4), QStringLiteral("721234567")));
  QVERIFY(Modell.setData(Modell.index(9, 5), QStringLiteral("350 000,00")));
  EllenorzesVarasa(Ablak);
  QVERIFY2(
      Ablak.lwProblemak().count() == 0,
      qPrintable(Ablak.lwProblemak().count() ? Ablak.lwProblemak().item(0)->text() : QString()));
  QVERIFY(Ablak.bbImport().isEnabled());
  QVERIFY(Ablak.lbProblemak().text().contains(U8("17 rekord")));
  QVERIFY(teszt::FajlOlvas(Be) == Tablazat());
  Ablak.hide();
}

// The corrected table saved as a new CSV, in the file's encoding, the other
// bytes its own; the CSV itself never.
void ImportAblakTeszt::javitottMentese() {
  ui::TBeallitasok Beallitasok;
  const std::string Be = Csv("hr.csv", Tablazat());
  ui::TImportAblak Ablak(Be, Parbeszed, Beallitasok, nullptr);
  QVERIFY(!Ablak.bbMentes().isEnabled());
  QVERIFY(Ablak.Modell().setData(Ablak.Modell().index(8, 5), QStringLiteral("543 000")));
  QVERIFY(Ablak.bbMentes().isEnabled());
  Parbeszed.Mentesek.push_back(QString::fromStdString(Ut("javitott.csv")));
  QTest::mouseClick(&Ablak.bbMentes(), Qt::LeftButton);
  QCOMPARE(Parbeszed.FajlParbeszedek.back().Nev, QStringLiteral("sdJavitott"));
  QCOMPARE(Parbeszed.FajlParbeszedek.back().Fajl, QStringLiteral("hr-javitott"));
  std::string Vart = Tablazat();
  Vart.replace(Vart.find("543,000"), 7, "543 000");
  QVERIFY(teszt::FajlOlvas(Ut("javitott.csv")) == Vart);
  QVERIFY(teszt::FajlOlvas(Be) == Tablazat());
  // Another reading would lose the corrections: asked first; No keeps them.
  Parbeszed.Valaszok = {false};
  Ablak.cbElvalaszto().setCurrentIndex(1);
  QCOMPARE(Parbeszed.Kerdesek.size(), 1);
  QCOMPARE(Ablak.cbElvalaszto().currentIndex(), 0);
  QCOMPARE(Ablak.Modell().index(8, 5).data().toString(), QStringLiteral("543 000"));
  // Not over the CSV itself.
  QVERIFY_THROWS_EXCEPTION(std::runtime_error, Ablak.JavitottMentese(Be));
  QVERIFY(teszt::FajlOlvas(Be) == Tablazat());
}

// Encoding, separator, university's name and size, as left, at the next import.
void ImportAblakTeszt::valasztasokMaradnak() {
  ui::TBeallitasok Beallitasok;
  const std::string Be = Csv("hr.csv", Tablazat());
  {
    ui::TImportAblak Ablak(Be, Parbeszed, Beallitasok, nullptr);
    Ablak.cbKodolas().setCurrentIndex(2);
    Ablak.cbElvalaszto().setCurrentIndex(2);
    Ablak.leEgyetem().setText(U8("Pécsi Tudományegyetem"));
    Ablak.resize(1111, 666);
  }
  ui::TImportAblak Masik(Be, Parbeszed, Beallitasok, nullptr);
  QCOMPARE(Masik.cbKodolas().currentIndex(), 2);
  QCOMPARE(Masik.cbElvalaszto().currentIndex(), 2);
  QCOMPARE(Masik.leEgyetem().text(), U8("Pécsi Tudományegyetem"));
  QCOMPARE(Masik.size(), QSize(1111, 666));
  QCOMPARE(Masik.Beallitas().Egyetem, std::string("Pécsi Tudományegyetem"));
}

// A file far beyond its first rows: they are there at once, the rest once
// indexed in the background, every row of it read where it is.
void ImportAblakTeszt::nagyFajl() {
  ui::TBeallitasok Beallitasok;
  std::string Sorok = "Egyetem;Kar;Tanszék;Név;Cím;Telefon;Fizetés\n";
  constexpr int Db = 60000;
  for (int i = 0; i < Db; ++i) Sorok += "PTE;TTK;Fizika;N" + std::to_string(i) + ";;;1\n";
  ui::TImportAblak Ablak(Csv("nagy.csv", Sorok), Parbeszed, Beallitasok, nullptr);
  QVERIFY(Ablak.Modell().rowCount() > 0);
  QVERIFY(Ablak.Modell().rowCount() < Db);
  QVERIFY(!Ablak.IndexKesz());
  QSignalSpy Index(&Ablak, &ui::TImportAblak::IndexVege);
  QVERIFY(Index.wait(60000));
  QCOMPARE(Ablak.Modell().rowCount(), Db);
  QCOMPARE(Ablak.Modell().index(Db - 1, 3).data().toString(), QStringLiteral("N%1").arg(Db - 1));
  QCOMPARE(Ablak.Modell().headerData(Db - 1, Qt::Vertical, Qt::DisplayRole).toString(),
           QString::number(Db + 1));
  // Scrolled to its end, the longer names there are shown in full.
  Ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Ablak));
  const int Szelesseg = Ablak.tbElonezet().columnWidth(3);
  Ablak.tbElonezet().scrollToBottom();
  const QString Utolso = Ablak.Modell().index(Db - 1, 3).data().toString();
  QTRY_VERIFY(Ablak.tbElonezet().columnWidth(3) >
              Ablak.tbElonezet().fontMetrics().horizontalAdvance(Utolso));
  QVERIFY(Ablak.tbElonezet().columnWidth(3) > Szelesseg);
  Ablak.hide();
  EllenorzesVarasa(Ablak);
  QVERIFY(Ablak.bbImport().isEnabled());
}

// A big file is shown at once in the encoding its start tells; the check,
// reading the whole file, finds it Windows-1250 (its start is ASCII), and
// the preview is read again so, before anything can be imported.
void ImportAblakTeszt::kodolasAzEgeszFajlbol() {
  ui::TBeallitasok Beallitasok;
  std::string Sorok = "Egyetem;Kar;Tanszek;Nev;Cim;Telefon;Fizetes\n";
  while (Sorok.size() < 600 * 1024) Sorok += "PTE;TTK;Fizika;Kiss Anna;;;1\n";
  Sorok += teszt::W("PTE;TTK;Fizika;Kovács Ödön;;;2\n");
  const int Utolso = static_cast<int>(std::count(Sorok.begin(), Sorok.end(), '\n')) - 2;
  ui::TImportAblak Ablak(Csv("nagy.csv", Sorok), Parbeszed, Beallitasok, nullptr);
  QVERIFY(Ablak.lbFelismert().text().contains(QStringLiteral("UTF-8")));
  EllenorzesVarasa(Ablak);
  QVERIFY2(Ablak.lbFelismert().text().contains(QStringLiteral("Windows-1250")),
           qPrintable(Ablak.lbFelismert().text()));
  QCOMPARE(Ablak.Beallitas().Kodolas, csere::TBeKodolas::Cp1250);
  if (!Ablak.IndexKesz()) {
    QSignalSpy Index(&Ablak, &ui::TImportAblak::IndexVege);
    QVERIFY(Index.wait(60000));
  }
  QCOMPARE(Ablak.Modell().index(Utolso, 3).data().toString(), U8("Kovács Ödön"));
  QVERIFY(Ablak.bbImport().isEnabled());
}

QTEST_MAIN(ImportAblakTeszt)
#include "import_ablak_test.moc"
