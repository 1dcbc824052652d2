#include "cli/kapcsolok.h"

namespace cli {

const TKapcsolo& Kapcsolo(TKapcsoloAzonosito Azonosito) {
  return Kapcsolok[static_cast<std::size_t>(Azonosito)];
}

bool ErteketKap(const TKapcsolo& Kapcsolo) {
  return !Kapcsolo.Ertek.empty() || !Kapcsolo.Szavak.empty();
}

std::string ErtekAlak(const TKapcsolo& Kapcsolo) {
  std::string Szoveg(Kapcsolo.Ertek);
  for (const std::string_view Szo : Kapcsolo.Szavak) (Szoveg += Szoveg.empty() ? "" : "|") += Szo;
  return Szoveg;
}

std::string HosszuAlak(const TKapcsolo& Kapcsolo) { return "--" + std::string(Kapcsolo.Nev); }

}  // namespace cli
