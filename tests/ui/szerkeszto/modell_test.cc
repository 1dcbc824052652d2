// The register as an item model: its rows and fields, each kind of change
// with its undo and redo, and what it refuses. Qt's model tester watches the
// model through every change.
#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <memory>

#include "nyilvantartas/kereses.h"
#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "nyilvantartas/nyilvantartas_segito.h"
#include "support/cp1250.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "ui/alkalmazas/betu_hajtogatas.h"
#include "ui/szerkeszto/dolgozo_csomag.h"
#include "ui/szerkeszto/muveletek.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"

namespace {

QString U8(const char* Szoveg) { return QString::fromUtf8(Szoveg); }

// A model over a file of records, with its undo stack, watched by Qt's tester.
struct TModell {
  explicit TModell(const std::vector<data::TElem>& Elemek) {
    teszt::FajlIr(Ut, Elemek);
    Eredeti = teszt::FajlOlvas(Ut);
    Modell = std::make_unique<ui::TNyilvantartasModell>(
        std::move(nyilvantartas::NyilvantartasBeolvasasa(Ut).Nyilvantartas), Verem);
    Teszter = std::make_unique<QAbstractItemModelTester>(
        Modell.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  }
  explicit TModell(std::string_view Vaz) : TModell(teszt::Vaz(Vaz)) {}

  // The row of the record named Nev (UTF-8), searched through the tree.
  QModelIndex Sor(const QString& Nev, int Oszlop = 0) const {
    // The search compares column 0, the name, and stops at the first hit in tree order, so a test
    // needs distinct names to reach the row it means. A name that no record has gives an invalid
    // index.
    const QModelIndexList Talalt = Modell->match(Modell->index(0, 0), Qt::DisplayRole, Nev, 1,
                                                 Qt::MatchExactly | Qt::MatchRecursive);
    // The hit is moved to the wanted column of the same row. The result is a plain index, good
    // until the model next changes, which is why the tests look rows up again after each step.
    return Talalt.isEmpty() ? QModelIndex() : Talalt.front().siblingAtColumn(Oszlop);
  }
  QModelIndex Sor(const char* Nev, int Oszlop = 0) const { return Sor(U8(Nev), Oszlop); }
  // The tree as nested names, each unit followed by its members in brackets. It shows order and
  // nesting but not field contents; Bajtok() covers those.
  std::string Alak() const { return teszt::U(teszt::Alak(Modell->Nyilvantartas())); }
  // The register in its saved form, directly comparable with Eredeti and with teszt::Bajtok of a
  // list of records.
  std::string Bajtok() const { return teszt::Mentett(Modell->Nyilvantartas()); }

  // Declaration order matters here: members are destroyed in reverse, so the tester goes before
  // the model it watches, and the model before the stack it was built with.
  teszt::TIdeiglenesMappa Mappa;
  std::string Ut = Mappa / "modell.dat";
  // The file's bytes before any change; undoing everything has to lead back to exactly these.
  std::string Eredeti;
  QUndoStack Verem;
  std::unique_ptr<ui::TNyilvantartasModell> Modell;
  std::unique_ptr<QAbstractItemModelTester> Teszter;
};

constexpr const char* FaAlak = "EKTDDTDKTD";  // E1[K2[T3[D4 D5] T6[D7]] K8[T9[D10]]]
constexpr const char* MintaAlak = "E1[K2[T3[D4 D5] T6[D7]] K8[T9[D10]]]";

// The items as a cut or a drag would carry them: encoded by the model's mimeData and decoded
// again, rather than put together by hand. The names must exist in M, and the payload must decode,
// since the result is dereferenced unchecked.
std::vector<ui::TDolgozoCsomag::TTetel> Tetelek(const TModell& M,
                                                std::initializer_list<const char*> Nevek) {
  QModelIndexList Sorok;
  for (const char* Nev : Nevek) Sorok.append(M.Sor(Nev));
  // mimeData hands over a new object that the caller owns, hence the unique_ptr.
  std::unique_ptr<QMimeData> Adat(M.Modell->mimeData(Sorok));
  return ui::CsomagDekodolasa(Adat->data(ui::TNyilvantartasModell::DolgozoMime))->Tetelek;
}

}  // namespace

class ModellTeszt : public QObject {
  Q_OBJECT

