#include "support/lapok.h"

#include <gtest/gtest.h>

#include "listing/lapszerkeszto.h"
#include "listing/szoveg.h"

namespace teszt {
namespace {

std::string Vagott(const std::string& Szoveg) {
  const auto Eleje = Szoveg.find_first_not_of(' ');
  if (Eleje == std::string::npos) return "";
  return Szoveg.substr(Eleje, Szoveg.find_last_not_of(' ') - Eleje + 1);
}

std::string Token(const std::string& Sor) {
  if (Sor == " ") return "_";
  if (Sor.size() < 68 || Sor[1] != '|' || Sor[30] != '|' || Sor[57] != '|' || Sor[67] != '|') {
    ADD_FAILURE() << "not a record line: \"" << Sor << "\"";
    return "?";
  }
  std::string Token = Vagott(Sor.substr(2, 28));
  if (Sor.size() > 68) Token += ":" + Vagott(Sor.substr(68));
  return Token;
}

}  // namespace

std::vector<TLap> Lapokra(const std::vector<std::string>& Sorok, int Laphossz) {
  std::vector<TLap> Lapok;
  for (std::size_t Eleje = 0; Eleje < Sorok.size(); Eleje += static_cast<std::size_t>(Laphossz)) {
    TLap Lap;
    EXPECT_EQ(Sorok[Eleje], listing::FejlecSor()) << "line " << Eleje + 1 << " is not a header";
    const std::size_t Vege = std::min(Sorok.size(), Eleje + static_cast<std::size_t>(Laphossz));
    const bool Teljes = Vege - Eleje == static_cast<std::size_t>(Laphossz);
    for (std::size_t i = Eleje + 1; i < (Teljes ? Vege - 1 : Vege); ++i)
      Lap.Sorok.push_back(Token(Sorok[i]));
    if (Teljes) {
      Lap.Szam = Vagott(Sorok[Vege - 1]);
      EXPECT_EQ(Sorok[Vege - 1], listing::Kozepre(Lap.Szam, 77))
          << "line " << Vege << " is not a page number";
    }
    Lapok.push_back(Lap);
  }
  return Lapok;
}

std::vector<std::string> Tokenek(const std::vector<std::string>& Sorok, int Laphossz) {
  std::vector<std::string> Eredmeny;
  for (const auto& Lap : Lapokra(Sorok, Laphossz)) {
    Eredmeny.insert(Eredmeny.end(), Lap.Sorok.begin(), Lap.Sorok.end());
    if (!Lap.Szam.empty()) Eredmeny.push_back("|" + Lap.Szam);
  }
  return Eredmeny;
}

}  // namespace teszt
