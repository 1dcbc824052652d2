// "Nyomtatási kép": the print preview. The sheets exactly as the printer
// gets them (the printer's paper and margins, the same back end), with
// buttons to the first, previous, next and last sheet, the sheet's number
// to type, a whole-sheet or full-width view, and printing from here.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

#include "nyomtatas/lap_terv.h"
#include "ui/dokumentum/lista_dokumentum.h"
#include "ui/nyomtato/lap_forras.h"
#include "ui/nyomtato/lap_nezet.h"
#include "ui/nyomtato/qt_lap_rajzolo.h"

class QLabel;
class QSpinBox;

namespace ui {

class TElonezetAblak : public QDialog {
  Q_OBJECT

 public:
  // The pages of Lista, which must outlive the preview, on Papir. Fails
  // with TNyomtatasHiba when the font is missing.
  TElonezetAblak(const TListaDokumentum& Lista, const nyomtatas::TPapir& Papir, QWidget* Szulo);
  // The pages of Forras.
  TElonezetAblak(std::unique_ptr<const TLapForras> Forras, const nyomtatas::TPapir& Papir,
                 QWidget* Szulo);
  ~TElonezetAblak() override;

  TLapNezet& Nezet() const { return *Lapok; }
  TQtLapRajzolo& Rajzolo() { return LapRajzolo; }

 signals:
  // "&Nyomtatás…" was chosen here: the preview has closed.
  void NyomtatasKert();

 private:
  void EszkoztarLetrehozasa();
  void LapKijelzes(std::uint64_t k);

  std::unique_ptr<const TLapForras> Forras;
  TQtLapRajzolo LapRajzolo;
  TLapNezet* Lapok = nullptr;
  QSpinBox* Szam = nullptr;
  QLabel* Osszes = nullptr;
};

}  // namespace ui
