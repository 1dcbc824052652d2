// A salary cell read back: a signed 32-bit integer in decimal, as a
// spreadsheet writes it, grouping included ("350 000", with a space, a
// no-break space or a narrow no-break space between groups of three digits).
#pragma once

#include <cstdint>
#include <string_view>

namespace nyilvantartas {

enum class TFizetesHiba {
  Nincs,
  Ures,        // no digit at all
  NemEgesz,    // anything but an optionally signed, optionally grouped integer
  Tulcsordul,  // beyond -2 147 483 648 .. 2 147 483 647
};

struct TFizetes {
  std::int32_t Ertek = 0;
  TFizetesHiba Hiba = TFizetesHiba::Nincs;
};

// Spaces around the number are allowed; a sign ("-" or "+") stands right
// before its first digit.
TFizetes FizetesErtelmez(std::u32string_view Jelek);

}  // namespace nyilvantartas
