// The find bar under the output view, in the main window: its place, its
// keys, what it selects and shows, and what it says.
#include "ui/kimeneti_nezet/kereso_sav.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>

#include "kornyezet/ablak_kornyezet.h"

namespace {

using THely = ui::TKimenetiNezet::THely;

using teszt::U8;

// Types Szoveg key by key, accented letters too.
void Gepel(QWidget* Hova, const QString& Szoveg) {
  for (const QChar Betu : Szoveg) {
    QTest::sendKeyEvent(QTest::Click, Hova, Qt::Key_unknown, QString(Betu), Qt::NoModifier);
  }
}

}  // namespace

class KeresoSavTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;

  ui::TKimenetiNezet& Nezet() { return K->Nezet(); }
  ui::TKeresoSav& Sav() { return *K->Ablak.findChild<ui::TKeresoSav*>(); }
  QLineEdit& Mezo() { return Sav().Mezo(); }
  // Lines written into the window's listing document, as a listing writes them.
  ui::TListaIro Iro() { return ui::TListaIro(K->Ablak.Dokumentum()); }
  void Sorok(std::initializer_list<const char*> Szovegek) {
    for (const char* Sor : Szovegek) Iro().Hozzafuz(Sor);
    QCoreApplication::sendPostedEvents();
  }
  // The selection as "line:column-line:column".
  QString Kijeloles() {
    const THely a = std::min(Nezet().HorgonyHelye(), Nezet().KurzorHelye());
    const THely b = std::max(Nezet().HorgonyHelye(), Nezet().KurzorHelye());
    return QStringLiteral("%1:%2-%3:%4").arg(a.Sor).arg(a.Oszlop).arg(b.Sor).arg(b.Oszlop);
  }

 private slots:
  void init();
  void cleanup() { K.reset(); }

  void helye();
  void billentyuk();
  void ekezetek();
  void lathatova();
  void helyiMenu();
  void ujLista();
  void lepesekben();
  void hozzaferhetoNev();
};

void KeresoSavTeszt::init() {
  K = std::make_unique<teszt::TAblakKornyezet>();
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowActive(&K->Ablak));
}

// Under the view, hidden until Ctrl+F: while hidden the view keeps its
// place, while shown the bar takes its room from the view.
void KeresoSavTeszt::helye() {
  const QRect Leirt(14, 4, 674, 273);
  QVERIFY(!Sav().isVisible());
  QCOMPARE(Nezet().geometry(), Leirt);
  QCOMPARE(Sav().parentWidget(), Nezet().parentWidget());

  QTest::keyClick(&Nezet(), Qt::Key_F, Qt::ControlModifier);
  QVERIFY(Sav().isVisible());
  QCOMPARE(QApplication::focusWidget(), &Mezo());
  QTRY_VERIFY(Nezet().height() < Leirt.height());
  QCOMPARE(Nezet().geometry().topLeft(), Leirt.topLeft());
  QCOMPARE(Nezet().width(), Leirt.width());
  QVERIFY(Sav().geometry().top() > Nezet().geometry().bottom());
  QVERIFY(Sav().geometry().bottom() < K->Ablak.centralWidget()->height());

  QTest::keyClick(&Mezo(), Qt::Key_Escape);
  QVERIFY(!Sav().isVisible());
  QCOMPARE(QApplication::focusWidget(), &Nezet());
  QTRY_COMPARE(Nezet().geometry(), Leirt);
}

