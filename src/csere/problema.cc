#include "csere/problema.h"

#include <utility>

namespace csere {

std::string ProblemaSzoveg(const TProblema& Problema) {
  std::string Szoveg;
  if (Problema.Sor == 0) {
    Szoveg = "a megadott egyetemnév";
  } else {
    Szoveg = std::to_string(Problema.Sor) + ". sor";
    if (Problema.Oszlop > 0) {
      Szoveg += ", " + std::to_string(Problema.Oszlop) + ". oszlop";
      if (!Problema.OszlopNev.empty()) Szoveg += " (" + Problema.OszlopNev + ")";
    }
  }
  if (!Problema.Ertek.empty()) {
    Szoveg += ": „" + Problema.Ertek + "”";
  }
  return Szoveg + ": " + Problema.Szabaly;
}

void TProblemak::Felvesz(TProblema Problema) {
  ++Osszes;
  if (Listazza()) Lista.push_back(std::move(Problema));
}

}  // namespace csere