 private slots:
  void sorokEsMezok();
  void mezoModositas_data();
  void mezoModositas();
  void mezoElutasitas_data();
  void mezoElutasitas();
  void ujSor_data();
  void ujSor();
  void alapSzint();
  void torles();
  void athelyezes();
  void dobas();
  void egysegAthelyezes();
  void szurtSorok();
  void rendezes();
};

void ModellTeszt::sorokEsMezok() {
  TModell M({teszt::Egyetem("ZOVA"), teszt::Kar("TTK"), teszt::Tanszek("Matematika"),
             teszt::Dolgozo("Kovács Éva", 350000), teszt::Dolgozo("Ősz Ödön", -1200)});
  QCOMPARE(M.Modell->rowCount(), 1);
  const QModelIndex Eva = M.Sor("Kovács Éva");
  QVERIFY(Eva.isValid());
  QCOMPARE(Eva.parent().data().toString(), U8("Matematika"));
  QCOMPARE(Eva.parent().parent().data().toString(), U8("TTK"));
  QCOMPARE(Eva.parent().parent().parent().data().toString(), U8("ZOVA"));
  QCOMPARE(M.Modell->rowCount(Eva.parent()), 2);
  QCOMPARE(Eva.siblingAtColumn(1).data().toString(), U8("Kövi dűlő 284."));
  QCOMPARE(Eva.siblingAtColumn(2).data().toString(), U8("7514421"));
  QCOMPARE(Eva.siblingAtColumn(3).data().toString(), U8("350\u00A0000"));
  QCOMPARE(Eva.siblingAtColumn(3).data(Qt::EditRole).toInt(), 350000);
  QCOMPARE(M.Sor("Ősz Ödön", 3).data().toString(), U8("-1\u00A0200"));
  QCOMPARE(Eva.parent().data(Qt::AccessibleDescriptionRole).toString(), U8("Tanszék, 2 tag"));
  QCOMPARE(Eva.data(Qt::AccessibleDescriptionRole).toString(), U8("Dolgozó"));
  QCOMPARE(M.Modell->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), U8("Fizetés"));
  QVERIFY(M.Modell->flags(Eva) & Qt::ItemIsDragEnabled);
  QVERIFY(M.Modell->flags(Eva.parent()) & Qt::ItemIsDragEnabled);  // whole units move
  QVERIFY(M.Modell->flags(Eva.parent().parent()) & Qt::ItemIsDragEnabled);
  QVERIFY(!(M.Modell->flags(Eva.parent().parent().parent()) & Qt::ItemIsDragEnabled));
  QVERIFY(M.Modell->flags(Eva.parent()) & Qt::ItemIsDropEnabled);
  const QModelIndex Tanszek = M.Modell->EgysegIndex(M.Modell->Egyseg(Eva.parent()));
  QCOMPARE(Tanszek, Eva.parent());
}

// A field typed in changes that field's bytes only, as one undo step.
void ModellTeszt::mezoModositas_data() {
  // Oszlop and Ertek are the edit; Nev, Tel and Fizu are what D4 must hold afterwards. A row
  // repeats the defaults, D4, 7514421 and 20000, for the fields it leaves alone.
  QTest::addColumn<int>("Oszlop");
  QTest::addColumn<QVariant>("Ertek");
  QTest::addColumn<QString>("Nev");
  QTest::addColumn<QString>("Tel");
  QTest::addColumn<int>("Fizu");
  QTest::newRow("name") << 0 << QVariant(U8("Kovács Éva")) << U8("Kovács Éva") << "7514421"
                        << 20000;
  // 28 letters, exactly the capacity. Twelve of them are accented, so the text is 40 bytes in
  // UTF-8 but 28 in Windows-1250: the limit has to be measured in the code page.
  QTest::newRow("a name that fills the field")
      << 0 << QVariant(U8("Árvíztűrő Tükörfúrógép Ödöné")) << U8("Árvíztűrő Tükörfúrógép Ödöné")
      << "7514421" << 20000;
  QTest::newRow("telephone of 9") << 2 << QVariant("123456789") << "D4"
                                  << "123456789" << 20000;
  QTest::newRow("salary as a number") << 3 << QVariant(350000) << "D4"
                                      << "7514421" << 350000;
  // The smallest 32-bit value, written as a subtraction because 2147483648 does not fit an int;
  // negating that literal would give a wider type than the column's int.
  QTest::newRow("salary as grouped text") << 3 << QVariant(U8("-2 147 483 648")) << "D4"
                                          << "7514421" << -2147483647 - 1;
}

