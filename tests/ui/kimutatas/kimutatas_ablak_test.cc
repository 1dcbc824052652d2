// The summary window: its menu item, the picture it draws (read back at its
// pixels, at the screen's scale factor), its figure toggle, its saved PNG and
// SVG pictures, its failures, a long reading shown with its progress and
// stopped; and the command line's PNG read back the same way.
#include "ui/kimutatas/kimutatas_ablak.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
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
#include "support/pdf.h"
#include "support/rekordok.h"
#include "ui/alkalmazas/visszajelzes.h"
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
  // The summary window "Ki&mutatás" has made, once its summary is made (or
  // its failure reported); none when there is none.
  static ui::TfmKimutatas* Kesz() {
    const auto Talalt = Ablakok();
    if (Talalt.size() != 1) return nullptr;
    QPointer<ui::TfmKimutatas> Ablak = Talalt.front();
    if (Ablak->Epul()) {
      QSignalSpy Vege(Ablak.data(), &ui::TfmKimutatas::Elkeszult);
      if (!Vege.wait(60000)) return nullptr;
    }
    if (!Ablak || !Ablak->isVisible()) return nullptr;
    return QTest::qWaitForWindowExposed(Ablak) ? Ablak.data() : nullptr;
  }
  // "Ki&mutatás" on a generated file; the window it opens, shown.
  ui::TfmKimutatas* Megnyitott() {
    K->General(K->Mappa / "zova.dat");
    if (!K->Valaszt("miKimutatas")) return nullptr;
    return Kesz();
  }
  // A file of Rekordok records that reads fast and long: a hole, every
  // record in it an employee with empty texts and salary 0.
  std::string Ures(const char* Nev, std::uint64_t Rekordok) {
    const std::string Ut = K->Mappa / Nev;
    teszt::FajlIr(Ut, std::string());
    std::filesystem::resize_file(Ut, Rekordok * 76);
    return Ut;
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
  void pdfMentes();
  void nyomtatas();
  void mentesHiba();
  void tulMagasPng();
  void escBezarja();
  void svgMegszakitas();
  void sokTanszek();
  void hosszuOlvasas();
  void kesoHiba();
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
  QVERIFY(Kesz());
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
  ui::TKimutatasNezet& Nezet = Ablak->Nezet();
  const QImage Kep = Nezet.viewport()->grab().toImage();
  const qreal Arany = Nezet.devicePixelRatioF();
  QCOMPARE(Kep.width(), static_cast<int>(std::lround(Nezet.viewport()->width() * Arany)));
  const kimutatas::TRajz Rajz = Nezet.Lathato();
  QCOMPARE(Rajz.Szelesseg, static_cast<double>(Nezet.viewport()->width()));
  SavokEllenorzese(Kep, Arany, Rajz, Ablak->Adatok(), kimutatas::TMutato::Osszeg);
  // Readable: every row fits without scrolling, no name is shortened, the text is 11 px at least.
  QCOMPARE(Rajz.Magassag, static_cast<double>(Nezet.viewport()->height()));
  QCOMPARE(Nezet.verticalScrollBar()->maximum(), 0);
  for (const auto& F : Rajz.Feliratok) {
    QVERIFY2(F.Szoveg.find('\x85') == std::string::npos, F.Szoveg.c_str());
    QVERIFY(F.Meret >= 11);
  }
  // The two faculties' bars differ, in grey too.
  const auto& Savok = Rajz.Teglalapok;
  std::vector<QRgb> Szinek;
  for (const auto& T : Savok) {
    if (T.Tanszek) Szinek.push_back(qRgb(T.Kitoltes.R, T.Kitoltes.G, T.Kitoltes.B));
  }
  QVERIFY(std::abs(qGray(Szinek.front()) - qGray(Szinek.back())) > 80);
}

void KimutatasAblakTeszt::mutatoValtas() {
  ui::TfmKimutatas* Ablak = Megnyitott();
  QVERIFY(Ablak);
  ui::TKimutatasNezet& Nezet = Ablak->Nezet();
  for (const auto& [Gomb, Mutato] : {std::pair{"rbLetszam", kimutatas::TMutato::Letszam},
                                     std::pair{"rbAtlag", kimutatas::TMutato::Atlag},
                                     std::pair{"rbOsszeg", kimutatas::TMutato::Osszeg}}) {
    auto* Valaszto = Ablak->findChild<QRadioButton*>(QString::fromLatin1(Gomb));
    QVERIFY(Valaszto);
    QTest::mouseClick(Valaszto, Qt::LeftButton);
    QCOMPARE(Nezet.Mutato(), Mutato);
    QVERIFY(Valaszto->isChecked());
    SavokEllenorzese(Nezet.viewport()->grab().toImage(), Nezet.devicePixelRatioF(), Nezet.Lathato(),
                     Ablak->Adatok(), Mutato);
    if (QTest::currentTestFailed()) return;
  }
}

