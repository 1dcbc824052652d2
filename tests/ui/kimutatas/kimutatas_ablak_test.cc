// The summary window: its menu item, the picture it draws (read back at its
// pixels, at the screen's scale factor), its figure toggle, its saved PNG and
// SVG pictures, its failures; and the command line's PNG read back the same way.
#include "ui/kimutatas/kimutatas_ablak.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <memory>

#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_kimenet.h"
#include "kimutatas/kimutatas_rajz.h"
#include "kimutatas/svg_rajz.h"
#include "kornyezet/ablak_kornyezet.h"
#include "listing/utf8_atalakito.h"
#include "support/cp1250.h"
#include "support/osszegsorok.h"
#include "support/rekordok.h"
#include "ui/kimutatas/kimutatas_nezet.h"

namespace {

QString U8(const char* Szoveg) { return QString::fromUtf8(Szoveg); }

double Ertek(const kimutatas::TKimutatasEgyseg& E, kimutatas::TMutato Mutato) {
  switch (Mutato) {
    case kimutatas::TMutato::Osszeg:
      return static_cast<double>(E.Osszeg);
    case kimutatas::TMutato::Letszam:
      return static_cast<double>(E.Letszam);
    case kimutatas::TMutato::Atlag:
      return static_cast<double>(E.Atlag().value_or(0));
  }
  return 0;
}

// Reads the bars of Rajz back from Kep, drawn at Arany device pixels per
// unit: along the middle of each bar, the run of its colour from where the
// plan puts its left end. Every department with a figure has a bar, top to
// bottom in file order; each run is as long as its figure in proportion (to a
// pixel and a half), and ends where the plan ends it.
void SavokEllenorzese(const QImage& Kep, qreal Arany, const kimutatas::TRajz& Rajz,
                      const kimutatas::TKimutatas& Adatok, kimutatas::TMutato Mutato) {
  std::vector<const kimutatas::TTeglalap*> Savok;
  for (const auto& T : Rajz.Teglalapok) {
    if (T.Tanszek) Savok.push_back(&T);
  }
  QCOMPARE(Savok.size(), Adatok.Tanszekek.size());
  double Legnagyobb = 0;
  for (const auto& T : Adatok.Tanszekek) Legnagyobb = std::max(Legnagyobb, Ertek(T, Mutato));
  std::vector<double> Hosszak;
  double Elozo = -1;
  for (std::size_t i = 0; i < Savok.size(); ++i) {
    const kimutatas::TTeglalap& T = *Savok[i];
    QCOMPARE(*T.Tanszek, i);
    QVERIFY(T.Y > Elozo);
    Elozo = T.Y;
    const int y = static_cast<int>((T.Y + T.Magassag / 2) * Arany);
    const QRgb Szin = qRgb(T.Kitoltes.R, T.Kitoltes.G, T.Kitoltes.B);
    int x = static_cast<int>(std::ceil(T.X * Arany));
    QVERIFY2(Kep.pixel(x - 2, y) != Szin, "the bar begins where the plan puts it");
    const int Eleje = x;
    while (x < Kep.width() && Kep.pixel(x, y) == Szin) ++x;
    Hosszak.push_back((x - Eleje) / Arany);
    QVERIFY2(std::abs((x - Eleje) / Arany - T.Szelesseg) <= 1.5,
             qPrintable(QStringLiteral("bar %1: %2 px on the picture, %3 in the plan")
                            .arg(i)
                            .arg((x - Eleje) / Arany)
                            .arg(T.Szelesseg)));
  }
  const double Teljes = *std::max_element(Hosszak.begin(), Hosszak.end());
  for (std::size_t i = 0; i < Hosszak.size(); ++i) {
    QVERIFY(std::abs(Hosszak[i] / Teljes - Ertek(Adatok.Tanszekek[i], Mutato) / Legnagyobb) <=
            1.5 / Teljes);
  }
}

}  // namespace

class KimutatasAblakTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;

  // The summary windows open now.
  static QList<ui::TfmKimutatas*> Ablakok() {
    QList<ui::TfmKimutatas*> Talalt;
    for (QWidget* Ablak : QApplication::topLevelWidgets()) {
      if (auto* Kimutatas = qobject_cast<ui::TfmKimutatas*>(Ablak)) Talalt << Kimutatas;
    }
    return Talalt;
  }
  // "Ki&mutatás" on a generated file; the window it opens, shown.
  ui::TfmKimutatas* Megnyitott() {
    K->General(K->Mappa / "zova.dat");
    if (!K->Valaszt("miKimutatas")) return nullptr;
    const auto Talalt = Ablakok();
    if (Talalt.size() != 1) return nullptr;
    return QTest::qWaitForWindowExposed(Talalt.front()) ? Talalt.front() : nullptr;
  }

 private slots:
  void init() { K = std::make_unique<teszt::TAblakKornyezet>(); }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
    QTRY_VERIFY(Ablakok().isEmpty());  // owned by the main window
  }

  void menupont();
  void abra();
  void mutatoValtas();
  void meretezes();
  void hibasFajl();
  void mentes_data();
  void mentes();
  void mentesHiba();
  void tulMagasPng();
  void escBezarja();
  void parancssorPng();
};

// In "&Kimenet", Ctrl+K, enabled exactly while a file is current: with the
// listing menu.
void KimutatasAblakTeszt::menupont() {
  QAction& Pont = K->Menupont("miKimutatas");
  QCOMPARE(Pont.text(), U8("Ki&mutatás"));
  QCOMPARE(Pont.shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
  // Last in "&Kimenet", apart from the listing's items.
  auto* Menu = qobject_cast<QMenu*>(Pont.parent());
  QCOMPARE(Menu->objectName(), QStringLiteral("mmKimenet"));
  QCOMPARE(Menu->actions().back(), &Pont);
  QVERIFY(Menu->actions().size() == 1 ||
          Menu->actions().at(Menu->actions().size() - 2)->isSeparator());
  QVERIFY(!Pont.isEnabled());
  QVERIFY(!K->Valaszt("miKimutatas"));
  K->Megnyit(K->TanszekFajl("a.dat", 3));
  QVERIFY(Pont.isEnabled());
  QCOMPARE(Pont.isEnabled(), K->Ablak.ListazasEngedelyezve());
  // Leaving the page-length field forgets the file.
  K->Parameter().leLaphossz().setText(QStringLiteral("30"));
  K->Parameter().leLaphosszExit();
  QVERIFY(!K->Ablak.ListazasEngedelyezve());
  QVERIFY(!Pont.isEnabled());
  K->General(K->Mappa / "b.dat");
  QVERIFY(Pont.isEnabled());
  // The shortcut opens it too.
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowActive(&K->Ablak));
  QTest::keyClick(&K->Ablak, Qt::Key_K, Qt::ControlModifier);
  QTRY_COMPARE(Ablakok().size(), 1);
}

