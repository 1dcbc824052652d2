// The summary's drawing plan (kimutatas/kimutatas_rajz.h) painted with
// QPainter: on the screen, into a PNG image. Texts are measured with the
// font they are painted in, so the layout fits them.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "kimutatas/kimutatas_rajz.h"
#include "ui/alkalmazas/cp1250.h"

namespace ui {

// The font of a text of the plan: the application's sans-serif family at the
// size (whole pixels) and weight the plan asks for.
QFont RajzBetu(double Meret, bool Felkover);

// Measures with RajzBetu: a text as the sum of its characters' advances
// (each byte one character), from a table of the 256 bytes made once for
// each size and weight (what the font's kerning takes off or adds between
// two letters is within the room the layout leaves to spare). However many
// texts it measures, it holds those tables only. A copy measures alike on another thread:
// Elokeszites makes the tables of a size before it is copied there, so that the copy asks nothing
// of the fonts.
class TQtSzovegMero : public kimutatas::TSzovegMero {
 public:
  double Szelesseg(std::string_view Szoveg, double Meret, bool Felkover) const override;
  // The tables of Meret, both weights.
  void Elokeszites(double Meret);

 private:
  using TTabla = std::array<double, 256>;
  const TTabla& Tabla(double Meret, bool Felkover) const;

  mutable std::map<std::pair<int, bool>, TTabla> Tablak;
};

// Paints the shapes it is given with Festo, in the picture's coordinates
// moved up by Eltolas (the picture's height at the device's top): the
// rectangles and lines without antialiasing, so that their edges fall on
// whole device pixels at any scale factor; the texts antialiased.
class TQtRajzFesto final : public kimutatas::TRajzCel {
 public:
  TQtRajzFesto(QPainter& Festo, double Eltolas = 0);
  ~TQtRajzFesto() override;

  void Kezdes(double Szelesseg, double Magassag, double SorMagassag, std::string_view Cim) override;
  void Teglalap(const kimutatas::TTeglalap& Teglalap) override;
  void Vonal(const kimutatas::TVonal& Vonal) override;
  void Felirat(const kimutatas::TFeliratNezet& Felirat) override;

 private:
  QPainter& FFesto;
  double FEltolas;
  TCp1250Dekodolo Dekodolo;
  // The font of the last text, and its metrics.
  std::optional<std::pair<int, bool>> BetuKulcs;
  QFont Betu;
  std::optional<QFontMetricsF> Metrika;
};

}  // namespace ui
