// The text of a part of the listing as a copy gives it, made a piece of lines
// at a time (so that a long one can show its progress and be cancelled):
// UTF-8, each byte of a line one character, a byte with no character of its
// own the replacement character U+FFFD (whatever the view shows for it),
// the lines joined by "\n". It holds that text only, about a byte a
// character; its length in characters is known before any of it is made.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "ui/dokumentum/lista_dokumentum.h"
#include "ui/kimeneti_nezet/szoveg_hely.h"

namespace ui {

class TMasolat {
 public:
  // The places from Tol up to Ig (Tol before Ig, both within Lista).
  TMasolat(const TListaDokumentum& Lista, THely Tol, THely Ig);

  std::uint64_t Karakterek() const { return Hossz; }
  // Makes the text on by a piece of the listing's lines; true once it is
  // whole. Lista is the listing it was made for.
  bool Halad(const TListaDokumentum& Lista);
  // The lines made, of how many.
  std::size_t KeszSorok() const { return Kovetkezo - Kezdet.Sor; }
  std::size_t Sorok() const { return Veg.Sor + 1 - Kezdet.Sor; }
  // The text made so far (all of it once Halad said so), handed over.
  QByteArray Szoveg() && { return std::move(Ki); }

 private:
  THely Kezdet;
  THely Veg;
  std::uint64_t Hossz = 0;
  std::size_t Kovetkezo = 0;  // the line made next
  QByteArray Ki;
  TListaDokumentum::TSzakaszPuffer Puffer;
};

// The text from Tol up to Ig made whole (none where Tol is not before Ig).
QByteArray MasolatSzovege(const TListaDokumentum& Lista, THely Tol, THely Ig);

}  // namespace ui
