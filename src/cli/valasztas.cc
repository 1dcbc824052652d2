#include "cli/valasztas.h"

#include <cstddef>

namespace cli {

std::string Felsorolas(std::span<const std::string_view> Szavak) {
  std::string Szoveg;
  for (std::size_t i = 0; i < Szavak.size(); ++i) {
    if (i > 0) Szoveg += i + 1 == Szavak.size() ? " vagy " : ", ";
    Szoveg += Szavak[i];
  }
  return Szoveg;
}

void IsmeretlenSzo(std::string_view Mi, const std::string& Szo,
                   std::span<const std::string_view> Szavak) {
  throw THasznalatiHiba("ismeretlen " + std::string(Mi) + ": \"" + Szo + "\" (" +
                        Felsorolas(Szavak) + ")");
}

}  // namespace cli
