// The page plan shared by every back end (the PDF writer, the printer and
// the print preview): where each character of a listing page stands on a
// sheet. One listing page is one sheet: its Laphossz lines fill the printable
// height, its 77 columns the printable width, each byte in a cell of its own.
//
// The font size is the largest at which both fit. Up to about 60 lines a page
// the width limits it; from there on the height does, and the glyphs are
// stretched sideways so that the columns still fill the width.
//
// Everything is in points (1/72 inch), measured from the sheet's top-left
// corner, y downwards.
#pragma once

#include <cstddef>
#include <cstdint>

#include "listing/lapszerkeszto.h"

namespace nyomtatas {

inline constexpr double MmPont = 72.0 / 25.4;
inline constexpr double A4Szelesseg = 210 * MmPont;
inline constexpr double A4Magassag = 297 * MmPont;
inline constexpr double AlapMargo = 15 * MmPont;

// A sheet and its margins.
struct TPapir {
  double Szelesseg = A4Szelesseg;
  double Magassag = A4Magassag;
  double Bal = AlapMargo;
  double Felso = AlapMargo;
  double Jobb = AlapMargo;
  double Also = AlapMargo;
};

// A fixed-pitch font's proportions, in ems: one cell's advance, the ascent
// above and the descent below the baseline (both positive).
struct TBetuArany {
  double Cella = 0.6;
  double Emelkedes = 0.8;
  double Sullyedes = 0.2;
};

// The grid of one sheet.
struct TRacs {
  double Bal = 0;        // column 0's left edge
  double Felso = 0;      // line 0's top
  double Cella = 0;      // a column's width
  double Sorkoz = 0;     // the line pitch
  double Alapvonal = 0;  // from a line's top down to its baseline
  double Betumeret = 0;  // the font size (one em)
  double Nyujtas = 1;    // the glyphs' horizontal stretch, 1 or more

  // Where the cell of column Oszlop, line Sor has its baseline's left end.
  double X(std::size_t Oszlop) const { return Bal + static_cast<double>(Oszlop) * Cella; }
  double Y(std::size_t Sor) const { return Felso + static_cast<double>(Sor) * Sorkoz + Alapvonal; }
};

class TLapTerv {
 public:
  // Fails with TNyomtatasHiba when the margins leave no room on the sheet or
  // the page length is not 1 or more.
  TLapTerv(const TPapir& Papir, std::int32_t Laphossz, const TBetuArany& Betu);

  const TPapir& Papir() const { return Lap; }
  const TBetuArany& Betu() const { return Arany; }
  // The grid of a sheet whose longest line has Oszlopok bytes: 77 columns
  // fill the width, a longer line (a salary total wider than its column)
  // makes the page's columns narrower so that all of it is on the sheet.
  TRacs Racs(std::size_t Oszlopok = listing::SorSzelesseg) const;

 private:
  TPapir Lap;
  std::int32_t Sorok;
  TBetuArany Arany;
};

}  // namespace nyomtatas
