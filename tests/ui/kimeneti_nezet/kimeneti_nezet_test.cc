// The output view over a listing document: the Windows-1250 text it shows,
// its font, scroll bars, keys and caret, painting, selection and copy.
#include "ui/kimeneti_nezet/kimeneti_nezet.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QRawFont>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

#include "data/elem.h"
#include "kornyezet/forgatokonyv.h"
#include "kornyezet/varakozas.h"
#include "listing/lista_stilusok.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "ui/alkalmazas/cp1250.h"
#include "ui/dokumentum/lista_dokumentum.h"

namespace {

using THely = ui::TKimenetiNezet::THely;

// A line of n bytes that tells its own number.
std::string SzamozottSor(std::size_t Szam, std::size_t n) {
  std::string Sor = std::to_string(Szam) + ':';
  Sor.resize(n, static_cast<char>('a' + Szam % 26));
  return Sor.substr(0, n);
}

// A font at the view's size.
QFont Betu13(const QString& Csalad, bool Fix = true) {
  QFont Betu(Csalad);
  Betu.setPixelSize(13);
  Betu.setFixedPitch(Fix);
  Betu.setKerning(false);
  return Betu;
}

// The number of dark pixels of a picture between the columns x (from, to)
// and the rows y (from, to); a pixel counts where most of it lies inside.
int Tinta(const QImage& Kep, qreal xTol, qreal xIg, int yTol, int yIg) {
  int Db = 0;
  for (int y = std::max(0, yTol); y < std::min(yIg, Kep.height()); ++y) {
    for (int x = std::max(0, static_cast<int>(std::round(xTol)));
         x < std::min(static_cast<int>(std::round(xIg)), Kep.width()); ++x) {
      if (qGray(Kep.pixel(x, y)) < 160) ++Db;
    }
  }
  return Db;
}

QString Hexa(int Bajt) { return QStringLiteral("%1").arg(Bajt, 2, 16, QLatin1Char('0')); }

// Presses the keys of a list such as "S+Right CS+End": S Shift, C Ctrl.
void Billentyuk(QWidget* Cel, const QString& Lista) {
  const QHash<QString, Qt::Key> Nevek = {
      {QStringLiteral("Left"), Qt::Key_Left},   {QStringLiteral("Right"), Qt::Key_Right},
      {QStringLiteral("Up"), Qt::Key_Up},       {QStringLiteral("Down"), Qt::Key_Down},
      {QStringLiteral("Home"), Qt::Key_Home},   {QStringLiteral("End"), Qt::Key_End},
      {QStringLiteral("PgUp"), Qt::Key_PageUp}, {QStringLiteral("PgDn"), Qt::Key_PageDown}};
  for (const QString& Elem : Lista.split(u' ', Qt::SkipEmptyParts)) {
    const QString Modosito = Elem.section(u'+', 0, 0);
    Qt::KeyboardModifiers Mod;
    if (Modosito.contains(u'S')) Mod |= Qt::ShiftModifier;
    if (Modosito.contains(u'C')) Mod |= Qt::ControlModifier;
    QTest::keyClick(Cel, Nevek.value(Elem.section(u'+', 1)), Mod);
  }
}

}  // namespace

class KimenetiNezetTeszt : public QObject {
  Q_OBJECT

  teszt::TForgatokonyv Parbeszed;
  ui::THibakezelo Or{Parbeszed, nullptr, [] {}};
  ui::TListaDokumentum Dokumentum;  // what the view shows, and a listing's sink into it
  ui::TListaIro Iro{Dokumentum};
  std::unique_ptr<ui::TKimenetiNezet> Nezet;

  void Feltolt(std::size_t Sorok, std::size_t Hossz = 77) {
    for (std::size_t i = 0; i < Sorok; ++i) Iro.Hozzafuz(SzamozottSor(i, Hossz));
    QCoreApplication::sendPostedEvents();
  }

 private slots:
  void init();
  void cleanup() {
    Nezet.reset();
    Dokumentum.Torol();
  }

  void dekodolas_data();
  void dekodolas();
  void betutipus();
  void cellak_data();
  void cellak();
  void potjelEsMasolas_data() { cellak_data(); }
  void potjelEsMasolas();
  void kijelolesRacson();
  void gorgetosavok();
  void billentyuk();
  void rajzolas();
  void kijelolesEsMasolas();
  void egerrelKijeloles();
  void billentyukkelKijeloles_data();
  void billentyukkelKijeloles();
  void kurzorSzemElottMarad();
  void kijelolesUtanNavigalas();
  void lathatoKurzor();
  void duplaKattintas_data();
  void duplaKattintas();
  void helyiMenu();
  void sugo();
  void helybenValtozottFajl();
};

void KimenetiNezetTeszt::init() {
  Nezet = std::make_unique<ui::TKimenetiNezet>(Dokumentum, Parbeszed, Or);
  Nezet->resize(674, 273);
  Nezet->show();
  QVERIFY(QTest::qWaitForWindowExposed(Nezet.get()));
}

