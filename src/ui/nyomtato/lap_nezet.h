// The print preview's page area: the sheets one below the other, as the
// printer gets them, at a size that shows a whole sheet or fills the width.
// A paint draws only the sheets in sight, each read from its source and
// drawn through the printer's back end, so a listing of any length previews
// at once and in little memory.
//
// Millions of sheets are billions of pixels, more than a scroll bar counts
// (an int): the view keeps its place as a 64-bit pixel position, and the
// scroll bar shows it scaled down to the range it can count when the sheets
// are taller than that. Every move that is not the scroll bar's handle (a
// step, a page, the wheel, a jump) moves the position itself, to the pixel,
// near any sheet; the handle puts it where it is dragged.
#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <cstdint>
#include <optional>

#include "nyomtatas/lap.h"
#include "ui/nyomtato/lap_forras.h"
#include "ui/nyomtato/qt_lap_rajzolo.h"

class QWheelEvent;

namespace ui {

class TLapNezet : public QAbstractScrollArea {
  Q_OBJECT

 public:
  enum class TNagyitas { EgeszLap, Szelesseg };

  TLapNezet(const TLapForras& Lapok, TQtLapRajzolo& Rajzolo, QWidget* Szulo = nullptr);

  std::uint64_t Lapok() const { return Forras.Lapok(); }
  // The sheet on show (from 0): the one jumped to last while the view has
  // not moved since, otherwise the one at the top of the view.
  std::uint64_t AktualisLap() const;
  // Shows sheet k (the last one past the end) from its top, as far as the
  // sheets below it reach.
  void Ugras(std::uint64_t k);
  void Nagyitas(TNagyitas Mod);
  TNagyitas Nagyitasa() const { return Mod; }
  // Pixels a point, and where sheet k stands in the viewport.
  double Skala() const { return Arany; }
  QRect LapHelye(std::uint64_t k) const;
  // Draws sheet k at Skala with its top-left corner at the painter's origin.
  void LapRajzolas(QPainter& Festo, std::uint64_t k);

  // The view's top, in pixels down from the top of the sheets' column, and
  // the most it can be (the last sheet's bottom gap at the view's bottom).
  std::uint64_t Hely() const { return Fent; }
  std::uint64_t LegnagyobbHely() const;
  // The pixels one step of an arrow key or the scroll bar's arrow moves.
  int Lepeskoz() const;

 signals:
  void LapValtozott(std::uint64_t k);

 protected:
  void paintEvent(QPaintEvent* Esemeny) override;
  void resizeEvent(QResizeEvent* Esemeny) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* Esemeny) override;
  bool eventFilter(QObject* Cel, QEvent* Esemeny) override;

 private:
  void Meretezes();
  int LapSzelesseg() const;
  int LapMagassag() const;
  // A sheet and the gap above it, in pixels.
  std::uint64_t Lepes() const;
  // The position Uj (bounded), the scroll bar following it; Cel, the sheet
  // jumped to, when it is a jump.
  void Mozgatas(std::uint64_t Uj, std::optional<std::uint64_t> Cel = std::nullopt);
  // The scroll bar's range, steps and value for the position.
  void SavIgazitas();
  int SavErtek(std::uint64_t Pixel) const;
  // A step or a page of the scroll bar (its arrows, its groove, the keys).
  void SavMuvelet(int Muvelet);
  // The wheel, on the sheets or on the scroll bar: Esemeny is used up.
  bool Kerekezes(QWheelEvent& Esemeny);
  void Jelzes();

  const TLapForras& Forras;
  TQtLapRajzolo& FRajzolo;
  TNagyitas Mod = TNagyitas::EgeszLap;
  double Arany = 1;
  nyomtatas::TLap Lap;
  std::uint64_t Fent = 0;   // the position
  std::uint64_t Oszto = 1;  // pixels a unit of the scroll bar
  std::optional<std::uint64_t> Kijelolt;
  bool Igazitas = false;    // the scroll bar is being set to the position
  double KerekMaradek = 0;  // a wheel's turn not yet a whole pixel
  std::uint64_t Jelzett = 0;
};

}  // namespace ui
