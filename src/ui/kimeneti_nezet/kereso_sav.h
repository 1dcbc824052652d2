// The output view's find bar, shown under the view (not a box of its own):
// Ctrl+F opens it with the focus in its field, and the view finds what the
// user types as it is typed. Enter or F3 finds the next match, Shift+Enter or
// Shift+F3 the one before, Esc closes the bar and gives the focus back to the
// view. Letters match whatever their case; with "Ékezetek nélkül" also
// whatever their accent ("kovacs" finds "Kovács"). The match is selected and
// scrolled into sight; the bar says when there is none, and when the search
// went on from the other end of the listing. A search over a long listing
// goes on in steps between the window's other work, the bar saying
// "Keresés…" meanwhile; a new search, or a new listing, ends it.
//
// Its items are in the view's context menu too, each with its key.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <optional>

#include "listing/kereses_hangolas.h"
#include "listing/kereses_menet.h"
#include "ui/kimeneti_nezet/hajtogatas.h"
#include "ui/kimeneti_nezet/szoveg_hely.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ui {

class TKimenetiNezet;

class TKeresoSav : public QWidget {
  Q_OBJECT

 public:
  // The bar, hidden, for Nezet; its items go into Nezet's context menu.
  explicit TKeresoSav(TKimenetiNezet& Nezet, QWidget* Szulo = nullptr);

  void Megnyit();  // shows the bar, the focus in its field with its text selected
  void Bezar();    // hides the bar, the focus back to the view
  void Kovetkezo();
  void Elozo();

  QLineEdit& Mezo() const { return *edKeresett; }
  QCheckBox& EkezetNelkul() const { return *cbEkezetNelkul; }
  // What the bar says of the last search: empty, no match, or wrapped.
  QString Uzenet() const;
  // A search is still going on.
  bool Keresben() const { return Menet.has_value(); }
  // How long one step of a search may keep the window (a test's, to make
  // every search go in steps).
  void LepesIdo(std::chrono::nanoseconds Uj) { Lepes = Uj; }

 protected:
  bool eventFilter(QObject* Objektum, QEvent* Esemeny) override;

 private:
  enum class TMod { Helyben, Tovabb };
  // Finds from the selection: Helyben its start may stay the match (as
  // the user types), Tovabb the match must be another one.
  void Keres(listing::TIrany Irany, TMod Mod);
  // The running search's next step, until Hatarido (none: a step's time
  // from now), and what its answer shows.
  void Folytatas(std::optional<listing::TKeresesMenet::TIdopont> Hatarido = std::nullopt);
  void Eredmeny(const std::optional<listing::TTalalat>& Talalat);
  // The running search ends, and what the bar said of it.
  void MenetVege();
  void Kiir(const QString& Szoveg, bool Hiba);
  QAction* Muvelet(const char* Felirat, const QList<QKeySequence>& Billentyuk);
  void VezerlokLetrehozasa();
  void KeresesBekotese();
  void HelyiMenuPontok();

  TKimenetiNezet& Nezet;
  QLineEdit* edKeresett = nullptr;
  QCheckBox* cbEkezetNelkul = nullptr;
  QLabel* lbUzenet = nullptr;
  QToolButton* btElozo = nullptr;
  QToolButton* btKovetkezo = nullptr;
  QToolButton* btBezar = nullptr;
  const THajtogatas Kisbetus;   // case folded
  const THajtogatas Ekezetlen;  // case and accents folded
  // The running search, and what it began from: the listing, the
  // selection, how it was asked for.
  std::optional<listing::TKeresesMenet> Menet;
  std::uint64_t MenetValtozat = 0;
  TMod MenetMod = TMod::Helyben;
  listing::TIrany MenetIrany = listing::TIrany::Elore;
  bool MenetKijelolve = false;
  THely MenetKijeloles;
  QTimer Lepteto;
  // A step's time for the search.
  std::chrono::nanoseconds Lepes = listing::KeresesLepesIdeje;
};

}  // namespace ui
