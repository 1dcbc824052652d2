// The register editor as a user drives it, with the keyboard: a salary
// changed and saved, an employee added and moved, undo and redo, the field's
// capacity and code page as one types, deleting, the file changed on disk,
// closing with unsaved changes, an empty and a broken file, a new register.
// What a save writes is compared with what the core's own writer writes.
#include <stdio.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/hiba.h"
#include "kornyezet/ablak_kornyezet.h"
#include "kornyezet/forgatokonyv.h"
#include "nyilvantartas/nyilvantartas_segito.h"
#include "support/cp1250.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "ui/szerkeszto/fajl_figyelo.h"
#include "ui/szerkeszto/mezo_szerkeszto.h"
#include "ui/szerkeszto/nyilvantartas_kereso.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/szerkeszto_ablak.h"
#include "ui/szerkeszto/szerkeszto_fa.h"

namespace {

QString U8(const char* Szoveg) { return QString::fromUtf8(Szoveg); }

constexpr const char* FaAlak = "EKTDDTD";  // E1[K2[T3[D4 D5] T6[D7]]]

// Szoveg typed into Cel a character a key, accented letters too.
void Gepel(QWidget* Cel, const QString& Szoveg) {
  for (qsizetype i = 0; i < Szoveg.size(); ++i) {
    const qsizetype Hossz = Szoveg[i].isHighSurrogate() ? 2 : 1;
    const QString Betu = Szoveg.mid(i, Hossz);
    i += Hossz - 1;
    if (Betu[0].unicode() < 0x80) {
      QTest::keyClick(Cel, Betu[0].toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Press, Cel, Qt::Key_unknown, Betu, Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, Cel, Qt::Key_unknown, Betu, Qt::NoModifier);
    }
  }
}

// An editor window on a file of the test's folder, shown and active.
struct TKornyezet {
  teszt::TForgatokonyv Parbeszed;
  teszt::TIdeiglenesMappa Mappa;
  teszt::TTesztBeallitasok Beallitasok{Mappa / "beallitasok"};
  std::string Ut = Mappa / "szerk.dat";
  QPointer<ui::TfmSzerkeszto> Ablak;

  ~TKornyezet() { delete Ablak.data(); }

  void Megnyitas(const std::vector<data::TElem>& Elemek) {
    teszt::FajlIr(Ut, Elemek);
    Bemutatas(ui::TfmSzerkeszto::Megnyitas(Parbeszed, teszt::Q(Ut), nullptr));
  }
  void Bemutatas(ui::TfmSzerkeszto* Uj) {
    Ablak = Uj;
    Ablak->show();
    Ablak->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Ablak.data()));
    Ablak->Fa().setFocus();
  }

  ui::TSzerkesztoFa& Fa() const { return Ablak->Fa(); }
  ui::TNyilvantartasModell& Modell() const { return Ablak->Modell(); }
  QModelIndex Sor(const QString& Nev, int Oszlop = 0) const {
    const QModelIndexList Talalt = Modell().match(Modell().index(0, 0), Qt::DisplayRole, Nev, 1,
                                                  Qt::MatchExactly | Qt::MatchRecursive);
    return Talalt.isEmpty() ? QModelIndex() : Talalt.front().siblingAtColumn(Oszlop);
  }
  QModelIndex Sor(const char* Nev, int Oszlop = 0) const { return Sor(U8(Nev), Oszlop); }
  void Kijeloles(const QModelIndex& Index) {
    Fa().setFocus();
    Fa().selectionModel()->setCurrentIndex(
        Index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  // A key where the focus is (the tree, or the field's editor), and what it
  // set going done (an editor commits Enter through the event loop).
  void Billentyu(int Kod, Qt::KeyboardModifiers Modositok = Qt::NoModifier) {
    QWidget* Cel = QApplication::focusWidget();
    QTest::keyClick(Cel ? Cel : &Fa(), static_cast<Qt::Key>(Kod), Modositok);
    QCoreApplication::processEvents();
  }
  QLineEdit* Szerkeszto() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
  // F2 on the field, everything selected, Szoveg typed.
  void Gepeles(const QModelIndex& Mezo, const QString& Szoveg) {
    Kijeloles(Mezo);
    Billentyu(Qt::Key_F2);
    QVERIFY(Szerkeszto() != nullptr);
    Gepel(Szerkeszto(), Szoveg);
  }
  std::string Alak() const { return teszt::U(teszt::Alak(Modell().Nyilvantartas())); }
};

}  // namespace

class SzerkesztoAblakTeszt : public QObject {
  Q_OBJECT

 private slots:
  void fizetesModositasaEsMentes();
  void dolgozoFelveteleEsAthelyezese();
  void visszavonasBillentyukkel();
  void billentyuzetesBejaras();
  void nagyNyilvantartasElsoNezete();
  void kapacitasGepeleskor();
  void kodlapGepeleskor();
  void torlesKerdez();
  void valtozasALemezen();
  void ujratoltesHibas();
  void sajatMentesNemValtozas();
  void torlesALemezen();
  void bezarasMentetlenul();
  void uresFajl();
  void hibasFajlok();
  void ujNyilvantartas();
  void mentesiHiba();
  void helyiMenu();
  void menukEsBillentyuk();
  void kepernyoolvaso();
  void egysegekSzamai();
  void fizetesEllenorzese();
  void keresesZartEgysegekben();
  void szures();
  void tanszekAthelyezese();
};

void SzerkesztoAblakTeszt::fizetesModositasaEsMentes() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  QSignalSpy Mentve(K.Ablak.data(), &ui::TfmSzerkeszto::Mentve);
  QVERIFY(!K.Ablak->isWindowModified());
  QVERIFY(K.Ablak->windowTitle().startsWith(U8("szerk.dat[*] – ")));
  K.Fa().expandAll();
  K.Gepeles(K.Sor("D5", 3), U8("350 000"));
  K.Billentyu(Qt::Key_Return);
  QCOMPARE(K.Sor("D5", 3).data().toString(), U8("350\u00A0000"));
  QVERIFY(K.Ablak->isWindowModified());
  K.Billentyu(Qt::Key_S, Qt::ControlModifier);
  QVERIFY(!K.Ablak->isWindowModified());
  QCOMPARE(Mentve.count(), 1);
  QCOMPARE(Mentve.front().front().toString(), teszt::Q(K.Ut));
  std::vector<data::TElem> Vart = teszt::Vaz(FaAlak);
  Vart[4].Fizu = 350000;
  QVERIFY(teszt::FajlOlvas(K.Ut) == teszt::MagIrasa(K.Mappa / "mag.dat", Vart));
  QVERIFY(K.Parbeszed.Hibak.isEmpty());
}

