// Text helpers of the page composer. Texts are Windows-1250 bytes; widths
// count bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lista {

// n copies of Jel; empty when n is 0 or negative.
std::string Ismetel(char Jel, int n);

// s centred in exactly w characters: m = (w - len s) / 2 spaces, s, then
// spaces to the width (an odd difference puts the extra space on the right).
// A text longer than w comes back as its first w characters.
std::string Kozepre(std::string_view s, int w);

// Kozepre written to Cel, which has room for w characters; returns the length
// written (w, or 0 when w is negative).
std::size_t KozepreIde(std::string_view s, int w, char* Cel);

}  // namespace lista
