// The print preview over a listing of millions of sheets (a made-up one, each
// page made when it is asked for): every sheet is reached in both zoom modes,
// the number in the box is the sheet drawn, and the view moves to the pixel
// near any sheet, however far down.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <cstdint>
#include <memory>
#include <string>

#include "nyomtatas/lap.h"
#include "nyomtatas/lap_terv.h"
#include "ui/nyomtato/elonezet_ablak.h"
#include "ui/nyomtato/lap_forras.h"
#include "ui/nyomtato/lap_nezet.h"
#include "ui/nyomtato/qt_lap_rajzolo.h"

namespace {

constexpr std::int32_t Laphossz = 20;

// Db pages of a listing, each showing its number in its header and its
// footer, so that no two neighbours look alike; counts the pages it makes.
class TKitaltLapok final : public ui::TLapForras {
 public:
  explicit TKitaltLapok(std::uint64_t Db) : Osszes(Db) {}

  std::int32_t Laphossz() const override { return ::Laphossz; }
  std::uint64_t Lapok() const override { return Osszes; }
  void Lap(std::uint64_t k, nyomtatas::TLap& Lap) const override {
    ++Keszult;
    const std::string Szam = std::to_string(k + 1);
    Lap.Sorszam = k + 1;
    Lap.Sorok.assign(static_cast<std::size_t>(::Laphossz), std::string());
    Lap.Sorok.front() = "Lap " + Szam + std::string(40, '=') + Szam;
    for (std::size_t i = 1; i + 1 < Lap.Sorok.size(); ++i) {
      Lap.Sorok[i] = std::string(i + k % 17, 'x') + " " + Szam;
    }
    Lap.Sorok.back() = std::string(36, ' ') + Szam;
  }

  mutable std::uint64_t Keszult = 0;

 private:
  std::uint64_t Osszes;
};

}  // namespace

class ElonezetTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<ui::TElonezetAblak> Ablak;
  const TKitaltLapok* Lapok = nullptr;
  std::unique_ptr<ui::TQtLapRajzolo> Nyomtatoe;  // the printer's back end, made apart

  ui::TLapNezet& Nezet() { return Ablak->Nezet(); }
  QSpinBox& Szam() { return *Ablak->findChild<QSpinBox*>(QStringLiteral("seLap")); }
  void Gomb(const char* Nev) {
    Ablak->findChild<QAction*>(QString::fromLatin1(Nev))->trigger();
    QCoreApplication::processEvents();
  }

  // The view shows sheet k where LapHelye puts it: the part in sight pixel
  // for pixel what the printer's back end draws of page k.
  bool Latszik(std::uint64_t k) {
    const QRect Hely = Nezet().LapHelye(k);
    const QRect Resz = Hely.intersected(Nezet().viewport()->rect());
    if (Resz.height() < 20) return false;
    const QImage Kepernyon =
        Nezet().viewport()->grab(Resz).toImage().convertToFormat(QImage::Format_RGB32);
    nyomtatas::TLap Lap;
    Lapok->Lap(k, Lap);
    QImage Rajzolt(Hely.size(), QImage::Format_RGB32);
    Rajzolt.fill(Qt::white);
    {
      QPainter Festo(&Rajzolt);
      Festo.setRenderHint(QPainter::Antialiasing);
      Festo.setRenderHint(QPainter::TextAntialiasing);
      Festo.scale(Nezet().Skala(), Nezet().Skala());
      Nyomtatoe->Rajzol(Festo, Lap);
    }
    return Kepernyon == Rajzolt.copy(Resz.translated(-Hely.topLeft()));
  }
  // The number in the box is the sheet on show, and it is drawn there.
  void Mutatja(std::uint64_t k) {
    QCOMPARE(Nezet().AktualisLap(), k);
    QCOMPARE(static_cast<std::uint64_t>(Szam().value()), k + 1);
    QVERIFY2(Latszik(k), qPrintable(QStringLiteral("sheet %1 is not drawn").arg(k + 1)));
  }
  void Beir(std::uint64_t Sorszam) {
    Szam().setFocus();
    QLineEdit* Mezo = Szam().findChild<QLineEdit*>();
    Mezo->selectAll();
    QTest::keyClicks(Mezo, QString::number(Sorszam));
    QTest::keyClick(Mezo, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

 private slots:
  void init() { Nyomtatoe = std::make_unique<ui::TQtLapRajzolo>(nyomtatas::TPapir{}, Laphossz); }
  void cleanup() {
    Ablak.reset();
    Lapok = nullptr;
  }

  void mindenLap_data();
  void mindenLap();
  void lepesekMessze_data();
  void lepesekMessze();
  void csuszka_data();
  void csuszka();

 private:
  // A preview of Db sheets in zoom mode Mod, shown.
  bool Megnyitas(std::uint64_t Db, int Mod) {
    auto Forras = std::make_unique<TKitaltLapok>(Db);
    Lapok = Forras.get();
    Ablak = std::make_unique<ui::TElonezetAblak>(std::move(Forras), nyomtatas::TPapir{}, nullptr);
    Ablak->show();
    if (!QTest::qWaitForWindowExposed(Ablak.get())) return false;
    Ablak->findChild<QComboBox*>(QStringLiteral("cbNagyitas"))->setCurrentIndex(Mod);
    QCoreApplication::processEvents();
    return Nezet().Nagyitasa() ==
           (Mod == 1 ? ui::TLapNezet::TNagyitas::Szelesseg : ui::TLapNezet::TNagyitas::EgeszLap);
  }
  static void Esetek() {
    QTest::addColumn<quint64>("Db");
    QTest::addColumn<int>("Mod");
    // 100 million records on pages of 20 and of 23 lines, in both modes.
    for (const quint64 Db : {quint64{5'555'556}, quint64{8'695'653}}) {
      QTest::addRow("%llu lap, egész lap", Db) << Db << 0;
      QTest::addRow("%llu lap, lapszélesség", Db) << Db << 1;
    }
  }
};

void ElonezetTeszt::mindenLap_data() { Esetek(); }

// "Utolsó" shows the last sheet, a number typed far past the first few
// million shows that sheet, "Előző" and "Következő" step from there; and a
// paint makes only the pages in sight.
void ElonezetTeszt::mindenLap() {
  QFETCH(quint64, Db);
  QFETCH(int, Mod);
  QVERIFY(Megnyitas(Db, Mod));
  Mutatja(0);
  QCOMPARE(Szam().maximum(), static_cast<int>(Db));

  Gomb("miUtolsoLap");
  Mutatja(Db - 1);
  // Whole: a whole sheet fits the view; at the full width its top is in sight.
  if (Mod == 0) QVERIFY(Nezet().LapHelye(Db - 1).bottom() < Nezet().viewport()->height());
  Gomb("miKovetkezoLap");
  Mutatja(Db - 1);
  Gomb("miElozoLap");
  Mutatja(Db - 2);

  for (const quint64 Sorszam : {Db - 1000, Db / 2 + 7, quint64{2'634'951}, Db}) {
    Beir(Sorszam);
    Mutatja(Sorszam - 1);
  }
  Gomb("miElsoLap");
  Mutatja(0);

  Lapok->Keszult = 0;
  Nezet().viewport()->repaint();
  QVERIFY(Lapok->Keszult >= 1);
  QVERIFY(Lapok->Keszult <= 4);
}

void ElonezetTeszt::lepesekMessze_data() { Esetek(); }

// Near a sheet in the last million, an arrow step, a page and a wheel notch
// move the sheets by exactly their pixels, and back.
void ElonezetTeszt::lepesekMessze() {
  QFETCH(quint64, Db);
  QFETCH(int, Mod);
  QVERIFY(Megnyitas(Db, Mod));
  const std::uint64_t k = Db - 3;
  Beir(k + 1);
  Mutatja(k);
  QScrollBar& Sav = *Nezet().verticalScrollBar();
  const int Felso = Nezet().LapHelye(k).top();
  const int Lepeskoz = Nezet().Lepeskoz();
  const int Lap = Nezet().LapHelye(k + 1).top() - Felso;

  Sav.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCOMPARE(Nezet().LapHelye(k).top(), Felso - Lepeskoz);
  QVERIFY(Latszik(k));
  Sav.triggerAction(QAbstractSlider::SliderSingleStepSub);
  QCOMPARE(Nezet().LapHelye(k).top(), Felso);

  QTest::keyClick(&Nezet(), Qt::Key_Down);
  QCOMPARE(Nezet().LapHelye(k).top(), Felso - Lepeskoz);
  QTest::keyClick(&Nezet(), Qt::Key_Up);
  QCOMPARE(Nezet().LapHelye(k).top(), Felso);

  // One notch of the wheel, towards the end, on the sheets.
  const QPointF Kozep = QRectF(Nezet().viewport()->rect()).center();
  QWheelEvent Kerek(Kozep, Nezet().viewport()->mapToGlobal(Kozep), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Nezet().viewport(), &Kerek);
  QCOMPARE(Nezet().LapHelye(k).top(), Felso - QApplication::wheelScrollLines() * Lepeskoz);
  QVERIFY(Latszik(k));

  Nezet().Ugras(k);
  Sav.triggerAction(QAbstractSlider::SliderPageStepAdd);
  if (Nezet().Hely() < Nezet().LegnagyobbHely()) {
    QCOMPARE(Nezet().LapHelye(k + 1).top(), Felso);
  }
  Sav.triggerAction(QAbstractSlider::SliderPageStepSub);
  QCOMPARE(Nezet().LapHelye(k).top(), Felso);
  QCOMPARE(Nezet().LapHelye(k + 1).top() - Nezet().LapHelye(k).top(), Lap);
  // Moved by the user: the box follows the sheet at the top.
  QCOMPARE(static_cast<std::uint64_t>(Szam().value()), Nezet().AktualisLap() + 1);
}

void ElonezetTeszt::csuszka_data() { Esetek(); }

// The scroll bar counts in its int range, and its handle still takes the
// view anywhere: to its end (the last sheet's foot in sight), to its middle
// (the middle sheets), back to its start.
void ElonezetTeszt::csuszka() {
  QFETCH(quint64, Db);
  QFETCH(int, Mod);
  QVERIFY(Megnyitas(Db, Mod));
  QScrollBar& Sav = *Nezet().verticalScrollBar();
  QVERIFY(Sav.maximum() > 0);

  Sav.triggerAction(QAbstractSlider::SliderToMaximum);
  QCOMPARE(Nezet().Hely(), Nezet().LegnagyobbHely());
  QVERIFY(Latszik(Db - 1));
  QCOMPARE(Nezet().LapHelye(Db - 1).bottom() + 12, Nezet().viewport()->height() - 1);
  QCOMPARE(static_cast<std::uint64_t>(Szam().value()), Nezet().AktualisLap() + 1);
  QVERIFY(Latszik(Nezet().AktualisLap()));

  Sav.setValue(Sav.maximum() / 2);
  const std::uint64_t Kozep = Nezet().AktualisLap();
  QVERIFY(Kozep > Db / 2 - 2 && Kozep < Db / 2 + 2);
  QCOMPARE(static_cast<std::uint64_t>(Szam().value()), Kozep + 1);
  QVERIFY(Latszik(Kozep));

  Sav.triggerAction(QAbstractSlider::SliderToMinimum);
  QCOMPARE(Nezet().Hely(), std::uint64_t{0});
  Mutatja(0);
}

QTEST_MAIN(ElonezetTeszt)
#include "elonezet_test.moc"