// The window of a generated file at its opening size: its figures are the
// file's summary, one bar per department in file order and in proportion,
// read back from the window's pixels at the screen's scale factor.
void KimutatasAblakTeszt::abra() {
  ui::TfmKimutatas* Ablak = Megnyitott();
  QVERIFY(Ablak);
  QVERIFY(!Ablak->isModal());
  QCOMPARE(Ablak->windowTitle(), U8("Kimutatás – zova.dat"));
  QCOMPARE(Ablak->size(), QSize(701, 347));
  const kimutatas::TKimutatas Varhato = kimutatas::Kimutatas(K->Mappa / "zova.dat");
  QVERIFY(teszt::KimutatasOsszegSorai(Ablak->Adatok()) == teszt::KimutatasOsszegSorai(Varhato));
  ui::TKimutatasRajz& Rajz = Ablak->Nezet().Rajz();
  const QImage Kep = Rajz.grab().toImage();
  const qreal Arany = Rajz.devicePixelRatioF();
  QCOMPARE(Kep.width(), static_cast<int>(std::lround(Rajz.width() * Arany)));
  SavokEllenorzese(Kep, Arany, Rajz.Rajz(), Ablak->Adatok(), kimutatas::TMutato::Osszeg);
  // Readable: every row fits without scrolling, no name is shortened, the text is 11 px at least.
  QCOMPARE(Rajz.height(), Ablak->Nezet().viewport()->height());
  for (const auto& F : Rajz.Rajz().Feliratok) {
    QVERIFY2(F.Szoveg.find('\x85') == std::string::npos, F.Szoveg.c_str());
    QVERIFY(F.Meret >= 11);
  }
  // The two faculties' bars differ, in grey too.
  const auto& Savok = Rajz.Rajz().Teglalapok;
  std::vector<QRgb> Szinek;
  for (const auto& T : Savok) {
    if (T.Tanszek) Szinek.push_back(qRgb(T.Kitoltes.R, T.Kitoltes.G, T.Kitoltes.B));
  }
  QVERIFY(std::abs(qGray(Szinek.front()) - qGray(Szinek.back())) > 80);
}

void KimutatasAblakTeszt::mutatoValtas() {
  ui::TfmKimutatas* Ablak = Megnyitott();
  QVERIFY(Ablak);
  ui::TKimutatasRajz& Rajz = Ablak->Nezet().Rajz();
  for (const auto& [Gomb, Mutato] : {std::pair{"rbLetszam", kimutatas::TMutato::Letszam},
                                     std::pair{"rbAtlag", kimutatas::TMutato::Atlag},
                                     std::pair{"rbOsszeg", kimutatas::TMutato::Osszeg}}) {
    auto* Valaszto = Ablak->findChild<QRadioButton*>(QString::fromLatin1(Gomb));
    QVERIFY(Valaszto);
    QTest::mouseClick(Valaszto, Qt::LeftButton);
    QCOMPARE(Rajz.Mutato(), Mutato);
    QVERIFY(Valaszto->isChecked());
    SavokEllenorzese(Rajz.grab().toImage(), Rajz.devicePixelRatioF(), Rajz.Rajz(), Ablak->Adatok(),
                     Mutato);
    if (QTest::currentTestFailed()) return;
  }
}

// The picture scales with its window: twice the size, larger rows and text,
// and still every bar in proportion.
void KimutatasAblakTeszt::meretezes() {
  ui::TfmKimutatas* Ablak = Megnyitott();
  QVERIFY(Ablak);
  ui::TKimutatasRajz& Rajz = Ablak->Nezet().Rajz();
  const double Sor = Rajz.Rajz().SorMagassag;
  const double Betu = Rajz.Rajz().Feliratok.front().Meret;
  Ablak->resize(1402, 694);
  QTRY_COMPARE(Rajz.width(), Ablak->Nezet().viewport()->width());
  QTRY_VERIFY(Rajz.Rajz().SorMagassag > Sor);
  QVERIFY(Rajz.Rajz().Feliratok.front().Meret > Betu);
  SavokEllenorzese(Rajz.grab().toImage(), Rajz.devicePixelRatioF(), Rajz.Rajz(), Ablak->Adatok(),
                   kimutatas::TMutato::Osszeg);
  // Too low for the rows: they keep their least height and the view scrolls.
  Ablak->resize(701, 150);
  QTRY_COMPARE(Rajz.Rajz().SorMagassag, kimutatas::SorMin);
  QVERIFY(Rajz.height() > Ablak->Nezet().viewport()->height());
}

