// mmOutput, the output view: a read-only, fixed-pitch view of the listing's
// lines. It never builds a text document: the lines stay Windows-1250 bytes
// in one compact store, and a paint decodes and draws only the lines that
// are visible, so a listing of a million records shows as fast as a short
// one. No wrap; the scroll bars appear only when the text needs them.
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

  // What the view holds and shows.
  std::size_t Sorok() const { return Tar.Sorok(); }
  std::string_view Sor(std::size_t i) const { return Tar.Sor(i); }
  QString LathatoSzoveg(std::size_t i);
  const TBlokkosSorTar& Tarolo() const { return Tar; }
  std::size_t ElsoLathatoSor() const;
  qreal KarakterSzelesseg() const { return Cella; }
  int SorMagassag() const { return Magassag; }

  // Selection and copy.
  void Kijelol(THely Horgony, THely Kurzor);
  void MindentKijelol();
  QString KijeloltSzoveg();
  void Masol();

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
  qreal SorKezdete() const;
  THely HelyPontban(QPoint Pont) const;

  THibakezelo& Vedo;
  TBlokkosSorTar Tar;
  TCp1250Dekodolo Dekodolo;
  qreal Cella = 1;    // width of one character cell, in pixels
  int Magassag = 1;   // height of one line, in pixels
  int Alapvonal = 0;  // baseline within a line
  bool IgazitasKert = false;
  THely Horgony;
  THely Kurzor;
};

}  // namespace ablak
