#include "ui/nyomtato/lap_nezet.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {
namespace {

constexpr int Res = 12;  // the gap around the sheets, pixels

// The most the scroll bar counts: well inside an int, so that its own
// arithmetic (a value plus a page) never comes near the int's end.
constexpr std::uint64_t SavHatar = std::uint64_t{1} << 30;

int Egeszre(std::int64_t Ertek) {
  return static_cast<int>(std::clamp<std::int64_t>(Ertek, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

TLapNezet::TLapNezet(const TLapForras& Lapok, TQtLapRajzolo& Rajzolo, QWidget* Szulo)
    : QAbstractScrollArea(Szulo), Forras(Lapok), FRajzolo(Rajzolo) {
  setObjectName(QStringLiteral("lnLapok"));
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TLapNezet::SavMuvelet);
  verticalScrollBar()->installEventFilter(this);
  Meretezes();
}

int TLapNezet::LapSzelesseg() const {
  return std::max(1, static_cast<int>(std::lround(FRajzolo.Terv().Papir().Szelesseg * Arany)));
}

int TLapNezet::LapMagassag() const {
  return std::max(1, static_cast<int>(std::lround(FRajzolo.Terv().Papir().Magassag * Arany)));
}

std::uint64_t TLapNezet::Lepes() const { return static_cast<std::uint64_t>(LapMagassag() + Res); }

int TLapNezet::Lepeskoz() const { return std::max(1, LapMagassag() / 20); }

std::uint64_t TLapNezet::LegnagyobbHely() const {
  const std::uint64_t Oszlop = Forras.Lapok() * Lepes() + Res;
  const auto Lathato = static_cast<std::uint64_t>(std::max(0, viewport()->height()));
  return Oszlop > Lathato ? Oszlop - Lathato : 0;
}

void TLapNezet::Nagyitas(TNagyitas Uj) {
  const std::uint64_t Aktualis = AktualisLap();
  Mod = Uj;
  Meretezes();
  Ugras(Aktualis);
}

// The scale follows the mode and the viewport; the scroll bars the sheets.
void TLapNezet::Meretezes() {
  const nyomtatas::TPapir& Papir = FRajzolo.Terv().Papir();
  const double Szeles = std::max(1, viewport()->width() - 2 * Res) / Papir.Szelesseg;
  const double Magas = std::max(1, viewport()->height() - 2 * Res) / Papir.Magassag;
  Arany = Mod == TNagyitas::Szelesseg ? Szeles : std::min(Szeles, Magas);
  const std::uint64_t Legtobb = LegnagyobbHely();
  Oszto = Legtobb > SavHatar ? (Legtobb + SavHatar - 1) / SavHatar : 1;
  Fent = std::min(Fent, Legtobb);
  SavIgazitas();
  const int Szelesseg = LapSzelesseg() + 2 * Res;
  horizontalScrollBar()->setRange(0, std::max(0, Szelesseg - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  viewport()->update();
}

int TLapNezet::SavErtek(std::uint64_t Pixel) const {
  // Rounded up: the last unit is the last pixel, and a unit set by the
  // handle gives back the same unit.
  return static_cast<int>((Pixel + Oszto - 1) / Oszto);
}

void TLapNezet::SavIgazitas() {
  QScrollBar& Sav = *verticalScrollBar();
  const bool Elotte = Igazitas;
  Igazitas = true;
  Sav.setRange(0, SavErtek(LegnagyobbHely()));
  Sav.setPageStep(std::max(1, static_cast<int>(Lepes() / Oszto)));
  Sav.setSingleStep(std::max(1, static_cast<int>(static_cast<std::uint64_t>(Lepeskoz()) / Oszto)));
  Sav.setValue(SavErtek(Fent));
  Igazitas = Elotte;
}

std::uint64_t TLapNezet::AktualisLap() const {
  if (Forras.Lapok() == 0) return 0;
  if (Kijelolt) return *Kijelolt;
  const std::uint64_t k = (Fent + Lepes() / 2) / Lepes();
  return std::min(k, Forras.Lapok() - 1);
}

void TLapNezet::Ugras(std::uint64_t k) {
  if (Forras.Lapok() == 0) {
    Mozgatas(0);
    return;
  }
  k = std::min(k, Forras.Lapok() - 1);
  Mozgatas(k * Lepes(), k);
}

void TLapNezet::Mozgatas(std::uint64_t Uj, std::optional<std::uint64_t> Cel) {
  Fent = std::min(Uj, LegnagyobbHely());
  Kijelolt = Cel;
  SavIgazitas();
  viewport()->update();
  Jelzes();
}

void TLapNezet::SavMuvelet(int Muvelet) {
  const std::uint64_t Lepeskoze = static_cast<std::uint64_t>(Lepeskoz());
  switch (Muvelet) {
    case QAbstractSlider::SliderSingleStepAdd:
      Mozgatas(Fent + Lepeskoze);
      break;
    case QAbstractSlider::SliderSingleStepSub:
      Mozgatas(Fent > Lepeskoze ? Fent - Lepeskoze : 0);
      break;
    case QAbstractSlider::SliderPageStepAdd:
      Mozgatas(Fent + Lepes());
      break;
    case QAbstractSlider::SliderPageStepSub:
      Mozgatas(Fent > Lepes() ? Fent - Lepes() : 0);
      break;
    default:
      break;  // the handle, its ends: the value says where (scrollContentsBy)
  }
}

bool TLapNezet::Kerekezes(QWheelEvent& Esemeny) {
  const QPoint Pixelek = Esemeny.pixelDelta();
  const QPoint Szog = Esemeny.angleDelta();
  if (Szog.y() == 0 && Pixelek.y() == 0) return false;  // sideways: the base class's
  // A notch (120) moves as many steps as the desktop's wheel setting says.
  KerekMaradek += Pixelek.y() != 0 ? static_cast<double>(Pixelek.y())
                                   : Szog.y() / 120.0 * QApplication::wheelScrollLines() *
                                         static_cast<double>(Lepeskoz());
  const double Egesz = std::trunc(KerekMaradek);
  KerekMaradek -= Egesz;
  if (Egesz > 0) {
    const auto Fel = static_cast<std::uint64_t>(Egesz);
    Mozgatas(Fent > Fel ? Fent - Fel : 0);
  } else if (Egesz < 0) {
    Mozgatas(Fent + static_cast<std::uint64_t>(-Egesz));
  }
  Esemeny.accept();
  return true;
}

void TLapNezet::wheelEvent(QWheelEvent* Esemeny) {
  if (!Kerekezes(*Esemeny)) QAbstractScrollArea::wheelEvent(Esemeny);
}

bool TLapNezet::eventFilter(QObject* Cel, QEvent* Esemeny) {
  if (Cel == verticalScrollBar() && Esemeny->type() == QEvent::Wheel) {
    return Kerekezes(static_cast<QWheelEvent&>(*Esemeny));
  }
  return QAbstractScrollArea::eventFilter(Cel, Esemeny);
}

QRect TLapNezet::LapHelye(std::uint64_t k) const {
  const auto y = static_cast<std::int64_t>(k * Lepes() + Res) - static_cast<std::int64_t>(Fent);
  const int x =
      std::max(Res, (viewport()->width() - LapSzelesseg()) / 2) - horizontalScrollBar()->value();
  return QRect(x, Egeszre(y), LapSzelesseg(), LapMagassag());
}

void TLapNezet::LapRajzolas(QPainter& Festo, std::uint64_t k) {
  Festo.save();
  Festo.fillRect(QRect(0, 0, LapSzelesseg(), LapMagassag()), Qt::white);
  Festo.setClipRect(QRect(0, 0, LapSzelesseg(), LapMagassag()));
  Festo.scale(Arany, Arany);
  Forras.Lap(k, Lap);
  FRajzolo.Rajzol(Festo, Lap);
  Festo.restore();
}

void TLapNezet::paintEvent(QPaintEvent*) {
  QPainter Festo(viewport());
  Festo.setRenderHint(QPainter::Antialiasing);
  Festo.setRenderHint(QPainter::TextAntialiasing);
  for (std::uint64_t k = Fent / Lepes(); k < Forras.Lapok(); ++k) {
    const QRect Helye = LapHelye(k);
    if (Helye.top() >= viewport()->height()) break;
    Festo.setPen(Qt::black);
    Festo.drawRect(Helye.adjusted(-1, -1, 0, 0));
    Festo.save();
    Festo.translate(Helye.topLeft());
    LapRajzolas(Festo, k);
    Festo.restore();
  }
}

void TLapNezet::resizeEvent(QResizeEvent* Esemeny) {
  QAbstractScrollArea::resizeEvent(Esemeny);
  const std::uint64_t Aktualis = AktualisLap();
  Meretezes();
  Ugras(Aktualis);
}

void TLapNezet::scrollContentsBy(int, int dy) {
  if (!Igazitas && dy != 0) {
    // The handle was dragged (or put at an end): the position is the
    // value's, unless the value is already the position's.
    const int Ertek = verticalScrollBar()->value();
    if (SavErtek(Fent) != Ertek) {
      Fent = std::min(static_cast<std::uint64_t>(Ertek) * Oszto, LegnagyobbHely());
    }
    Kijelolt.reset();
  }
  viewport()->update();
  Jelzes();
}

void TLapNezet::Jelzes() {
  const std::uint64_t Most = AktualisLap();
  if (Most != Jelzett) {
    Jelzett = Most;
    emit LapValtozott(Most);
  }
}

}  // namespace ui
