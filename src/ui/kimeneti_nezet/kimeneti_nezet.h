// mmOutput, the output view: a read-only, fixed-pitch view of the listing
// document it is given (dokumentum/lista_dokumentum.h), which it reads and
// never changes. It builds no text of its own: a paint reads only the lines
// and columns that are visible, each byte drawn in its own cell of a fixed
// grid, so a listing of a million records shows as fast as a short one and
// no glyph can move a column. No wrap; the scroll bars appear only when the
// text needs them. It follows the document's notices (cleared, lines come)
// and tells upward by signals.
//
// Keys, as in every read-only text view: arrows, Page Up/Down, Home/End
// (with Ctrl: the listing's start and end; Ctrl+arrows: a word at a time)
// move a visible caret and clear the selection; with Shift they move the
// caret as the selection's moving end, and the selection follows it. The view
// scrolls to keep the caret in sight. A caret scrolled out of sight with
// nothing selected starts again at the first visible line. Ctrl+A selects
// everything, Ctrl+C copies the selection (made a run of lines at a time,
// with a progress dialog that can cancel it where that takes a while; a
// selection too large for a clipboard is not copied: the view offers to
// save the listing as text instead). The mouse puts the caret and
// selects, a double click selects a word; what the mouse or the keys select
// is also the primary selection, for a middle-click paste where the system
// has one. The caret blinks as the desktop's text cursor does, while the
// view has the focus.
//
// The lines in sight are made from the data file at each paint, and the
// view paints again whenever the listed file changes, so a file changed in
// place shows what it holds now (records cut off as empty ones).
//
// The view's tooltip describes it while it is empty only: over a listing it
// would hide the text it describes. Screen readers read the listing through
// the accessibility text interface (kimeneti_nezet_hozzaferes.h).
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QFileSystemWatcher>
#include <QFont>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "ui/alkalmazas/cp1250.h"
#include "ui/alkalmazas/hibakezeles.h"
#include "ui/alkalmazas/parbeszed.h"
#include "ui/dokumentum/lista_dokumentum.h"
#include "ui/kimeneti_nezet/cella_racs.h"
#include "ui/kimeneti_nezet/szoveg_hely.h"

class QAction;
class QPainter;

namespace ui {

class TKimenetiNezet : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // A character cell: its line, and its column (a byte of that line).
  using THely = ui::THely;

  // A view of Lista, which must outlive it; copying asks through Parbeszed
  // and runs inside the program's error guard.
  TKimenetiNezet(const TListaDokumentum& Lista, TParbeszed& Parbeszed, THibakezelo& Hibakezelo,
                 QWidget* Szulo = nullptr);

  // The most characters a copy puts on the clipboard (a primary selection
  // of more gives nothing): 32 million, some 410,000 lines. More is of no
  // use pasted anywhere, and the clipboard holds the text whole.
  static constexpr std::uint64_t MasolasiHatar = 32'000'000;

  // "Courier New" at 13 pixels where installed, the system's fixed-pitch
  // font at 13 pixels otherwise.
  static QFont Betutipus();

  // The document the view shows.
  const TListaDokumentum& Dokumentum() const { return Lista; }
  // Line i as the view shows it now: each byte as one character, the bytes
  // with no character of their own as the grid's stand-in.
  QString LathatoSzoveg(std::size_t i) const {
    Lista.Ujraolvasas();
    return Racs.Szoveg(Lista.Sor(i));
  }
  std::size_t ElsoLathatoSor() const;
  std::size_t LathatoSorok() const;
  qreal KarakterSzelesseg() const { return Racs.Cella(); }
  int SorMagassag() const { return Racs.Magassag(); }
  // Where column 0 starts, in the viewport's pixels.
  qreal SorKezdete() const;

  // Selection and copy. The copy gives the characters themselves; a byte
  // with no character of its own copies as the replacement character
  // U+FFFD, whatever the view shows for it. Lines are joined by "\n"
  // (masolat.h).
  void Kijelol(THely Horgony, THely Kurzor);
  void MindentKijelol();
  THely HorgonyHelye() const { return Horgony; }
  THely KurzorHelye() const { return Kurzor; }
  bool VanKijeloles() const { return Horgony != Kurzor; }
  QString KijeloltSzoveg() const;
  QString Szoveg(THely Tol, THely Ig) const;
  void Masol();
  // Offers the selection as the primary selection, where the system has one.
  void ElsodlegesKijeloles();
  // The most characters a copy takes (a test's, to meet it with a few).
  std::uint64_t MasolasiKorlat() const { return Korlat; }
  void MasolasiKorlat(std::uint64_t Uj) { Korlat = Uj; }

