#include "listing/szoveg.h"

#include <algorithm>
#include <cstring>

namespace lista {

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

}  // namespace lista
