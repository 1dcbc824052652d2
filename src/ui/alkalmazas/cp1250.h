// The program's data texts are Windows-1250 bytes; this turns them into the
// text the window shows, by the core's one conversion (the C library's iconv,
// listing/cp1250_jelek.h), asked once a process. Every byte becomes exactly
// one character, so that the listing's columns stay aligned: the control
// bytes (0x00-0x1F, 0x7F) and the five bytes that Windows-1250 leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) show as one replacement character.
#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <string_view>

#include "listing/cp1250_jelek.h"

namespace ui {

inline constexpr char16_t CsereJel = u'\uFFFD';  // the replacement character

// The window's Windows-1250: each byte's character (an undefined byte's
// U+FFFD) and each character's byte. Without iconv's conversion (the C
// library cannot load it) only ASCII has its characters, every other byte
// shows as U+FFFD.
struct TCp1250Tabla {
  listing::TCp1250Jelek Jelek;
  listing::TCp1250Bajtok Bajtok;
};
const TCp1250Tabla& Cp1250Tabla();

class TCp1250Dekodolo {
 public:
  explicit TCp1250Dekodolo(QChar Helyettesito = QChar(CsereJel));

  QString operator()(std::string_view Bajtok) const;

 private:
  std::array<QChar, 256> Betuk;
};

}  // namespace ui
