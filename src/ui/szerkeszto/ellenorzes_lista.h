// "Ellenőrzés": the employees whose salary asks for a look (zero, negative,
// or far off their department's others; nyilvantartas/ellenorzes.h), listed
// in file order in a panel under the tree. Choosing one (a double click,
// Enter) selects its row in the editor, its units opened. While the panel
// is shown, every change made or undone checks the register again.
#pragma once

#include <QDockWidget>
#include <cstddef>

#include "nyilvantartas/nyilvantartas.h"

class QLabel;
class QListWidget;

namespace ui {

class TNyilvantartasModell;

class TEllenorzesLista : public QDockWidget {
  Q_OBJECT

 public:
  // The list shows this many at most; the rest are counted.
  static constexpr std::size_t Legfeljebb = 10000;

  explicit TEllenorzesLista(QWidget* Szulo);

  // The register checked now; the number of warnings.
  std::uint64_t Frissites(const TNyilvantartasModell& Modell);
  QListWidget& Lista() const { return *Sorok; }

 signals:
  // The employee of record Rekord in department Tanszek was chosen.
  void Valasztva(nyilvantartas::TEgysegSzam Tanszek, nyilvantartas::TRekordSzam Rekord);

 private:
  QLabel* Osszegzes = nullptr;
  QListWidget* Sorok = nullptr;
};

}  // namespace ui
