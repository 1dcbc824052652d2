// The window's texts are UTF-8, written so in the sources: its own
// ("Mentés szövegként…") and the core's (a listing style's name, a
// failure's text, data/hiba.h). The records' texts are Windows-1250 bytes,
// read through cp1250.h.
#pragma once

#include <QString>
#include <string_view>

namespace ui {

inline QString Utf8(const char* Szoveg) { return QString::fromUtf8(Szoveg); }
inline QString Utf8(std::string_view Szoveg) {
  return QString::fromUtf8(Szoveg.data(), static_cast<qsizetype>(Szoveg.size()));
}

}  // namespace ui
