#include "lapok_ellenorzese.h"

#include <cstdio>
#include <cstdlib>

#include "listing/lapszerkeszto.h"
#include "listing/szoveg.h"

namespace fuzz {
namespace {

constexpr int SorSzelesseg = 77;
const std::string Ures = " ";

}  // namespace

void Elvar(bool Feltetel, const std::string& Mi) {
  if (Feltetel) return;
  std::fprintf(stderr, "\n*** elvárás nem teljesült: %s\n", Mi.c_str());
  std::abort();
}

void LapokEllenoriz(const TListaEredmeny& Eredmeny) {
  const auto& Sorok = Eredmeny.Sorok;
  const std::size_t L = static_cast<std::size_t>(Eredmeny.Laphossz);
  const std::string Hol = " (laphossz " + std::to_string(L) + ")";
  Elvar(!Eredmeny.Hiba || !Eredmeny.Hiba->empty(), "a hibának van szövege" + Hol);
  std::uint64_t Lapok = 0;
  for (std::size_t Eleje = 0; Eleje < Sorok.size(); Eleje += L) {
    ++Lapok;
    const std::string Lap = " a(z) " + std::to_string(Lapok) + ". lapon" + Hol;
    Elvar(Sorok[Eleje] == lista::FejlecSor(), "fejléccel kezdődik" + Lap);
    const bool Teljes = Sorok.size() - Eleje >= L;
    const std::size_t Vege = Teljes ? Eleje + L - 1 : Sorok.size();
    bool Kitoltes = false;
    for (std::size_t i = Eleje + 1; i < Vege; ++i) {
      if (Sorok[i] == Ures) {
        Kitoltes = true;
      } else {
        Elvar(!Kitoltes, "üres sor után nincs rekordsor" + Lap);
        Elvar(Sorok[i].find('|') != std::string::npos, "rekordsor: " + Sorok[i] + Lap);
      }
    }
    if (Teljes) {
      Elvar(Sorok[Vege] == lista::Kozepre(std::to_string(Lapok), SorSzelesseg),
            "lapszámmal zárul" + Lap);
    } else {
      Elvar(Eredmeny.Hiba.has_value(), "csak hibás lista végén van félbemaradt lap" + Lap);
      Elvar(!Kitoltes, "félbemaradt lapon nincs kitöltés" + Lap);
    }
  }
  Elvar(Eredmeny.LapDb == Lapok, "LapDb a megkezdett lapok száma" + Hol);
}

std::vector<std::string> RekordSorok(const TListaEredmeny& Eredmeny) {
  const std::size_t L = static_cast<std::size_t>(Eredmeny.Laphossz);
  std::vector<std::string> Rekordok;
  for (std::size_t i = 0; i < Eredmeny.Sorok.size(); ++i) {
    const std::size_t HelyALapon = i % L;
    if (HelyALapon == 0 || HelyALapon == L - 1 || Eredmeny.Sorok[i] == Ures) continue;
    Rekordok.push_back(Eredmeny.Sorok[i]);
  }
  return Rekordok;
}

}  // namespace fuzz
