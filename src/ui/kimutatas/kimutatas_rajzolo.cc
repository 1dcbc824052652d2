#include "ui/kimutatas/kimutatas_rajzolo.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace ui {
namespace {

QColor Szin(const kimutatas::TSzin& Szin) { return QColor(Szin.R, Szin.G, Szin.B); }

int Kepponttok(double Meret) { return std::max(1, static_cast<int>(std::lround(Meret))); }

}  // namespace

QFont RajzBetu(double Meret, bool Felkover) {
  QFont Betu = QApplication::font();
  Betu.setStyleHint(QFont::SansSerif);
  Betu.setPixelSize(Kepponttok(Meret));
  Betu.setBold(Felkover);
  return Betu;
}

double TQtSzovegMero::Szelesseg(std::string_view Szoveg, double Meret, bool Felkover) const {
  const auto Kulcs = std::pair{Kepponttok(Meret), Felkover};
  auto Betu = Betuk.find(Kulcs);
  if (Betu == Betuk.end()) {
    Betu = Betuk.emplace(Kulcs, TBetuMeret{QFontMetricsF(RajzBetu(Meret, Felkover)), {}}).first;
  }
  auto& [Metrika, Szelessegek] = Betu->second;
  const auto [Hely, Uj] = Szelessegek.try_emplace(std::string(Szoveg), 0.0);
  if (Uj) Hely->second = Metrika.horizontalAdvance(Dekodolo(Szoveg));
  return Hely->second;
}

void RajzFestes(QPainter& Festo, const kimutatas::TRajz& Rajz, const QRectF& Lathato) {
  Festo.save();
  Festo.setRenderHint(QPainter::Antialiasing, false);
  Festo.setPen(Qt::NoPen);
  for (const kimutatas::TTeglalap& T : Rajz.Teglalapok) {
    const QRectF Hely(T.X, T.Y, T.Szelesseg, T.Magassag);
    if (Hely.intersects(Lathato)) Festo.fillRect(Hely, Szin(T.Kitoltes));
  }
  for (const kimutatas::TVonal& V : Rajz.Vonalak) {
    const QLineF Vonal(V.X1, V.Y1, V.X2, V.Y2);
    if (!QRectF(Vonal.p1(), Vonal.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(Lathato)) {
      continue;
    }
    Festo.setPen(QPen(Szin(V.Szin), 1));
    Festo.drawLine(Vonal);
  }
  Festo.setRenderHint(QPainter::TextAntialiasing, true);
  TCp1250Dekodolo Dekodolo;
  for (const kimutatas::TFelirat& F : Rajz.Feliratok) {
    if (F.Y + F.Meret < Lathato.top() || F.Y - 2 * F.Meret > Lathato.bottom()) continue;
    const QFont Betu = RajzBetu(F.Meret, F.Felkover);
    const QString Szoveg = Dekodolo(F.Szoveg);
    double X = F.X;
    if (F.Igazitas == kimutatas::TIgazitas::Jobbra)
      X -= QFontMetricsF(Betu).horizontalAdvance(Szoveg);
    Festo.setFont(Betu);
    Festo.setPen(Szin(F.Szin));
    Festo.drawText(QPointF(X, F.Y), Szoveg);
  }
  Festo.restore();
}

}  // namespace ui
