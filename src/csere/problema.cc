#include "csere/problema.h"

#include <numeric>
#include <utility>

namespace csere {

std::uint64_t TProblema::Darab() const {
  if (Sorok.empty()) return 1;
  return std::accumulate(
      Sorok.begin(), Sorok.end(), std::uint64_t{0},
      [](std::uint64_t Db, const TSorTartomany& T) { return Db + (T.Utolso - T.Elso + 1); });
}

std::string SorokSzovege(const std::vector<TSorTartomany>& Sorok, std::size_t MaxTartomany) {
  std::string Szoveg;
  for (std::size_t i = 0; i < Sorok.size(); ++i) {
    if (i > 0) Szoveg += ", ";
    if (i == MaxTartomany) return Szoveg + "…";
    Szoveg += std::to_string(Sorok[i].Elso);
    if (Sorok[i].Utolso != Sorok[i].Elso) Szoveg += "–" + std::to_string(Sorok[i].Utolso);
  }
  return Szoveg;
}

std::string ProblemaSzoveg(const TProblema& Problema) {
  std::string Szoveg;
  const bool Tobb = Problema.Darab() > 1;
  if (Problema.Sor == 0) {
    Szoveg = "a megadott egyetemnév";
  } else if (Tobb) {
    Szoveg = std::to_string(Problema.Darab()) + " sor: " + SorokSzovege(Problema.Sorok);
  } else {
    Szoveg = std::to_string(Problema.Sor) + ". sor";
  }
  if (Problema.Sor > 0 && Problema.Oszlop > 0) {
    Szoveg += ", " + std::to_string(Problema.Oszlop) + ". oszlop";
    if (!Problema.OszlopNev.empty()) Szoveg += " (" + Problema.OszlopNev + ")";
  }
  if (!Problema.Ertek.empty()) {
    Szoveg += ": „" + Problema.Ertek + "”";
  }
  return Szoveg + ": " + Problema.Szabaly;
}

std::string TProblemak::Kulcs(std::uint64_t Oszlop, std::string_view Nyers,
                              std::string_view Szabaly) {
  std::string K = std::to_string(Oszlop);
  K += '\0';
  K += Nyers;
  K += '\0';
  K += Szabaly;
  return K;
}

void TProblemak::Felvesz(TProblema Problema, std::string_view Nyers) {
  if (Csatol(Problema.Sor, Problema.Oszlop, Nyers, Problema.Szabaly)) return;
  Uj(std::move(Problema), Nyers);
}

void TProblemak::Uj(TProblema Problema, std::string_view Nyers) {
  if (!Listazza()) return;
  Helyek.emplace(Kulcs(Problema.Oszlop, Nyers, Problema.Szabaly), Lista.size());
  Lista.push_back(std::move(Problema));
}

bool TProblemak::Csatol(std::uint64_t Sor, std::uint64_t Oszlop, std::string_view Nyers,
                        std::string_view Szabaly) {
  ++Osszes;
  if (Helyek.empty()) return false;
  const auto Hely = Helyek.find(Kulcs(Oszlop, Nyers, Szabaly));
  if (Hely == Helyek.end()) return false;
  TProblema& P = Lista[Hely->second];
  if (P.Sorok.empty()) P.Sorok.push_back({P.Sor, P.Sor});
  TSorTartomany& Utolso = P.Sorok.back();
  if (Sor == Utolso.Utolso + 1) {
    Utolso.Utolso = Sor;
  } else if (Sor > Utolso.Utolso) {
    P.Sorok.push_back({Sor, Sor});
  }
  // A line told twice for one cell (never) or out of order is not added again.
  return true;
}

std::uint64_t ListazottSorok(const std::vector<TProblema>& Problemak) {
  std::uint64_t Db = 0;
  for (const TProblema& P : Problemak) Db += P.Darab();
  return Db;
}

}  // namespace csere
