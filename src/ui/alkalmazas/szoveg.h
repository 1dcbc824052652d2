// The window's texts come from two sources: its own, written as UTF-8 in
// the sources ("Mentés szövegként…"), and the core's, Windows-1250 bytes
// (a listing style's name, a failure's text).
#pragma once

#include <QString>
#include <string_view>

namespace ui {

inline QString Utf8(const char* Szoveg) { return QString::fromUtf8(Szoveg); }

// Each byte one character, as the output view shows it (cp1250.h).
QString Cp1250(std::string_view Bajtok);

}  // namespace ui