// The picture scales with its window: twice the size, larger rows and text,
// and still every bar in proportion.
void KimutatasAblakTeszt::meretezes() {
  ui::TfmKimutatas* Ablak = Megnyitott();
  QVERIFY(Ablak);
  ui::TKimutatasNezet& Nezet = Ablak->Nezet();
  const double Sor = Nezet.Terv().SorMagassag();
  const double Betu = Nezet.Lathato().Feliratok.front().Meret;
  const int Szeles = Nezet.viewport()->width();
  Ablak->resize(1402, 694);
  QTRY_VERIFY(Nezet.viewport()->width() > Szeles);
  QCOMPARE(Nezet.Terv().Szelesseg(), static_cast<double>(Nezet.viewport()->width()));
  QVERIFY(Nezet.Terv().SorMagassag() > Sor);
  QVERIFY(Nezet.Lathato().Feliratok.front().Meret > Betu);
  SavokEllenorzese(Nezet.viewport()->grab().toImage(), Nezet.devicePixelRatioF(), Nezet.Lathato(),
                   Ablak->Adatok(), kimutatas::TMutato::Osszeg);
  // Too low for the rows: they keep their least height and the view scrolls.
  Ablak->resize(701, 150);
  QTRY_COMPARE(Nezet.Terv().SorMagassag(), kimutatas::SorMin);
  QVERIFY(Nezet.Terv().Magassag() > Nezet.viewport()->height());
  QCOMPARE(Nezet.verticalScrollBar()->maximum(),
           static_cast<int>(std::ceil(Nezet.Terv().Magassag() - Nezet.viewport()->height())));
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
  QVERIFY(Kesz() == nullptr);
  QTRY_VERIFY(Ablakok().isEmpty());
  QCOMPARE(
      K->Parbeszed.Hibak,
      QStringList{U8("Hibás adat a(z) 6. rekordban: a szint értéke 7 (legfeljebb 4 lehet).\n") +
                  teszt::Q(Ut)});
}

void KimutatasAblakTeszt::mentes_data() {
  QTest::addColumn<QString>("Gomb");
  QTest::addColumn<QString>("Nev");
  QTest::newRow("png") << QStringLiteral("bbPng") << QStringLiteral("kep.png");
  QTest::newRow("svg") << QStringLiteral("bbSvg") << QStringLiteral("kep.svg");
}

// Printed through the dialog layer (into a file): on A4 sheets of whole rows,
// every department's name on them; a cancelled dialog prints nothing.
void KimutatasAblakTeszt::nyomtatas() {
  ui::TfmKimutatas* Ablak = Megnyitott();
  QVERIFY(Ablak);
  K->Parbeszed.Nyomtatasok.push_back(std::nullopt);
  QTest::mouseClick(Ablak->findChild<QAbstractButton*>(QStringLiteral("bbNyomtatas")),
                    Qt::LeftButton);
  QCOMPARE(K->Parbeszed.NyomtatasiParbeszedek, 1);
  const std::string Ut = K->Mappa / "nyomtatas.pdf";
  K->Parbeszed.Nyomtatasok.push_back(teszt::Q(Ut));
  QTest::mouseClick(Ablak->findChild<QAbstractButton*>(QStringLiteral("bbNyomtatas")),
                    Qt::LeftButton);
  QCOMPARE(K->Parbeszed.NyomtatasiParbeszedek, 2);
  QVERIFY(K->Parbeszed.Hibak.isEmpty());
  QCOMPARE(teszt::PdfLapok(Ut), 1u);
  // (Qt's printing joins "fi" and "fl" into their ligatures.)
  std::vector<std::string> Szavak = teszt::PdfLapSzavai(Ut, 1);
  for (std::string& Szo : Szavak) {
    for (const auto& [Ligatura, Betuk] : {std::pair{"\uFB01", "fi"}, std::pair{"\uFB02", "fl"}}) {
      for (std::size_t Hely; (Hely = Szo.find(Ligatura)) != std::string::npos;) {
        Szo.replace(Hely, std::string_view(Ligatura).size(), Betuk);
      }
    }
  }
  const auto& Tanszekek = Ablak->Adatok().Tanszekek;
  for (std::size_t i = 0; i < Tanszekek.size(); ++i) {
    const std::string Nev = teszt::U(Tanszekek[i].Nev());
    const std::vector<std::string> NevSzavai = teszt::Szavak(Nev);
    QVERIFY2(std::search(Szavak.begin(), Szavak.end(), NevSzavai.begin(), NevSzavai.end()) !=
                 Szavak.end(),
             Nev.c_str());
  }
}

