// The print preview's page area: the sheets one below the other, as the
// printer gets them, at a size that shows a whole sheet or fills the width.
// A paint draws only the sheets in sight, each read from the listing
// document and drawn through the printer's back end, so a listing of any length
// previews at once and in little memory.
#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <cstdint>

#include "nyomtatas/lap.h"
#include "ui/dokumentum/lista_lapjai.h"
#include "ui/nyomtato/qt_lap_rajzolo.h"

namespace ui {

class TLapNezet : public QAbstractScrollArea {
  Q_OBJECT

 public:
  enum class TNagyitas { EgeszLap, Szelesseg };

  TLapNezet(const TListaLapjai& Lapok, TQtLapRajzolo& Rajzolo, QWidget* Szulo = nullptr);

  std::uint64_t Lapok() const { return Forras.Lapok(); }
  // The sheet at the top of the view (from 0).
  std::uint64_t AktualisLap() const;
  void Ugras(std::uint64_t k);
  void Nagyitas(TNagyitas Mod);
  // Pixels a point, and where sheet k stands in the viewport.
  double Skala() const { return Arany; }
  QRect LapHelye(std::uint64_t k) const;
  // Draws sheet k at Skala with its top-left corner at the painter's origin.
  void LapRajzolas(QPainter& Festo, std::uint64_t k);

 signals:
  void LapValtozott(std::uint64_t k);

 protected:
  void paintEvent(QPaintEvent* Esemeny) override;
  void resizeEvent(QResizeEvent* Esemeny) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void Meretezes();
  int LapSzelesseg() const;
  int LapMagassag() const;

  const TListaLapjai& Forras;
  TQtLapRajzolo& Rajzolo;
  TNagyitas Mod = TNagyitas::EgeszLap;
  double Arany = 1;
  nyomtatas::TLap Lap;
  std::uint64_t Jelzett = 0;
};

}  // namespace ui
