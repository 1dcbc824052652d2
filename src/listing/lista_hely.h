// A place in a listing's text: a line, and a column in it (a byte of that
// line, or the line's end). Places order as they stand in the text. Find
// gives its matches so; the window's view places its caret and selection so.
#pragma once

#include <compare>
#include <cstddef>

namespace listing {

struct TListaHely {
  std::size_t Sor = 0;
  std::size_t Oszlop = 0;
  auto operator<=>(const TListaHely&) const = default;
};

}  // namespace listing
