// Windows-1250 -> UTF-8, by a table made once from the C library's iconv
// (listing/cp1250_jelek.h): what the command line prints and the window saves
// as UTF-8 text. The bytes Windows-1250 leaves undefined (0x81, 0x83, 0x88,
// 0x90, 0x98) come out as U+FFFD, or for the register's exchange as the C1
// controls of their values (listing/cp1250_jelek.h); every other byte as its
// character.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "listing/cp1250_jelek.h"

namespace listing {

class TUtf8Atalakito {
 public:
  // Fails with data::THiba when iconv does not know Windows-1250.
  explicit TUtf8Atalakito(TDefinialatlan Mod = TDefinialatlan::Helyettesito);

  // Appends the UTF-8 form of Szoveg to Cel; Cel has room for 3 bytes a byte.
  char* Atalakit(std::string_view Szoveg, char* Cel) const;
  std::string Atalakit(std::string_view Szoveg) const;

  // The UTF-8 form of a byte: Hossz bytes (1 to 3) at the start of Bajtok.
  // Four bytes long, so that a writer with room may store a code whole and
  // step on by its length.
  struct TKod {
    std::array<char, 3> Bajtok;
    std::uint8_t Hossz;
  };
  // The code of every byte, indexed by the byte.
  const std::array<TKod, 256>& Kodok() const { return Tabla; }

 private:
  std::array<TKod, 256> Tabla{};
};

}  // namespace listing
