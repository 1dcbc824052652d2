// What each byte of a listing shows on paper: its character (Windows-1250,
// through the C library's iconv) and that character's glyph in the font.
// The bytes with no character of their own (the control bytes and the five
// bytes Windows-1250 leaves undefined: 0x81, 0x83, 0x88, 0x90, 0x98) show as
// the output view shows them: the replacement character U+FFFD where the
// font has it one cell wide, "?" otherwise. A character the font lacks is
// drawn as "?" but still read back as itself.
#pragma once

#include <array>
#include <cstdint>

#include "nyomtatas/lap_terv.h"
#include "nyomtatas/truetype_betu.h"

namespace nyomtatas {

struct TJel {
  char32_t Unikod = 0;       // what text extraction gives for the byte
  std::uint16_t Jelkep = 0;  // what is drawn
  bool Sajat = false;        // the glyph is the character's own (not a stand-in)
};

class TJelTabla {
 public:
  // Fails with TNyomtatasHiba when iconv does not know Windows-1250.
  explicit TJelTabla(const TTrueTypeBetu& Betu);

  const TJel& operator[](unsigned char Bajt) const { return Jelek[Bajt]; }
  // What the bytes with no character show: U+FFFD or "?". They read back
  // as U+FFFD either way, as a copy from the output view does.
  char32_t Helyettesito() const { return Potjel; }
  // One cell's advance in thousandths of an em, a whole number (a PDF's
  // default glyph width); every glyph is drawn in a cell of this width.
  int CellaEzrelek() const { return Cella; }

 private:
  std::array<TJel, 256> Jelek{};
  char32_t Potjel = U'?';
  int Cella = 600;
};

// The font's proportions as the page plan needs them: the cell exactly as
// wide as a PDF draws it (CellaEzrelek), the ascent and descent of the font.
TBetuArany BetuArany(const TTrueTypeBetu& Betu, const TJelTabla& Jelek);

}  // namespace nyomtatas
