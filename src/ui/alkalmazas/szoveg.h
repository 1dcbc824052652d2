// The window's texts are UTF-8, written so in the sources: its own
// ("Mentés szövegként…") and the core's (a listing style's name, a
// failure's text, data/hiba.h). The records' texts are Windows-1250 bytes.
#pragma once

#include <QString>
#include <string_view>

namespace ui {

inline QString Utf8(const char* Szoveg) { return QString::fromUtf8(Szoveg); }

// Each byte one character, as the output view shows it (cp1250.h).
QString Cp1250(std::string_view Bajtok);

}  // namespace ui