void ModellTeszt::mezoModositas() {
  QFETCH(int, Oszlop);
  QFETCH(QVariant, Ertek);
  QFETCH(QString, Nev);
  QFETCH(QString, Tel);
  QFETCH(int, Fizu);
  // Bytes the record does not use carry something: only the edited field's are rewritten.
  std::vector<data::TElem> Elemek = teszt::Vaz(FaAlak);
  Elemek[3].Kitoltes = {0x12, 0x34};
  Elemek[3].Cim.Betuk.back() = 'x';
  TModell M(Elemek);
  QVERIFY(M.Modell->setData(M.Sor("D4", Oszlop), Ertek));
  QCOMPARE(M.Verem.count(), 1);
  data::TElem Vart = Elemek[3];
  Vart.Nev.Beallit(teszt::W(Nev.toStdString()));
  Vart.Tel.Beallit(Tel.toStdString());
  Vart.Fizu = Fizu;
  if (Oszlop != 0) Vart.Nev = Elemek[3].Nev;  // untouched, its bytes as they were
  Elemek[3] = Vart;
  QVERIFY(M.Bajtok() == teszt::Bajtok(Elemek));
  M.Verem.undo();
  QVERIFY(M.Bajtok() == M.Eredeti);
  M.Verem.redo();
  QVERIFY(M.Bajtok() == teszt::Bajtok(Elemek));
  // The same value again changes nothing and makes no step.
  QVERIFY(M.Modell->setData(M.Sor(Nev, Oszlop), Ertek));
  QCOMPARE(M.Verem.count(), 1);
}

// A value that does not fit is refused with a note, and nothing changes.
void ModellTeszt::mezoElutasitas_data() {
  QTest::addColumn<int>("Oszlop");
  QTest::addColumn<QVariant>("Ertek");
  QTest::addColumn<QString>("Megjegyzes");
  QTest::newRow("name of 29") << 0 << QVariant(QString(29, u'a'))
                              << U8("A név legfeljebb 28 karakter lehet.");
  QTest::newRow("address of 27") << 1 << QVariant(QString(27, u'a'))
                                 << U8("A cím legfeljebb 26 karakter lehet.");
  QTest::newRow("telephone of 10")
      << 2 << QVariant("1234567890") << U8("A telefonszám legfeljebb 9 karakter lehet.");
  QTest::newRow("a letter of no byte")
      << 0 << QVariant(U8("Ŵ")) << U8("A(z) „Ŵ” karakter nem írható Windows-1250 kódolással.");
  QTest::newRow("an emoji")
      << 1 << QVariant(U8("a🙂"))
      << U8("A(z) „🙂” karakter nem írható Windows-1250 kódolással.");
  QTest::newRow("salary over 32 bits")
      << 3 << QVariant(qlonglong{2147483648})
      << U8("Ekkora fizetés nem fér el: legfeljebb 2\u00A0147\u00A0483\u00A0647 lehet.");
  QTest::newRow("salary not a number")
      << 3 << QVariant("sok") << U8("A fizetés egész szám, például 350\u00A0000.");
  QTest::newRow("salary with a letter")
      << 3 << QVariant("35O 000") << U8("A fizetés egész szám, például 350\u00A0000.");
}

void ModellTeszt::mezoElutasitas() {
  QFETCH(int, Oszlop);
  QFETCH(QVariant, Ertek);
  QFETCH(QString, Megjegyzes);
  TModell M(FaAlak);
  QSignalSpy Jegyzetek(M.Modell.get(), &ui::TNyilvantartasModell::Megjegyzes);
  QVERIFY(!M.Modell->setData(M.Sor("D4", Oszlop), Ertek));
  QCOMPARE(Jegyzetek.count(), 1);
  QCOMPARE(Jegyzetek.front().front().toString(), Megjegyzes);
  QCOMPARE(M.Verem.count(), 0);
  QVERIFY(M.Bajtok() == M.Eredeti);
}

