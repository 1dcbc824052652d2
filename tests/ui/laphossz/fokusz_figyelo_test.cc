// The focus watcher: one report per loss of focus, none for a popup, and a
// report that comes before another window's activation.
#include "ui/laphossz/fokusz_figyelo.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

// Notes the activations of a window in a shared log.
class TAktivalasNaplo : public QObject {
 public:
  explicit TAktivalasNaplo(QStringList& Naplo) : Bejegyzesek(Naplo) {}

 protected:
  bool eventFilter(QObject*, QEvent* Esemeny) override {
    if (Esemeny->type() == QEvent::WindowActivate) Bejegyzesek << QStringLiteral("aktiválás");
    return false;
  }

 private:
  QStringList& Bejegyzesek;
};

}  // namespace

class FokuszFigyeloTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> Ablak;
  QLineEdit* Figyelt = nullptr;
  QLineEdit* Masik = nullptr;
  std::unique_ptr<ui::TFokuszFigyelo> Figyelo;
  QStringList Naplo;

 private slots:
  void init();
  void cleanup();
  void masikMezobe();
  void felugroMenu();
  void masikAblakba();
};

void FokuszFigyeloTeszt::init() {
  Naplo.clear();
  Ablak = std::make_unique<QWidget>();
  auto* Elrendezes = new QVBoxLayout(Ablak.get());
  Figyelt = new QLineEdit(Ablak.get());
  Masik = new QLineEdit(Ablak.get());
  Elrendezes->addWidget(Figyelt);
  Elrendezes->addWidget(Masik);
  Figyelo = std::make_unique<ui::TFokuszFigyelo>(*Figyelt,
                                                 [this] { Naplo << QStringLiteral("elhagyás"); });
  Ablak->show();
  QVERIFY(QTest::qWaitForWindowActive(Ablak.get()));
  Figyelt->setFocus();
  QVERIFY(Figyelt->hasFocus());
}

void FokuszFigyeloTeszt::cleanup() {
  Figyelo.reset();
  Ablak.reset();
}

void FokuszFigyeloTeszt::masikMezobe() {
  QTest::keyClick(Figyelt, Qt::Key_Tab);
  QVERIFY(Masik->hasFocus());
  QCOMPARE(Naplo, QStringList{QStringLiteral("elhagyás")});
  Figyelt->setFocus();  // coming back is no loss
  QCOMPARE(Naplo.size(), 1);
  Masik->setFocus(Qt::MouseFocusReason);
  QCOMPARE(Naplo.size(), 2);
}

// The field's context menu takes the keyboard while it is open; the field
// has not been left.
void FokuszFigyeloTeszt::felugroMenu() {
  QMenu Menu;
  Menu.addAction(QStringLiteral("Másolás"));
  Menu.popup(Figyelt->mapToGlobal(QPoint(5, 5)));
  QTRY_VERIFY(QApplication::activePopupWidget() == &Menu);
  Menu.close();
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QVERIFY(Figyelt->hasFocus());
  QVERIFY(Naplo.isEmpty());
  QTest::keyClick(Figyelt, Qt::Key_Tab);
  QCOMPARE(Naplo, QStringList{QStringLiteral("elhagyás")});
}

// Leaving for another window is one loss, told before that window hears of
// its activation.
void FokuszFigyeloTeszt::masikAblakba() {
  QWidget Masodik;
  TAktivalasNaplo AktivalasNaplo(Naplo);
  Masodik.installEventFilter(&AktivalasNaplo);
  Masodik.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Masodik));
  Masodik.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &Masodik);
  QCOMPARE(Naplo, QStringList({QStringLiteral("elhagyás"), QStringLiteral("aktiválás")}));

  // Back in the first window the field has the focus again: no loss.
  Ablak->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), Ablak.get());
  QVERIFY(Figyelt->hasFocus());
  QCOMPARE(Naplo.size(), 2);
  QTest::keyClick(Figyelt, Qt::Key_Tab);
  QCOMPARE(Naplo.size(), 3);
}

QTEST_MAIN(FokuszFigyeloTeszt)
#include "fokusz_figyelo_test.moc"