// An invalid record: the error report, and no window.
void KimutatasAblakTeszt::hibasFajl() {
  std::string Tartalom = teszt::Bajtok(teszt::Vaz("EKTDDDD"));
  Tartalom[5 * 76] = 7;
  const std::string Ut = K->Mappa / "hibas.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKTDDDD"));
  K->Megnyit(Ut);
  teszt::FajlIr(Ut, Tartalom);  // spoilt after it was opened
  QVERIFY(K->Valaszt("miKimutatas"));
  QCOMPARE(
      K->Parbeszed.Hibak,
      QStringList{U8("Hibás adat a(z) 6. rekordban: a szint értéke 7 (legfeljebb 4 lehet).\n") +
                  teszt::Q(Ut)});
  QVERIFY(Ablakok().isEmpty());
}

void KimutatasAblakTeszt::mentes_data() {
  QTest::addColumn<QString>("Gomb");
  QTest::addColumn<QString>("Nev");
  QTest::newRow("png") << QStringLiteral("bbPng") << QStringLiteral("kep.png");
  QTest::newRow("svg") << QStringLiteral("bbSvg") << QStringLiteral("kep.svg");
}

// Saved through the dialog layer over an existing file, which is replaced
// whole; read back, its bars are the window's.
void KimutatasAblakTeszt::mentes() {
  QFETCH(QString, Gomb);
  QFETCH(QString, Nev);
  ui::TfmKimutatas* Ablak = Megnyitott();
  QVERIFY(Ablak);
  const std::string Ut = K->Mappa / Nev.toStdString();
  teszt::FajlIr(Ut, std::string("régi"));
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut));
  QTest::mouseClick(Ablak->findChild<QPushButton*>(Gomb), Qt::LeftButton);
  const ui::TFajlParbeszed& Leiras = K->Parbeszed.FajlParbeszedek.back();
  QVERIFY(Leiras.Mentes);
  QVERIFY(Leiras.FelulirasKerdes);
  QCOMPARE(Leiras.Fajl, QStringLiteral("zova-kimutatas"));
  QVERIFY(K->Parbeszed.Hibak.isEmpty());

  const ui::TKimutatasRajz& Rajz = Ablak->Nezet().Rajz();
  QImage Kep;
  qreal Arany = 1;
  if (Nev.endsWith(QStringLiteral(".png"))) {
    QVERIFY(Kep.load(teszt::Q(Ut), "PNG"));
    Arany = Ablak->devicePixelRatioF();
  } else {
    // The core's SVG writer, the command line's, on the plan the window shows.
    kimutatas::TSzovegKimenet Vart;
    kimutatas::SvgRajz(Rajz.Rajz(), listing::TUtf8Atalakito(), Vart);
    QVERIFY(teszt::FajlOlvas(Ut) == Vart.Szoveg);
    QSvgRenderer Svg(teszt::Q(Ut));
    QVERIFY(Svg.isValid());
    QCOMPARE(Svg.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(Rajz.size())));
    Kep = QImage(Rajz.size(), QImage::Format_RGB32);
    Kep.fill(Qt::white);
    QPainter Festo(&Kep);
    Svg.render(&Festo, QRectF(QPointF(0, 0), QSizeF(Rajz.size())));
  }
  QCOMPARE(Kep.size(), Rajz.size() * Arany);
  SavokEllenorzese(Kep, Arany, Rajz.Rajz(), Ablak->Adatok(), kimutatas::TMutato::Osszeg);
  // Nothing beside it: no temporary file left.
  auto Bejegyzesek = teszt::Bejegyzesek(K->Mappa.Ut());
  std::erase(Bejegyzesek, "beallitasok");
  QCOMPARE(Bejegyzesek, (std::vector<std::string>{Nev.toStdString(), "zova.dat"}));
}