// The chart saved as a PDF through the dialog layer over an existing file:
// the command line's document for the bars chosen, which reads back with
// every department's name, its title the file's.
void KimutatasAblakTeszt::pdfMentes() {
  ui::TfmKimutatas* Ablak = Megnyitott();
  QVERIFY(Ablak);
  Ablak->MutatoValtas(kimutatas::TMutato::Letszam);
  const std::string Ut = K->Mappa / "kep.pdf";
  teszt::FajlIr(Ut, std::string("régi"));
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut));
  QTest::mouseClick(Ablak->findChild<QAbstractButton*>(QStringLiteral("bbPdf")), Qt::LeftButton);
  const ui::TFajlParbeszed& Leiras = K->Parbeszed.FajlParbeszedek.back();
  QVERIFY(Leiras.Mentes);
  QVERIFY(Leiras.FelulirasKerdes);
  QCOMPARE(Leiras.Kiterjesztes, QStringLiteral("pdf"));
  QCOMPARE(Leiras.Fajl, QStringLiteral("zova-kimutatas"));
  QVERIFY(K->Parbeszed.Hibak.isEmpty());
  QCOMPARE(Ablak->Visszajelzes().text(), QStringLiteral("Mentve: kep.pdf"));

  const std::string Pdf = teszt::FajlOlvas(Ut);
  QVERIFY(Pdf.starts_with("%PDF-1.7"));
  QCOMPARE(teszt::PdfLapok(Ut), 1u);
  const std::vector<std::string> Szavak = teszt::PdfLapSzavai(Ut, 1);
  QVERIFY(std::find(Szavak.begin(), Szavak.end(), U8("létszám").toStdString()) != Szavak.end());
  const auto& Tanszekek = Ablak->Adatok().Tanszekek;
  for (std::size_t i = 0; i < Tanszekek.size(); ++i) {
    const std::string Nev = teszt::U(Tanszekek[i].Nev());
    const std::vector<std::string> NevSzavai = teszt::Szavak(Nev);
    QVERIFY2(std::search(Szavak.begin(), Szavak.end(), NevSzavai.begin(), NevSzavai.end()) !=
                 Szavak.end(),
             Nev.c_str());
  }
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
  // Confirmed with its name, over the chart.
  QVERIFY(Ablak->Visszajelzes().isVisible());
  QCOMPARE(Ablak->Visszajelzes().text(), QStringLiteral("Mentve: ") + Nev);

  const ui::TKimutatasNezet& Nezet = Ablak->Nezet();
  const kimutatas::TRajz Rajz = Nezet.Lathato();  // every row: the whole plan
  const QSize Meret(static_cast<int>(Rajz.Szelesseg), static_cast<int>(Rajz.Magassag));
  QImage Kep;
  qreal Arany = 1;
  if (Nev.endsWith(QStringLiteral(".png"))) {
    QVERIFY(Kep.load(teszt::Q(Ut), "PNG"));
    Arany = Ablak->devicePixelRatioF();
  } else {
    // The core's SVG writer, the command line's, on the plan the window shows.
    data::TSzovegCel Vart;
    kimutatas::SvgRajz(Rajz, listing::TUtf8Atalakito(), Vart);
    QVERIFY(teszt::FajlOlvas(Ut) == Vart.Tartalom);
    QSvgRenderer Svg(teszt::Q(Ut));
    QVERIFY(Svg.isValid());
    QCOMPARE(Svg.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(Meret)));
    Kep = QImage(Meret, QImage::Format_RGB32);
    Kep.fill(Qt::white);
    QPainter Festo(&Kep);
    Svg.render(&Festo, QRectF(QPointF(0, 0), QSizeF(Meret)));
  }
  QCOMPARE(Kep.size(), Meret * Arany);
  SavokEllenorzese(Kep, Arany, Rajz, Ablak->Adatok(), kimutatas::TMutato::Osszeg);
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
  QVERIFY(Ablak->isVisible());                  // the window stays, its picture too
  QVERIFY(!Ablak->Visszajelzes().isVisible());  // nothing saved, nothing confirmed
}

