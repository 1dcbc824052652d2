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
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <filesystem>

#include "data/hiba.h"
#include "kornyezet/ablak_kornyezet.h"
#include "kornyezet/forgatokonyv.h"
#include "nyilvantartas/nyilvantartas_segito.h"
#include "support/cp1250.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "ui/szerkeszto/fajl_figyelo.h"
#include "ui/szerkeszto/mezo_szerkeszto.h"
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
  K.Kijeloles(K.Sor("D7"));
  K.Billentyu(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(K.Alak(), std::string("E1[K2[T3[D4 D5] T6[D7 Kovács Éva]]]"));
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
  QCOMPARE(K.Ablak->Megjegyzes(),
           U8("A fizetés −2 147 483 648 és 2 147 483 647 közötti egész szám."));
  K.Szerkeszto()->clear();
  Gepel(K.Szerkeszto(), QStringLiteral("-2147483649"));  // one past the smallest
  QCOMPARE(K.Szerkeszto()->text(), QStringLiteral("-214748364"));
  K.Billentyu(Qt::Key_Escape);
}

void SzerkesztoAblakTeszt::torlesKerdez() {
  TKornyezet K;
  K.Megnyitas(teszt::Vaz(FaAlak));
  K.Parbeszed.Valaszok = {false, true};
  K.Kijeloles(K.Sor("T3"));
  K.Billentyu(Qt::Key_Delete);
  QCOMPARE(K.Parbeszed.Kerdesek,
           QStringList{U8("A(z) „T3” tanszék a hozzá tartozó 2 rekorddal együtt törlődik. "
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
                                 "acMentesMaskent Mentés &másként… Ctrl+Shift+S\n"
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
                                 "acTorles &Törlés Del\n"
                                 "--\n"
                                 "acMezo Mező s&zerkesztése F2\n"
                                 "acRendezesNev Rendezés &név szerint \n"
                                 "acRendezesFizetes Rendezés &fizetés szerint \n"
                                 "pmHelyi\n"
                                 "acKivagas &Kivágás Ctrl+X\n"
                                 "acMasolas &Másolás Ctrl+C\n"
                                 "acBeillesztes &Beillesztés Ctrl+V\n"
                                 "--\n"
                                 "acUjKar Új ka&r \n"
                                 "acUjTanszek Új &tanszék \n"
                                 "acUjDolgozo Új &dolgozó \n"
                                 "acTorles &Törlés Del\n"
                                 "acMezo Mező s&zerkesztése F2\n"
                                 "--\n"
                                 "acRendezesNev Rendezés &név szerint \n"
                                 "acRendezesFizetes Rendezés &fizetés szerint "));
  QStringList Sajat;
  for (const QAction* Muvelet : K.Ablak->actions()) {
    QVERIFY2(Muvelet->shortcutContext() == Qt::WindowShortcut, qPrintable(Muvelet->objectName()));
    Sajat << Muvelet->objectName();
  }
  QCOMPARE(Sajat.join(u' '),
           QStringLiteral(
               "acMegnyitas acMentes acMentesMaskent acBezaras acVisszavonas acUjra acKivagas "
               "acMasolas acBeillesztes acUjElem acUjEgyetem acUjKar acUjTanszek "
               "acUjDolgozo acTorles acMezo acRendezesNev acRendezesFizetes"));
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

QTEST_MAIN(SzerkesztoAblakTeszt)
#include "ablak_test.moc"
