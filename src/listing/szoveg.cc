#include "listing/szoveg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace listing {

std::string Ismetel(char Jel, int n) {
  return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, Jel);
}

std::size_t KozepreIde(std::string_view s, int w, char* Cel) {
  if (w <= 0) return 0;
  const auto Szelesseg = static_cast<std::size_t>(w);
  const int d = w - static_cast<int>(std::min<std::size_t>(s.size(), 1u << 30));
  const auto m = static_cast<std::size_t>(std::max(d / 2, 0));
  // P, s, P and two spaces, cut to w: everything that is not s is a space.
  std::memset(Cel, ' ', Szelesseg);
  if (m < Szelesseg) s.copy(Cel + m, std::min(s.size(), Szelesseg - m));
  return Szelesseg;
}

std::string Kozepre(std::string_view s, int w) {
  std::string Eredmeny(w > 0 ? static_cast<std::size_t>(w) : 0, ' ');
  KozepreIde(s, w, Eredmeny.data());
  return Eredmeny;
}

void TizedesIr(std::string& Cel, double Ertek, int Jegyek) {
  char Szoveg[64];
  auto [Vege, Hiba] =
      std::to_chars(Szoveg, Szoveg + sizeof Szoveg, Ertek, std::chars_format::fixed, Jegyek);
  if (!std::isfinite(Ertek) || Hiba != std::errc()) {  // "inf", "nan", or no room
    Cel += '0';
    return;
  }
  // A point is there (Jegyek >= 1): the zeros after it go, then the point.
  while (Vege[-1] == '0') --Vege;
  if (Vege[-1] == '.') --Vege;
  const std::string_view Eredmeny(Szoveg, static_cast<std::size_t>(Vege - Szoveg));
  Cel += Eredmeny == "-0" ? std::string_view("0") : Eredmeny;
}

}  // namespace listing