void SzerkesztoAblakTeszt::dolgozoFelveteleEsAthelyezese() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  // Insert on a department: a new employee at its end, its name being edited.
  K.Kijeloles(K.Sor("T3"));
  K.Billentyu(Qt::Key_Insert);
  QVERIFY(K.Szerkeszto() != nullptr);
  QCOMPARE(K.Szerkeszto()->text(), U8("Új dolgozó"));
  Gepel(K.Szerkeszto(), U8("Kovács Éva"));
  K.Billentyu(Qt::Key_Return);
  QCOMPARE(K.Alak(), std::string("E1[K2[T3[D4 D5 Kovács Éva] T6[D7]]]"));
  // Cut, and pasted after another department's employee.
  K.Kijeloles(K.Sor("Kovács Éva"));
  K.Billentyu(Qt::Key_X, Qt::ControlModifier);
  QVERIFY(K.Sor("Kovács Éva").data(Qt::ForegroundRole).isValid());  // shown faded until pasted
  QVERIFY(K.Ablak->Megjegyzes().startsWith(U8("1 dolgozó kivágva")));
  K.Kijeloles(K.Sor("D7"));
  K.Billentyu(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(K.Alak(), std::string("E1[K2[T3[D4 D5] T6[D7 Kovács Éva]]]"));
  QCOMPARE(K.Ablak->Megjegyzes(), QString());  // the cut's hint goes with the paste
  QCOMPARE(K.Fa().currentIndex(), K.Sor("Kovács Éva"));
  QCOMPARE(K.Ablak->Verem().count(), 3);
  K.Billentyu(Qt::Key_S, Qt::ControlModifier);
  std::vector<data::TElem> Vart = teszt::Vaz(FaAlak);
  data::TElem Uj;
  Uj.Nev.Beallit(teszt::W("Kovács Éva"));
  Vart.push_back(Uj);
  QVERIFY(teszt::FajlOlvas(K.Ut) == teszt::MagIrasa(K.Mappa / "mag.dat", Vart));
  // A paste needs a department or an employee.
  K.Billentyu(Qt::Key_C, Qt::ControlModifier);
  K.Kijeloles(K.Sor("K2"));
  K.Billentyu(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(K.Ablak->Verem().count(), 3);
  QVERIFY(K.Ablak->Megjegyzes().startsWith(U8("Dolgozó tanszékbe vagy dolgozó után")));
}

void SzerkesztoAblakTeszt::visszavonasBillentyukkel() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  K.Fa().expandAll();
  K.Gepeles(K.Sor("D4", 3), QStringLiteral("1"));
  K.Billentyu(Qt::Key_Return);
  QCOMPARE(K.Sor("D4", 3).data().toString(), QStringLiteral("1"));
  auto* Vissza = K.Ablak->findChild<QAction*>(QStringLiteral("acVisszavonas"));
  QCOMPARE(Vissza->text(), U8("&Visszavonás: a fizetés módosítása"));
  K.Billentyu(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(K.Sor("D4", 3).data().toString(), U8("20\u00A0000"));
  QVERIFY(!K.Ablak->isWindowModified());
  K.Billentyu(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(K.Sor("D4", 3).data().toString(), QStringLiteral("1"));
  QVERIFY(K.Ablak->isWindowModified());
  K.Billentyu(Qt::Key_Z, Qt::ControlModifier);
  K.Billentyu(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(K.Sor("D4", 3).data().toString(), QStringLiteral("1"));
  // Undoing a deletion brings back the unit with what it held, selected.
  K.Parbeszed.Valaszok.push_back(true);
  K.Kijeloles(K.Sor("K2"));
  K.Billentyu(Qt::Key_Delete);
  QCOMPARE(K.Alak(), std::string("E1"));
  K.Billentyu(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(K.Alak(), std::string("E1[K2[T3[D4 D5] T6[D7]]]"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor("K2"));
  // Redone, the rows go again and their unit is selected.
  K.Billentyu(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(K.Alak(), std::string("E1"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor("E1"));
  QVERIFY(K.Fa().selectionModel()->isRowSelected(0, {}));
  // An employee's deletion redone selects the row that took its place.
  K.Billentyu(Qt::Key_Z, Qt::ControlModifier);
  K.Fa().expandAll();
  K.Kijeloles(K.Sor("D4"));
  K.Billentyu(Qt::Key_Delete);
  K.Billentyu(Qt::Key_Z, Qt::ControlModifier);
  K.Kijeloles(K.Sor("D7"));
  K.Billentyu(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(K.Alak(), std::string("E1[K2[T3[D5] T6[D7]]]"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor("D5"));
}

// A register whose units are opened in slices, the progress dialog hearing
// of them: every university and faculty open, every department closed, the
// first row current; a cancel while the tree is made opens nothing, and
// leaves no lock behind.
void SzerkesztoAblakTeszt::nagyNyilvantartasElsoNezete() {
  std::string Alak;
  for (int i = 0; i < 9000; ++i) Alak += "EKTD";
  {
    TKornyezet K;
    K.Megnyitas(teszt::Vaz(Alak));
    const ui::TNyilvantartasModell& M = K.Modell();
    QCOMPARE(M.rowCount(), 9000);
    for (int e = 0; e < M.rowCount(); ++e) {
      const QModelIndex Egyetem = M.index(e, 0);
      const QModelIndex Kar = M.index(0, 0, Egyetem);
      QVERIFY(K.Fa().isExpanded(Egyetem));
      QVERIFY(K.Fa().isExpanded(Kar));
      QVERIFY(!K.Fa().isExpanded(M.index(0, 0, Kar)));
    }
    QCOMPARE(K.Fa().currentIndex(), M.index(0, 0));
    QVERIFY(K.Fa().selectionModel()->isRowSelected(0, {}));
    QCOMPARE(K.Parbeszed.Folyamatok.back().Kesz, std::uint64_t{100});
  }
  TKornyezet K;
  teszt::FajlIr(K.Ut, teszt::Vaz(Alak));
  K.Parbeszed.MegszakitasUtan = 91;  // the reading done, the tree not yet
  QVERIFY(ui::TfmSzerkeszto::Megnyitas(K.Parbeszed, teszt::Q(K.Ut), nullptr) == nullptr);
  QVERIFY(K.Parbeszed.Folyamatok.back().Kesz >= 91);
  K.Parbeszed.MegszakitasUtan.reset();
  K.Megnyitas(teszt::Vaz(Alak));
  QVERIFY(K.Parbeszed.ValasztasKerdesek.isEmpty());  // no lock asked about
}

// Left and Right go from field to field, Tab too while editing; Right on a
// closed unit's name opens it.
void SzerkesztoAblakTeszt::billentyuzetesBejaras() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  QVERIFY(K.Fa().isExpanded(K.Sor("K2")));  // universities and faculties open at first
  QVERIFY(!K.Fa().isExpanded(K.Sor("T3")));
  K.Kijeloles(K.Sor("T3"));
  K.Billentyu(Qt::Key_Right);
  QVERIFY(K.Fa().isExpanded(K.Sor("T3")));
  K.Billentyu(Qt::Key_Right);
  QCOMPARE(K.Fa().currentIndex(), K.Sor("T3", 1));
  K.Billentyu(Qt::Key_Left);
  QCOMPARE(K.Fa().currentIndex(), K.Sor("T3", 0));
  K.Billentyu(Qt::Key_Down);
  QCOMPARE(K.Fa().currentIndex(), K.Sor("D4", 0));
  K.Billentyu(Qt::Key_Return);  // Enter edits as F2 does
  QVERIFY(K.Szerkeszto() != nullptr);
  Gepel(K.Szerkeszto(), QStringLiteral("Nagy Jenő"));
  K.Billentyu(Qt::Key_Tab);
  QVERIFY(K.Szerkeszto() != nullptr);
  QCOMPARE(K.Szerkeszto()->text(), U8("Kövi dűlő 284."));
  Gepel(K.Szerkeszto(), QStringLiteral("Fő utca 1."));
  K.Billentyu(Qt::Key_Return);
  QCOMPARE(K.Sor("Nagy Jenő", 1).data().toString(), U8("Fő utca 1."));
  QCOMPARE(K.Ablak->Verem().count(), 2);
}

// A field takes no more than its record holds, as one types: the rest is
// refused, the room left shown.
void SzerkesztoAblakTeszt::kapacitasGepeleskor() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  K.Fa().expandAll();
  K.Gepeles(K.Sor("D4"), QString(30, u'x'));
  auto* Mezo = qobject_cast<ui::TSzovegSzerkeszto*>(K.Szerkeszto());
  QVERIFY(Mezo != nullptr);
  QCOMPARE(Mezo->text(), QString(28, u'x'));
  QCOMPARE(Mezo->Maradek(), 0);
  QCOMPARE(K.Ablak->Megjegyzes(), U8("Nem fér el: a mezőbe legfeljebb 28 karakter kerülhet."));
  K.Billentyu(Qt::Key_Backspace);
  QCOMPARE(K.Ablak->Megjegyzes(), U8("Még 1 karakter fér el (legfeljebb 28)."));
  QCOMPARE(Mezo->accessibleDescription(), U8("Még 1 karakter fér el (legfeljebb 28)."));
  // A paste too long is refused whole, not cut.
  QApplication::clipboard()->setText(QString(5, u'y'));
  K.Billentyu(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Mezo->text(), QString(27, u'x'));
  K.Billentyu(Qt::Key_Return);
  QCOMPARE(K.Sor(QString(27, u'x')).isValid(), true);
  QCOMPARE(K.Ablak->Megjegyzes(), QString());  // the room of a field no more edited

  K.Gepeles(K.Sor("D5", 2), QStringLiteral("06301234567"));
  QCOMPARE(K.Szerkeszto()->text(), QStringLiteral("063012345"));
  K.Billentyu(Qt::Key_Escape);
  QCOMPARE(K.Sor("D5", 2).data().toString(), QStringLiteral("7514421"));
}

void SzerkesztoAblakTeszt::kodlapGepeleskor() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  K.Fa().expandAll();
  K.Gepeles(K.Sor("D4"), U8("Őrsi Ŵ"));
  QCOMPARE(K.Szerkeszto()->text(), U8("Őrsi "));
  QCOMPARE(K.Ablak->Megjegyzes(),
           U8("A(z) „Ŵ” (U+0174) karakter nem írható Windows-1250 kódolással, ezért nem kerülhet "
              "a mezőbe."));
  Gepel(K.Szerkeszto(), U8("Ödön€"));
  K.Billentyu(Qt::Key_Return);
  QVERIFY(K.Sor(U8("Őrsi Ödön€")).isValid());
  const data::TElem Elem =
      K.Modell().Nyilvantartas().Rekordok().Elem(K.Modell().Rekord(K.Sor(U8("Őrsi Ödön€"))));
  QCOMPARE(std::string(Elem.Nev.Szoveg()), teszt::W("Őrsi Ödön€"));
  // The salary takes digits and grouping only.
  K.Gepeles(K.Sor("D5", 3), QStringLiteral("12a3"));
  QCOMPARE(K.Szerkeszto()->text(), QStringLiteral("123"));
  QCOMPARE(K.Ablak->Megjegyzes(), U8("A fizetés egész szám, például 350\u00A0000."));
  K.Szerkeszto()->clear();
  Gepel(K.Szerkeszto(), QStringLiteral("-2147483649"));  // one past the smallest
  QCOMPARE(K.Szerkeszto()->text(), QStringLiteral("-214748364"));
  QCOMPARE(K.Ablak->Megjegyzes(),
           U8("Ekkora fizetés nem fér el: legalább -2\u00A0147\u00A0483\u00A0648 lehet."));
  K.Billentyu(Qt::Key_Escape);
}

void SzerkesztoAblakTeszt::torlesKerdez() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  K.Parbeszed.Valaszok = {false, true};
  K.Kijeloles(K.Sor("T3"));
  K.Billentyu(Qt::Key_Delete);
  QCOMPARE(K.Parbeszed.Kerdesek,
           QStringList{U8("A(z) „T3” tanszék a hozzá tartozó 2 dolgozóval együtt törlődik. "
                          "Biztosan törli?")});
  QCOMPARE(K.Alak(), std::string("E1[K2[T3[D4 D5] T6[D7]]]"));
  K.Billentyu(Qt::Key_Delete);
  QCOMPARE(K.Alak(), std::string("E1[K2[T6[D7]]]"));
  // An employee goes without a question.
  K.Fa().expandAll();
  K.Kijeloles(K.Sor("D7"));
  K.Billentyu(Qt::Key_Delete);
  QCOMPARE(K.Alak(), std::string("E1[K2[T6]]"));
  QCOMPARE(K.Parbeszed.Kerdesek.size(), 2);
  // Delete in a field's editor deletes a letter, not the row.
  K.Gepeles(K.Sor("T6"), QString());
  K.Billentyu(Qt::Key_Home);
  K.Billentyu(Qt::Key_Delete);
  QCOMPARE(K.Szerkeszto()->text(), QStringLiteral("6"));
  K.Billentyu(Qt::Key_Return);
  QCOMPARE(K.Alak(), std::string("E1[K2[6]]"));
}

// Another program rewrites the file: unchanged here, the new file is loaded;
// with unsaved changes here, the user may keep them.
void SzerkesztoAblakTeszt::valtozasALemezen() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  K.Parbeszed.Valaszok = {true, true};
  const std::string Uj = K.Mappa / "uj.dat";
  teszt::FajlIr(Uj, teszt::Vaz("EKTDDD"));
  QCOMPARE(::rename(Uj.c_str(), K.Ut.c_str()), 0);  // replaced, as a careful writer does
  QTRY_COMPARE(K.Parbeszed.Kerdesek.size(), 1);
  QCOMPARE(K.Parbeszed.Kerdesek.front(),
           U8("A(z) szerk.dat fájlt egy másik program megváltoztatta. Betölti az új változatát?"));
  QCOMPARE(K.Alak(), std::string("E1[K2[T3[D4 D5 D6]]]"));
  QVERIFY(!K.Ablak->isWindowModified());

  K.Fa().expandAll();
  K.Gepeles(K.Sor("D6", 3), QStringLiteral("7"));
  K.Billentyu(Qt::Key_Return);
  teszt::FajlIr(K.Ut, teszt::Vaz("EKT"));  // rewritten in place
  QTRY_COMPARE(K.Parbeszed.Kerdesek.size(), 2);
  QVERIFY(K.Parbeszed.Kerdesek.back().contains(U8("Megtartja a szerkesztő tartalmát?")));
  QCOMPARE(K.Alak(), std::string("E1[K2[T3[D4 D5 D6]]]"));  // kept
  QVERIFY(K.Ablak->isWindowModified());
  // The user decided: the save writes without asking again.
  K.Billentyu(Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(K.Parbeszed.Kerdesek.size(), 2);
  std::vector<data::TElem> Vart = teszt::Vaz("EKTDDD");
  Vart[5].Fizu = 7;
  QVERIFY(teszt::FajlOlvas(K.Ut) == teszt::Bajtok(Vart));
  QVERIFY(!K.Ablak->isWindowModified());
  // Declining the reload when nothing is unsaved keeps the editor's content too.
  K.Parbeszed.Valaszok = {false};
  teszt::FajlIr(K.Ut, teszt::Vaz("E"));
  QTRY_COMPARE(K.Parbeszed.Kerdesek.size(), 3);
  QCOMPARE(K.Alak(), std::string("E1[K2[T3[D4 D5 D6]]]"));
  QVERIFY(K.Ablak->isWindowModified());
}

// A new file the editor cannot take: the failure is reported, the editor
// keeps its register, and marks it as differing from the file.
void SzerkesztoAblakTeszt::ujratoltesHibas() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  K.Parbeszed.Valaszok = {true};
  const std::string Uj = K.Mappa / "uj.dat";
  teszt::FajlIr(Uj, teszt::Vaz("EKD"));
  QCOMPARE(::rename(Uj.c_str(), K.Ut.c_str()), 0);
  QTRY_COMPARE(K.Parbeszed.Hibak.size(), 1);
  QVERIFY(K.Parbeszed.Hibak.front().startsWith(
      U8("Az adatfájl nem szerkeszthető: a(z) 3. rekord dolgozó")));
  QCOMPARE(K.Alak(), std::string("E1[K2[T3[D4 D5] T6[D7]]]"));
  QVERIFY(K.Ablak->isWindowModified());
}

// The editor's own saves are no change on disk.
void SzerkesztoAblakTeszt::sajatMentesNemValtozas() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  K.Fa().expandAll();
  for (const char* Ertek : {"1", "2"}) {
    K.Gepeles(K.Sor("D4", 3), QString::fromLatin1(Ertek));
    K.Billentyu(Qt::Key_Return);
    K.Billentyu(Qt::Key_S, Qt::ControlModifier);
  }
  // The comparison the watcher makes a moment after the saves' notices, made now.
  K.Ablak->Figyelo().Ellenorzes();
  QVERIFY(K.Parbeszed.Kerdesek.isEmpty());
  QVERIFY(K.Parbeszed.Uzenetek.isEmpty());
  QVERIFY(!K.Ablak->isWindowModified());
}

void SzerkesztoAblakTeszt::torlesALemezen() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  std::filesystem::remove(K.Ut);
  QTRY_COMPARE(K.Parbeszed.Uzenetek.size(), 1);
  QCOMPARE(K.Parbeszed.Uzenetek.front(),
           U8("A(z) szerk.dat fájlt egy másik program törölte vagy átnevezte. A szerkesztő "
              "tartalma megmarad; mentéskor a fájl újra létrejön."));
  QVERIFY(K.Ablak->isWindowModified());
  K.Billentyu(Qt::Key_S, Qt::ControlModifier);
  QVERIFY(teszt::FajlOlvas(K.Ut) == teszt::Bajtok(teszt::Vaz(FaAlak)));
  QVERIFY(!K.Ablak->isWindowModified());
}

void SzerkesztoAblakTeszt::bezarasMentetlenul() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  QVERIFY(K.Ablak->close());  // nothing to lose: no question
  QVERIFY(K.Parbeszed.MentetlenKerdesek.isEmpty());
  QTRY_VERIFY(K.Ablak.isNull());

  K.Megnyitas(teszt::Vaz(FaAlak));
  K.Fa().expandAll();
  K.Gepeles(K.Sor("D4", 3), QStringLiteral("5"));
  K.Billentyu(Qt::Key_Return);
  K.Parbeszed.Mentetlenek = {ui::TMentetlenValasz::Megse, ui::TMentetlenValasz::Mentes};
  QVERIFY(!K.Ablak->close());
  QCOMPARE(K.Parbeszed.MentetlenKerdesek,
           QStringList{U8("A(z) szerk.dat módosításai nincsenek mentve. Menti őket?")});
  QVERIFY(K.Ablak->isVisible());
  QVERIFY(K.Ablak->close());
  QTRY_VERIFY(K.Ablak.isNull());
  std::vector<data::TElem> Vart = teszt::Vaz(FaAlak);
  Vart[3].Fizu = 5;
  QVERIFY(teszt::FajlOlvas(K.Ut) == teszt::Bajtok(Vart));

  K.Megnyitas(teszt::Vaz(FaAlak));
  K.Parbeszed.Valaszok = {true};
  K.Kijeloles(K.Sor("K2"));
  K.Billentyu(Qt::Key_Delete);
  K.Parbeszed.Mentetlenek = {ui::TMentetlenValasz::Elvetes};
  QVERIFY(K.Ablak->close());
  QTRY_VERIFY(K.Ablak.isNull());
  QVERIFY(teszt::FajlOlvas(K.Ut) == teszt::Bajtok(teszt::Vaz(FaAlak)));
}

// An empty file is an empty register: Insert gives it its university.
void SzerkesztoAblakTeszt::uresFajl() {
  TKornyezet K;
  K.Megnyitas({});
  QCOMPARE(K.Modell().rowCount(), 0);
  QCOMPARE(K.Ablak->findChild<QLabel*>(QStringLiteral("lbRekordok"))->text(), U8("0 rekord"));
  K.Billentyu(Qt::Key_Insert);
  QVERIFY(K.Szerkeszto() != nullptr);
  Gepel(K.Szerkeszto(), QStringLiteral("ZOVA"));
  K.Billentyu(Qt::Key_Return);
  QCOMPARE(K.Ablak->findChild<QLabel*>(QStringLiteral("lbRekordok"))->text(), U8("1 rekord"));
  K.Billentyu(Qt::Key_Insert);  // on the university: a faculty
  K.Billentyu(Qt::Key_Escape);
  QCOMPARE(K.Alak(), std::string("ZOVA[Új kar]"));
  K.Billentyu(Qt::Key_S, Qt::ControlModifier);
  data::TElem Egyetem;
  Egyetem.Szint = data::TSzint::Egyetem;
  Egyetem.Nev.Beallit("ZOVA");
  data::TElem Kar;
  Kar.Szint = data::TSzint::Kar;
  Kar.Nev.Beallit(teszt::W("Új kar"));
  QVERIFY(teszt::FajlOlvas(K.Ut) == teszt::MagIrasa(K.Mappa / "mag.dat", {Egyetem, Kar}));
}

// A file the editor cannot take opens no window and says why.
void SzerkesztoAblakTeszt::hibasFajlok() {
  teszt::TForgatokonyv Parbeszed;
  teszt::TIdeiglenesMappa Mappa;
  const auto Hiba = [&](const std::string& Tartalom) -> std::string {
    const std::string Ut = Mappa / "hibas.dat";
    teszt::FajlIr(Ut, Tartalom);
    const int Ablakok = static_cast<int>(QApplication::topLevelWidgets().size());
    try {
      delete ui::TfmSzerkeszto::Megnyitas(Parbeszed, teszt::Q(Ut), nullptr);
    } catch (const data::THiba& H) {
      if (QApplication::topLevelWidgets().size() != Ablakok) return "a window was made";
      return H.Szoveg();
    }
    return "opened";
  };
  std::string Tartalom = teszt::Bajtok(teszt::Vaz("EKTD"));
  Tartalom[data::ElemMeret * 3 + 33] = 40;  // the address's length
  QCOMPARE(Hiba(Tartalom),
           std::string("Hibás adat a(z) 4. rekordban: a cím hossza 40 (legfeljebb 26 "
                       "lehet)"));
  QVERIFY(Hiba(teszt::Bajtok(teszt::Vaz("EKDT")))
              .starts_with("Az adatfájl nem szerkeszthető: a(z) 3. rekord dolgozó"));
}

void SzerkesztoAblakTeszt::ujNyilvantartas() {
  TKornyezet K;
  K.Bemutatas(ui::TfmSzerkeszto::UjNyilvantartas(K.Parbeszed, nullptr));
  QSignalSpy Mentve(K.Ablak.data(), &ui::TfmSzerkeszto::Mentve);
  QVERIFY(K.Ablak->isWindowModified());
  QVERIFY(K.Ablak->windowTitle().startsWith(U8("Új nyilvántartás[*]")));
  QCOMPARE(K.Alak(), std::string("Új egyetem"));
  // Saved over an existing file only when the user says so.
  teszt::FajlIr(K.Ut, teszt::Vaz("E"));
  K.Parbeszed.Mentesek = {teszt::Q(K.Ut), std::nullopt};
  K.Parbeszed.Valaszok = {false};
  K.Billentyu(Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(K.Parbeszed.Kerdesek, QStringList{U8("Ez a fájl már létezik! Jó lesz?")});
  QCOMPARE(K.Parbeszed.FajlParbeszedek.size(), std::size_t{2});
  QVERIFY(K.Ablak->isWindowModified());
  QCOMPARE(Mentve.count(), 0);
  const std::string Ut = K.Mappa / "uj.dat";
  K.Parbeszed.Mentesek = {teszt::Q(Ut)};
  K.Billentyu(Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(Mentve.count(), 1);
  QCOMPARE(K.Ablak->Utvonal(), teszt::Q(Ut));
  QVERIFY(K.Ablak->windowTitle().startsWith(U8("uj.dat[*]")));
  QVERIFY(!K.Ablak->isWindowModified());
  data::TElem Egyetem;
  Egyetem.Szint = data::TSzint::Egyetem;
  Egyetem.Nev.Beallit(teszt::W("Új egyetem"));
  QVERIFY(teszt::FajlOlvas(Ut) == teszt::MagIrasa(K.Mappa / "mag.dat", {Egyetem}));
}

// A save that fails is reported; the changes stay unsaved.
void SzerkesztoAblakTeszt::mentesiHiba() {
  TKornyezet K;
  std::filesystem::create_directory(K.Mappa / "al");
  K.Ut = K.Mappa / "al/szerk.dat";
  K.Megnyitas(teszt::Vaz(FaAlak));
  K.Fa().expandAll();
  K.Gepeles(K.Sor("D4", 3), QStringLiteral("5"));
  K.Billentyu(Qt::Key_Return);
  std::filesystem::rename(K.Mappa / "al", K.Mappa / "mashol");
  K.Billentyu(Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(K.Parbeszed.Hibak.size(), 1);
  QVERIFY(K.Parbeszed.Hibak.front().startsWith(QStringLiteral("Invalid filename")));
  QVERIFY(K.Ablak->isWindowModified());
  QVERIFY(teszt::FajlOlvas(K.Mappa / "mashol/szerk.dat") == teszt::Bajtok(teszt::Vaz(FaAlak)));
}

// Each command is offered where it can act.
void SzerkesztoAblakTeszt::helyiMenu() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  const auto Engedelyezett = [&](const char* Nev) {
    return K.Ablak->findChild<QAction*>(QString::fromLatin1(Nev))->isEnabled();
  };
  K.Kijeloles(K.Sor("E1"));
  QVERIFY(Engedelyezett("acUjKar"));
  QVERIFY(!Engedelyezett("acUjTanszek"));
  QVERIFY(!Engedelyezett("acUjDolgozo"));
  QVERIFY(!Engedelyezett("acUjEgyetem"));
  QVERIFY(!Engedelyezett("acRendezesNev"));
  K.Kijeloles(K.Sor("T3"));
  QVERIFY(Engedelyezett("acUjKar"));
  QVERIFY(Engedelyezett("acUjTanszek"));
  QVERIFY(Engedelyezett("acUjDolgozo"));
  QVERIFY(Engedelyezett("acRendezesFizetes"));
  QVERIFY(!Engedelyezett("acUjra"));
  QVERIFY(!Engedelyezett("acVisszavonas"));
}

// Every menu's items in their order, each with its caption and keys; the
// window holds each command once, its keys working wherever the focus is in
// the window.
void SzerkesztoAblakTeszt::menukEsBillentyuk() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  const auto Leiras = [](const QList<QAction*>& Pontok) {
    QStringList Sorok;
    for (const QAction* Pont : Pontok) {
      if (Pont->isSeparator()) {
        Sorok << QStringLiteral("--");
        continue;
      }
      QStringList Billentyuk;
      for (const QKeySequence& Billentyu : Pont->shortcuts()) {
        Billentyuk << Billentyu.toString(QKeySequence::PortableText);
      }
      Sorok << Pont->objectName() + u' ' + Pont->text() + u' ' + Billentyuk.join(u',');
    }
    return Sorok.join(u'\n');
  };
  QStringList Menuk;
  for (const QAction* Menu : K.Ablak->menuBar()->actions()) {
    Menuk << Menu->menu()->objectName() + u' ' + Menu->text();
    Menuk << Leiras(Menu->menu()->actions());
  }
  const auto* Helyi = K.Ablak->findChild<QMenu*>(QStringLiteral("pmHelyi"));
  QVERIFY(Helyi != nullptr);
  Menuk << QStringLiteral("pmHelyi") << Leiras(Helyi->actions());
  QCOMPARE(Menuk.join(u'\n'), U8("mmFajl &Fájl\n"
                                 "acMegnyitas Meg&nyitás… Ctrl+O\n"
                                 "--\n"
                                 "acMentes &Mentés Ctrl+S\n"
                                 "acMentesMaskent Mentés má&sként… Ctrl+Shift+S\n"
                                 "--\n"
                                 "acListazas L&istázás \n"
                                 "--\n"
                                 "acBezaras &Bezárás Ctrl+W\n"
                                 "mmSzerkesztes S&zerkesztés\n"
                                 "acVisszavonas &Visszavonás Ctrl+Z\n"
                                 "acUjra Ú&jra Ctrl+Shift+Z,Ctrl+Y\n"
                                 "--\n"
                                 "acKivagas &Kivágás Ctrl+X\n"
                                 "acMasolas &Másolás Ctrl+C\n"
                                 "acBeillesztes &Beillesztés Ctrl+V\n"
                                 "--\n"
                                 "acUjElem Új &elem Ins\n"
                                 "acUjEgyetem Új e&gyetem \n"
                                 "acUjKar Új ka&r \n"
                                 "acUjTanszek Új &tanszék \n"
                                 "acUjDolgozo Új &dolgozó \n"
                                 "acTorles Tör&lés Del\n"
                                 "--\n"
                                 "acMezo Mező s&zerkesztése F2\n"
                                 "acRendezesNev Rendezés &név szerint \n"
                                 "acRendezesFizetes Rendezés &fizetés szerint \n"
                                 "mmKereses &Keresés\n"
                                 "acKereses &Keresés… Ctrl+F\n"
                                 "acKeresesTovabb Kö&vetkező találat F3\n"
                                 "acKeresesVissza &Előző találat Shift+F3\n"
                                 "acSzures &Szűrés… Ctrl+Shift+F\n"
                                 "--\n"
                                 "acEllenorzes E&llenőrzés F7\n"
                                 "pmHelyi\n"
                                 "acKivagas &Kivágás Ctrl+X\n"
                                 "acMasolas &Másolás Ctrl+C\n"
                                 "acBeillesztes &Beillesztés Ctrl+V\n"
                                 "--\n"
                                 "acUjKar Új ka&r \n"
                                 "acUjTanszek Új &tanszék \n"
                                 "acUjDolgozo Új &dolgozó \n"
                                 "acTorles Tör&lés Del\n"
                                 "acMezo Mező s&zerkesztése F2\n"
                                 "--\n"
                                 "acRendezesNev Rendezés &név szerint \n"
                                 "acRendezesFizetes Rendezés &fizetés szerint \n"
                                 "--\n"
                                 "acListazas L&istázás "));
  // Alt and a letter reaches one item of a menu.
  const auto Betujelek = [](const QList<QAction*>& Pontok) {
    QString Betuk;
    for (const QAction* Pont : Pontok) {
      const qsizetype Hol = Pont->text().indexOf(u'&');
      if (Hol >= 0 && Hol + 1 < Pont->text().size()) Betuk += Pont->text()[Hol + 1].toLower();
    }
    return Betuk;
  };
  QList<QMenu*> Menulista{const_cast<QMenu*>(Helyi)};
  for (const QAction* Menu : K.Ablak->menuBar()->actions()) Menulista << Menu->menu();
  for (const QMenu* Menu : Menulista) {
    const QString Betuk = Betujelek(Menu->actions());
    for (const QChar Betu : Betuk) {
      QVERIFY2(Betuk.count(Betu) == 1, qPrintable(Menu->objectName() + u' ' + Betu));
    }
  }
  QStringList Sajat;
  for (const QAction* Muvelet : K.Ablak->actions()) {
    QVERIFY2(Muvelet->shortcutContext() == Qt::WindowShortcut, qPrintable(Muvelet->objectName()));
    Sajat << Muvelet->objectName();
  }
  QCOMPARE(Sajat.join(u' '),
           QStringLiteral(
               "acMegnyitas acMentes acMentesMaskent acBezaras acVisszavonas acUjra acKivagas "
               "acMasolas acBeillesztes acUjElem acUjEgyetem acUjKar acUjTanszek "
               "acUjDolgozo acTorles acMezo acRendezesNev acRendezesFizetes "
               "acEllenorzes acKereses acKeresesTovabb acKeresesVissza acSzures acListazas"));
}

// Qt's item views give a screen reader the tree, its rows and their fields.
void SzerkesztoAblakTeszt::kepernyoolvaso() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  QAccessibleInterface* Fa = QAccessible::queryAccessibleInterface(&K.Fa());
  QVERIFY(Fa != nullptr);
  QCOMPARE(Fa->role(), QAccessible::Tree);
  QCOMPARE(Fa->text(QAccessible::Name), U8("Nyilvántartás"));
  QVERIFY(Fa->childCount() > 0);
}

// A unit's row shows its employees and their total as a salary is typed,
// its own salary field after them; the status bar the selection's figures.
void SzerkesztoAblakTeszt::egysegekSzamai() {
  TKornyezet K;
  std::vector<data::TElem> Elemek = teszt::Vaz(FaAlak);
  Elemek[2].Fizu = 5000;  // T3's own field
  K.Megnyitas(Elemek);
  const auto Fizetes = [&K](const char* Nev) { return K.Sor(Nev, 3).data().toString(); };
  QCOMPARE(Fizetes("T3"), U8("2 fő · 40\u00A0000 · saját: 5\u00A0000"));
  QCOMPARE(Fizetes("K2"), U8("3 fő · 60\u00A0000"));
  QCOMPARE(K.Sor("T3", 3).data(Qt::EditRole).toInt(), 5000);  // F2 edits its own field
  K.Fa().expandAll();
  K.Gepeles(K.Sor("D4", 3), QStringLiteral("-5000"));
  K.Billentyu(Qt::Key_Return);
  QCOMPARE(Fizetes("T3"), U8("2 fő · 15\u00A0000 · saját: 5\u00A0000"));
  QCOMPARE(Fizetes("E1"), U8("3 fő · 35\u00A0000"));
  auto* Kijeloles = K.Ablak->findChild<QLabel*>(QStringLiteral("lbKijeloles"));
  K.Fa().selectionModel()->select(K.Sor("T3"),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  K.Fa().selectionModel()->select(K.Sor("D4"),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  K.Fa().selectionModel()->select(K.Sor("D7"),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QCOMPARE(Kijeloles->text(), U8("Kijelölve: 3 fő · 35\u00A0000"));
  K.Billentyu(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Fizetes("E1"), U8("3 fő · 60\u00A0000"));
  QCOMPARE(Kijeloles->text(), U8("Kijelölve: 3 fő · 60\u00A0000"));
}

// A negative salary is taken and marked, not refused; "Ellenőrzés" lists it,
// and choosing it there goes to its row, closed units opened.
void SzerkesztoAblakTeszt::fizetesEllenorzese() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  K.Fa().expandAll();
  K.Gepeles(K.Sor("D5", 3), U8("\u22125000"));
  K.Billentyu(Qt::Key_Return);
  QCOMPARE(K.Sor("D5", 3).data().toString(), U8("-5\u00A0000"));
  QVERIFY(K.Ablak->Megjegyzes().startsWith(U8("Figyelem: a fizetés negatív (-5 000).")));
  QVERIFY(K.Sor("D5", 3).data(Qt::DecorationRole).isValid());
  QVERIFY(!K.Sor("D4", 3).data(Qt::DecorationRole).isValid());
  K.Fa().collapseAll();
  K.Kijeloles(K.Sor("E1"));
  K.Billentyu(Qt::Key_F7);
  auto* Lista = K.Ablak->findChild<QListWidget*>(QStringLiteral("lwEllenorzes"));
  QVERIFY(Lista != nullptr);
  QVERIFY(Lista->isVisible());
  QCOMPARE(Lista->count(), 1);
  QCOMPARE(Lista->item(0)->text(), U8("T3 › D5: a fizetés negatív (-5 000)"));
  emit Lista->itemActivated(Lista->item(0));
  QCOMPARE(K.Fa().currentIndex(), K.Sor("D5"));
  QVERIFY(K.Fa().isExpanded(K.Sor("T3")));
  // Undone, the salary is fine again: the list shown follows.
  K.Ablak->Verem().undo();
  QCOMPARE(Lista->count(), 0);
  QVERIFY(K.Ablak->findChild<QLabel*>(QStringLiteral("lbEllenorzes"))
              ->text()
              .startsWith(U8("Minden fizetés rendben")));
}

// Ctrl+F finds in every field of every record, in closed departments too
// (opening them), folded ("kovacs" finds "Kovács"); F3 and Shift+F3 go on.
void SzerkesztoAblakTeszt::keresesZartEgysegekben() {
  TKornyezet K;
  K.Megnyitas({teszt::Egyetem("ZOVA"), teszt::Kar("TTK"), teszt::Tanszek("Fizika"),
               teszt::Dolgozo("Kovács Attila", 20000), teszt::Tanszek("Kémia"),
               teszt::Dolgozo("Kovács Ilona", 20000), teszt::Dolgozo("Nagy Éva", 350000)});
  QVERIFY(!K.Fa().isExpanded(K.Sor("Kémia")));
  K.Billentyu(Qt::Key_F, Qt::ControlModifier);
  QLineEdit& Mezo = K.Ablak->Kereso().KeresoMezo();
  QCOMPARE(QApplication::focusWidget(), &Mezo);
  Gepel(&Mezo, QStringLiteral("ilona kovacs"));
  QCOMPARE(Mezo.text(), QStringLiteral("ilona kovacs"));
  QCOMPARE(K.Ablak->Megjegyzes(), U8("Nincs találat: „ilona kovacs”."));
  Mezo.selectAll();
  Gepel(&Mezo, QStringLiteral("cs ilo"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Kovács Ilona")));
  QVERIFY(K.Fa().isExpanded(K.Sor("Kémia")));
  // On: the next match, around the end, and back.
  Mezo.selectAll();
  Gepel(&Mezo, QStringLiteral("kovacs"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Kovács Ilona")));  // the current row still matches
  K.Billentyu(Qt::Key_F3);
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Kovács Attila")));  // around the end
  QVERIFY(K.Fa().isExpanded(K.Sor("Fizika")));
  K.Billentyu(Qt::Key_F3, Qt::ShiftModifier);
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Kovács Ilona")));
  K.Billentyu(Qt::Key_Return, Qt::ShiftModifier);
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Kovács Attila")));
  K.Billentyu(Qt::Key_Return);
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Kovács Ilona")));
  // The salary's figure, grouped as shown.
  Mezo.selectAll();
  Gepel(&Mezo, QStringLiteral("350 000"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Nagy Éva")));
  Mezo.selectAll();
  Gepel(&Mezo, QStringLiteral("xyz"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Nagy Éva")));
  QCOMPARE(K.Ablak->Megjegyzes(), U8("Nincs találat: „xyz”."));
  K.Billentyu(Qt::Key_Escape);
  QCOMPARE(QApplication::focusWidget(), &K.Fa());
  // Typing in the tree goes to the name that starts so, closed units' too.
  K.Fa().collapseAll();
  K.Kijeloles(K.Sor("ZOVA"));
  QTest::keyClicks(&K.Fa(), QStringLiteral("nagy"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Nagy Éva")));
  K.Fa().keyboardSearch(QString());  // as after the typing pause
  QTest::keyClicks(&K.Fa(), U8("KOVÁCS I"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Kovács Ilona")));
}

// The filter shows the matching employees with their units, the unit rows
// how many of theirs match; editing a field keeps it, a change of rows ends it.
void SzerkesztoAblakTeszt::szures() {
  TKornyezet K;
  K.Megnyitas({teszt::Egyetem("ZOVA"), teszt::Kar("TTK"), teszt::Tanszek("Fizika"),
               teszt::Dolgozo("Kozma Attila", 20000), teszt::Dolgozo("Kovács Éva", 30000),
               teszt::Tanszek("Kémia"), teszt::Dolgozo("Nagy Éva", 20000), teszt::Kar("BTK"),
               teszt::Tanszek("Matematika"), teszt::Dolgozo("Kovács Ilona", 40000)});
  K.Ablak->Kereso().Szures(QStringLiteral("kovacs"));
  QCOMPARE(K.Alak(), std::string("ZOVA[TTK[Fizika[Kozma Attila Kovács Éva] Kémia[Nagy Éva]] "
                                 "BTK[Matematika[Kovács Ilona]]]"));  // the register is whole
  QCOMPARE(K.Modell().rowCount(K.Sor("TTK")), 1);                     // Kémia has no match
  QCOMPARE(K.Modell().rowCount(K.Sor("Fizika")), 1);
  QVERIFY(K.Fa().isExpanded(K.Sor("Fizika")));
  QCOMPARE(K.Sor("Fizika", 3).data().toString(), U8("1/2 fő · 50\u00A0000"));
  QCOMPARE(K.Sor("ZOVA", 3).data().toString(), U8("2/4 fő · 110\u00A0000"));
  QVERIFY(!K.Sor("Kozma Attila").isValid());
  // A field typed in while filtered: the row it was typed in.
  K.Gepeles(K.Sor(U8("Kovács Éva"), 3), QStringLiteral("35000"));
  K.Billentyu(Qt::Key_Return);
  QCOMPARE(K.Sor(U8("Kovács Éva"), 3).data().toString(), U8("35\u00A0000"));
  QCOMPARE(K.Sor("Fizika", 3).data().toString(), U8("1/2 fő · 55\u00A0000"));
  // Find goes over the whole register: a match the filter hides ends it.
  QLineEdit& Mezo = K.Ablak->Kereso().KeresoMezo();
  K.Billentyu(Qt::Key_F, Qt::ControlModifier);
  Gepel(&Mezo, QStringLiteral("nagy"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Nagy Éva")));
  QVERIFY(!K.Modell().Szures());
  QVERIFY(K.Ablak->Kereso().SzuroMezo().text().isEmpty());
  // A deletion while filtered: all rows back, then the deletion.
  K.Ablak->Kereso().Szures(QStringLiteral("kovacs"));
  K.Fa().setFocus();
  K.Kijeloles(K.Sor(U8("Kovács Ilona")));
  K.Billentyu(Qt::Key_Delete);
  QVERIFY(!K.Modell().Szures());
  QCOMPARE(K.Alak(), std::string("ZOVA[TTK[Fizika[Kozma Attila Kovács Éva] Kémia[Nagy Éva]] "
                                 "BTK[Matematika]]"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor("Matematika"));
  // Typing in the tree goes to the rows the filter keeps.
  K.Ablak->Kereso().Szures(QStringLiteral("eva"));
  K.Fa().setFocus();
  K.Kijeloles(K.Sor("ZOVA"));
  K.Fa().keyboardSearch(QString());
  QTest::keyClicks(&K.Fa(), QStringLiteral("n"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Nagy Éva")));
  K.Fa().keyboardSearch(QString());
  QTest::keyClicks(&K.Fa(), QStringLiteral("koz"));  // "ko" Kovács Éva; Kozma Attila is hidden
  QCOMPARE(K.Fa().currentIndex(), K.Sor(U8("Kovács Éva")));
  K.Ablak->Kereso().Szures(QString());
  // Esc in the filter field shows everything again.
  K.Ablak->Kereso().SzuresKezdete();
  Gepel(&K.Ablak->Kereso().SzuroMezo(), QStringLiteral("xyz"));
  K.Billentyu(Qt::Key_Return);
  QCOMPARE(K.Modell().rowCount(), 0);
  K.Billentyu(Qt::Key_Escape);
  QCOMPARE(K.Modell().rowCount(), 1);
  QVERIFY(!K.Modell().Szures());
}

// A department cut and pasted on another faculty moves there whole, one
// undo step; a cut of rows of two levels is refused.
void SzerkesztoAblakTeszt::tanszekAthelyezese() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz("EKTDDTDKTD"));
  K.Kijeloles(K.Sor("T3"));
  K.Billentyu(Qt::Key_X, Qt::ControlModifier);
  QVERIFY(K.Sor("T3").data(Qt::ForegroundRole).isValid());
  QVERIFY(K.Ablak->Megjegyzes().startsWith(U8("1 tanszék kivágva")));
  K.Kijeloles(K.Sor("K8"));
  K.Billentyu(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(K.Alak(), std::string("E1[K2[T6[D7]] K8[T9[D10] T3[D4 D5]]]"));
  QCOMPARE(K.Fa().currentIndex(), K.Sor("T3"));
  QCOMPARE(K.Sor("K8", 3).data().toString(), U8("3 fő · 60\u00A0000"));
  QCOMPARE(K.Ablak->Megjegyzes(), QString());
  K.Billentyu(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(K.Alak(), std::string("E1[K2[T3[D4 D5] T6[D7]] K8[T9[D10]]]"));
  QVERIFY(!K.Ablak->isWindowModified());
  K.Fa().expandAll();
  K.Fa().selectionModel()->select(K.Sor("T3"),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  K.Fa().selectionModel()->select(K.Sor("D7"),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  K.Billentyu(Qt::Key_X, Qt::ControlModifier);
  QCOMPARE(K.Ablak->Megjegyzes(),
           U8("Egyszerre egyféle sor vágható ki: dolgozók, tanszékek vagy karok."));
}

QTEST_MAIN(SzerkesztoAblakTeszt)
#include "ablak_test.moc"