  // Where a keyboard selection or a find starts: the caret, unless nothing is
  // selected and the caret is out of sight; then the first visible cell.
  THely Kiindulas() const;
  // Scrolls so that the cells from Tol up to Ig are in sight: as little as
  // needed, or, with Kozepre, a line out of sight to the middle.
  void Megmutat(THely Tol, THely Ig, bool Kozepre = false);

 signals:
  // The view was cleared (Ures) or got its first line.
  void TartalomValtozott(bool Ures);
  // A selection too large to copy: the user would save the listing as text
  // instead ("Mentés szövegként…").
  void SzovegMentesKert();

 protected:
  bool event(QEvent* Esemeny) override;
  bool viewportEvent(QEvent* Esemeny) override;
  void paintEvent(QPaintEvent* Esemeny) override;
  void resizeEvent(QResizeEvent* Esemeny) override;
  void changeEvent(QEvent* Esemeny) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* Esemeny) override;
  void mousePressEvent(QMouseEvent* Esemeny) override;
  void mouseMoveEvent(QMouseEvent* Esemeny) override;
  void mouseReleaseEvent(QMouseEvent* Esemeny) override;
  void mouseDoubleClickEvent(QMouseEvent* Esemeny) override;
  void focusInEvent(QFocusEvent* Esemeny) override;
  void focusOutEvent(QFocusEvent* Esemeny) override;
  void timerEvent(QTimerEvent* Esemeny) override;

 private:
  void MuveletekLetrehozasa();
  void MeretekFrissitese();
  // A new listing: nothing selected, the caret and the view at its top,
  // its file watched.
  void DokumentumTorolve();
  void FajlValtozott(const QString& Ut);
  void IgazitasKeres();
  void Igazit();
  // The scroll bars are set for the document as it is now, or Igazit is due.
  bool Elavult() const;
  // The place nearest to Pont: between two cells.
  THely HelyPontban(QPoint Pont) const;
  // The cell Pont is in (a line's end past its last cell).
  THely CellaPontban(QPoint Pont) const;
  // The word of the cell H: a run of letters and digits, of blanks, or of
  // one and the same other character.
  std::pair<THely, THely> SzoHatarai(THely H) const;
  // The caret: drawn while the view has the focus, blinking; each move
  // shows it at once.
  void KurzorRajzolas(QPainter& Festo) const;
  void KurzorVillogas(bool Indul);
  QRect KurzorTeglalap() const;
  void KijelolesJelzese(THely RegiKurzor, bool VoltKijeloles);
  // A moving key (with Shift: extending the selection) moves the caret;
  // false for any other key.
  bool KurzorMozgatas(const QKeyEvent& Esemeny);
  struct TLepes {
    THely Hova;
    bool Fuggoleges = false;  // up or down: the wanted column is kept
    int Lapozas = 0;          // the view scrolls a page up (-1) or down (1)
  };
  TLepes KurzorLepes(const QKeyEvent& Esemeny, THely Honnan) const;
  THely SorVege(std::size_t i) const { return {i, Lista.Sor(i).size()}; }
  THely Balra(THely H, bool Szo) const;
  THely Jobbra(THely H, bool Szo) const;
  THely Fuggolegesen(THely H, long long Sorok) const;

  const TListaDokumentum& Lista;
  TParbeszed& Parbeszed;
  THibakezelo& Hibakezelo;
  std::uint64_t Korlat = MasolasiHatar;
  bool Masolasban = false;  // a copy is being made (its progress lets events through)
  TCellaRacs Racs;
  QAction* Masolas = nullptr;
  bool IgazitasKert = false;
  // The document as the scroll bars were last set for it.
  std::size_t IgazitottSorok = 0;
  std::uint64_t IgazitottValtozat = 0;
  THely Horgony;
  THely Kurzor;
  std::size_t KivantOszlop = 0;  // where the caret goes on a line up or down
  QBasicTimer Villogas;
  bool KurzorLatszik = false;
  QFileSystemWatcher Figyelo;  // the listed file
};

}  // namespace ui
