// The character each Windows-1250 byte stands for, as the C library's iconv
// knows it: what the command line's UTF-8 and the PDF's glyphs are made from.
// The five bytes Windows-1250 leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98)
// stand for U+FFFD, the replacement character, wherever they are shown (the
// listings, the view, the PDF); the register's exchange carries them as the
// WHATWG encoding standard maps them, each as the C1 control of its value
// (0x81 as U+0081), so that they come back as they were.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace listing {

using TCp1250Jelek = std::array<char32_t, 256>;

// What the bytes Windows-1250 leaves undefined stand for.
enum class TDefinialatlan {
  Helyettesito,  // U+FFFD: shown
  C1Vezerlo,     // the C1 control of the byte's value: carried losslessly
};

// Nothing when iconv cannot convert from Windows-1250 (errno says why).
std::optional<TCp1250Jelek> Cp1250Jelek(TDefinialatlan Mod = TDefinialatlan::Helyettesito);
// What a command that needs the conversion says when there is none.
inline constexpr const char* Cp1250NemErhetoEl = "a Windows-1250 kódolás nem érhető el (iconv)";

// A table the other way round: each character's byte, none for U+FFFD or
// a character no byte of the table stands for. Never an approximation.
class TCp1250Bajtok {
 public:
  explicit TCp1250Bajtok(const TCp1250Jelek& Jelek);
  // Jel's byte; -1 when it has none.
  int Bajt(char32_t Jel) const { return Jel < Bajtok.size() ? Bajtok[Jel] : -1; }

 private:
  std::vector<std::int16_t> Bajtok;  // by character
};

// Whether Jel is the C1 control a byte Windows-1250 leaves undefined stands
// for in a table of TDefinialatlan::C1Vezerlo (0x80-0x9F are otherwise
// letters and signs in Windows-1250, never their own values).
constexpr bool DefinialatlanJele(const TCp1250Jelek& Jelek, char32_t Jel) {
  return Jel >= 0x80 && Jel < 0xA0 && Jelek[Jel] == Jel;
}

// The characters no byte shows as itself on screen or paper, where a stand-in
// takes their cell: the control characters (0x00-0x1F, 0x7F-0x9F) and U+FFFD.
constexpr bool HelyettesitoKell(char32_t Jel) {
  return Jel < 0x20 || (Jel >= 0x7F && Jel < 0xA0) || Jel == U'\uFFFD';
}

}  // namespace listing