// A new row goes where its level belongs, as one undo step.
void ModellTeszt::ujSor_data() {
  QTest::addColumn<QString>("Kijelolt");  // empty: none
  QTest::addColumn<int>("Szint");
  QTest::addColumn<QString>("Alak");  // empty: it has no place there
  // The levels pass through the table as int and are cast back to TSzint in ujSor.
  const int Kar = static_cast<int>(data::TSzint::Kar);
  const int Tanszek = static_cast<int>(data::TSzint::Tanszek);
  const int Dolgozo = static_cast<int>(data::TSzint::Dolgozo);
  const int Egyetem = static_cast<int>(data::TSzint::Egyetem);
  QTest::newRow("faculty under the university")
      << "E1" << Kar << U8("E1[K2[T3[D4 D5] T6[D7]] K8[T9[D10]] Új kar]");
  // D4 is in K2, so the new faculty goes behind K2 and all it holds, ahead of K8, and not right
  // behind the selected row.
  QTest::newRow("faculty after the faculty of an employee")
      << "D4" << Kar << U8("E1[K2[T3[D4 D5] T6[D7]] Új kar K8[T9[D10]]]");
  QTest::newRow("department under a faculty")
      << "K2" << Tanszek << U8("E1[K2[T3[D4 D5] T6[D7] Új tanszék] K8[T9[D10]]]");
  QTest::newRow("department after a department")
      << "T3" << Tanszek << U8("E1[K2[T3[D4 D5] Új tanszék T6[D7]] K8[T9[D10]]]");
  QTest::newRow("department after an employee's department")
      << "D5" << Tanszek << U8("E1[K2[T3[D4 D5] Új tanszék T6[D7]] K8[T9[D10]]]");
  QTest::newRow("employee at a department's end")
      << "T3" << Dolgozo << U8("E1[K2[T3[D4 D5 Új dolgozó] T6[D7]] K8[T9[D10]]]");
  QTest::newRow("employee after an employee")
      << "D4" << Dolgozo << U8("E1[K2[T3[D4 Új dolgozó D5] T6[D7]] K8[T9[D10]]]");
  // With no selection a faculty still has an obvious place, the end of the single university; an
  // employee has none, as the last row shows.
  QTest::newRow("faculty with nothing selected")
      << "" << Kar << U8("E1[K2[T3[D4 D5] T6[D7]] K8[T9[D10]] Új kar]");
  QTest::newRow("no employee under a faculty") << "K2" << Dolgozo << "";
  QTest::newRow("no department under a university") << "E1" << Tanszek << "";
  QTest::newRow("no second university") << "E1" << Egyetem << "";
  QTest::newRow("no employee with nothing selected") << "" << Dolgozo << "";
}

void ModellTeszt::ujSor() {
  QFETCH(QString, Kijelolt);
  QFETCH(int, Szint);
  QFETCH(QString, Alak);
  TModell M(FaAlak);
  const QModelIndex Uj = ui::UjSor(*M.Modell, M.Sor(Kijelolt), static_cast<data::TSzint>(Szint));
  if (Alak.isEmpty()) {
    QVERIFY(!Uj.isValid());
    QCOMPARE(M.Verem.count(), 0);
    return;
  }
  QCOMPARE(QString::fromStdString(M.Alak()), Alak);
  QVERIFY(Uj.data().toString().startsWith(U8("Új ")));
  QCOMPARE(M.Modell->Szint(Uj), static_cast<data::TSzint>(Szint));
  QCOMPARE(M.Modell->Nyilvantartas().RekordDb(), std::uint64_t{11});
  M.Verem.undo();
  QCOMPARE(M.Alak(), std::string(MintaAlak));
  QVERIFY(M.Bajtok() == M.Eredeti);
  M.Verem.redo();
  QCOMPARE(QString::fromStdString(M.Alak()), Alak);
}

void ModellTeszt::alapSzint() {
  TModell M(FaAlak);
  const nyilvantartas::TNyilvantartas& N = M.Modell->Nyilvantartas();
  const auto Szint = [&](const char* Nev) { return ui::AlapSzint(N, M.Modell->Hely(M.Sor(Nev))); };
  QCOMPARE(Szint("E1"), std::optional(data::TSzint::Kar));
  QCOMPARE(Szint("K2"), std::optional(data::TSzint::Tanszek));
  QCOMPARE(Szint("T3"), std::optional(data::TSzint::Dolgozo));
  QCOMPARE(Szint("D4"), std::optional(data::TSzint::Dolgozo));
  QCOMPARE(ui::AlapSzint(N, std::nullopt), std::nullopt);
  TModell Ures("");
  QCOMPARE(ui::AlapSzint(Ures.Modell->Nyilvantartas(), std::nullopt),
           std::optional(data::TSzint::Egyetem));
  QVERIFY(ui::UjSor(*Ures.Modell, {}, data::TSzint::Egyetem).isValid());
  QCOMPARE(Ures.Alak(), std::string("Új egyetem"));
}

