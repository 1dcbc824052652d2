// What find compares: the fold table of the Windows-1250 bytes, and the
// pattern the user typed as such bytes. Both come from the window's code
// page converter, so no letter is listed by hand. The listing's find and the
// register editor's fold alike through them.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "listing/hajtogatas.h"

namespace ui {

// Each byte to the byte of its lower-case letter; with EkezetNelkul also to
// the letter without its accent where Windows-1250 has that letter ("Ő" and
// "ö" to "o"; "ł", which has no accent to strip, stays itself). The bytes
// with no character of their own (control bytes, the undefined ones) stay
// themselves: no pattern holds them.
listing::THajtogatas Hajtogatas(bool EkezetNelkul);

// The pattern as Windows-1250 bytes. Nothing when it holds a character that
// no byte of the listing shows (one outside the code page, a control
// character, the replacement character): such a pattern matches nothing.
std::optional<std::string> KeresesiMinta(const QString& Szoveg);

}  // namespace ui
