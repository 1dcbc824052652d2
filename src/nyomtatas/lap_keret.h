// The sheet's own header and footer, in its top and bottom margins, outside
// the listing's lines (which stay where they are): the file's name and the
// listing's style on the left and the date on the right at the top,
// "x. / N lap" on the right at the foot. Every back end (the PDF writer,
// the printer, the preview) draws them from here, in the listing's font, a
// fixed size, each as one line of cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "nyomtatas/lap_terv.h"

namespace nyomtatas {

// What a sheet's frame says, the same on every sheet but for its number.
struct TLapKeret {
  std::string Cim;          // UTF-8: "FAJL – style"
  std::string Datum;        // UTF-8: "2027. 01. 04."
  std::uint64_t Lapok = 0;  // the sheets of the whole document
};

// The frame of a listing: its title (pdf_leiras.h's ListaLeiras), the date
// of Ido (seconds since 1970, local time) and the number of sheets.
TLapKeret ListaKerete(std::string Cim, std::int64_t Ido, std::uint64_t Lapok);

// "2027. 01. 04.": the date of Ido in the local time, as Hungarian writes it.
std::string MagyarDatum(std::int64_t Ido);

// "3. / 12 lap".
std::string Lapszamlalo(std::uint64_t Lap, std::uint64_t Lapok);

// Where the frame's two lines stand on a sheet (points from the top-left
// corner, y downwards, as the page plan's grid): both begin at the
// listing's left edge and are Oszlopok cells wide, a cell Cella points.
struct TKeretHely {
  double Betumeret = 0;
  double Cella = 0;
  double Bal = 0;
  double FejAlapvonal = 0;  // the header's baseline, in the top margin
  double LabAlapvonal = 0;  // the footer's baseline, in the bottom margin
  std::size_t Oszlopok = 0;
};
TKeretHely KeretHelye(const TLapTerv& Terv);

// The header and the footer of sheet Lap as a line of Windows-1250 bytes,
// Oszlopok cells (the left text cut short when both do not fit; a
// character Windows-1250 lacks as "?").
std::string FejSor(const TLapKeret& Keret, std::size_t Oszlopok);
std::string LabSor(const TLapKeret& Keret, std::uint64_t Lap, std::size_t Oszlopok);

}  // namespace nyomtatas
