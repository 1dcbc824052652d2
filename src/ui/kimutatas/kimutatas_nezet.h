// The summary's chart in a window: its drawing plan laid out for the visible
// width and height, painted where it is exposed, scrolling vertically when
// its rows need more height than there is (a file of many departments).
#pragma once

#include <QScrollArea>
#include <QWidget>

#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_rajz.h"
#include "ui/kimutatas/kimutatas_rajzolo.h"

namespace ui {

class TKimutatasRajz : public QWidget {
  Q_OBJECT

 public:
  TKimutatasRajz(const kimutatas::TKimutatas& Adatok, QWidget* Szulo);

  // Lays the plan out for Hely (logical pixels) and takes the plan's size.
  void Elrendezes(QSize Hely);
  void MutatoBeallitas(kimutatas::TMutato Mutato);
  kimutatas::TMutato Mutato() const { return Mutatott; }
  const kimutatas::TRajz& Rajz() const { return Terv; }

 protected:
  void paintEvent(QPaintEvent* Esemeny) override;

 private:
  const kimutatas::TKimutatas& Kimutatas;
  kimutatas::TMutato Mutatott = kimutatas::TMutato::Osszeg;
  QSize Terulet;
  TQtSzovegMero Mero;
  kimutatas::TRajz Terv;
};

// The scrolling area around the chart: the chart is as wide as it, never
// wider.
class TKimutatasNezet : public QScrollArea {
  Q_OBJECT

 public:
  TKimutatasNezet(const kimutatas::TKimutatas& Adatok, QWidget* Szulo);
  TKimutatasRajz& Rajz() const { return *Tartalom; }

 protected:
  // A new size of the visible part (the window resized, a scroll bar come or
  // gone) lays the chart out again.
  bool viewportEvent(QEvent* Esemeny) override;

 private:
  TKimutatasRajz* Tartalom;
};

}  // namespace ui
