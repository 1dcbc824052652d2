#include "nyilvantartas/kulcs_ertek.h"

namespace nyilvantartas {

std::optional<std::string> KulcsErtek(std::string_view Szoveg, std::string_view Kulcs) {
  while (!Szoveg.empty()) {
    const std::size_t Vege = Szoveg.find('\n');
    const std::string_view Sor = Szoveg.substr(0, Vege);
    if (Sor.size() > Kulcs.size() && Sor.starts_with(Kulcs) && Sor[Kulcs.size()] == '=') {
      return std::string(Sor.substr(Kulcs.size() + 1));
    }
    if (Vege == std::string_view::npos) break;
    Szoveg.remove_prefix(Vege + 1);
  }
  return std::nullopt;
}

std::string KulcsSor(std::string_view Kulcs, std::string_view Ertek) {
  std::string Sor(Kulcs);
  Sor += '=';
  for (const char c : Ertek) Sor += c == '\n' || c == '\r' ? ' ' : c;
  Sor += '\n';
  return Sor;
}

}  // namespace nyilvantartas