// A file that cannot be written: the error report, and the old file as it was.
void KimutatasAblakTeszt::mentesHiba() {
  ui::TfmKimutatas* Ablak = Megnyitott();
  QVERIFY(Ablak);
  K->Parbeszed.Mentesek.push_back(teszt::Q(K->Mappa / "nincs/kep.png"));
  QTest::mouseClick(Ablak->findChild<QPushButton*>(QStringLiteral("bbPng")), Qt::LeftButton);
  QCOMPARE(K->Parbeszed.Hibak.size(), 1);
  QVERIFY2(K->Parbeszed.Hibak.front().contains(QStringLiteral("Invalid filename")),
           qPrintable(K->Parbeszed.Hibak.front()));
  QVERIFY(Ablak->isVisible());  // the window stays, its picture too
}

// A chart taller than a PNG may be: saving it as PNG says so and writes
// nothing; as SVG it is saved.
void KimutatasAblakTeszt::tulMagasPng() {
  std::string Betuk = "EK";
  for (int i = 0; i < 2000; ++i) Betuk += "TD";
  K->Megnyit(K->Fajl("sok.dat", Betuk));
  QVERIFY(K->Valaszt("miKimutatas"));
  QCOMPARE(Ablakok().size(), 1);
  ui::TfmKimutatas* Ablak = Ablakok().front();
  Ablak->show();
  QVERIFY(QTest::qWaitForWindowExposed(Ablak));
  QVERIFY(Ablak->Nezet().Rajz().height() > 32767);
  K->Parbeszed.Mentesek.push_back(teszt::Q(K->Mappa / "sok.png"));
  K->Parbeszed.Mentesek.push_back(teszt::Q(K->Mappa / "sok.svg"));
  QTest::mouseClick(Ablak->findChild<QPushButton*>(QStringLiteral("bbPng")), Qt::LeftButton);
  QCOMPARE(K->Parbeszed.Hibak,
           QStringList{U8("A kép túl nagy a PNG-képhez (2000 tanszék); mentse SVG-rajzként.")});
  QTest::mouseClick(Ablak->findChild<QPushButton*>(QStringLiteral("bbSvg")), Qt::LeftButton);
  QCOMPARE(K->Parbeszed.Hibak.size(), 1);
  QVERIFY(!std::filesystem::exists(K->Mappa / "sok.png"));
  QVERIFY(QSvgRenderer(teszt::Q(K->Mappa / "sok.svg")).isValid());
}

void KimutatasAblakTeszt::escBezarja() {
  ui::TfmKimutatas* Ablak = Megnyitott();
  QVERIFY(Ablak);
  QTest::keyClick(Ablak, Qt::Key_Escape);
  QTRY_VERIFY(Ablakok().isEmpty());
}

// The command line's PNG: its bars read back at their pixels, where the
// plan the tool draws from puts them.
void KimutatasAblakTeszt::parancssorPng() {
  const std::string Adatfajl = K->Mappa / "zova.dat";
  K->General(Adatfajl);
  QProcess Cli;
  Cli.start(QStringLiteral(CLI_PROGRAM),
            {QStringLiteral("kimutatas"), QStringLiteral("--formatum=png"), teszt::Q(Adatfajl)});
  QVERIFY(Cli.waitForFinished(60000));
  QCOMPARE(Cli.exitCode(), 0);
  QImage Kep;
  QVERIFY(Kep.loadFromData(Cli.readAllStandardOutput(), "PNG"));
  const kimutatas::TKimutatas Adatok = kimutatas::Kimutatas(Adatfajl);
  const kimutatas::TBecsultMero Mero;
  const kimutatas::TRajz Rajz = kimutatas::KimutatasRajz(Adatok, kimutatas::TMutato::Osszeg, 1000,
                                                         kimutatas::RajzMagassag(Adatok, 24), Mero);
  QCOMPARE(Kep.size(), QSize(1000, static_cast<int>(Rajz.Magassag)));
  SavokEllenorzese(Kep.convertToFormat(QImage::Format_RGB32), 1, Rajz, Adatok,
                   kimutatas::TMutato::Osszeg);
}

QTEST_MAIN(KimutatasAblakTeszt)
#include "kimutatas_ablak_test.moc"