void ModellTeszt::torles() {
  TModell M(FaAlak);
  // A row under another selected row goes with it.
  ui::TTorles Terv = ui::TorlesTerve(*M.Modell, {M.Sor("D4", 2), M.Sor("K2"), M.Sor("D10")});
  QCOMPARE(Terv.Sorok.size(), std::size_t{2});
  QCOMPARE(Terv.Rekordok, std::uint64_t{7});
  QCOMPARE(Terv.TagosEgysegek, std::uint64_t{1});
  QCOMPARE(ui::TorlesKerdes(*M.Modell, Terv),
           U8("A kijelölt 2 sor a hozzájuk tartozó sorokkal együtt törlődik, összesen 1 kar, 2 "
              "tanszék és 4 dolgozó. Biztosan törli?"));
  ui::Torles(*M.Modell, Terv);
  QCOMPARE(M.Alak(), std::string("E1[K8[T9]]"));
  QCOMPARE(M.Modell->Nyilvantartas().RekordDb(), std::uint64_t{3});
  QCOMPARE(M.Verem.count(), 1);
  M.Verem.undo();
  QVERIFY(M.Bajtok() == M.Eredeti);
  M.Verem.redo();
  QCOMPARE(M.Alak(), std::string("E1[K8[T9]]"));
  M.Verem.undo();

  Terv = ui::TorlesTerve(*M.Modell, {M.Sor("T3")});
  QCOMPARE(ui::TorlesKerdes(*M.Modell, Terv),
           U8("A(z) „T3” tanszék a hozzá tartozó 2 dolgozóval együtt törlődik. Biztosan törli?"));
  Terv = ui::TorlesTerve(*M.Modell, {M.Sor("E1")});
  QCOMPARE(ui::TorlesKerdes(*M.Modell, Terv),
           U8("A(z) „E1” egyetem a hozzá tartozó 2 karral, 3 tanszékkel és 4 dolgozóval együtt "
              "törlődik. Biztosan törli?"));
  // Employees, and units without members, go without a question.
  Terv = ui::TorlesTerve(*M.Modell, {M.Sor("D4"), M.Sor("D7"), M.Sor("D5")});
  QCOMPARE(ui::TorlesKerdes(*M.Modell, Terv), QString());
  ui::Torles(*M.Modell, Terv);
  QCOMPARE(M.Alak(), std::string("E1[K2[T3 T6] K8[T9[D10]]]"));
  Terv = ui::TorlesTerve(*M.Modell, {M.Sor("T6")});
  QCOMPARE(ui::TorlesKerdes(*M.Modell, Terv), QString());
  M.Verem.undo();
  QVERIFY(M.Bajtok() == M.Eredeti);
}

void ModellTeszt::athelyezes() {
  TModell M(FaAlak);
  const auto Tanszek = [&](const char* Nev) { return M.Modell->Egyseg(M.Sor(Nev)); };
  QVERIFY(ui::DolgozokAthelyezese(*M.Modell, Tetelek(M, {"D5", "D4"}), Tanszek("T9"), 0));
  QCOMPARE(M.Alak(), std::string("E1[K2[T3 T6[D7]] K8[T9[D4 D5 D10]]]"));
  QCOMPARE(M.Verem.count(), 1);
  M.Verem.undo();
  QVERIFY(M.Bajtok() == M.Eredeti);
  M.Verem.redo();
  QCOMPARE(M.Alak(), std::string("E1[K2[T3 T6[D7]] K8[T9[D4 D5 D10]]]"));
  M.Verem.undo();

  // Within one department, and from two departments at once.
  QVERIFY(ui::DolgozokAthelyezese(*M.Modell, Tetelek(M, {"D4"}), Tanszek("T3"), 2));
  QCOMPARE(M.Alak(), std::string("E1[K2[T3[D5 D4] T6[D7]] K8[T9[D10]]]"));
  QVERIFY(ui::DolgozokAthelyezese(*M.Modell, Tetelek(M, {"D7", "D5"}), Tanszek("T9"), 1));
  QCOMPARE(M.Alak(), std::string("E1[K2[T3[D4] T6] K8[T9[D10 D5 D7]]]"));
  // Nothing would change: no step.
  const int Lepesek = M.Verem.count();
  QVERIFY(!ui::DolgozokAthelyezese(*M.Modell, Tetelek(M, {"D5", "D7"}), Tanszek("T9"), 3));
  QVERIFY(!ui::DolgozokAthelyezese(*M.Modell, Tetelek(M, {"D10"}), Tanszek("T9"), 0));
  QCOMPARE(M.Verem.count(), Lepesek);

  // An employee deleted since it was cut is not found, and one moved since
  // is found where it is now.
  const auto Kivagott = Tetelek(M, {"D4", "D10"});
  ui::Torles(*M.Modell, ui::TorlesTerve(*M.Modell, {M.Sor("T3")}));
  QVERIFY(ui::DolgozokAthelyezese(*M.Modell, Tetelek(M, {"D10"}), Tanszek("T6"), 0));
  QVERIFY(ui::DolgozokAthelyezese(*M.Modell, Kivagott, Tanszek("T9"), 2));
  QCOMPARE(M.Alak(), std::string("E1[K2[T6] K8[T9[D5 D7 D10]]]"));
  while (M.Verem.canUndo()) M.Verem.undo();
  QVERIFY(M.Bajtok() == M.Eredeti);
}

