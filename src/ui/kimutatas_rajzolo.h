// The summary's drawing plan (listing/kimutatas_rajz.h) painted with
// QPainter: on the screen, into a PNG image, into an SVG document. Texts are
// measured with the font they are painted in, so the layout fits them.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <map>
#include <string_view>
#include <utility>

#include "listing/kimutatas_rajz.h"
#include "ui/cp1250.h"

class QPainter;

namespace ablak {

// The font of a text of the plan: the application's sans-serif family at the
// size (whole pixels) and weight the plan asks for.
QFont RajzBetu(double Meret, bool Felkover);

class TQtSzovegMero : public lista::TSzovegMero {
 public:
  double Szelesseg(std::string_view Szoveg, double Meret, bool Felkover) const override;

 private:
  mutable TCp1250Dekodolo Dekodolo;
  mutable std::map<std::pair<int, bool>, QFontMetricsF> Metrikak;
};

// Paints the parts of Rajz that meet Lathato (logical coordinates): the
// rectangles and lines without antialiasing, so that their edges fall on
// whole device pixels at any scale factor; the texts antialiased.
void RajzFestes(QPainter& Festo, const lista::TRajz& Rajz, const QRectF& Lathato);

}  // namespace ablak
