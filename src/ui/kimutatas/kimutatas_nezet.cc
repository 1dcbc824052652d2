#include "ui/kimutatas/kimutatas_nezet.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// The most the scroll bar counts in pixels: well inside an int.
constexpr double SavHatar = 1 << 30;

}  // namespace

TKimutatasNezet::TKimutatasNezet(QWidget* Szulo) : QAbstractScrollArea(Szulo) {
  setObjectName(QStringLiteral("sbKimutatas"));
  viewport()->setObjectName(QStringLiteral("pbKimutatas"));
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
}

void TKimutatasNezet::Beallitas(const kimutatas::TKimutatas& Adatok,
                                const kimutatas::TRajzMeretek& Meres) {
  Kimutatas = &Adatok;
  Meretek = &Meres;
  Meretezes();
}

void TKimutatasNezet::MutatoBeallitas(kimutatas::TMutato Mutato) {
  Mutatott = Mutato;
  viewport()->update();
}

kimutatas::TKimutatasTerv TKimutatasNezet::Terv() const {
  return {*Kimutatas,
          *Meretek,
          Mutatott,
          static_cast<double>(viewport()->width()),
          static_cast<double>(viewport()->height()),
          Mero};
}

double TKimutatasNezet::Teteje() const {
  return std::min(verticalScrollBar()->value() * Egyseg, Tul);
}

void TKimutatasNezet::Meretezes() {
  QScrollBar& Sav = *verticalScrollBar();
  if (Kimutatas == nullptr) {
    Sav.setRange(0, 0);
    return;
  }
  const kimutatas::TKimutatasTerv Most = Terv();
  const auto Lathato = static_cast<double>(viewport()->height());
  Tul = std::max(0.0, Most.Magassag() - Lathato);
  Egyseg = Tul > SavHatar ? Most.SorMagassag() : 1;
  Sav.setRange(0, static_cast<int>(std::ceil(Tul / Egyseg)));
  Sav.setSingleStep(std::max(1, static_cast<int>(Most.SorMagassag() / Egyseg)));
  Sav.setPageStep(std::max(1, static_cast<int>(Lathato / Egyseg)));
  viewport()->update();
}

std::pair<std::size_t, std::size_t> TKimutatasNezet::Sorai(const kimutatas::TKimutatasTerv& Terv,
                                                           int Felso, int Also) const {
  return {Terv.Sora(Teteje() + Felso), Terv.Sora(Teteje() + Also) + 1};
}

kimutatas::TRajz TKimutatasNezet::Lathato() const {
  kimutatas::TKimutatasTerv Most = Terv();
  const auto [Elso, Vege] = Sorai(Most, 0, viewport()->height());
  kimutatas::TRajzGyujto Gyujto;
  Most.Rajzolas(Gyujto, Elso, Vege);
  return std::move(Gyujto.Rajz);
}

void TKimutatasNezet::paintEvent(QPaintEvent* Esemeny) {
  QPainter Festo(viewport());
  const QRect Resz = Esemeny->rect();
  Festo.fillRect(Resz, Qt::white);
  if (Kimutatas == nullptr) return;
  kimutatas::TKimutatasTerv Most = Terv();
  const auto [Elso, Vege] = Sorai(Most, Resz.top(), Resz.bottom() + 1);
  TQtRajzFesto Festes(Festo, Teteje());
  Most.Rajzolas(Festes, Elso, Vege);
}

void TKimutatasNezet::resizeEvent(QResizeEvent* Esemeny) {
  QAbstractScrollArea::resizeEvent(Esemeny);
  Meretezes();
}

void TKimutatasNezet::scrollContentsBy(int, int) { viewport()->update(); }

void TKimutatasNezet::keyPressEvent(QKeyEvent* Esemeny) {
  switch (Esemeny->key()) {
    case Qt::Key_Home:
      verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
      return;
    case Qt::Key_End:
      verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
      return;
    default:
      QAbstractScrollArea::keyPressEvent(Esemeny);
  }
}

}  // namespace ui