// Dropped employees: moved within their register, copied from another one;
// dropped only into a department or beside an employee.
void ModellTeszt::dobas() {
  TModell M(FaAlak);
  std::unique_ptr<QMimeData> Adat(M.Modell->mimeData({M.Sor("D4"), M.Sor("D4", 3), M.Sor("T6")}));
  QCOMPARE(Adat->text(), U8("D4\tKövi dűlő 284.\t7514421\t20000\nT6\tTan út 3.\t3456789\t0\n"));
  QVERIFY(!M.Modell->canDropMimeData(Adat.get(), Qt::MoveAction, -1, 0, M.Sor("K8")));
  QVERIFY(!M.Modell->canDropMimeData(Adat.get(), Qt::MoveAction, 0, 0, QModelIndex()));
  QVERIFY(M.Modell->dropMimeData(Adat.get(), Qt::MoveAction, -1, 0, M.Sor("D10")));
  QCOMPARE(M.Alak(), std::string("E1[K2[T3[D5] T6[D7]] K8[T9[D10 D4]]]"));
  QVERIFY(M.Modell->dropMimeData(Adat.get(), Qt::MoveAction, 0, 0, M.Sor("T6")));
  QCOMPARE(M.Alak(), std::string("E1[K2[T3[D5] T6[D4 D7]] K8[T9[D10]]]"));

  // Into another register: a copy with the same bytes; the first one keeps its own.
  TModell Masik("EKT");
  QVERIFY(Masik.Modell->dropMimeData(Adat.get(), Qt::MoveAction, -1, 0, Masik.Sor("T3")));
  QCOMPARE(Masik.Alak(), std::string("E1[K2[T3[D4]]]"));
  QVERIFY(Masik.Bajtok() == teszt::Bajtok(teszt::Vaz("EKTD")));
  QCOMPARE(M.Alak(), std::string("E1[K2[T3[D5] T6[D4 D7]] K8[T9[D10]]]"));
  // Copied within the register when the drop asks so.
  QVERIFY(M.Modell->dropMimeData(Adat.get(), Qt::CopyAction, -1, 0, M.Sor("T9")));
  QCOMPARE(M.Alak(), std::string("E1[K2[T3[D5] T6[D4 D7]] K8[T9[D10 D4]]]"));
}

