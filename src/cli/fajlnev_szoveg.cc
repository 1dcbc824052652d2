#include "cli/fajlnev_szoveg.h"

#include <cstdint>

namespace cli {
namespace {

// The C escapes a terminal's user knows, and the backslash itself.
constexpr std::string_view Vezerlok = "\a\b\t\n\v\f\r\\";
constexpr std::string_view VezerloBetuk = "abtnvfr\\";

void Hexa(std::string& Cel, unsigned char Bajt) {
  constexpr char Jegyek[] = "0123456789abcdef";
  Cel += "\\x";
  Cel += Jegyek[Bajt >> 4];
  Cel += Jegyek[Bajt & 15];
}

// The length of the valid UTF-8 sequence at the start of Szoveg, with its code
// point; 0 when it is not one (overlong, a surrogate, beyond U+10FFFF, cut).
std::size_t Utf8Hossz(std::string_view Szoveg, std::uint32_t& Kod) {
  const auto Elso = static_cast<unsigned char>(Szoveg[0]);
  std::size_t Hossz = 0;
  std::uint32_t Legkisebb = 0;
  if (Elso >= 0xC2 && Elso <= 0xDF) {
    Hossz = 2, Kod = Elso & 0x1Fu, Legkisebb = 0x80;
  } else if (Elso >= 0xE0 && Elso <= 0xEF) {
    Hossz = 3, Kod = Elso & 0x0Fu, Legkisebb = 0x800;
  } else if (Elso >= 0xF0 && Elso <= 0xF4) {
    Hossz = 4, Kod = Elso & 0x07u, Legkisebb = 0x10000;
  } else {
    return 0;
  }
  if (Szoveg.size() < Hossz) return 0;
  for (std::size_t i = 1; i < Hossz; ++i) {
    const auto Bajt = static_cast<unsigned char>(Szoveg[i]);
    if ((Bajt & 0xC0) != 0x80) return 0;
    Kod = Kod << 6 | (Bajt & 0x3Fu);
  }
  if (Kod < Legkisebb || Kod > 0x10FFFF || (Kod >= 0xD800 && Kod <= 0xDFFF)) return 0;
  return Hossz;
}

}  // namespace

std::string FajlnevSzoveg(std::string_view Nev) {
  std::string Szoveg;
  Szoveg.reserve(Nev.size());
  while (!Nev.empty()) {
    const auto Bajt = static_cast<unsigned char>(Nev[0]);
    std::size_t Hossz = 1;
    if (Bajt < 0x80) {
      if (const auto Hely = Vezerlok.find(static_cast<char>(Bajt));
          Hely != std::string_view::npos) {
        Szoveg += '\\';
        Szoveg += VezerloBetuk[Hely];
      } else if (Bajt < 0x20 || Bajt == 0x7F) {
        Hexa(Szoveg, Bajt);
      } else {
        Szoveg += static_cast<char>(Bajt);
      }
    } else if (std::uint32_t Kod = 0; (Hossz = Utf8Hossz(Nev, Kod)) == 0) {
      Hossz = 1;
      Hexa(Szoveg, Bajt);
    } else if (Kod <= 0x9F) {
      for (std::size_t i = 0; i < Hossz; ++i) Hexa(Szoveg, static_cast<unsigned char>(Nev[i]));
    } else {
      Szoveg.append(Nev.substr(0, Hossz));
    }
    Nev.remove_prefix(Hossz);
  }
  return Szoveg;
}

}  // namespace cli
