// The output view as a screen reader sees it through QAccessible: its role,
// states and name, and its listing through the text interface.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "kornyezet/forgatokonyv.h"
#include "ui/kimeneti_nezet/kimeneti_nezet.h"

namespace {

using THely = ui::TKimenetiNezet::THely;

const QString Leiras = QString::fromUtf8("Az adatfájl adott formátumú listája");

}  // namespace

class HozzaferesTeszt : public QObject {
  Q_OBJECT

  teszt::TForgatokonyv Parbeszed;
  ui::THibakezelo Or{Parbeszed, nullptr, [] {}};
  ui::TListaDokumentum Lista;
  ui::TListaIro Iro{Lista};
  std::unique_ptr<ui::TKimenetiNezet> Nezet;

  QAccessibleInterface* Felulet() { return QAccessible::queryAccessibleInterface(Nezet.get()); }
  QAccessibleTextInterface* Szoveg() { return Felulet()->textInterface(); }

 private slots:
  void init();
  void cleanup() {
    Nezet.reset();
    Lista.Torol();
  }

  void szerepEsNev();
  void szoveg();
  void reszletek_data();
  void reszletek();
  void kurzorEsKijeloles();
  void kepernyon();
  void nagyLista();
};

// "abc" / "dőe" / "" / "fgh ij": 0 a, 1 b, 2 c, 3 \n, 4 d, 5 ő, 6 e, 7 \n,
// 8 \n, 9 f, 10 g, 11 h, 12 space, 13 i, 14 j; 15 characters.
void HozzaferesTeszt::init() {
  Nezet = std::make_unique<ui::TKimenetiNezet>(Lista, Parbeszed, Or);
  Nezet->setObjectName(QStringLiteral("mmOutput"));
  Nezet->setToolTip(Leiras);
  Nezet->resize(674, 273);
  Nezet->show();
  QVERIFY(QTest::qWaitForWindowExposed(Nezet.get()));
  for (const char* Sor : {"abc",
                          "d\xF5"
                          "e",
                          "", "fgh ij"}) {
    Iro.Hozzafuz(Sor);
  }
  QCoreApplication::sendPostedEvents();
}

// A read-only text of many lines, named by its description.
void HozzaferesTeszt::szerepEsNev() {
  QAccessibleInterface* F = Felulet();
  QVERIFY(F != nullptr);
  QCOMPARE(F->object(), Nezet.get());
  QCOMPARE(F->role(), QAccessible::EditableText);
  QCOMPARE(F->text(QAccessible::Name), Leiras);
  QVERIFY(F->text(QAccessible::Value).isEmpty());  // not the whole listing
  const QAccessible::State Allapot = F->state();
  QVERIFY(Allapot.readOnly);
  QVERIFY(!Allapot.editable);
  QVERIFY(Allapot.multiLine);
  QVERIFY(Allapot.selectableText);
  QVERIFY(Allapot.focusable);
  QVERIFY(F->textInterface() != nullptr);
  QVERIFY(F->editableTextInterface() == nullptr);
  Nezet->setAccessibleName(QStringLiteral("Lista"));
  QCOMPARE(F->text(QAccessible::Name), QStringLiteral("Lista"));
}

// The text is the copy's: a line break between lines, the letters decoded.
void HozzaferesTeszt::szoveg() {
  QAccessibleTextInterface* T = Szoveg();
  QCOMPARE(T->characterCount(), 15);
  QCOMPARE(T->text(0, 15), QString::fromUtf8("abc\ndőe\n\nfgh ij"));
  QCOMPARE(T->text(5, 9), QString::fromUtf8("őe\n\n"));
  QCOMPARE(T->text(3, 4), QStringLiteral("\n"));
  QCOMPARE(T->text(13, 99), QStringLiteral("ij"));
  QCOMPARE(T->text(7, 7), QString());
  Nezet->MasolasiKorlat(4);  // no more than a copy takes
  QCOMPARE(T->text(0, 15), QStringLiteral("abc\n"));
  QCOMPARE(T->text(5, 15), QString::fromUtf8("őe\n\n"));
  Lista.Torol();
  QCOMPARE(T->characterCount(), 0);
  QCOMPARE(T->text(0, 5), QString());
}