void KimenetiNezetTeszt::dekodolas_data() {
  QTest::addColumn<QByteArray>("Bajtok");
  QTest::addColumn<QString>("Szoveg");
  const QString Csere{QChar(ui::CsereJel)};
  QTest::newRow("Hungarian letters")
      << QByteArray("\xF5\xFB\xE9\xD5\xDB\xE1") << QString::fromUtf8("őűéŐŰá");
  QTest::newRow("typography of 0x80-0x9F")
      << QByteArray("\x80\x8A\x9A\x84\x96") << QString::fromUtf8("€Šš„–");
  QTest::newRow("undefined bytes") << QByteArray("a\x81\x83\x88\x90\x98z")
                                   << QStringLiteral("a") + Csere.repeated(5) + QStringLiteral("z");
  QTest::newRow("control bytes") << QByteArray("\x00\x09\x1F\x7F", 4) << Csere.repeated(4);
  QTest::newRow("no-break space") << QByteArray("\xA0") << QString(QChar(0xA0));
}

void KimenetiNezetTeszt::dekodolas() {
  QFETCH(QByteArray, Bajtok);
  QFETCH(QString, Szoveg);
  ui::TCp1250Dekodolo Dekodolo;
  QCOMPARE(Dekodolo(std::string_view(Bajtok.constData(), static_cast<std::size_t>(Bajtok.size()))),
           Szoveg);
  // Every byte is one character, so the columns stay aligned.
  std::string Mind;
  for (int b = 0; b < 256; ++b) Mind += static_cast<char>(b);
  QCOMPARE(Dekodolo(Mind).size(), 256);
}

// Fixed pitch in fact, not in name: the letters the listings use, and the
// stand-in for undefined bytes, are all one cell wide.
void KimenetiNezetTeszt::betutipus() {
  const QFont Betu = Nezet->font();
  QCOMPARE(Betu.pixelSize(), 13);
  if (QFontDatabase::families().contains(QStringLiteral("Courier New"))) {
    QCOMPARE(QFontInfo(Betu).family(), QStringLiteral("Courier New"));
  }
  const QFontMetricsF Metrika(Betu);
  Iro.Hozzafuz("\x81");  // shown as the replacement character, or "?" where the font has none
  const QString Betuk = QString::fromUtf8("iMW.| 0őűéŐŰÁ-€") + Nezet->LathatoSzoveg(0);
  for (const QChar Betu1 : Betuk)
    QCOMPARE(Metrika.horizontalAdvance(Betu1), Nezet->KarakterSzelesseg());
  QCOMPARE(Metrika.horizontalAdvance(QStringLiteral("0123456789")),
           10 * Nezet->KarakterSzelesseg());
}

// The fonts the view may be given: its own choice, the system's fixed-pitch
// font, Courier New where installed, and the two fixed-pitch fonts the
// dependency list installs (Noto Sans Mono draws U+FFFD two cells wide).
// Then two fonts whose glyphs are not one cell wide: a proportional one,
// and one that lacks most of the code page (Hianyzik: letters it must lack),
// whose glyphs come from fallback fonts. Csalad is the family that must be
// found (the dependency list installs it), or empty.
void KimenetiNezetTeszt::cellak_data() {
  QTest::addColumn<QFont>("Betu");
  QTest::addColumn<QString>("Csalad");
  QTest::addColumn<bool>("Rogzitett");  // fixed pitch: every glyph within its cell
  QTest::addColumn<QString>("Hianyzik");
  QTest::newRow("the view's own") << ui::TKimenetiNezet::Betutipus() << QString() << true
                                  << QString();
  QFont Rendszer = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  Rendszer.setPixelSize(13);
  QTest::newRow("system fixed-pitch") << Rendszer << QString() << true << QString();
  for (const char* Csalad : {"Courier New", "Noto Sans Mono", "DejaVu Sans Mono"}) {
    const QString Nev = QString::fromLatin1(Csalad);
    if (Nev == QStringLiteral("Courier New") && !QFontDatabase::families().contains(Nev)) continue;
    QTest::newRow(Csalad) << Betu13(Nev) << Nev << true << QString();
  }
  QTest::newRow("proportional DejaVu Sans") << Betu13(QStringLiteral("DejaVu Sans"), false)
                                            << QStringLiteral("DejaVu Sans") << false << QString();
  QTest::newRow("fallback glyphs, Droid Sans Fallback")
      << Betu13(QStringLiteral("Droid Sans Fallback"), false)
      << QStringLiteral("Droid Sans Fallback") << false << QString::fromUtf8("őŰčŁ€–");
}

