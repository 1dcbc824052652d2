// The page plan drawn with QPainter, for the printer and the print preview:
// the same grid, font size, stretch and glyphs as the PDF writer's, in a
// font Qt knows as the same TrueType file. One glyph run per page.
//
// The painter's coordinates must be the sheet's points, from its top-left
// corner (the caller scales a device to that).
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QtGlobal>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "nyomtatas/jel_tabla.h"
#include "nyomtatas/lap.h"
#include "nyomtatas/lap_keret.h"
#include "nyomtatas/lap_terv.h"
#include "nyomtatas/truetype_betu.h"

namespace ui {

class TQtLapRajzolo {
 public:
  // Fails with TNyomtatasHiba as the PDF export does (no font file).
  TQtLapRajzolo(const nyomtatas::TPapir& Papir, std::int32_t Laphossz,
                const std::string& BetuUtvonal = nyomtatas::AlapBetuUtvonal);

  const nyomtatas::TLapTerv& Terv() const { return LapTerv; }
  // Each sheet drawn from now on carries Keret in its margins (nothing: the
  // listing alone), as the PDF's sheets do.
  void Keretezes(std::optional<nyomtatas::TLapKeret> Keret) { FKeret = std::move(Keret); }
  void Rajzol(QPainter& Festo, const nyomtatas::TLap& Lap);

 private:
  QRawFont Betukeszlet(const std::string& BetuUtvonal);
  void Futas(QPainter& Festo, double Betumeret, double Nyujtas);
  void KeretSor(const std::string& Sor, const nyomtatas::TKeretHely& Hely, double Alapvonal);

  nyomtatas::TTrueTypeBetu Betu;
  nyomtatas::TJelTabla Jelek;
  nyomtatas::TLapTerv LapTerv;
  QRawFont Keszlet;
  std::vector<quint32> Indexek;
  std::vector<QPointF> Helyek;
  std::optional<nyomtatas::TLapKeret> FKeret;
};

}  // namespace ui