// Lines with their line break, as Qt counts them; characters and words.
void HozzaferesTeszt::reszletek_data() {
  QTest::addColumn<int>("Merre");  // -1 before, 0 at, 1 after
  QTest::addColumn<int>("Hatar");
  QTest::addColumn<int>("Eltolas");
  QTest::addColumn<QString>("Szoveg");
  QTest::addColumn<int>("Tol");
  QTest::addColumn<int>("Ig");
  const int Sor = QAccessible::LineBoundary;
  const int Betu = QAccessible::CharBoundary;
  const int Szo = QAccessible::WordBoundary;
  const auto Eset = [](const char* Nev, int Merre, int Hatar, int Eltolas, const char* Szoveg,
                       int Tol, int Ig) {
    QTest::newRow(Nev) << Merre << Hatar << Eltolas << QString::fromUtf8(Szoveg) << Tol << Ig;
  };
  Eset("line at its first character", 0, Sor, 4, "dőe\n", 4, 8);
  Eset("line at its line break", 0, Sor, 7, "dőe\n", 4, 8);
  Eset("empty line", 0, Sor, 8, "\n", 8, 9);
  Eset("last line", 0, Sor, 13, "fgh ij", 9, 15);
  Eset("last line at the end", 0, Sor, 15, "fgh ij", 9, 15);
  Eset("the end, as -1", 0, Sor, -1, "fgh ij", 9, 15);
  Eset("line before", -1, Sor, 5, "abc\n", 0, 4);
  Eset("no line before the first", -1, Sor, 1, "", -1, -1);
  Eset("line after", 1, Sor, 5, "\n", 8, 9);
  Eset("no line after the last", 1, Sor, 10, "", -1, -1);
  Eset("paragraph as line", 0, QAccessible::ParagraphBoundary, 10, "fgh ij", 9, 15);
  Eset("character", 0, Betu, 5, "ő", 5, 6);
  Eset("character at the end", 0, Betu, 15, "", -1, -1);
  Eset("character before", -1, Betu, 5, "d", 4, 5);
  Eset("character after", 1, Betu, 5, "e", 6, 7);
  Eset("word", 0, Szo, 10, "fgh", 9, 12);
  Eset("word at the end", 0, Szo, 14, "ij", 13, 15);
  Eset("word after", 1, Szo, 10, " ", 12, 13);
  Eset("word with a letter of the code page", 0, Szo, 6, "dőe", 4, 7);
  Eset("the whole text", 0, QAccessible::NoBoundary, 3, "abc\ndőe\n\nfgh ij", 0, 15);
  Eset("past the end", 0, Sor, 16, "", -1, -1);
}

void HozzaferesTeszt::reszletek() {
  QFETCH(int, Merre);
  QFETCH(int, Hatar);
  QFETCH(int, Eltolas);
  QFETCH(QString, Szoveg);
  QFETCH(int, Tol);
  QFETCH(int, Ig);
  QAccessibleTextInterface* T = this->Szoveg();
  const auto Tipus = static_cast<QAccessible::TextBoundaryType>(Hatar);
  int Kezdet = 0;
  int Veg = 0;
  const QString Kapott = Merre < 0   ? T->textBeforeOffset(Eltolas, Tipus, &Kezdet, &Veg)
                         : Merre > 0 ? T->textAfterOffset(Eltolas, Tipus, &Kezdet, &Veg)
                                     : T->textAtOffset(Eltolas, Tipus, &Kezdet, &Veg);
  QCOMPARE(Kapott, Szoveg);
  QCOMPARE(Kezdet, Tol);
  QCOMPARE(Veg, Ig);
}