// Every one of the 256 byte values takes exactly one cell: in the line
// " " + byte + " B" the "B" is drawn in column 3 exactly as after a space,
// and in a fixed-pitch font the byte's ink stays in its own cell.
void KimenetiNezetTeszt::cellak() {
  QFETCH(QFont, Betu);
  QFETCH(QString, Csalad);
  QFETCH(bool, Rogzitett);
  QFETCH(QString, Hianyzik);
  if (!Csalad.isEmpty()) {
    QVERIFY2(
        QFontInfo(Betu).family() == Csalad,
        qPrintable(Csalad + QStringLiteral(" is missing (scripts/fuggosegek.sh installs it)")));
  }
  for (const QChar Betu1 : Hianyzik) QVERIFY(!QRawFont::fromFont(Betu).supportsCharacter(Betu1));
  Nezet->clearFocus();  // no caret: only the glyphs are looked at
  Nezet->setFont(Betu);
  for (int b = 0; b < 256; ++b) Iro.Hozzafuz(std::string{' ', static_cast<char>(b), ' ', 'B'});
  QCoreApplication::sendPostedEvents();
  const int h = Nezet->SorMagassag();
  const qreal c = Nezet->KarakterSzelesseg();
  const qreal x0 = Nezet->SorKezdete();
  Nezet->resize(static_cast<int>(x0 + 8 * c) + 2 * Nezet->frameWidth(),
                256 * h + 2 * Nezet->frameWidth());
  QCoreApplication::sendPostedEvents();
  QCOMPARE(Nezet->verticalScrollBar()->maximum(), 0);
  const QImage Kep = Nezet->viewport()->grab().toImage();
  QVERIFY(Kep.height() >= 256 * h);

  const QRect B(static_cast<int>(std::floor(x0 + 3 * c)), 0, static_cast<int>(std::ceil(c)) + 1, h);
  const QImage Varhato = Kep.copy(B.translated(0, ' ' * h));
  QVERIFY(Tinta(Varhato, 0, Varhato.width(), 0, h) > 0);  // "B" is drawn
  QStringList Elcsuszott;
  QStringList Kilog;
  for (int b = 0; b < 256; ++b) {
    const int y = b * h;
    if (Kep.copy(B.translated(0, y)) != Varhato) Elcsuszott << Hexa(b);
    // Half a pixel past each edge is the glyph's own antialiasing.
    if (Rogzitett && (Tinta(Kep, 0, x0 + c - 1.5, y, y + h) > 0 ||
                      Tinta(Kep, x0 + 2 * c + 1.5, x0 + 3 * c - 1, y, y + h) > 0)) {
      Kilog << Hexa(b);
    }
  }
  QVERIFY2(Elcsuszott.isEmpty(),
           qPrintable(QStringLiteral("moves the next column: ") + Elcsuszott.join(u' ')));
  QVERIFY2(Kilog.isEmpty(),
           qPrintable(QStringLiteral("drawn outside its cell: ") + Kilog.join(u' ')));
}

// The bytes with no character of their own show as a stand-in one cell wide
// in the font: the replacement character, or "?" where the font draws that
// wider or lacks it. The copy gives the replacement character all the same.
void KimenetiNezetTeszt::potjelEsMasolas() {
  QFETCH(QFont, Betu);
  QFETCH(bool, Rogzitett);
  Nezet->setFont(Betu);
  Iro.Hozzafuz(
      std::string("a\x81\x83\x88\x90\x98\x00\x09\x1F\x7F"
                  "b",
                  11));
  QCoreApplication::sendPostedEvents();
  const QString Lathato = Nezet->LathatoSzoveg(0);
  QCOMPARE(Lathato.size(), 11);
  const QChar Potjel = Lathato.at(1);
  QVERIFY(Potjel == QChar(ui::CsereJel) || Potjel == u'?');
  QCOMPARE(Lathato, QStringLiteral("a") + QString(Potjel).repeated(9) + QStringLiteral("b"));
  const QFontMetricsF Metrika(Nezet->font());
  if (Rogzitett) QCOMPARE(Metrika.horizontalAdvance(Potjel), Nezet->KarakterSzelesseg());
  if (Potjel == QChar(ui::CsereJel)) QVERIFY(Metrika.inFont(Potjel));

  Nezet->MindentKijelol();
  QCOMPARE(Nezet->KijeloltSzoveg(),
           QStringLiteral("a") + QString(QChar(ui::CsereJel)).repeated(9) + QStringLiteral("b"));
}

