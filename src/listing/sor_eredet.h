// What a listing's line is, told with its bytes: enough to make the same
// bytes again later from the data file, without keeping them. The page
// composer tells it for every line it writes; a sink that keeps a listing of
// any size (a line index) stores this instead of the text.
#pragma once

#include <cstdint>
#include <limits>

namespace listing {

// The record index of a line that shows no record of the file (a sum line of
// a level that no record opened: the empty record with a total).
inline constexpr std::uint64_t NincsRekord = std::numeric_limits<std::uint64_t>::max();

struct TSorEredet {
  enum class TFajta : std::uint8_t {
    Fejlec,    // the page header
    Kitoltes,  // a blank fill line
    Lapszam,   // the centred page number Szam
    // Record Rekord of the file (counting from 0) with its own salary.
    Rekord,
    // Record Rekord (or the empty record) with the figure Szam instead of
    // its salary: 0 for a group's opening record, or a sum line's total.
    RekordSzammal,
  };
  TFajta Fajta = TFajta::Fejlec;
  std::uint64_t Rekord = NincsRekord;
  std::int64_t Szam = 0;
};

}  // namespace listing
