// mmOutput, the output view: a read-only, fixed-pitch view of the listing's
// lines. It never builds a text document: the lines stay Windows-1250 bytes
// in one compact store, and a paint draws only the lines and columns that
// are visible, each byte in its own cell of a fixed grid, so a listing of a
// million records shows as fast as a short one and no glyph can move a
// column. No wrap; the scroll bars appear only when the text needs them.
//
// Keys: arrows, Page Up/Down, Home/End (with Ctrl: the first/last line);
// Ctrl+A selects everything, Ctrl+C copies the selection. The mouse selects.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QString>
#include <compare>
#include <cstddef>
#include <string_view>

#include "listing/kimenet.h"
#include "ui/blokkos_sor_tar.h"
#include "ui/cella_racs.h"
#include "ui/cp1250.h"
#include "ui/hibakezeles.h"

namespace ablak {

class TKimenetiNezet : public QAbstractScrollArea, public lista::TKimenet {
  Q_OBJECT

 public:
  // A character cell: its line, and its column (a byte of that line).
  struct THely {
    std::size_t Sor = 0;
    std::size_t Oszlop = 0;
    auto operator<=>(const THely&) const = default;
  };

  // Copying runs inside the program's error guard Or.
  explicit TKimenetiNezet(THibakezelo& Or, QWidget* Szulo = nullptr);

  // "Courier New" at 13 pixels where installed, the system's fixed-pitch
  // font at 13 pixels otherwise.
  static QFont Betutipus();

  // The listing's sink.
  void Torol() override;
  void Hozzafuz(std::string_view Sor) override;

  // What the view holds and shows: each byte as one character, the bytes
  // with no character of their own as the grid's stand-in.
  std::size_t Sorok() const { return Tar.Sorok(); }
  std::string_view Sor(std::size_t i) const { return Tar.Sor(i); }
  QString LathatoSzoveg(std::size_t i) const { return Racs.Szoveg(Tar.Sor(i)); }
  const TBlokkosSorTar& Tarolo() const { return Tar; }
  std::size_t ElsoLathatoSor() const;
  qreal KarakterSzelesseg() const { return Racs.Cella(); }
  int SorMagassag() const { return Racs.Magassag(); }
  // Where column 0 starts, in the viewport's pixels.
  qreal SorKezdete() const;

  // Selection and copy. The copy gives the characters themselves; a byte
  // with no character of its own copies as the replacement character
  // U+FFFD, whatever the view shows for it.
  void Kijelol(THely Horgony, THely Kurzor);
  void MindentKijelol();
  QString KijeloltSzoveg();
  void Masol();

 signals:
  // The view was cleared (Ures) or got its first line.
  void TartalomValtozott(bool Ures);

 protected:
  void paintEvent(QPaintEvent* Esemeny) override;
  void resizeEvent(QResizeEvent* Esemeny) override;
  void changeEvent(QEvent* Esemeny) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* Esemeny) override;
  void mousePressEvent(QMouseEvent* Esemeny) override;
  void mouseMoveEvent(QMouseEvent* Esemeny) override;

 private:
  void MuveletekLetrehozasa();
  void MeretekFrissitese();
  void IgazitasKeres();
  void Igazit();
  std::size_t LathatoSorok() const;
  THely HelyPontban(QPoint Pont) const;

  THibakezelo& Vedo;
  TBlokkosSorTar Tar;
  TCp1250Dekodolo Dekodolo;  // for the copy
  TCellaRacs Racs;
  bool IgazitasKert = false;
  THely Horgony;
  THely Kurzor;
};

}  // namespace ablak
