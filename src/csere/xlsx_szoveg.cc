#include "csere/xlsx_szoveg.h"

#include <array>

namespace csere {
namespace {

constexpr bool Hexa(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A control character XML 1.0 cannot hold: written as "_xHHHH_".
constexpr bool Escapelendo(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// Whether the "_" at Hely of Szoveg begins, as written, what a reader may
// take for an escape: "x" or "X", one to four hex digits (LibreOffice reads
// "_x1F_" as the standard's "_x001F_"), then "_" (of the text, or the first
// of an escaped character's).
bool EscapeKezdete(std::string_view Szoveg, std::size_t Hely) {
  if (Szoveg.size() - Hely < 4 || (Szoveg[Hely + 1] != 'x' && Szoveg[Hely + 1] != 'X')) {
    return false;
  }
  std::size_t i = Hely + 2;
  while (i < Szoveg.size() && i < Hely + 6 && Hexa(Szoveg[i])) ++i;
  return i > Hely + 2 && i < Szoveg.size() && (Szoveg[i] == '_' || Escapelendo(Szoveg[i]));
}

constexpr bool Ures(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

bool XlsxSzoveg(std::string_view Utf8, std::string& Ki) {
  static constexpr char Jegyek[] = "0123456789ABCDEF";
  const bool Megorzi = !Utf8.empty() && (Ures(Utf8.front()) || Ures(Utf8.back()));
  Ki += Megorzi ? "<t xml:space=\"preserve\">" : "<t>";
  bool Vedett = false;
  for (std::size_t i = 0; i < Utf8.size(); ++i) {
    const char c = Utf8[i];
    switch (c) {
      case '&':
        Ki += "&amp;";
        break;
      case '<':
        Ki += "&lt;";
        break;
      case '>':
        Ki += "&gt;";
        break;
      case '\r':
        Ki += "&#13;";
        break;
      case '_':
        if (EscapeKezdete(Utf8, i)) {
          Ki += "_x005F_";
          Vedett = true;
        } else {
          Ki += c;
        }
        break;
      default:
        if (Escapelendo(c)) {
          const auto b = static_cast<unsigned char>(c);
          const std::array<char, 7> Escape{'_', 'x', '0', '0', Jegyek[b >> 4], Jegyek[b & 0xF],
                                           '_'};
          Ki.append(Escape.data(), Escape.size());
        } else {
          Ki += c;
        }
    }
  }
  Ki += "</t>";
  return Vedett;
}

}  // namespace csere
