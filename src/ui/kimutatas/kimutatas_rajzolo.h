// The summary's drawing plan (kimutatas/kimutatas_rajz.h) painted with
// QPainter: on the screen, into a PNG image, into an SVG document. Texts are
// measured with the font they are painted in, so the layout fits them.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "kimutatas/kimutatas_rajz.h"
#include "ui/alkalmazas/cp1250.h"

class QPainter;

namespace ui {

// The font of a text of the plan: the application's sans-serif family at the
// size (whole pixels) and weight the plan asks for.
QFont RajzBetu(double Meret, bool Felkover);

// Measures with RajzBetu, remembering every width it has measured: a chart
// laid out again (a resized window) measures nothing twice.
class TQtSzovegMero : public kimutatas::TSzovegMero {
 public:
  double Szelesseg(std::string_view Szoveg, double Meret, bool Felkover) const override;

 private:
  struct TBetuMeret {
    QFontMetricsF Metrika;
    std::unordered_map<std::string, double> Szelessegek;
  };
  mutable TCp1250Dekodolo Dekodolo;
  mutable std::map<std::pair<int, bool>, TBetuMeret> Betuk;
};

// Paints the parts of Rajz that meet Lathato (logical coordinates): the
// rectangles and lines without antialiasing, so that their edges fall on
// whole device pixels at any scale factor; the texts antialiased.
void RajzFestes(QPainter& Festo, const kimutatas::TRajz& Rajz, const QRectF& Lathato);

}  // namespace ui
