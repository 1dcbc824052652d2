// A record's text as the window shows it, for an output a person reads where
// a control character would act instead of showing (a terminal, a
// spreadsheet's cell): each control character (0x00-0x1F, 0x7F) as U+FFFD,
// every other byte as a UTF-8 table converts it. The summary writes every
// form so; the export does on a terminal.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "listing/utf8_atalakito.h"

namespace listing {

// A control character: what no text shown this way shows as itself.
constexpr bool VezerloJel(char Jel) {
  const auto b = static_cast<unsigned char>(Jel);
  return b < 0x20 || b == 0x7F;
}

// U+FFFD, the replacement character, in UTF-8.
inline constexpr std::string_view Helyettesito = "\xEF\xBF\xBD";

class TLathatoSzoveg {
 public:
  // Utf8: what the other bytes show as. Nyers: the Windows-1250 bytes
  // themselves instead, each that would show as U+FFFD as "?" (Windows-1250
  // has no U+FFFD).
  explicit TLathatoSzoveg(const TUtf8Atalakito& Utf8, bool Nyers = false);

  // Cp1250's bytes shown so, written to Cel, which has room for 3 bytes a
  // byte; returns the end.
  char* Atalakit(std::string_view Cp1250, char* Cel) const;

 private:
  // A byte as it shows.
  struct TJel {
    std::uint8_t Hossz = 0;
    std::array<char, 3> Bajtok{};
  };
  std::array<TJel, 256> Latszo;
};

}  // namespace listing
