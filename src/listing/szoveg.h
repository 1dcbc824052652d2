// Text helpers of the page composer and the drawings. Texts are Windows-1250
// bytes; widths count bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace listing {

// n copies of Jel; empty when n is 0 or negative.
std::string Ismetel(char Jel, int n);

// s centred in exactly w characters: m = (w - len s) / 2 spaces, s, then
// spaces to the width (an odd difference puts the extra space on the right).
// A text longer than w comes back as its first w characters.
std::string Kozepre(std::string_view s, int w);

// Kozepre written to Cel, which has room for w characters; returns the length
// written (w, or 0 when w is negative).
std::size_t KozepreIde(std::string_view s, int w, char* Cel);

// Ertek appended to Cel as a plain decimal with at most Jegyek (1 or more)
// places after the point, as drawings write coordinates: no trailing zeros,
// no bare point, no "-0", never an exponent, whatever the locale; "0" for a
// value that is not finite or too large to write so.
void TizedesIr(std::string& Cel, double Ertek, int Jegyek);

}  // namespace listing
