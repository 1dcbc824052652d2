// What the output view selects with the mouse or the keys is the X11
// primary selection: another program pastes it with the middle button. The
// test runs on an X server (xvfb-run) and reads the selection from a second
// process, as another program would: this executable started with --olvas.
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <memory>

#include "kornyezet/forgatokonyv.h"
#include "kornyezet/varakozas.h"
#include "ui/kimeneti_nezet/kimeneti_nezet.h"

class ElsodlegesKijelolesTeszt : public QObject {
  Q_OBJECT

  teszt::TForgatokonyv Parbeszed;
  ui::THibakezelo Or{Parbeszed, nullptr, [] {}};
  ui::TListaDokumentum Lista;
  ui::TListaIro Iro{Lista};
  std::unique_ptr<ui::TKimenetiNezet> Nezet;

  // The primary selection as another X client gets it.
  static QString Masik() {
    QProcess Olvaso;
    Olvaso.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--olvas")});
    // This process answers the request from its event loop meanwhile.
    if (!QTest::qWaitFor([&] { return Olvaso.state() == QProcess::NotRunning; },
                         teszt::VarakozasiHatar)) {
      Olvaso.kill();
      Olvaso.waitForFinished();
      return QStringLiteral("(no answer)");
    }
    return QString::fromUtf8(Olvaso.readAllStandardOutput());
  }

 private slots:
  void initTestCase() {
    QVERIFY2(QApplication::clipboard()->supportsSelection(),
             "needs an X server: run through xvfb-run with QT_QPA_PLATFORM=xcb");
  }
  void init();
  void cleanup() {
    Nezet.reset();
    Lista.Torol();
  }

  void eger();
  void billentyuk();
  void mindet();
  void torolve();
  void korlatFelett();
};

void ElsodlegesKijelolesTeszt::init() {
  Nezet = std::make_unique<ui::TKimenetiNezet>(Lista, Parbeszed, Or);
  Nezet->resize(674, 273);
  Nezet->show();
  QVERIFY(QTest::qWaitForWindowExposed(Nezet.get(), teszt::VarakozasiHatar));
  for (const char* Sor : {"abc",
                          "d\xF5"
                          "e",
                          "fgh"}) {
    Iro.Hozzafuz(Sor);
  }
  QCoreApplication::sendPostedEvents();
}

// Press at the first cell, drag past the end of the second line, release;
// a click without a drag keeps what was selected before.
void ElsodlegesKijelolesTeszt::eger() {
  QWidget* Felulet = Nezet->viewport();
  const int h = Nezet->SorMagassag();
  const QPoint Vege(Felulet->width() - 1, h + h / 2);
  QTest::mousePress(Felulet, Qt::LeftButton, {}, QPoint(0, h / 2));
  QMouseEvent Huzas(QEvent::MouseMove, Vege, Felulet->mapToGlobal(Vege), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Felulet, &Huzas);
  QTest::mouseRelease(Felulet, Qt::LeftButton, {}, Vege);
  QCOMPARE(Masik(), QString::fromUtf8("abc\ndőe"));
  QTest::mouseClick(Felulet, Qt::LeftButton, {}, QPoint(0, 2 * h + h / 2));
  QVERIFY(!Nezet->VanKijeloles());
  QCOMPARE(Masik(), QString::fromUtf8("abc\ndőe"));
}

void ElsodlegesKijelolesTeszt::billentyuk() {
  Nezet->Kijelol({1, 1}, {1, 1});
  QTest::keyClick(Nezet.get(), Qt::Key_Down, Qt::ShiftModifier);
  QCOMPARE(Masik(), QString::fromUtf8("őe\nf"));
  QTest::keyClick(Nezet.get(), Qt::Key_End, Qt::ShiftModifier);
  QCOMPARE(Masik(), QString::fromUtf8("őe\nfgh"));
}

void ElsodlegesKijelolesTeszt::mindet() {
  QTest::keyClick(Nezet.get(), Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(Masik(), QString::fromUtf8("abc\ndőe\nfgh"));
}

// A selection of a listing that is gone is empty.
void ElsodlegesKijelolesTeszt::torolve() {
  QTest::keyClick(Nezet.get(), Qt::Key_A, Qt::ControlModifier);
  Lista.Torol();
  Iro.Hozzafuz("xyz");
  QCOMPARE(Masik(), QString());
}

// A selection of more than a copy takes gives nothing: the window would
// wait for its text, which no paste would take; up to that, it is whole.
void ElsodlegesKijelolesTeszt::korlatFelett() {
  Nezet->MasolasiKorlat(10);
  QTest::keyClick(Nezet.get(), Qt::Key_A, Qt::ControlModifier);  // 11 characters
  QCOMPARE(Masik(), QString());
  Nezet->MasolasiKorlat(11);
  QTest::keyClick(Nezet.get(), Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(Masik(), QString::fromUtf8("abc\ndőe\nfgh"));
}

int main(int argc, char** argv) {
  QApplication Alkalmazas(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "--olvas") == 0) {
    const QByteArray Szoveg = QApplication::clipboard()->text(QClipboard::Selection).toUtf8();
    std::fwrite(Szoveg.constData(), 1, static_cast<std::size_t>(Szoveg.size()), stdout);
    return 0;
  }
  ElsodlegesKijelolesTeszt Teszt;
  return QTest::qExec(&Teszt, argc, argv);
}

#include "elsodleges_kijeloles_test.moc"
