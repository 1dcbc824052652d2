// The output view: its line store, the Windows-1250 text it shows, its font,
// scroll bars, keys, painting, selection and copy.
#include "ui/kimeneti_nezet.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "forgatokonyv.h"
#include "ui/blokkos_sor_tar.h"
#include "ui/cp1250.h"

namespace {

using THely = ablak::TKimenetiNezet::THely;

// A line of n bytes that tells its own number.
std::string SzamozottSor(std::size_t Szam, std::size_t n) {
  // The number comes first, so two lines that were swapped or mixed up cannot compare equal by
  // accident. For example 12 with n = 5 gives "12:mm", as 12 % 26 picks 'm'.
  std::string Sor = std::to_string(Szam) + ':';
  // This also cuts a number that is longer than n: 1234 with n = 3 gives "123", and n = 0 gives an
  // empty line.
  Sor.resize(n, static_cast<char>('a' + Szam % 26));
  return Sor.substr(0, n);
}

}  // namespace

// Qt Test calls init before and cleanup after each test function, and for each data row too, so
// every test starts with an empty, shown view and none depends on another's lines or scroll
// position.
class KimenetiNezetTeszt : public QObject {
  Q_OBJECT

  teszt::TForgatokonyv Parbeszed;
  // Member order matters: this is built from Parbeszed, so it follows it, and the view is built
  // with this, so it comes after and is destroyed first.
  ablak::THibakezelo Or{Parbeszed, nullptr, [] {}};
  std::unique_ptr<ablak::TKimenetiNezet> Nezet;

  // Appends to what the view already holds, and the numbering starts again from 0: Feltolt(5) and
  // then Feltolt(100) leave 105 lines.
  void Feltolt(std::size_t Sorok, std::size_t Hossz = 77) {
    for (std::size_t i = 0; i < Sorok; ++i) Nezet->Hozzafuz(SzamozottSor(i, Hossz));
    // Delivers the events posted so far, so that the caller's checks see the view after any update
    // the appends have queued.
    QCoreApplication::sendPostedEvents();
  }

 private slots:
  void init();
  void cleanup() { Nezet.reset(); }

  void tarBlokkhatarokon();
  void tarMerete();
  void dekodolas_data();
  void dekodolas();
  void betutipus();
  void gorgetosavok();
  void billentyuk();
  void rajzolas();
  void kijelolesEsMasolas();
  void egerrelKijeloles();
};

void KimenetiNezetTeszt::init() {
  Nezet = std::make_unique<ablak::TKimenetiNezet>(Or);
  // The tests lean on this size: 77 columns fit across it even beside a vertical scroll bar, while
  // 105 lines do not fit down it.
  Nezet->resize(674, 273);
  // A child widget's isVisible() is false while its window is hidden, so the scroll bar checks
  // need the view on screen.
  Nezet->show();
  QVERIFY(QTest::qWaitForWindowExposed(Nezet.get()));
}

// Lines of every length around the block size, empty ones and one longer
// than a block come back byte for byte.
void KimenetiNezetTeszt::tarBlokkhatarokon() {
  ablak::TBlokkosSorTar Tar;
  std::vector<std::string> Sorok;
  std::size_t Osszes = 0;
  for (std::size_t i = 0; Osszes < 3 * ablak::TBlokkosSorTar::BlokkMeret; ++i) {
    // 7919 % 300 is 119, which shares no factor with 300, so the lengths run 0, 119, 238, 57 and
    // so on, and any 300 consecutive lines take each length from 0 to 299 once.
    Sorok.push_back(SzamozottSor(i, (i * 7919) % 300));
    Osszes += Sorok.back().size();
  }
  Sorok.push_back(std::string());
  Sorok.push_back(std::string(ablak::TBlokkosSorTar::BlokkMeret + 5, 'x'));
  // A short line after the oversized one shows that the store carries on properly behind it.
  Sorok.push_back("utolsó");
  for (int Kor = 0; Kor < 2; ++Kor) {  // the second round after Torol
    for (const auto& Sor : Sorok) Tar.Hozzafuz(Sor);
    QCOMPARE(Tar.Sorok(), Sorok.size());
    for (std::size_t i = 0; i < Sorok.size(); ++i) {
      // The message is built only on a mismatch, and it names the line, which a plain comparison
      // in a loop would not.
      if (Tar.Sor(i) != Sorok[i]) QFAIL(qPrintable(QStringLiteral("line %1 differs").arg(i)));
    }
    QCOMPARE(Tar.Leghosszabb(), ablak::TBlokkosSorTar::BlokkMeret + 5);
    Tar.Torol();
    QCOMPARE(Tar.Sorok(), std::size_t{0});
    QCOMPARE(Tar.Meret(), std::size_t{0});
  }
}