// A chart taller than a PNG may be: saving it as PNG says so and writes
// nothing; as SVG it is saved.
void KimutatasAblakTeszt::tulMagasPng() {
  std::string Betuk = "EK";
  for (int i = 0; i < 2000; ++i) Betuk += "TD";
  K->Megnyit(K->Fajl("sok.dat", Betuk));
  QVERIFY(K->Valaszt("miKimutatas"));
  ui::TfmKimutatas* Ablak = Kesz();
  QVERIFY(Ablak);
  QVERIFY(Ablak->Nezet().Terv().Magassag() > 32767);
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

// The SVG of a long chart is written with its progress (in per cent of the
// rows laid out); a cancel there leaves the old file as it was, and nothing
// beside it.
void KimutatasAblakTeszt::svgMegszakitas() {
  std::string Betuk = "EK";
  for (int i = 0; i < 5000; ++i) Betuk += "TD";
  K->Megnyit(K->Fajl("sok.dat", Betuk));
  QVERIFY(K->Valaszt("miKimutatas"));
  ui::TfmKimutatas* Ablak = Kesz();
  QVERIFY(Ablak);
  const std::string Ut = K->Mappa / "sok.svg";
  teszt::FajlIr(Ut, std::string("régi"));
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut));
  K->Parbeszed.MegszakitasUtan = 30;
  QTest::mouseClick(Ablak->findChild<QPushButton*>(QStringLiteral("bbSvg")), Qt::LeftButton);
  QVERIFY(K->Parbeszed.Hibak.isEmpty());
  QCOMPARE(K->Parbeszed.Folyamatok.size(), std::size_t{1});
  const auto& Folyamat = K->Parbeszed.Folyamatok.front();
  QCOMPARE(Folyamat.Cim, U8("SVG mentése…"));
  QCOMPARE(Folyamat.Egyseg, ui::TFolyamatEgyseg::Szazalek);
  QCOMPARE(Folyamat.Osszes, std::uint64_t{100});
  QVERIFY(Folyamat.Kesz >= 30 && Folyamat.Kesz < 100);
  QCOMPARE(teszt::FajlOlvas(Ut), std::string("régi"));
  QVERIFY(!Ablak->Visszajelzes().isVisible());
  auto Bejegyzesek = teszt::Bejegyzesek(K->Mappa.Ut());
  std::erase(Bejegyzesek, "beallitasok");
  QCOMPARE(Bejegyzesek, (std::vector<std::string>{"sok.dat", "sok.svg"}));

  // Not cancelled: the whole picture, its progress at its end.
  K->Parbeszed.MegszakitasUtan.reset();
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut));
  QTest::mouseClick(Ablak->findChild<QPushButton*>(QStringLiteral("bbSvg")), Qt::LeftButton);
  QCOMPARE(K->Parbeszed.Folyamatok.back().Kesz, std::uint64_t{100});
  QVERIFY(teszt::FajlOlvas(Ut).ends_with("</svg>\n"));
  QVERIFY(QSvgRenderer(teszt::Q(Ut)).isValid());
}