// The caret is the selection's moving end; a screen reader may move it and
// select, and the view shows it.
void HozzaferesTeszt::kurzorEsKijeloles() {
  QAccessibleTextInterface* T = Szoveg();
  QCOMPARE(T->cursorPosition(), 0);
  QCOMPARE(T->selectionCount(), 0);
  int Tol = -1;
  int Ig = -1;
  T->selection(0, &Tol, &Ig);
  QCOMPARE(Tol, 0);
  QCOMPARE(Ig, 0);

  Nezet->Kijelol({3, 2}, {1, 1});  // backwards
  QCOMPARE(T->cursorPosition(), 5);
  QCOMPARE(T->selectionCount(), 1);
  T->selection(0, &Tol, &Ig);
  QCOMPARE(Tol, 5);
  QCOMPARE(Ig, 11);

  T->setSelection(0, 2, 5);
  QCOMPARE(Nezet->KijeloltSzoveg(), QStringLiteral("c\nd"));
  T->removeSelection(0);
  QVERIFY(!Nezet->VanKijeloles());
  T->addSelection(9, 12);
  QCOMPARE(Nezet->KijeloltSzoveg(), QStringLiteral("fgh"));
  T->setCursorPosition(8);
  QVERIFY(!Nezet->VanKijeloles());
  QCOMPARE(Nezet->KurzorHelye(), (THely{2, 0}));
  QCOMPARE(T->cursorPosition(), 8);
  // The keys move the caret as the interface counts it.
  QTest::keyClick(Nezet.get(), Qt::Key_Down, Qt::ShiftModifier);
  QCOMPARE(T->cursorPosition(), 9);
  QTest::keyClick(Nezet.get(), Qt::Key_End, Qt::ShiftModifier);
  QCOMPARE(T->cursorPosition(), 15);
}

// Where a character is on the screen, and which is at a point.
void HozzaferesTeszt::kepernyon() {
  QAccessibleTextInterface* T = Szoveg();
  const QRect Cella = T->characterRect(10);  // line 3, column 1
  const QPoint Bal = Nezet->viewport()->mapToGlobal(
      QPoint(static_cast<int>(Nezet->SorKezdete() + Nezet->KarakterSzelesseg()),
             3 * Nezet->SorMagassag()));
  QVERIFY(std::abs(Cella.left() - Bal.x()) <= 1);
  QCOMPARE(Cella.top(), Bal.y());
  QCOMPARE(Cella.height(), Nezet->SorMagassag());
  QCOMPARE(T->offsetAtPoint(Cella.center()), 10);
  QCOMPARE(T->offsetAtPoint(Nezet->viewport()->mapToGlobal(QPoint(2, 200))), -1);  // no line
}

// Many lines over many blocks: offsets far in stay right and cheap.
void HozzaferesTeszt::nagyLista() {
  Lista.Torol();
  std::size_t Osszes = 0;
  for (int i = 0; i < 200'000; ++i) {
    const std::string Sor = std::to_string(i) + std::string(static_cast<std::size_t>(i % 80), '.');
    Iro.Hozzafuz(Sor);
    Osszes += Sor.size() + 1;
  }
  QCoreApplication::sendPostedEvents();
  QAccessibleTextInterface* T = Szoveg();
  QCOMPARE(T->characterCount(), static_cast<int>(Osszes - 1));
  int Tol = 0;
  int Ig = 0;
  const QString Utolso =
      T->textAtOffset(T->characterCount() - 1, QAccessible::LineBoundary, &Tol, &Ig);
  QCOMPARE(Utolso, QStringLiteral("199999") + QString(199'999 % 80, u'.'));
  QCOMPARE(Ig, T->characterCount());
  const QString Elotte = T->textBeforeOffset(Tol, QAccessible::LineBoundary, &Tol, &Ig);
  QCOMPARE(Elotte, QStringLiteral("199998") + QString(199'998 % 80, u'.') + u'\n');
  // The line the caret is on, as a screen reader asks for it.
  Nezet->Kijelol({123'456, 3}, {123'456, 3});
  const QString Sor = T->textAtOffset(T->cursorPosition(), QAccessible::LineBoundary, &Tol, &Ig);
  QCOMPARE(Sor, QStringLiteral("123456") + QString(123'456 % 80, u'.') + u'\n');
  QCOMPARE(T->cursorPosition() - Tol, 3);
}

QTEST_MAIN(HozzaferesTeszt)
#include "kimeneti_nezet_hozzaferes_test.moc"
