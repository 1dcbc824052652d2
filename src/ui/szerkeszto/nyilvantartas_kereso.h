// The editor's find and filter bar: "Keresés" finds a text in every field of
// every record (closed units' too; nyilvantartas/kereses.h), folded as the
// listing's find folds it ("kovacs" finds "Kovács"), in file order from the
// current row: as one types, then Enter or F3 the next, Shift+Enter or
// Shift+F3 the previous, around the ends. A match is selected and its units
// opened. "Szűrő" shows only the matching employees with their units (and
// the units that match themselves); the unit rows then say how many of
// their employees match. A change of rows ends the filter.
#pragma once

#include <QString>
#include <QTimer>
#include <QToolBar>

#include "listing/hajtogatas.h"

class QLineEdit;

namespace ui {

class TNyilvantartasModell;
class TSzerkesztoFa;

class TNyilvantartasKereso : public QToolBar {
  Q_OBJECT

 public:
  TNyilvantartasKereso(TNyilvantartasModell& Modell, TSzerkesztoFa& Fa, QWidget* Szulo);

  QLineEdit& KeresoMezo() const { return *Kereso; }
  QLineEdit& SzuroMezo() const { return *Szuro; }

  void KeresesKezdete();  // Ctrl+F: the find field, its text selected
  void SzuresKezdete();   // Ctrl+Shift+F: the filter field
  // The next (Elore) or the previous match from the current row; false
  // when there is none. Itt: the current row may be the match itself (as one types).
  bool Kovetkezo(bool Elore, bool Itt = false);
  // The filter of Szoveg applied now (empty: none).
  void Szures(const QString& Szoveg);
  // The next row whose name starts with Eleje (type-ahead); with Itt the
  // current row stays if it does.
  void NevKeresese(const QString& Eleje, bool Itt);

 signals:
  // The match at Index is to be shown.
  void Talalat(const QModelIndex& Index);
  void Megjegyzes(const QString& Szoveg);

 protected:
  bool eventFilter(QObject* Cel, QEvent* Esemeny) override;

 private:
  void Jeloles(QLineEdit& Mezo, bool Rossz);

  TNyilvantartasModell& Modell;
  TSzerkesztoFa& Fa;
  listing::THajtogatas Hajtogatas;
  QLineEdit* Kereso = nullptr;
  QLineEdit* Szuro = nullptr;
  QTimer Kesleltetes;  // the filter follows the typing after a pause
};

}  // namespace ui