// The selection follows the same grid, even in a font whose glyphs are not
// one cell wide: exactly its cells are highlighted, and its glyphs stand
// where they stand unselected (with the highlight in the text's own colours
// the picture does not change).
void KimenetiNezetTeszt::kijelolesRacson() {
  Nezet->clearFocus();  // no caret: only the cells are looked at
  Nezet->setFont(Betu13(QStringLiteral("DejaVu Sans"), false));
  Iro.Hozzafuz("WiWi\x81iWiW");
  Iro.Hozzafuz("iWiWiWiWiW");
  QCoreApplication::sendPostedEvents();
  const int h = Nezet->SorMagassag();
  const qreal c = Nezet->KarakterSzelesseg();
  const qreal x0 = Nezet->SorKezdete();
  QPalette Paletta = Nezet->palette();
  Paletta.setColor(QPalette::Highlight, Paletta.color(QPalette::Base));
  Paletta.setColor(QPalette::HighlightedText, Paletta.color(QPalette::Text));
  Nezet->setPalette(Paletta);
  const QImage Kijeloletlen = Nezet->viewport()->grab().toImage();
  Nezet->Kijelol({0, 2}, {1, 7});
  QCOMPARE(Nezet->viewport()->grab().toImage(), Kijeloletlen);

  Paletta.setColor(QPalette::Highlight, Qt::red);
  Nezet->setPalette(Paletta);
  const QImage Kep = Nezet->viewport()->grab().toImage();
  // Line 0 from column 2 to its end and the line break, line 1 up to column 7.
  for (const auto& [Sor, Tol, Ig] : {std::tuple{0, 2, 10}, std::tuple{1, 0, 7}}) {
    int Bal = Kep.width();
    int Jobb = -1;
    for (int y = Sor * h; y < (Sor + 1) * h; ++y) {
      for (int x = 0; x < Kep.width(); ++x) {
        if (Kep.pixel(x, y) == QColor(Qt::red).rgb()) {
          Bal = std::min(Bal, x);
          Jobb = std::max(Jobb, x + 1);
        }
      }
    }
    QVERIFY(std::abs(Bal - (x0 + Tol * c)) <= 1);
    QVERIFY(std::abs(Jobb - (x0 + Ig * c)) <= 1);
  }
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
  Dokumentum.Torol();
  QCoreApplication::sendPostedEvents();
  QTRY_VERIFY(!Nezet->verticalScrollBar()->isVisible());
  QVERIFY(!Nezet->horizontalScrollBar()->isVisible());
}

void KimenetiNezetTeszt::billentyuk() {
  Feltolt(1000);
  QScrollBar* Sav = Nezet->verticalScrollBar();
  const int Lap = Sav->pageStep();
  QVERIFY(Lap > 5);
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

  Nezet->resize(200, 273);
  QTRY_VERIFY(Nezet->horizontalScrollBar()->maximum() > 0);
  QTest::keyClick(Nezet.get(), Qt::Key_End);
  QCOMPARE(Nezet->horizontalScrollBar()->value(), Nezet->horizontalScrollBar()->maximum());
  QTest::keyClick(Nezet.get(), Qt::Key_Home);
  QCOMPARE(Nezet->horizontalScrollBar()->value(), 0);

  // A new listing starts at its top.
  QTest::keyClick(Nezet.get(), Qt::Key_End, Qt::ControlModifier);
  Dokumentum.Torol();
  Feltolt(1000);
  QCOMPARE(Nezet->ElsoLathatoSor(), std::size_t{0});
}

