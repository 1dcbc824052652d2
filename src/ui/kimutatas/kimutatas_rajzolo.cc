#include "ui/kimutatas/kimutatas_rajzolo.h"

#include <QApplication>
#include <cmath>
#include <string>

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

const TQtSzovegMero::TTabla& TQtSzovegMero::Tabla(double Meret, bool Felkover) const {
  const auto Kulcs = std::pair{Kepponttok(Meret), Felkover};
  auto Hely = Tablak.find(Kulcs);
  if (Hely != Tablak.end()) return Hely->second;
  const QFontMetricsF Metrika(RajzBetu(Meret, Felkover));
  TCp1250Dekodolo Dekodolo;
  TTabla Uj{};
  for (std::size_t Bajt = 0; Bajt < Uj.size(); ++Bajt) {
    const char Jel = static_cast<char>(Bajt);
    Uj[Bajt] = Metrika.horizontalAdvance(Dekodolo(std::string_view(&Jel, 1)));
  }
  return Tablak.emplace(Kulcs, Uj).first->second;
}

void TQtSzovegMero::Elokeszites(double Meret) {
  Tabla(Meret, false);
  Tabla(Meret, true);
}

double TQtSzovegMero::Szelesseg(std::string_view Szoveg, double Meret, bool Felkover) const {
  const TTabla& Szelessegek = Tabla(Meret, Felkover);
  double Osszeg = 0;
  for (const char Jel : Szoveg) Osszeg += Szelessegek[static_cast<unsigned char>(Jel)];
  return Osszeg;
}

TQtRajzFesto::TQtRajzFesto(QPainter& Festo, double Eltolas) : FFesto(Festo), FEltolas(Eltolas) {
  FFesto.save();
  FFesto.setRenderHint(QPainter::Antialiasing, false);
  FFesto.setRenderHint(QPainter::TextAntialiasing, true);
  FFesto.setPen(Qt::NoPen);
}

TQtRajzFesto::~TQtRajzFesto() { FFesto.restore(); }

void TQtRajzFesto::Kezdes(double, double, double, std::string_view) {}

void TQtRajzFesto::Teglalap(const kimutatas::TTeglalap& T) {
  FFesto.fillRect(QRectF(T.X, T.Y - FEltolas, T.Szelesseg, T.Magassag), Szin(T.Kitoltes));
}

void TQtRajzFesto::Vonal(const kimutatas::TVonal& V) {
  FFesto.setPen(QPen(Szin(V.Szin), 1));
  FFesto.drawLine(QLineF(V.X1, V.Y1 - FEltolas, V.X2, V.Y2 - FEltolas));
}

void TQtRajzFesto::Felirat(const kimutatas::TFeliratNezet& F) {
  const auto Kulcs = std::pair{Kepponttok(F.Meret), F.Felkover};
  if (BetuKulcs != Kulcs) {
    BetuKulcs = Kulcs;
    Betu = RajzBetu(F.Meret, F.Felkover);
    Metrika.emplace(Betu);
    FFesto.setFont(Betu);
  }
  const QString Szoveg = Dekodolo(F.Szoveg);
  double X = F.X;
  if (F.Igazitas == kimutatas::TIgazitas::Jobbra) X -= Metrika->horizontalAdvance(Szoveg);
  FFesto.setPen(Szin(F.Szin));
  FFesto.drawText(QPointF(X, F.Y - FEltolas), Szoveg);
}

}  // namespace ui
