#include "ui/nyomtato/lap_nezet.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {
namespace {

constexpr int Res = 12;  // the gap around the sheets, pixels

}  // namespace

TLapNezet::TLapNezet(const TListaLapjai& Lapok, TQtLapRajzolo& Rajzolo_, QWidget* Szulo)
    : QAbstractScrollArea(Szulo), Forras(Lapok), Rajzolo(Rajzolo_) {
  setObjectName(QStringLiteral("lnLapok"));
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  Meretezes();
}

int TLapNezet::LapSzelesseg() const {
  return std::max(1, static_cast<int>(std::lround(Rajzolo.Terv().Papir().Szelesseg * Arany)));
}

int TLapNezet::LapMagassag() const {
  return std::max(1, static_cast<int>(std::lround(Rajzolo.Terv().Papir().Magassag * Arany)));
}

void TLapNezet::Nagyitas(TNagyitas Uj) {
  const std::uint64_t Lap_ = AktualisLap();
  Mod = Uj;
  Meretezes();
  Ugras(Lap_);
}

// The scale follows the mode and the viewport; the scroll bars the sheets.
void TLapNezet::Meretezes() {
  const nyomtatas::TPapir& Papir = Rajzolo.Terv().Papir();
  const double Szeles = std::max(1, viewport()->width() - 2 * Res) / Papir.Szelesseg;
  const double Magas = std::max(1, viewport()->height() - 2 * Res) / Papir.Magassag;
  Arany = Mod == TNagyitas::Szelesseg ? Szeles : std::min(Szeles, Magas);
  const std::uint64_t Osszes =
      Forras.Lapok() * static_cast<std::uint64_t>(LapMagassag() + Res) + Res;
  const std::uint64_t Tartomany = Osszes > static_cast<std::uint64_t>(viewport()->height())
                                      ? Osszes - static_cast<std::uint64_t>(viewport()->height())
                                      : 0;
  verticalScrollBar()->setRange(
      0, static_cast<int>(std::min<std::uint64_t>(Tartomany, std::numeric_limits<int>::max())));
  verticalScrollBar()->setPageStep(LapMagassag() + Res);
  verticalScrollBar()->setSingleStep(std::max(1, LapMagassag() / 20));
  const int Szelesseg = LapSzelesseg() + 2 * Res;
  horizontalScrollBar()->setRange(0, std::max(0, Szelesseg - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  viewport()->update();
}

std::uint64_t TLapNezet::AktualisLap() const {
  const auto Lepes = static_cast<std::uint64_t>(LapMagassag() + Res);
  const auto Hely = static_cast<std::uint64_t>(verticalScrollBar()->value()) + Lepes / 2;
  const std::uint64_t k = Hely / Lepes;
  return Forras.Lapok() == 0 ? 0 : std::min(k, Forras.Lapok() - 1);
}

void TLapNezet::Ugras(std::uint64_t k) {
  const auto Lepes = static_cast<std::uint64_t>(LapMagassag() + Res);
  const std::uint64_t Hely = k * Lepes;
  verticalScrollBar()->setValue(
      static_cast<int>(std::min<std::uint64_t>(Hely, std::numeric_limits<int>::max())));
}

QRect TLapNezet::LapHelye(std::uint64_t k) const {
  const auto Lepes = static_cast<std::int64_t>(LapMagassag() + Res);
  const std::int64_t y = static_cast<std::int64_t>(k) * Lepes + Res - verticalScrollBar()->value();
  const int x =
      std::max(Res, (viewport()->width() - LapSzelesseg()) / 2) - horizontalScrollBar()->value();
  return QRect(x, static_cast<int>(y), LapSzelesseg(), LapMagassag());
}

void TLapNezet::LapRajzolas(QPainter& Festo, std::uint64_t k) {
  Festo.save();
  Festo.fillRect(QRect(0, 0, LapSzelesseg(), LapMagassag()), Qt::white);
  Festo.setClipRect(QRect(0, 0, LapSzelesseg(), LapMagassag()));
  Festo.scale(Arany, Arany);
  Forras.Lap(k, Lap);
  Rajzolo.Rajzol(Festo, Lap);
  Festo.restore();
}

void TLapNezet::paintEvent(QPaintEvent*) {
  QPainter Festo(viewport());
  Festo.setRenderHint(QPainter::Antialiasing);
  Festo.setRenderHint(QPainter::TextAntialiasing);
  const auto Lepes = static_cast<std::uint64_t>(LapMagassag() + Res);
  const std::uint64_t Elso = static_cast<std::uint64_t>(verticalScrollBar()->value()) / Lepes;
  for (std::uint64_t k = Elso; k < Forras.Lapok(); ++k) {
    const QRect Hely = LapHelye(k);
    if (Hely.top() >= viewport()->height()) break;
    Festo.setPen(Qt::black);
    Festo.drawRect(Hely.adjusted(-1, -1, 0, 0));
    Festo.save();
    Festo.translate(Hely.topLeft());
    LapRajzolas(Festo, k);
    Festo.restore();
  }
}

void TLapNezet::resizeEvent(QResizeEvent* Esemeny) {
  QAbstractScrollArea::resizeEvent(Esemeny);
  const std::uint64_t Lap_ = AktualisLap();
  Meretezes();
  Ugras(Lap_);
}

void TLapNezet::scrollContentsBy(int, int) {
  viewport()->update();
  const std::uint64_t Most = AktualisLap();
  if (Most != Jelzett) {
    Jelzett = Most;
    emit LapValtozott(Most);
  }
}

}  // namespace ui
