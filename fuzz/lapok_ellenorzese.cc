/*
 * Checks a listing page by page against the layout rules and picks out its record lines.
 * LapokEllenoriz walks Sorok in steps of Laphossz and hands a broken rule to Megall, which aborts.
 * RekordSorok goes only by a line's position on its page and by the blank fill, so it needs a
 * listing that has passed those checks.
 */
#include "lapok_ellenorzese.h"

#include <cstdio>
#include <cstdlib>

#include "listing/lapszerkeszto.h"
#include "listing/szoveg.h"

namespace fuzz {
namespace {

const std::string Ures = " ";

}  // namespace

void Megall(const std::string& Mi) {
  std::fprintf(stderr, "\n*** elvárás nem teljesült: %s\n", Mi.c_str());
  std::abort();
}

void LapokEllenoriz(const TListaEredmeny& Eredmeny) {
  const auto& Sorok = Eredmeny.Sorok;
  const std::size_t L = static_cast<std::size_t>(Eredmeny.Laphossz);
  std::uint64_t Lapok = 0;
  // Messages are made only when a rule is broken: the checks run on every line.
  const auto Hiba = [&](const char* Mi, std::size_t Sor) {
    // Sor may lie one past the last line, as in the LapDb check; the message then quotes an empty
    // line.
    Megall(std::string(Mi) + " (laphossz " + std::to_string(L) + ", " + std::to_string(Lapok) +
           ". lap, " + std::to_string(Sor + 1) + ". sor: \"" +
           (Sor < Sorok.size() ? Sorok[Sor] : std::string()) + "\")");
  };
  if (Eredmeny.Hiba && Eredmeny.Hiba->empty()) Hiba("a hibának van szövege", 0);
  for (std::size_t Eleje = 0; Eleje < Sorok.size(); Eleje += L) {
    ++Lapok;
    if (Sorok[Eleje] != listing::FejlecSor()) Hiba("a lap fejléccel kezdődik", Eleje);
    const bool Teljes = Sorok.size() - Eleje >= L;
    // The page number's line on a whole page, the end of the lines on a cut one: 25 lines at
    // length 20 put the second page at 20 and Vege at 25.
    const std::size_t Vege = Teljes ? Eleje + L - 1 : Sorok.size();
    bool Kitoltes = false;
    for (std::size_t i = Eleje + 1; i < Vege; ++i) {
      if (Sorok[i] == Ures) {
        Kitoltes = true;
      } else if (Kitoltes) {
        Hiba("üres sor után nincs rekordsor", i);
      } else if (Sorok[i].find('|') == std::string::npos) {
        Hiba("rekordsor", i);
      }
    }
    if (Teljes) {
      if (Sorok[Vege] !=
          listing::Kozepre(std::to_string(Lapok), static_cast<int>(listing::SorSzelesseg))) {
        Hiba("a lap a számával zárul", Vege);
      }
    } else if (!Eredmeny.Hiba) {
      Hiba("csak hibás lista végén van félbemaradt lap", Vege);
    } else if (Kitoltes) {
      Hiba("félbemaradt lapon nincs kitöltés", Vege);
    }
  }
  if (Eredmeny.LapDb != Lapok) Hiba("LapDb a megkezdett lapok száma", Sorok.size());
}

std::vector<std::string> RekordSorok(const TListaEredmeny& Eredmeny) {
  const std::size_t L = static_cast<std::size_t>(Eredmeny.Laphossz);
  std::vector<std::string> Rekordok;
  for (std::size_t i = 0; i < Eredmeny.Sorok.size(); ++i) {
    // At length 8, positions 0 and 7 are the header and the page number, leaving six lines for
    // records.
    const std::size_t HelyALapon = i % L;
    if (HelyALapon == 0 || HelyALapon == L - 1 || Eredmeny.Sorok[i] == Ures) continue;
    Rekordok.push_back(Eredmeny.Sorok[i]);
  }
  return Rekordok;
}

}  // namespace fuzz
