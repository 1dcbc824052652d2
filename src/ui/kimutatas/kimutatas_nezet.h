// The summary's chart in a window: its drawing plan laid out for the visible
// width and height, scrolling vertically when its rows need more height than
// there is (a file of many departments). A paint draws only the rows in
// sight, each made from the summary's flat store as it is drawn: nothing is
// kept of the picture, so a summary of millions of departments shows at once
// and costs no memory beyond its own. The scroll bar counts pixels, or rows
// where a picture is taller than it can count.
#pragma once

#include <QAbstractScrollArea>

#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_rajz.h"
#include "ui/kimutatas/kimutatas_rajzolo.h"

namespace ui {

class TKimutatasNezet : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TKimutatasNezet(QWidget* Szulo);

  // The summary to show and its measurements, which must outlive the view.
  void Beallitas(const kimutatas::TKimutatas& Adatok, const kimutatas::TRajzMeretek& Meretek);
  bool VanKimutatas() const { return Kimutatas != nullptr; }
  void MutatoBeallitas(kimutatas::TMutato Mutato);
  kimutatas::TMutato Mutato() const { return Mutatott; }

  // The plan as it is laid out for the viewport now (with a summary only).
  kimutatas::TKimutatasTerv Terv() const;
  // The picture's height at the viewport's top.
  double Teteje() const;
  // What the viewport shows now: the shapes of the rows in sight, in the
  // picture's coordinates.
  kimutatas::TRajz Lathato() const;

 protected:
  void paintEvent(QPaintEvent* Esemeny) override;
  void resizeEvent(QResizeEvent* Esemeny) override;
  void scrollContentsBy(int dx, int dy) override;
  // Home and End (with Ctrl too) go to the first and the last row; the
  // arrows and the page keys scroll as in every scroll area.
  void keyPressEvent(QKeyEvent* Esemeny) override;

 private:
  // The scroll bar for the plan at the viewport's size.
  void Meretezes();
  // The rows that meet the viewport's part from Felso to Also (pixels).
  std::pair<std::size_t, std::size_t> Sorai(const kimutatas::TKimutatasTerv& Terv, int Felso,
                                            int Also) const;

  const kimutatas::TKimutatas* Kimutatas = nullptr;
  const kimutatas::TRajzMeretek* Meretek = nullptr;
  kimutatas::TMutato Mutatott = kimutatas::TMutato::Osszeg;
  TQtSzovegMero Mero;
  double Tul = 0;     // how much taller the picture is than the viewport
  double Egyseg = 1;  // pixels a unit of the scroll bar
};

}  // namespace ui
