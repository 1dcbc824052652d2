// The main window under a real window manager (openbox on a virtual X
// display, see ablakkezelovel.sh): the place it comes back to after any
// number of starts, always whole on the screen, and the keyboard focus when
// the page-length window comes up on its own.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <vector>

#include "kornyezet/ablak_kornyezet.h"
#include "kornyezet/varakozas.h"
#include "support/ideiglenes_mappa.h"

namespace {

QString Szoveg(const QRect& R) {
  return QStringLiteral("%1,%2 %3x%4").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height());
}

// One start of the program: the window shown until its frame is known.
struct TInditas {
  teszt::TForgatokonyv Parbeszed;
  ui::TfmFoAblak Ablak{Parbeszed};

  TInditas() {
    Ablak.show();
    if (!QTest::qWaitForWindowExposed(&Ablak, teszt::VarakozasiHatar)) {
      throw std::runtime_error("not exposed");
    }
    // The manager's frame arrives after the window is mapped; the keyboard
    // focus it hands over last, once it has placed the window.
    if (!QTest::qWaitFor([this] { return Ablak.frameGeometry() != Ablak.geometry(); },
                         teszt::VarakozasiHatar)) {
      throw std::runtime_error("no frame: is openbox running?");
    }
    if (!QTest::qWaitForWindowActive(&Ablak, teszt::VarakozasiHatar)) {
      throw std::runtime_error("not given the focus");
    }
  }
};

}  // namespace

class AblakkezeloTeszt : public QObject {
  Q_OBJECT

  teszt::TIdeiglenesMappa Mappa;
  std::unique_ptr<teszt::TTesztBeallitasok> Beallitasok;

 private slots:
  void init() {
    QVERIFY(QGuiApplication::platformName() == QStringLiteral("xcb"));
    Beallitasok = std::make_unique<teszt::TTesztBeallitasok>(
        Mappa / ("beallitasok-" + std::string(QTest::currentTestFunction())));
  }

  void helyUjrainditasokUtan_data();
  void helyUjrainditasokUtan();
  void elfogadottKenyszerFokuszNelkul();
};

void AblakkezeloTeszt::helyUjrainditasokUtan_data() {
  QTest::addColumn<bool>("Athelyezve");
  QTest::addColumn<int>("Lent");  // pixels between the frame and the screen's bottom
  QTest::newRow("the described place") << false << -1;
  QTest::newRow("moved by the user") << true << -1;
  QTest::newRow("at the screen's bottom edge") << true << 0;
}

// The first start puts the frame's corner at the described place; each
// start after it shows the window exactly where the one before was left,
// whole on the screen.
void AblakkezeloTeszt::helyUjrainditasokUtan() {
  QFETCH(bool, Athelyezve);
  QFETCH(int, Lent);
  const QRect Kepernyo = QGuiApplication::primaryScreen()->availableGeometry();
  QRect Elozo;
  for (int i = 0; i < 5; ++i) {
    TInditas Inditas;
    const QRect Keret = Inditas.Ablak.frameGeometry();
    QVERIFY2(Keret != Inditas.Ablak.geometry(), "no frame: is openbox running?");
    QVERIFY2(Kepernyo.contains(Keret), qPrintable(Szoveg(Keret)));
    if (i == 0 && !Athelyezve) QCOMPARE(Keret.topLeft(), QPoint(291, 188));
    if (i > 0) QCOMPARE(Szoveg(Inditas.Ablak.geometry()), Szoveg(Elozo));
    if (i == 0 && Athelyezve) {
      const int y = Lent < 0 ? 300 : Kepernyo.bottom() + 1 - Lent - Keret.height();
      Inditas.Ablak.move(100, y);
      QTRY_COMPARE(Inditas.Ablak.frameGeometry().topLeft(), QPoint(100, y));
    }
    Elozo = Inditas.Ablak.geometry();
    QVERIFY(Inditas.Ablak.close());
  }
}

// A forced page length that is accepted leaves the keyboard where it was:
// what the user types does not go into the page-length field, and the next
// shortcut works.
void AblakkezeloTeszt::elfogadottKenyszerFokuszNelkul() {
  teszt::TAblakKornyezet K;
  K.Ablak.show();
  QVERIFY(QTest::qWaitForWindowActive(&K.Ablak, teszt::VarakozasiHatar));
  QTRY_COMPARE(QApplication::focusWidget(), &K.Nezet());
  const std::string Nagy = K.TanszekFajl("nagy.dat", 15);
  K.Megnyit(Nagy);
  QCOMPARE(K.Parbeszed.Uzenetek, QStringList{QString::fromUtf8("Laphossz-módosítás!")});
  QVERIFY(!K.Parameter().Piros());
  QTRY_VERIFY(K.Parameter().isVisible());
  QTest::qWait(300);  // time for the manager to hand the focus out, if it would
  QCOMPARE(QApplication::activeWindow(), &K.Ablak);
  QCOMPARE(QApplication::focusWidget(), &K.Nezet());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
  QCOMPARE(K.Parameter().leLaphossz().text(), QStringLiteral("21"));
  K.Parbeszed.Megnyitasok.push_back(teszt::Q(Nagy));
  QTest::keySequence(&K.Ablak, QKeySequence::Open);
  QVERIFY(K.Parbeszed.Megnyitasok.empty());
  K.EpitesVege();
  QVERIFY(K.Ablak.ListazasEngedelyezve());
  QCOMPARE(K.Ablak.Allapot().Laphossz, 21);

  // A refused length takes the focus into the red field.
  K.Megnyit(K.TanszekFajl("oriasi.dat", 95));
  QVERIFY(K.Parameter().Piros());
  QTRY_COMPARE(QApplication::activeWindow(), &K.Parameter());
  QTRY_VERIFY(K.Parameter().leLaphossz().hasFocus());
}

QTEST_MAIN(AblakkezeloTeszt)
#include "ablakkezelo_test.moc"
