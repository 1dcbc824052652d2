// The encodings a CSV comes in: UTF-8 (with or without a byte-order mark)
// and Windows-1250, told apart as a spreadsheet would (a mark or valid UTF-8
// means UTF-8), and one field's bytes decoded: to the Windows-1250 text a
// record holds, to characters, or to a UTF-8 text a message can quote.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "csere/bemenet.h"

namespace csere {

enum class TBeKodolas { Auto, Utf8, Cp1250 };

inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// The character at p (before Vege) of a UTF-8 text, and its length in bytes;
// length 0 for a byte that begins no valid sequence (a stray continuation
// byte, an overlong form, a surrogate, a value beyond U+10FFFF, a cut one).
struct TUtf8Jel {
  char32_t Jel;
  std::size_t Hossz;
};
TUtf8Jel Utf8Jel(const char* p, const char* Vege);

// Whether the whole input is UTF-8 (a byte-order mark included); reads it
// from the start, stops at the first byte that is not, and leaves the
// position anywhere.
bool Utf8Ervenyes(TBemenet& Bemenet);

// A character as a message names it: „õ” (U+00F5); a control or an invisible
// formatting character by its number only: U+200E.
std::string JelNeve(char32_t Jel);

// What of a field cannot become Windows-1250: its characters that the code
// page has no byte for, its bytes that are no UTF-8 (when read as UTF-8) and
// its bytes that Windows-1250 leaves undefined (when read as Windows-1250);
// each kind the first three different ones.
struct TRosszJelek {
  std::vector<char32_t> Jelek;
  std::vector<unsigned char> NemUtf8;
  std::vector<unsigned char> Definialatlan;
  bool Ures() const { return Jelek.empty() && NemUtf8.empty() && Definialatlan.empty(); }
};

class TMezoDekodolo {
 public:
  // Utf8: the fields are UTF-8, otherwise Windows-1250. Fails with
  // std::runtime_error (std::bad_alloc) when the C library's iconv cannot
  // convert Windows-1250.
  explicit TMezoDekodolo(bool Utf8);

  bool Utf8() const { return Utf8Mod; }
  // The field as Windows-1250 bytes, appended to Cel; false, with Rossz
  // filled, when something of it cannot be (Cel then holds the rest).
  bool Cp1250(std::string_view Mezo, std::string& Cel, TRosszJelek& Rossz) const;
  // The field's characters; a byte that is no character gives U+FFFD.
  std::u32string Jelek(std::string_view Mezo) const;
  // The field as a message quotes it: UTF-8, at most MaxJel characters (then
  // "…"), control and invisible formatting characters written as \n, \t,
  // \x1b, \u200e, bytes that are no character as \xHH.
  std::string Idezet(std::string_view Mezo, std::size_t MaxJel = 60) const;
  // A Windows-1250 text (a record's, a core text) quoted the same way.
  std::string Cp1250Idezet(std::string_view Cp1250, std::size_t MaxJel = 60) const;
  // A Windows-1250 text (a core text, a message's words) in UTF-8.
  std::string Utf8Szoveg(std::string_view Cp1250) const;

 private:
  char32_t Cp1250Jel(unsigned char Bajt) const { return Jelek1250[Bajt]; }
  std::string Idezo(std::string_view Mezo, std::size_t MaxJel, bool Utf8) const;

  bool Utf8Mod;
  std::array<char32_t, 256> Jelek1250{};  // U+FFFD for an undefined byte
  std::vector<std::int16_t> Bajtok;       // by character: its Windows-1250 byte, or -1
};

}  // namespace csere