// A summary far taller than the view: a paint makes only the rows in sight,
// End shows the last rows (the last university's total at the bottom), and
// their bars are where the plan puts them; Home goes back to the first.
void KimutatasAblakTeszt::sokTanszek() {
  std::string Betuk;
  for (int i = 0; i < 20'000; ++i) Betuk += "EKTD";
  K->Megnyit(K->Fajl("sok.dat", Betuk));
  QVERIFY(K->Valaszt("miKimutatas"));
  ui::TfmKimutatas* Ablak = Kesz();
  QVERIFY(Ablak);
  ui::TKimutatasNezet& Nezet = Ablak->Nezet();
  QCOMPARE(Nezet.Terv().Sorok(), std::size_t{2 + 3 * 20'000});
  QVERIFY(Nezet.Lathato().Feliratok.size() < 100);
  Nezet.setFocus();
  QTest::keyClick(&Nezet, Qt::Key_End);
  QCOMPARE(Nezet.verticalScrollBar()->value(), Nezet.verticalScrollBar()->maximum());
  const kimutatas::TRajz Alja = Nezet.Lathato();
  QVERIFY(Alja.Feliratok.size() < 100);
  QVERIFY(!Alja.Feliratok.empty());
  // The last row's texts: the last university's total (its record is the 79,997th), its
  // name and figures.
  QCOMPARE(teszt::U(Alja.Feliratok[Alja.Feliratok.size() - 4].Szoveg),
           std::string("E79997 összesen"));
  QVERIFY(Alja.Feliratok.back().Y < Nezet.Teteje() + Nezet.viewport()->height());
  // The last department's bar, on the screen where the plan puts it.
  const kimutatas::TTeglalap* Sav = nullptr;
  for (const auto& T : Alja.Teglalapok) {
    if (T.Tanszek) Sav = &T;
  }
  QVERIFY(Sav != nullptr);
  QCOMPARE(*Sav->Tanszek, std::size_t{19'999});
  const QImage Kep = Nezet.viewport()->grab().toImage();
  const qreal Arany = Nezet.devicePixelRatioF();
  const QPoint Kozep(static_cast<int>((Sav->X + Sav->Szelesseg / 2) * Arany),
                     static_cast<int>((Sav->Y - Nezet.Teteje() + Sav->Magassag / 2) * Arany));
  QCOMPARE(Kep.pixel(Kozep), qRgb(Sav->Kitoltes.R, Sav->Kitoltes.G, Sav->Kitoltes.B));
  QTest::keyClick(&Nezet, Qt::Key_Home);
  QCOMPARE(Nezet.Teteje(), 0.0);
  QCOMPARE(teszt::U(Nezet.Lathato().Feliratok.front().Szoveg),
           std::string("Bérkimutatás tanszékenként (Ft)"));
}

// A long reading: the window shows within a quarter of a second, with what
// it does, the records read of the file's (grouped) and "Mégse", its
// commands disabled; "Mégse" stops the reading and the window goes. A window
// still reading when the program ends is stopped too.
void KimutatasAblakTeszt::hosszuOlvasas() {
  const std::string Ut = Ures("hosszu.dat", 1'000'000'000);
  QPointer<ui::TfmKimutatas> Ablak = new ui::TfmKimutatas(K->Parbeszed, Ut, &K->Ablak);
  QVERIFY(Ablak->Epul());
  QVERIFY(!Ablak->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(Ablak->isVisible(), 60000);
  QVERIFY(QTest::qWaitForWindowExposed(Ablak));
  QVERIFY(Ablak->Epul());
  QCOMPARE(Ablak->windowTitle(), U8("Kimutatás – hosszu.dat"));
  QCOMPARE(Ablak->findChild<QLabel*>(QStringLiteral("lbKimutatasKeszul"))->text(),
           U8("A kimutatás készül…"));
  auto* Folyamat = Ablak->findChild<QProgressBar*>(QStringLiteral("pbKimutatasKeszul"));
  QVERIFY(Folyamat->isVisible());
  QTRY_VERIFY(Folyamat->value() > 0);
  QVERIFY2(Folyamat->text().endsWith(U8(" / 1\u00A0000\u00A0000\u00A0000 rekord")) ||
               Folyamat->text().endsWith(U8(" / 1 000 000 000 rekord")),
           qPrintable(Folyamat->text()));
  QVERIFY(!Ablak->findChild<QPushButton*>(QStringLiteral("bbPng"))->isEnabled());
  QVERIFY(!Ablak->findChild<QRadioButton*>(QStringLiteral("rbLetszam"))->isEnabled());
  QTest::mouseClick(Ablak->findChild<QPushButton*>(QStringLiteral("bbMegse")), Qt::LeftButton);
  QTRY_VERIFY(!Ablak);
  QVERIFY(K->Parbeszed.Hibak.isEmpty());

  Ablak = new ui::TfmKimutatas(K->Parbeszed, Ut, &K->Ablak);
  QTRY_VERIFY_WITH_TIMEOUT(Ablak->isVisible(), 60000);
  QVERIFY(Ablak->Epul());
  K.reset();  // the main window goes, and its summary windows with it
  QVERIFY(!Ablak);
}

// A failure after a long reading: the error report, and no window stays.
void KimutatasAblakTeszt::kesoHiba() {
  const std::string Ut = Ures("hibas.dat", 20'000'000);
  std::string Hibas = teszt::Bajtok(teszt::Vaz("D"));
  Hibas[0] = 7;
  {
    std::FILE* Fajl = std::fopen(Ut.c_str(), "r+b");
    QVERIFY(Fajl != nullptr);
    QCOMPARE(std::fseek(Fajl, 19'999'999L * 76, SEEK_SET), 0);
    QCOMPARE(std::fwrite(Hibas.data(), 1, Hibas.size(), Fajl), Hibas.size());
    QCOMPARE(std::fclose(Fajl), 0);
  }
  QPointer<ui::TfmKimutatas> Ablak = new ui::TfmKimutatas(K->Parbeszed, Ut, &K->Ablak);
  QSignalSpy Vege(Ablak.data(), &ui::TfmKimutatas::Elkeszult);
  QVERIFY(Vege.wait(120000));
  QCOMPARE(K->Parbeszed.Hibak,
           QStringList{U8("Hibás adat a(z) 20000000. rekordban: a szint értéke 7 (legfeljebb 4 "
                          "lehet).\n") +
                       teszt::Q(Ut)});
  QTRY_VERIFY(!Ablak);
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