// Each line is painted in its own row, from the top; below the last line
// the view stays blank.
void KimenetiNezetTeszt::rajzolas() {
  for (int i = 0; i < 3; ++i) Iro.Hozzafuz(std::string(60, '#'));
  QCoreApplication::sendPostedEvents();
  const QImage Kep = Nezet->viewport()->grab().toImage();
  const int h = Nezet->SorMagassag();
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
  for (const char* Sor : {"abc",
                          "d\xF5"
                          "e",
                          "fgh"})
    Iro.Hozzafuz(Sor);
  QCoreApplication::sendPostedEvents();
  QCOMPARE(Nezet->KijeloltSzoveg(), QString());
  Nezet->Kijelol({2, 2}, {0, 1});  // backwards works too
  QCOMPARE(Nezet->KijeloltSzoveg(), QString::fromUtf8("bc\ndőe\nfg"));
  QTest::keyClick(Nezet.get(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("bc\ndőe\nfg"));
  QTest::keyClick(Nezet.get(), Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(Nezet->KijeloltSzoveg(), QString::fromUtf8("abc\ndőe\nfgh"));
  Nezet->Kijelol({1, 1}, {1, 2});
  QCOMPARE(Nezet->KijeloltSzoveg(), QString::fromUtf8("ő"));
  Dokumentum.Torol();
  QCOMPARE(Nezet->KijeloltSzoveg(), QString());
}

// Press at the first cell, drag past the end of the second line.
void KimenetiNezetTeszt::egerrelKijeloles() {
  for (const char* Sor : {"abc", "def", "ghi"}) Iro.Hozzafuz(Sor);
  QCoreApplication::sendPostedEvents();
  QWidget* Felulet = Nezet->viewport();
  const int h = Nezet->SorMagassag();
  QTest::mousePress(Felulet, Qt::LeftButton, {}, QPoint(0, h / 2));
  QMouseEvent Huzas(QEvent::MouseMove, QPointF(Felulet->width() - 1, h + h / 2),
                    Felulet->mapToGlobal(QPointF(Felulet->width() - 1, h + h / 2)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Felulet, &Huzas);
  QTest::mouseRelease(Felulet, Qt::LeftButton, {}, QPoint(Felulet->width() - 1, h + h / 2));
  QCOMPARE(Nezet->KijeloltSzoveg(), QStringLiteral("abc\ndef"));
}

// Shift with the moving keys selects from the caret, as in any text view;
// the copy gives what is selected.
void KimenetiNezetTeszt::billentyukkelKijeloles_data() {
  QTest::addColumn<int>("Sor");  // where the caret stands, nothing selected
  QTest::addColumn<int>("Oszlop");
  QTest::addColumn<QString>("Lista");
  QTest::addColumn<QString>("Kijelolt");
  const auto Eset = [](const char* Nev, int Sor, int Oszlop, const char* Billentyuk,
                       const char* Kijelolt) {
    QTest::newRow(Nev) << Sor << Oszlop << QString::fromLatin1(Billentyuk)
                       << QString::fromUtf8(Kijelolt);
  };
  Eset("right", 0, 1, "S+Right S+Right", "bc");
  Eset("left", 0, 3, "S+Left", "c");
  Eset("left over a line break", 1, 0, "S+Left", "\n");
  Eset("right over a line break", 0, 7, "S+Right", "\n");
  Eset("down", 0, 1, "S+Down", "bc dőf\ng");
  Eset("up", 1, 2, "S+Up", "c dőf\ngh");
  Eset("up from the first line", 0, 5, "S+Up", "abc d");
  Eset("down from the last line", 3, 1, "S+Down", "lm");
  Eset("down keeps its column over short lines", 0, 5, "S+Down S+Down S+Down", "őf\nghij\n\nklm");
  Eset("right, then back", 0, 1, "S+Right S+Right S+Left", "b");
  Eset("home", 0, 5, "S+Home", "abc d");
  Eset("end", 0, 1, "S+End", "bc dőf");
  Eset("to the listing's start", 1, 2, "CS+Home", "abc dőf\ngh");
  Eset("to the listing's end", 1, 2, "CS+End", "ij\n\nklm");
  Eset("a word right", 0, 1, "CS+Right", "bc ");
  Eset("a word left", 0, 6, "CS+Left", "dő");
  Eset("page down", 0, 1, "S+PgDn", "bc dőf\nghij\n\nklm");
  Eset("page up", 3, 2, "S+PgUp", "abc dőf\nghij\n\nkl");
}

void KimenetiNezetTeszt::billentyukkelKijeloles() {
  QFETCH(int, Sor);
  QFETCH(int, Oszlop);
  QFETCH(QString, Lista);
  QFETCH(QString, Kijelolt);
  for (const char* Sor1 : {"abc d\xF5"
                           "f",
                           "ghij", "", "klm"}) {
    Iro.Hozzafuz(Sor1);
  }
  QCoreApplication::sendPostedEvents();
  const THely Hely{static_cast<std::size_t>(Sor), static_cast<std::size_t>(Oszlop)};
  Nezet->Kijelol(Hely, Hely);
  Billentyuk(Nezet.get(), Lista);
  QCOMPARE(Nezet->KijeloltSzoveg(), Kijelolt);
  QTest::keyClick(Nezet.get(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), Kijelolt);
}

// The plain keys move the caret and leave nothing selected; with Shift they
// select from where the selection was anchored. Either way the view follows
// the caret. A caret scrolled out of sight with nothing selected starts again
// at the first visible line.
void KimenetiNezetTeszt::kurzorSzemElottMarad() {
  Feltolt(1000);
  QScrollBar* Sav = Nezet->verticalScrollBar();
  const auto Lap = static_cast<std::size_t>(Sav->pageStep());
  Billentyuk(Nezet.get(), QStringLiteral("+PgDn +PgDn +PgDn"));
  QCOMPARE(Nezet->ElsoLathatoSor(), 3 * Lap);
  QCOMPARE(Nezet->KurzorHelye(), (THely{3 * Lap, 0}));
  QVERIFY(!Nezet->VanKijeloles());
  Billentyuk(Nezet.get(), QStringLiteral("S+Down"));
  QCOMPARE(Nezet->HorgonyHelye(), (THely{3 * Lap, 0}));
  QCOMPARE(Nezet->KurzorHelye(), (THely{3 * Lap + 1, 0}));

  // A plain key ends the selection where the caret goes.
  Billentyuk(Nezet.get(), QStringLiteral("+Down +End"));
  QVERIFY(!Nezet->VanKijeloles());
  QCOMPARE(Nezet->KurzorHelye(), (THely{3 * Lap + 2, 77}));
  Billentyuk(Nezet.get(), QStringLiteral("+Home +Up +Right"));
  QCOMPARE(Nezet->KurzorHelye(), (THely{3 * Lap + 1, 1}));

  // Down past the last visible line scrolls the view by one line.
  Billentyuk(Nezet.get(), QStringLiteral("+Home"));
  for (std::size_t i = 0; i < Lap; ++i) Billentyuk(Nezet.get(), QStringLiteral("+Down"));
  QCOMPARE(Nezet->KurzorHelye(), (THely{4 * Lap + 1, 0}));
  QCOMPARE(Nezet->ElsoLathatoSor(), 3 * Lap + 2);

  // The selection goes on from its caret, out of sight; the view follows.
  Billentyuk(Nezet.get(), QStringLiteral("S+Down"));
  Sav->setValue(0);
  Billentyuk(Nezet.get(), QStringLiteral("S+Down"));
  QCOMPARE(Nezet->HorgonyHelye(), (THely{4 * Lap + 1, 0}));
  QCOMPARE(Nezet->KurzorHelye(), (THely{4 * Lap + 3, 0}));
  QVERIFY(Nezet->ElsoLathatoSor() <= 4 * Lap + 3 && 4 * Lap + 3 < Nezet->ElsoLathatoSor() + Lap);

  // A page down moves the view by a page too; the end goes to the last page.
  const std::size_t Elso = Nezet->ElsoLathatoSor();
  Billentyuk(Nezet.get(), QStringLiteral("S+PgDn"));
  QCOMPARE(Nezet->KurzorHelye(), (THely{4 * Lap + 3 + Lap, 0}));
  QCOMPARE(Nezet->ElsoLathatoSor(), Elso + Lap);
  Billentyuk(Nezet.get(), QStringLiteral("CS+End"));
  QCOMPARE(Nezet->KurzorHelye(), (THely{999, 77}));
  QCOMPARE(Nezet->ElsoLathatoSor(), 1000 - Lap);

  // Sideways too: a narrow view scrolls to show the line's end.
  Nezet->resize(200, 273);
  QTRY_VERIFY(Nezet->horizontalScrollBar()->maximum() > 0);
  Billentyuk(Nezet.get(), QStringLiteral("S+Home"));
  QCOMPARE(Nezet->horizontalScrollBar()->value(), 0);
  Billentyuk(Nezet.get(), QStringLiteral("S+End"));
  const qreal Vege = Nezet->SorKezdete() + 77 * Nezet->KarakterSzelesseg();
  QVERIFY(Vege <= Nezet->viewport()->width() && Vege > Nezet->viewport()->width() / 2);

  // Nothing selected, the caret scrolled out of sight: a key starts at the
  // first visible line.
  Billentyuk(Nezet.get(), QStringLiteral("+Home"));
  Sav->setValue(static_cast<int>(Lap));
  Billentyuk(Nezet.get(), QStringLiteral("S+Down"));
  QCOMPARE(Nezet->HorgonyHelye(), (THely{Lap, 0}));
  QCOMPARE(Nezet->KurzorHelye(), (THely{Lap + 1, 0}));
}

// Select all, then to the listing's start and one line down with Shift:
// exactly that line is selected, and the view stays at the top.
void KimenetiNezetTeszt::kijelolesUtanNavigalas() {
  Feltolt(1000);
  Billentyuk(Nezet.get(), QStringLiteral("CS+End"));
  QTest::keyClick(Nezet.get(), Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(Nezet->KijeloltSzoveg().count(u'\n'), 999);
  Billentyuk(Nezet.get(), QStringLiteral("C+Home"));
  QVERIFY(!Nezet->VanKijeloles());
  QCOMPARE(Nezet->ElsoLathatoSor(), std::size_t{0});
  Billentyuk(Nezet.get(), QStringLiteral("S+Down"));
  QCOMPARE(Nezet->KijeloltSzoveg(), Nezet->LathatoSzoveg(0) + u'\n');
  QCOMPARE(Nezet->ElsoLathatoSor(), std::size_t{0});
}

// The caret is drawn in the text's colour at its place, between two cells,
// while the view has the focus; it blinks where the desktop blinks its
// cursor, and shows at once after each move.
void KimenetiNezetTeszt::lathatoKurzor() {
  QApplication::setCursorFlashTime(200);
  Iro.Hozzafuz(std::string(20, ' '));
  Iro.Hozzafuz(std::string(20, ' '));
  QCoreApplication::sendPostedEvents();
  Nezet->activateWindow();
  Nezet->setFocus();
  QTRY_VERIFY(Nezet->hasFocus());
  Billentyuk(Nezet.get(), QStringLiteral("+Down +Right +Right"));
  const int h = Nezet->SorMagassag();
  const int x = static_cast<int>(std::floor(Nezet->SorKezdete() + 2 * Nezet->KarakterSzelesseg()));
  const auto Sotet = [&](int Sor) {
    const QImage Kep = Nezet->viewport()->grab().toImage();
    int Db = 0;
    for (int y = Sor * h; y < (Sor + 1) * h; ++y) Db += qGray(Kep.pixel(x, y)) < 128 ? 1 : 0;
    return Db;
  };
  QCOMPARE(Sotet(1), h);
  QCOMPARE(Sotet(0), 0);
  QTRY_COMPARE(Sotet(1), 0);  // blinking
  QTRY_COMPARE(Sotet(1), h);
  Nezet->clearFocus();
  QCOMPARE(Sotet(1), 0);
  QApplication::setCursorFlashTime(1000);
}

// A double click selects the word under the pointer: letters and digits
// together, a run of blanks, a run of one other character.
void KimenetiNezetTeszt::duplaKattintas_data() {
  QTest::addColumn<int>("Oszlop");
  QTest::addColumn<QString>("Szo");
  QTest::newRow("a name") << 3 << QString::fromUtf8("Kovács");
  QTest::newRow("its first letter") << 2 << QString::fromUtf8("Kovács");
  QTest::newRow("its accented letter") << 5 << QString::fromUtf8("Kovács");
  QTest::newRow("digits") << 11 << QStringLiteral("1234");
  QTest::newRow("blanks") << 9 << QStringLiteral("  ");
  QTest::newRow("a frame") << 0 << QStringLiteral("|");
  QTest::newRow("past the end") << 40 << QStringLiteral("|");
}

void KimenetiNezetTeszt::duplaKattintas() {
  QFETCH(int, Oszlop);
  QFETCH(QString, Szo);
  Iro.Hozzafuz(
      "| Kov\xE1"
      "cs  1234 |");
  QCoreApplication::sendPostedEvents();
  const int x = static_cast<int>(Nezet->SorKezdete() + (Oszlop + 0.5) * Nezet->KarakterSzelesseg());
  QTest::mouseDClick(Nezet->viewport(), Qt::LeftButton, {}, QPoint(x, Nezet->SorMagassag() / 2));
  QCOMPARE(Nezet->KijeloltSzoveg(), Szo);
}

// The context menu names each item's key; "&Másolás" is there to choose
// only while something is selected.
void KimenetiNezetTeszt::helyiMenu() {
  QCOMPARE(Nezet->contextMenuPolicy(), Qt::ActionsContextMenu);
  const QList<QAction*> Pontok = Nezet->actions();
  QCOMPARE(Pontok.size(), 2);
  QAction* Masolas = Pontok.at(0);
  QAction* Mind = Pontok.at(1);
  QCOMPARE(Masolas->text(), QString::fromUtf8("&Másolás"));
  QCOMPARE(Mind->text(), QString::fromUtf8("Az összes &kijelölése"));
  QCOMPARE(Masolas->shortcut(), QKeySequence(QKeySequence::Copy));
  QCOMPARE(Mind->shortcut(), QKeySequence(QKeySequence::SelectAll));
  QVERIFY(Masolas->isShortcutVisibleInContextMenu() && Mind->isShortcutVisibleInContextMenu());
  QVERIFY(!QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus));

  QVERIFY(!Masolas->isEnabled());
  Feltolt(3);
  QVERIFY(!Masolas->isEnabled());
  Nezet->Kijelol({0, 1}, {0, 1});
  QVERIFY(!Masolas->isEnabled());
  Nezet->Kijelol({0, 1}, {1, 2});
  QVERIFY(Masolas->isEnabled());
  Masolas->trigger();
  QCOMPARE(QApplication::clipboard()->text(), Nezet->KijeloltSzoveg());
  Dokumentum.Torol();
  QVERIFY(!Masolas->isEnabled());
  Mind->trigger();
  QVERIFY(!Masolas->isEnabled());  // nothing to select in an empty view
  Feltolt(3);
  Mind->trigger();
  QVERIFY(Masolas->isEnabled());
  QCOMPARE(Nezet->KijeloltSzoveg().count(u'\n'), 2);
}

// The view's tooltip describes it while it is empty, and never shows over a
// listing (the text area and the scroll bars alike); the property stays.
void KimenetiNezetTeszt::sugo() {
  const QString Leiras = QString::fromUtf8("Az adatfájl adott formátumú listája");
  Nezet->setToolTip(Leiras);
  const auto Sugo = [&](QWidget* Hol) {
    QToolTip::hideText();  // it fades out
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, teszt::VarakozasiHatar)) {
      return QStringLiteral("(stays)");
    }
    const QPoint Pont(Hol->width() / 2, Hol->height() / 2);
    QHelpEvent Kerdes(QEvent::ToolTip, Pont, Hol->mapToGlobal(Pont));
    QApplication::sendEvent(Hol, &Kerdes);  // shown, or not, while it is handled
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  QCOMPARE(Sugo(Nezet->viewport()), Leiras);
  Feltolt(100);
  QTRY_VERIFY(Nezet->verticalScrollBar()->isVisible());
  QCOMPARE(Sugo(Nezet->viewport()), QString());
  QCOMPARE(Sugo(Nezet->verticalScrollBar()), QString());
  QCOMPARE(Nezet->toolTip(), Leiras);
  Dokumentum.Torol();
  QCOMPARE(Sugo(Nezet->viewport()), Leiras);
}

namespace {

// Lists Ut in plain pages of Laphossz lines into Lista, as the window does.
void SimanListaz(ui::TListaDokumentum& Lista, const std::string& Ut, std::int32_t Laphossz) {
  const listing::TListaStilus& Stilus = listing::Stilus(listing::TStilus::Sima);
  ui::TListaIro Iro(Lista, {&Stilus, Laphossz, Ut});
  data::TFutasAllapot Allapot;
  data::TLapSzamlalok Szamlalok;
  Allapot.Laphossz = Laphossz;
  Stilus.Listazo(Ut, Allapot, Iro, Szamlalok);
  QCoreApplication::sendPostedEvents();
}

// Counts the paints of a widget.
class TFestesek : public QObject {
 public:
  int Db = 0;

 protected:
  bool eventFilter(QObject*, QEvent* Esemeny) override {
    if (Esemeny->type() == QEvent::Paint) ++Db;
    return false;
  }
};

}  // namespace

// A file changed in place after its lines were painted (a record
// overwritten, the file cut short) shows what it holds now: the view paints
// again on its own, and paints, copies and gives a screen reader the new
// record, and the records cut off as empty ones, exactly as a view of a
// file that holds those records empty.
void KimenetiNezetTeszt::helybenValtozottFajl() {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "helyben.dat";
  std::vector<data::TElem> Elemek = teszt::Vaz("EKTDDDDD");
  teszt::FajlIr(Ut, Elemek);
  SimanListaz(Dokumentum, Ut, 12);
  QVERIFY(Dokumentum.Sorok() * static_cast<std::size_t>(Nezet->SorMagassag()) <
          static_cast<std::size_t>(Nezet->viewport()->height()));  // every line in sight
  Nezet->clearFocus();                                             // no caret in the pictures
  Nezet->MindentKijelol();
  const QString Regi = Nezet->KijeloltSzoveg();
  Nezet->viewport()->repaint();
  QCoreApplication::processEvents();
  TFestesek Festesek;
  Nezet->viewport()->installEventFilter(&Festesek);

  std::vector<data::TElem> Vart = Elemek;
  Vart[4] = teszt::Dolgozo("Uj Dolgozo", 2147483647);
  Vart[6] = Vart[7] = data::UresElem;
  {
    std::fstream Fajl(Ut, std::ios::in | std::ios::out | std::ios::binary);
    Fajl.seekp(4 * static_cast<std::streamoff>(data::ElemMeret));
    const std::string Uj = teszt::Bajtok({Vart[4]});
    Fajl.write(Uj.data(), static_cast<std::streamsize>(Uj.size()));
  }
  std::filesystem::resize_file(Ut, 6 * data::ElemMeret);
  QTRY_VERIFY(Festesek.Db > 0);  // the file's change is seen
  const std::string VartUt = Mappa / "vart.dat";
  teszt::FajlIr(VartUt, Vart);
  ui::TListaDokumentum VartLista;
  SimanListaz(VartLista, VartUt, 12);
  ui::TKimenetiNezet VartNezet(VartLista, Parbeszed, Or);
  VartNezet.resize(Nezet->size());
  VartNezet.show();
  QVERIFY(QTest::qWaitForWindowExposed(&VartNezet));
  VartNezet.clearFocus();
  VartNezet.MindentKijelol();
  QCOMPARE(Dokumentum.Sorok(), VartLista.Sorok());

  QCOMPARE(Nezet->viewport()->grab().toImage(), VartNezet.viewport()->grab().toImage());
  QVERIFY(Nezet->KijeloltSzoveg() != Regi);
  QCOMPARE(Nezet->KijeloltSzoveg(), VartNezet.KijeloltSzoveg());
  for (std::size_t i = 0; i < Dokumentum.Sorok(); ++i) {
    QCOMPARE(Nezet->LathatoSzoveg(i), VartNezet.LathatoSzoveg(i));
  }
  QAccessibleTextInterface* Szoveg =
      QAccessible::queryAccessibleInterface(Nezet.get())->textInterface();
  QAccessibleTextInterface* VartSzoveg =
      QAccessible::queryAccessibleInterface(&VartNezet)->textInterface();
  QCOMPARE(Szoveg->text(0, Szoveg->characterCount()),
           VartSzoveg->text(0, VartSzoveg->characterCount()));
  int Tol = 0;
  int Ig = 0;
  const int Otodik = static_cast<int>(Dokumentum.Eltolas(5));  // the overwritten record's line
  QCOMPARE(Szoveg->textAtOffset(Otodik, QAccessible::LineBoundary, &Tol, &Ig),
           VartSzoveg->textAtOffset(Otodik, QAccessible::LineBoundary, &Tol, &Ig));
}

QTEST_MAIN(KimenetiNezetTeszt)
#include "kimeneti_nezet_test.moc"
