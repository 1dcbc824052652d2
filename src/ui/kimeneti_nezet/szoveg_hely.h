// A place in the output view's text: a line, and a column in it (a byte of
// that line, or the line's end). Places order as they stand in the text.
#pragma once

#include <compare>
#include <cstddef>

namespace ui {

struct THely {
  std::size_t Sor = 0;
  std::size_t Oszlop = 0;
  auto operator<=>(const THely&) const = default;
};

}  // namespace ui