// A department to another faculty, a faculty to another university, by the
// clipboard's package and by a drop, each one undo step that restores the
// bytes; where they may go is where Insert puts a new one.
void ModellTeszt::egysegAthelyezes() {
  TModell M("EKTDDTDKTDEKTD");  // E1[K2[T3[D4 D5] T6[D7]] K8[T9[D10]]] E11[K12[T13[D14]]]
  const auto Cel = [&](data::TSzint Szint, const char* Nev, int Sor = -1) {
    return ui::EgysegCelja(*M.Modell, Szint, M.Sor(Nev), Sor);
  };
  QVERIFY(
      ui::EgysegekAthelyezese(*M.Modell, Tetelek(M, {"T6"}), *Cel(data::TSzint::Tanszek, "K8")));
  QCOMPARE(M.Alak(), std::string("E1[K2[T3[D4 D5]] K8[T9[D10] T6[D7]]] E11[K12[T13[D14]]]"));
  QCOMPARE(M.Verem.count(), 1);
  QCOMPARE(M.Modell->Nyilvantartas().Szamok(M.Modell->Egyseg(M.Sor("K8"))).Letszam, 2u);
  M.Verem.undo();
  QVERIFY(M.Bajtok() == M.Eredeti);
  QCOMPARE(M.Modell->Nyilvantartas().Szamok(M.Modell->Egyseg(M.Sor("K8"))).Letszam, 1u);
  M.Verem.redo();
  M.Verem.undo();
  // Two departments of two faculties, pasted on an employee: after its
  // department, in file order.
  QVERIFY(ui::EgysegekAthelyezese(*M.Modell, Tetelek(M, {"T9", "T3"}),
                                  *Cel(data::TSzint::Tanszek, "D14")));
  QCOMPARE(M.Alak(), std::string("E1[K2[T6[D7]] K8] E11[K12[T13[D14] T3[D4 D5] T9[D10]]]"));
  M.Verem.undo();
  // A faculty to the other university, and nowhere it has no place.
  QVERIFY(ui::EgysegekAthelyezese(*M.Modell, Tetelek(M, {"K2"}), *Cel(data::TSzint::Kar, "E11")));
  QCOMPARE(M.Alak(), std::string("E1[K8[T9[D10]]] E11[K12[T13[D14]] K2[T3[D4 D5] T6[D7]]]"));
  M.Verem.undo();
  QVERIFY(!Cel(data::TSzint::Tanszek, "E1"));
  QCOMPARE(*Cel(data::TSzint::Kar, "T3"),
           (nyilvantartas::TFaHely{M.Modell->Egyseg(M.Sor("E1")), 1}));
  // Nothing would change: no step.
  const int Lepesek = M.Verem.count();
  QVERIFY(!ui::EgysegekAthelyezese(*M.Modell, Tetelek(M, {"T3"}),
                                   *Cel(data::TSzint::Tanszek, "K2", 0)));
  QCOMPARE(M.Verem.count(), Lepesek);

  // Dropped: on a faculty, or between its departments; not on a university,
  // not copied, not into another register.
  std::unique_ptr<QMimeData> Adat(M.Modell->mimeData({M.Sor("T3"), M.Sor("D4")}));
  QVERIFY(!M.Modell->canDropMimeData(Adat.get(), Qt::MoveAction, -1, 0, M.Sor("E1")));
  QVERIFY(!M.Modell->canDropMimeData(Adat.get(), Qt::CopyAction, -1, 0, M.Sor("K8")));
  TModell Masik("EKT");
  QVERIFY(!Masik.Modell->canDropMimeData(Adat.get(), Qt::MoveAction, -1, 0, Masik.Sor("K2")));
  QVERIFY(M.Modell->dropMimeData(Adat.get(), Qt::MoveAction, 0, 0, M.Sor("K8")));
  QCOMPARE(M.Alak(), std::string("E1[K2[T6[D7]] K8[T3[D4 D5] T9[D10]]] E11[K12[T13[D14]]]"));
  while (M.Verem.canUndo()) M.Verem.undo();
  QVERIFY(M.Bajtok() == M.Eredeti);
}

// Filtered, the model shows the rows kept and answers each with its place
// in the register; a field typed in a kept row writes that record; a change
// of rows ends the filter. The model tester watches throughout.
void ModellTeszt::szurtSorok() {
  TModell M(FaAlak);  // E1[K2[T3[D4 D5] T6[D7]] K8[T9[D10]]]
  const auto Szures = [&](const char* Szoveg) {
    M.Modell->SzuresBeallitasa(nyilvantartas::Szures(
        M.Modell->Nyilvantartas(),
        nyilvantartas::TRekordMinta(*ui::KeresesiMinta(U8(Szoveg)), ui::Hajtogatas(true))));
  };
  QSignalSpy Megszunt(M.Modell.get(), &ui::TNyilvantartasModell::SzuresMegszunt);
  Szures("d5");
  QCOMPARE(M.Modell->rowCount(M.Sor("E1")), 1);
  QCOMPARE(M.Modell->rowCount(M.Sor("K2")), 1);
  const QModelIndex D5 = M.Sor("D5", 3);
  QCOMPARE(D5.row(), 0);
  QCOMPARE(M.Modell->Hely(D5), (nyilvantartas::TFaHely{M.Modell->Egyseg(M.Sor("T3")), 1}));
  QVERIFY(!M.Sor("D4").isValid());
  QCOMPARE(M.Sor("T3", 3).data().toString(), U8("1/2 fő · 40\u00A0000"));
  QVERIFY(M.Modell->setData(D5, 1000));
  QCOMPARE(M.Sor("D5", 3).data().toString(), U8("1\u00A0000"));
  QCOMPARE(
      teszt::U(std::string(
          M.Modell->Nyilvantartas().Rekordok().Elem(M.Modell->Rekord(M.Sor("D5"))).Nev.Szoveg())),
      std::string("D5"));
  QCOMPARE(M.Sor("E1", 3).data().toString(), U8("1/4 fő · 61\u00A0000"));
  // Undone while D4 is hidden: nothing it shows goes wrong.
  Szures("d4");
  M.Verem.undo();
  QCOMPARE(M.Sor("T3", 3).data().toString(), U8("1/2 fő · 40\u00A0000"));
  QCOMPARE(Megszunt.count(), 0);
  // A deletion: the filter ends, then the rows go.
  ui::Torles(*M.Modell, ui::TorlesTerve(*M.Modell, {M.Sor("D4")}));
  QCOMPARE(Megszunt.count(), 1);
  QVERIFY(!M.Modell->Szures());
  QCOMPARE(M.Alak(), std::string("E1[K2[T3[D5] T6[D7]] K8[T9[D10]]]"));
  QCOMPARE(M.Modell->rowCount(M.Sor("K2")), 2);
  M.Verem.undo();
  QVERIFY(M.Bajtok() == M.Eredeti);
}