// A listing's worth of 77-byte lines costs little more than the text.
void KimenetiNezetTeszt::tarMerete() {
  ablak::TBlokkosSorTar Tar;
  for (std::size_t i = 0; i < 200'000; ++i) Tar.Hozzafuz(SzamozottSor(i, 77));
  // The size counts the bytes of the lines alone, with no terminators: 15,400,000 here.
  QCOMPARE(Tar.Meret(), std::size_t{200'000 * 77});
  // The limit is 23,100,000 bytes, which leaves under 38.5 bytes of overhead a line on average; a
  // failure prints the figure reached.
  QVERIFY2(Tar.Foglalas() < Tar.Meret() * 3 / 2, qPrintable(QString::number(Tar.Foglalas())));
}

void KimenetiNezetTeszt::dekodolas_data() {
  QTest::addColumn<QByteArray>("Bajtok");
  QTest::addColumn<QString>("Szoveg");
  const QString Csere(QChar(ablak::CsereJel));
  QTest::newRow("Hungarian letters")
      << QByteArray("\xF5\xFB\xE9\xD5\xDB\xE1") << QString::fromUtf8("őűéŐŰá");
  QTest::newRow("typography of 0x80-0x9F")
      << QByteArray("\x80\x8A\x9A\x84\x96") << QString::fromUtf8("€Šš„–");
  QTest::newRow("undefined bytes") << QByteArray("a\x81\x83\x88\x90\x98z")
                                   << QStringLiteral("a") + Csere.repeated(5) + QStringLiteral("z");
  // The explicit length is needed because the literal starts with a zero byte; without it the
  // array would be empty.
  QTest::newRow("control bytes") << QByteArray("\x00\x09\x1F\x7F", 4) << Csere.repeated(4);
  QTest::newRow("no-break space") << QByteArray("\xA0") << QString(QChar(0xA0));
}

void KimenetiNezetTeszt::dekodolas() {
  QFETCH(QByteArray, Bajtok);
  QFETCH(QString, Szoveg);
  ablak::TCp1250Dekodolo Dekodolo;
  // The view is made from pointer and size, so zero bytes inside a row reach the decoder.
  QCOMPARE(Dekodolo(std::string_view(Bajtok.constData(), static_cast<std::size_t>(Bajtok.size()))),
           Szoveg);
  // Every byte is one character, so the columns stay aligned.
  std::string Mind;
  // The counter is an int because an 8-bit one would wrap before reaching 256 and the loop would
  // not end.
  for (int b = 0; b < 256; ++b) Mind += static_cast<char>(b);
  QCOMPARE(Dekodolo(Mind).size(), 256);
}

// Fixed pitch in fact, not in name: the letters the listings use, and the
// stand-in for undefined bytes, are all one cell wide.
void KimenetiNezetTeszt::betutipus() {
  const QFont Betu = Nezet->font();
  QCOMPARE(Betu.pixelSize(), 13);
  if (QFontDatabase::families().contains(QStringLiteral("Courier New"))) {
    // QFontInfo tells the font really in use, whereas QFont only repeats the one asked for.
    QCOMPARE(QFontInfo(Betu).family(), QStringLiteral("Courier New"));
  }
  const QFontMetricsF Metrika(Betu);
  Nezet->Hozzafuz("\x81");  // shown as the replacement character, or "?" where the font has none
  const QString Betuk = QString::fromUtf8("iMW.| 0őűéŐŰÁ-€") + Nezet->LathatoSzoveg(0);
  for (const QChar Betu1 : Betuk)
    QCOMPARE(Metrika.horizontalAdvance(Betu1), Nezet->KarakterSzelesseg());
  // A whole run must also be exactly ten cells, or text drawn in one piece would drift away from
  // the columns.
  QCOMPARE(Metrika.horizontalAdvance(QStringLiteral("0123456789")),
           10 * Nezet->KarakterSzelesseg());
}

// Scroll bars show only when the text needs them.
void KimenetiNezetTeszt::gorgetosavok() {
  QVERIFY(!Nezet->verticalScrollBar()->isVisible());
  QVERIFY(!Nezet->horizontalScrollBar()->isVisible());
  Feltolt(5);
  QVERIFY(!Nezet->verticalScrollBar()->isVisible());
  QVERIFY(!Nezet->horizontalScrollBar()->isVisible());
  Feltolt(100);
  QTRY_VERIFY(Nezet->verticalScrollBar()->isVisible());
  QVERIFY(!Nezet->horizontalScrollBar()->isVisible());  // 77 columns fit
  Nezet->resize(300, 273);
  QTRY_VERIFY(Nezet->horizontalScrollBar()->isVisible());
  // The window stays 300 wide, so for the horizontal bar to go, clearing must also drop the width
  // of the old lines.
  Nezet->Torol();
  QCoreApplication::sendPostedEvents();
  QTRY_VERIFY(!Nezet->verticalScrollBar()->isVisible());
  QVERIFY(!Nezet->horizontalScrollBar()->isVisible());
}

void KimenetiNezetTeszt::billentyuk() {
  Feltolt(1000);
  QScrollBar* Sav = Nezet->verticalScrollBar();
  const int Lap = Sav->pageStep();
  QVERIFY(Lap > 5);
  // The bar counts in whole lines. With a page of 18, its maximum is 982, Page Up from there gives
  // 964 and Down 965.
  QCOMPARE(Sav->maximum(), 1000 - Lap);
  QTest::keyClick(Nezet.get(), Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(Nezet->ElsoLathatoSor(), std::size_t(1000 - Lap));
  QTest::keyClick(Nezet.get(), Qt::Key_PageUp);
  QCOMPARE(Sav->value(), 1000 - 2 * Lap);
  QTest::keyClick(Nezet.get(), Qt::Key_Down);
  QCOMPARE(Sav->value(), 1000 - 2 * Lap + 1);
  QTest::keyClick(Nezet.get(), Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(Sav->value(), 0);
  QTest::keyClick(Nezet.get(), Qt::Key_PageDown);
  QCOMPARE(Sav->value(), Lap);

  // Lap is not used after this, as a horizontal bar may take room from the rows.
  Nezet->resize(200, 273);
  QTRY_VERIFY(Nezet->horizontalScrollBar()->maximum() > 0);
  QTest::keyClick(Nezet.get(), Qt::Key_End);
  QCOMPARE(Nezet->horizontalScrollBar()->value(), Nezet->horizontalScrollBar()->maximum());
  QTest::keyClick(Nezet.get(), Qt::Key_Home);
  QCOMPARE(Nezet->horizontalScrollBar()->value(), 0);

  // A new listing starts at its top.
  QTest::keyClick(Nezet.get(), Qt::Key_End, Qt::ControlModifier);
  // Cleared while scrolled to the end and refilled with as many lines, so a position kept from the
  // old listing would show.
  Nezet->Torol();
  Feltolt(1000);
  QCOMPARE(Nezet->ElsoLathatoSor(), std::size_t{0});
}

// Each line is painted in its own row, from the top; below the last line
// the view stays blank.
void KimenetiNezetTeszt::rajzolas() {
  for (int i = 0; i < 3; ++i) Nezet->Hozzafuz(std::string(60, '#'));
  QCoreApplication::sendPostedEvents();
  const QImage Kep = Nezet->viewport()->grab().toImage();
  const int h = Nezet->SorMagassag();
  // True if any pixel in the first 200 columns of the row starting at Teteje is darker than
  // mid-grey. Rows past the bottom of the picture count as blank.
  const auto SotetSor = [&](int Teteje) {
    for (int y = Teteje; y < Teteje + h && y < Kep.height(); ++y) {
      for (int x = 0; x < 200; ++x) {
        if (qGray(Kep.pixel(x, y)) < 128) return true;
      }
    }
    return false;
  };
  for (int i = 0; i < 3; ++i) QVERIFY(SotetSor(i * h));
  QVERIFY(!SotetSor(3 * h));
  QVERIFY(!SotetSor(8 * h));
}

void KimenetiNezetTeszt::kijelolesEsMasolas() {
  // The middle line is split into two literals because a hex escape takes every hex digit after
  // it, and the "e" would be read as part of it.
  for (const char* Sor : {"abc",
                          "d\xF5"
                          "e",
                          "fgh"})
    Nezet->Hozzafuz(Sor);
  QCoreApplication::sendPostedEvents();
  QCOMPARE(Nezet->KijeloltSzoveg(), QString());
  // Positions are line, then column, and the later end is exclusive: from {0, 1} to {2, 2} takes
  // "bc", the whole middle line and "fg".
  Nezet->Kijelol({2, 2}, {0, 1});  // backwards works too
  QCOMPARE(Nezet->KijeloltSzoveg(), QString::fromUtf8("bc\ndőe\nfg"));
  QTest::keyClick(Nezet.get(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("bc\ndőe\nfg"));
  QTest::keyClick(Nezet.get(), Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(Nezet->KijeloltSzoveg(), QString::fromUtf8("abc\ndőe\nfgh"));
  Nezet->Kijelol({1, 1}, {1, 2});
  QCOMPARE(Nezet->KijeloltSzoveg(), QString::fromUtf8("ő"));
  Nezet->Torol();
  QCOMPARE(Nezet->KijeloltSzoveg(), QString());
}

// Press at the first cell, drag past the end of the second line.
void KimenetiNezetTeszt::egerrelKijeloles() {
  for (const char* Sor : {"abc", "def", "ghi"}) Nezet->Hozzafuz(Sor);
  QCoreApplication::sendPostedEvents();
  QWidget* Felulet = Nezet->viewport();
  const int h = Nezet->SorMagassag();
  QTest::mousePress(Felulet, Qt::LeftButton, {}, QPoint(0, h / 2));
  // Built by hand so that it carries the held button: in a move event the left button belongs in
  // the buttons argument, while the button argument is NoButton. With rows 16 high, y is 24, the
  // middle of the second row.
  QMouseEvent Huzas(QEvent::MouseMove, QPointF(Felulet->width() - 1, h + h / 2),
                    Felulet->mapToGlobal(QPointF(Felulet->width() - 1, h + h / 2)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Felulet, &Huzas);
  // Released where the drag ended, so the selection's end stays put. The point lies far right of
  // "def", and the expected text stops at the line's end.
  QTest::mouseRelease(Felulet, Qt::LeftButton, {}, QPoint(Felulet->width() - 1, h + h / 2));
  QCOMPARE(Nezet->KijeloltSzoveg(), QStringLiteral("abc\ndef"));
}

QTEST_MAIN(KimenetiNezetTeszt)
#include "kimeneti_nezet_test.moc"
