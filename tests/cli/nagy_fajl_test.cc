// Ten million records through adatfeldolgozas-cli: a university, a faculty
// and one department of 9,999,997 employees, written for the test and thrown
// away after it. Every command finishes with its memory bounded, page numbers
// count on past 255, and the totals past 32 bits.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/elem.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/lapok.h"
#include "support/rekordok.h"

namespace {

constexpr int Laphossz = 20;
constexpr long long Rekordok = 10'000'000;

// E, K, T, then employees "D" with salary 20000 to the ten millionth record.
void NagyFajlIr(const std::string& Ut) {
  std::ofstream Fajl(Ut, std::ios::binary);
  Fajl << teszt::Bajtok(teszt::Vaz("EKT"));
  const std::string Dolgozo = teszt::Bajtok({teszt::Dolgozo("D", 20000)});
  std::string Blokk;
  for (int i = 0; i < 10'000; ++i) Blokk += Dolgozo;
  long long Hatra = Rekordok - 3;
  for (; Hatra >= 10'000; Hatra -= 10'000) Fajl << Blokk;
  Fajl << Blokk.substr(0, static_cast<std::size_t>(Hatra) * data::ElemMeret);
  ASSERT_TRUE(Fajl.flush()) << "cannot write " << Ut;
}

// The last page of a listing, cut into tokens as teszt::Tokenek does.
std::vector<std::string> UtolsoLap(const std::string& Ki) {
  std::vector<std::string> Sorok;
  for (std::size_t Eleje = 0, Vege; Eleje < Ki.size(); Eleje = Vege + 1) {
    Vege = std::min(Ki.find('\n', Eleje), Ki.size());
    Sorok.push_back(Ki.substr(Eleje, Vege - Eleje));
  }
  return teszt::Tokenek(Sorok, Laphossz);
}

std::vector<std::string> Sorok(std::vector<std::pair<std::string, int>> Tokenek) {
  std::vector<std::string> Eredmeny;
  for (const auto& [Token, Db] : Tokenek) Eredmeny.insert(Eredmeny.end(), Db, Token);
  return Eredmeny;
}

TEST(NagyFajlTest, TenMillionRecordsThroughEveryCommand) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "nagy.dat";
  NagyFajlIr(Ut);
  ASSERT_EQ(std::filesystem::file_size(Ut), Rekordok * data::ElemMeret);

  const auto Max = teszt::ProgramFuttat({CLI_PROGRAM, "maxtanszek", Ut});
  EXPECT_EQ(Max.Kod, 0) << Max.Hiba;
  EXPECT_EQ(Max.Ki, "9999997\n");

  // 555,556 pages of 18 records; the grouped listings leave page 1 to the
  // units before the department (the sum-graded one to nothing), so theirs
  // end on page 555,557.
  const std::string Osszeg = "199999940000";
  struct TStilus {
    std::string Nev;
    std::vector<std::string> UtolsoLap;
  };
  for (const auto& [Stilus, Vart] : {
           TStilus{"sima", Sorok({{"D:20000", 10}, {"_", 8}, {"|555556", 1}})},
           TStilus{"maskent", Sorok({{"D:20000", 10}, {"_", 8}, {"|555556", 1}})},
           TStilus{"tanszekenkent", Sorok({{"D:20000", 8}, {"_", 10}, {"|555557", 1}})},
           TStilus{"osszegfok", Sorok({{"D:20000", 10},
                                       {"T3:" + Osszeg, 1},
                                       {"K2:" + Osszeg, 1},
                                       {"E1:" + Osszeg, 1},
                                       {"_", 5},
                                       {"|555557", 1}})},
       }) {
    SCOPED_TRACE(Stilus);
    const auto Eredmeny = teszt::ProgramFuttat(
        {"/bin/bash", "-c", "set -o pipefail; \"$0\" \"$@\" | tail -n " + std::to_string(Laphossz),
         CLI_PROGRAM, "lista", Stilus, "--kodolas", "cp1250", Ut});
    EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
    EXPECT_EQ(UtolsoLap(Eredmeny.Ki), Vart);
  }

  // Nothing held the department: the largest process stayed small.
  rusage Hasznalat{};
  ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &Hasznalat), 0);
  EXPECT_LT(Hasznalat.ru_maxrss, 256 * 1024) << "kB at most in one command";
}

}  // namespace