// Typing finds as it goes; Enter and F3 go on, Shift+Enter and Shift+F3 go
// back, each round the end of the listing with a note; Esc closes the bar.
void KeresoSavTeszt::billentyuk() {
  Sorok(
      {"Kov\xE1"
       "cs P\xE9ter",
       "Nagy Anna", "kovacs b\xE9la",
       "Kov\xE1"
       "csn\xE9"});
  QTest::keyClick(&Nezet(), Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(&Mezo(), QStringLiteral("kov"));
  QCOMPARE(Kijeloles(), QStringLiteral("0:0-0:3"));
  QCOMPARE(Nezet().KijeloltSzoveg(), QStringLiteral("Kov"));
  QCOMPARE(Sav().Uzenet(), QString());

  QTest::keyClick(&Mezo(), Qt::Key_Return);
  QCOMPARE(Kijeloles(), QStringLiteral("2:0-2:3"));
  QTest::keyClick(&Mezo(), Qt::Key_F3);
  QCOMPARE(Kijeloles(), QStringLiteral("3:0-3:3"));
  QTest::keyClick(&Mezo(), Qt::Key_F3);
  QCOMPARE(Kijeloles(), QStringLiteral("0:0-0:3"));
  QCOMPARE(Sav().Uzenet(), U8("A lista elejéről folytatva"));
  QTest::keyClick(&Mezo(), Qt::Key_F3, Qt::ShiftModifier);
  QCOMPARE(Kijeloles(), QStringLiteral("3:0-3:3"));
  QCOMPARE(Sav().Uzenet(), U8("A lista végéről folytatva"));
  QTest::keyClick(&Mezo(), Qt::Key_Return, Qt::ShiftModifier);
  QCOMPARE(Kijeloles(), QStringLiteral("2:0-2:3"));
  QCOMPARE(Sav().Uzenet(), QString());

  // A longer pattern stays on the match while it still matches, else goes
  // on to the next.
  QTest::keyClicks(&Mezo(), QStringLiteral("ac"));
  QCOMPARE(Kijeloles(), QStringLiteral("2:0-2:5"));
  QTest::keyClick(&Mezo(), Qt::Key_Backspace);
  QTest::keyClick(&Mezo(), Qt::Key_Backspace);
  Gepel(&Mezo(), U8("á"));
  QCOMPARE(Kijeloles(), QStringLiteral("3:0-3:4"));
  QCOMPARE(Nezet().KijeloltSzoveg(), U8("Ková"));

  QTest::keyClicks(&Mezo(), QStringLiteral("x"));
  QCOMPARE(Sav().Uzenet(), U8("Nincs találat"));
  QVERIFY(!Nezet().VanKijeloles());

  // F3 works from the view too, and opens the closed bar to say what it found.
  QTest::keyClick(&Mezo(), Qt::Key_Escape);
  QVERIFY(!Sav().isVisible());
  QCOMPARE(QApplication::focusWidget(), &Nezet());
  Mezo().setText(QStringLiteral("anna"));
  Sav().hide();
  Nezet().Kijelol({}, {});
  QTest::keyClick(&Nezet(), Qt::Key_F3);
  QVERIFY(Sav().isVisible());
  QCOMPARE(Kijeloles(), QStringLiteral("1:5-1:9"));
  QCOMPARE(QApplication::focusWidget(), &Nezet());
  // Ctrl+F again puts the focus back in the field, its text selected.
  QTest::keyClick(&Nezet(), Qt::Key_F, Qt::ControlModifier);
  QCOMPARE(QApplication::focusWidget(), &Mezo());
  QCOMPARE(Mezo().selectedText(), QStringLiteral("anna"));
}

// "Ékezetek nélkül": a letter finds its accented forms too, and the other
// way round; turning it on or off searches again from the match.
void KeresoSavTeszt::ekezetek() {
  Sorok({"Nagy Anna",
         "Kov\xE1"
         "cs P\xE9ter",
         "kovacs b\xE9la"});
  QTest::keyClick(&Nezet(), Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(&Mezo(), QStringLiteral("kovacs"));
  QCOMPARE(Kijeloles(), QStringLiteral("2:0-2:6"));
  Nezet().Kijelol({}, {});
  Sav().EkezetNelkul().setChecked(true);
  QCOMPARE(Kijeloles(), QStringLiteral("1:0-1:6"));
  Mezo().setText(U8("PÉTER"));
  QCOMPARE(Kijeloles(), QStringLiteral("1:7-1:12"));
  Mezo().setText(U8("bela"));
  QCOMPARE(Kijeloles(), QStringLiteral("2:7-2:11"));
  Sav().EkezetNelkul().setChecked(false);
  QCOMPARE(Sav().Uzenet(), U8("Nincs találat"));
}

// A match far down and far right is scrolled into sight.
void KeresoSavTeszt::lathatova() {
  for (int i = 0; i < 2000; ++i) {
    Iro().Hozzafuz(i == 1500 ? std::string(150, '.') + "c\xE9l" : std::string(40, '.'));
  }
  QCoreApplication::sendPostedEvents();
  QTest::keyClick(&Nezet(), Qt::Key_F, Qt::ControlModifier);
  Gepel(&Mezo(), U8("cél"));
  QCOMPARE(Kijeloles(), QStringLiteral("1500:150-1500:153"));
  const std::size_t Elso = Nezet().ElsoLathatoSor();
  QVERIFY(Elso <= 1500 && 1500 < Elso + Nezet().LathatoSorok());
  const qreal Bal = Nezet().SorKezdete() + 150 * Nezet().KarakterSzelesseg();
  const qreal Jobb = Nezet().SorKezdete() + 153 * Nezet().KarakterSzelesseg();
  QVERIFY(Bal >= 0);
  QVERIFY(Jobb <= Nezet().viewport()->width());
  QVERIFY(Nezet().horizontalScrollBar()->value() > 0);
}

// The view's context menu holds the find items, each with its key.
void KeresoSavTeszt::helyiMenu() {
  QStringList Pontok;
  for (const QAction* Pont : Nezet().actions()) {
    if (Pont->isSeparator()) {
      Pontok << QStringLiteral("-");
      continue;
    }
    QVERIFY(Pont->isShortcutVisibleInContextMenu());
    Pontok << Pont->text() + u'\t' + Pont->shortcut().toString();
  }
  QCOMPARE(Pontok, (QStringList{U8("&Másolás\tCtrl+C"), U8("Az összes &kijelölése\tCtrl+A"),
                                QStringLiteral("-"), U8("Kere&sés…\tCtrl+F"),
                                U8("Következő &találat\tF3"), U8("&Előző találat\tShift+F3")}));
  Nezet().actions().at(3)->trigger();
  QVERIFY(Sav().isVisible());
  QCOMPARE(QApplication::focusWidget(), &Mezo());
}

// A new listing starts without the last search's note.
void KeresoSavTeszt::ujLista() {
  Sorok({"abc"});
  QTest::keyClick(&Nezet(), Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(&Mezo(), QStringLiteral("x"));
  QCOMPARE(Sav().Uzenet(), U8("Nincs találat"));
  K->Ablak.Dokumentum().Torol();
  QCOMPARE(Sav().Uzenet(), QString());
}

// Over a listing longer than a step, a search goes on in steps between the
// window's other work, the bar saying so, until the match is selected. A
// key meanwhile starts the search anew; closing the bar or a new listing
// ends it.
void KeresoSavTeszt::lepesekben() {
  {
    ui::TListaIro Hova = Iro();
    for (int i = 0; i < 300'000; ++i) Hova.Hozzafuz(i == 250'000 ? "itt" : "x");
  }
  QCoreApplication::sendPostedEvents();
  Sav().LepesIdo(std::chrono::nanoseconds(0));
  QTest::keyClick(&Nezet(), Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(&Mezo(), QStringLiteral("it"));
  QVERIFY(Sav().Keresben());
  QCOMPARE(Sav().Uzenet(), U8("Keresés…"));
  QVERIFY(!Nezet().VanKijeloles());
  QTest::keyClicks(&Mezo(), QStringLiteral("t"));
  QTRY_VERIFY(!Sav().Keresben());
  QCOMPARE(Kijeloles(), QStringLiteral("250000:0-250000:3"));
  QCOMPARE(Sav().Uzenet(), QString());

  QTest::keyClick(&Mezo(), Qt::Key_F3);
  QVERIFY(Sav().Keresben());
  QTRY_VERIFY(!Sav().Keresben());
  QCOMPARE(Kijeloles(), QStringLiteral("250000:0-250000:3"));
  QCOMPARE(Sav().Uzenet(), U8("A lista elejéről folytatva"));

  // Closing the bar ends the search: it says nothing more.
  QTest::keyClick(&Mezo(), Qt::Key_F3);
  QVERIFY(Sav().Keresben());
  QTest::keyClick(&Mezo(), Qt::Key_Escape);
  QVERIFY(!Sav().Keresben());
  QCoreApplication::processEvents();  // a step still due (each takes a turn) would run now
  QCOMPARE(Sav().Uzenet(), QString());

  QTest::keyClick(&Nezet(), Qt::Key_F3);
  QVERIFY(Sav().Keresben());
  K->Ablak.Dokumentum().Torol();
  QTRY_VERIFY(!Sav().Keresben());
  QVERIFY(!Nezet().VanKijeloles());
  QCOMPARE(Sav().Uzenet(), QString());
}

// In the window the view is named for screen readers by its description.
void KeresoSavTeszt::hozzaferhetoNev() {
  QAccessibleInterface* Felulet = QAccessible::queryAccessibleInterface(&Nezet());
  QCOMPARE(Felulet->text(QAccessible::Name), U8("Az adatfájl adott formátumú listája"));
  QCOMPARE(Felulet->role(), QAccessible::EditableText);
}

QTEST_MAIN(KeresoSavTeszt)
#include "kereso_sav_test.moc"