void ModellTeszt::rendezes() {
  TModell M({teszt::Egyetem(), teszt::Kar("TTK"), teszt::Tanszek("Nyelvtan"),
             teszt::Dolgozo("Zoltán Ede", 300), teszt::Dolgozo("Csaba Réka", 100),
             teszt::Dolgozo("Cukor Ábel", 500), teszt::Dolgozo("Ábel Béla", 200),
             teszt::Dolgozo("Bálint Ottó", 400), teszt::Dolgozo("Ödön Ede", 600),
             teszt::Dolgozo("Ozsvár Ida", 700), teszt::Tanszek("Egy"),
             teszt::Dolgozo("Egyedül", 1)});
  const nyilvantartas::TEgysegSzam Tanszek = M.Modell->Egyseg(M.Sor("Nyelvtan"));
  const QPersistentModelIndex Csaba = M.Sor("Csaba Réka", 3);
  const auto Sorrend = [&] {
    QStringList Nevek;
    for (int i = 0; i < M.Modell->rowCount(M.Sor("Nyelvtan")); ++i) {
      Nevek << M.Modell->index(i, 0, M.Sor("Nyelvtan")).data().toString();
    }
    return Nevek.join(u',');
  };
  // Hungarian order: "cs" is a letter after "c", "ö" one after "o"; an
  // accented vowel sorts with its letter.
  QVERIFY(ui::Rendezes(*M.Modell, Tanszek, ui::TRendezes::Nev));
  QCOMPARE(Sorrend(), U8("Ábel Béla,Bálint Ottó,Cukor Ábel,Csaba Réka,Ozsvár Ida,Ödön Ede,"
                         "Zoltán Ede"));
  QCOMPARE(Csaba.row(), 3);  // the view's rows follow their records
  QCOMPARE(Csaba.data().toString(), U8("100"));
  QVERIFY(ui::Rendezes(*M.Modell, Tanszek, ui::TRendezes::Nev));
  QCOMPARE(Sorrend(), U8("Zoltán Ede,Ödön Ede,Ozsvár Ida,Csaba Réka,Cukor Ábel,Bálint Ottó,"
                         "Ábel Béla"));
  QVERIFY(ui::Rendezes(*M.Modell, Tanszek, ui::TRendezes::Fizetes));
  QCOMPARE(Sorrend(), U8("Csaba Réka,Ábel Béla,Zoltán Ede,Bálint Ottó,Cukor Ábel,Ödön Ede,"
                         "Ozsvár Ida"));
  QVERIFY(ui::Rendezes(*M.Modell, Tanszek, ui::TRendezes::Fizetes));
  QCOMPARE(Sorrend(), U8("Ozsvár Ida,Ödön Ede,Cukor Ábel,Bálint Ottó,Zoltán Ede,Ábel Béla,"
                         "Csaba Réka"));
  QCOMPARE(M.Verem.count(), 4);
  while (M.Verem.canUndo()) M.Verem.undo();
  QVERIFY(M.Bajtok() == M.Eredeti);
  QCOMPARE(Csaba.row(), 1);
  // One employee: no order to change.
  QVERIFY(!ui::Rendezes(*M.Modell, M.Modell->Egyseg(M.Sor("Egy")), ui::TRendezes::Nev));
}

// Supplies main() with an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ModellTeszt)
#include "modell_test.moc"
