#include "ui/kimutatas/kimutatas_nezet.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace ui {

TKimutatasRajz::TKimutatasRajz(const kimutatas::TKimutatas& Adatok, QWidget* Szulo)
    : QWidget(Szulo), Kimutatas(Adatok) {
  setObjectName(QStringLiteral("pbKimutatas"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKimutatasRajz::Elrendezes(QSize Hely) {
  Terulet = Hely;
  Terv = kimutatas::KimutatasRajz(Kimutatas, Mutatott, Hely.width(), Hely.height(), Mero);
  resize(static_cast<int>(std::ceil(Terv.Szelesseg)), static_cast<int>(std::ceil(Terv.Magassag)));
  update();
}

void TKimutatasRajz::MutatoBeallitas(kimutatas::TMutato Mutato) {
  Mutatott = Mutato;
  Elrendezes(Terulet);
}

void TKimutatasRajz::paintEvent(QPaintEvent* Esemeny) {
  QPainter Festo(this);
  Festo.fillRect(Esemeny->rect(), Qt::white);
  RajzFestes(Festo, Terv, QRectF(Esemeny->rect()));
}

TKimutatasNezet::TKimutatasNezet(const kimutatas::TKimutatas& Adatok, QWidget* Szulo)
    : QScrollArea(Szulo), Tartalom(new TKimutatasRajz(Adatok, this)) {
  setObjectName(QStringLiteral("sbKimutatas"));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(false);
  setWidget(Tartalom);
}

bool TKimutatasNezet::viewportEvent(QEvent* Esemeny) {
  if (Esemeny->type() == QEvent::Resize) {
    Tartalom->Elrendezes(viewport()->size());
    verticalScrollBar()->setSingleStep(static_cast<int>(Tartalom->Rajz().SorMagassag));
  }
  return QScrollArea::viewportEvent(Esemeny);
}

}  // namespace ui
