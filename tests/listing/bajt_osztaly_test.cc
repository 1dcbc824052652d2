// A class of bytes and its scan: classes of one to six tests a word, every
// member of random bytes offered in order both ways, from and to any place,
// none twice and no other byte, and the scan ending where its callback says.
#include "listing/bajt_osztaly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "listing/hajtogatas.h"

namespace {

struct TOsztalyEset {
  const char* Nev;
  std::string Tagok;  // Windows-1250 bytes, the first the one they fold to
  int SzoProbak;
};

// Bytes that differ in one bit only ("a" and "A") share a test; the last
// class is none of a fold table's: 32 bytes, whose six tests take some
// bytes that are no member.
const TOsztalyEset Esetek[] = {
    {"space", " ", 1},
    {"q and Q", "qQ", 1},
    {"o and O with diaeresis", "\xF6\xD6", 1},
    {"d with its accents", "dD\xEF\xCF", 2},
    {"l with its accents", "lL\xE5\xC5\xBE\xBC", 3},
    {"c with its accents", "cC\xE6\xC6\xE8\xC8\xE7\xC7", 4},
    {"e with its accents", "eE\xE9\xC9\xEC\xCC\xEB\xCB\xEA\xCA", 5},
    {"a with its accents (the ogonek's two differ in three bits)",
     "aA\xE1\xC1\xE2\xC2\xE3\xC3\xE4\xC4\xB9\xA5", 6},
    {"32 bytes", "0123456789:;<=>?\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F",
     6},
};

// Every byte to itself, the members to the first of them.
listing::THajtogatas Hajtogatas(const std::string& Tagok) {
  listing::THajtogatas Hajt;
  for (std::size_t b = 0; b < Hajt.size(); ++b) Hajt[b] = static_cast<unsigned char>(b);
  for (const char c : Tagok)
    Hajt[static_cast<unsigned char>(c)] = static_cast<unsigned char>(Tagok[0]);
  return Hajt;
}

class BajtOsztalyTest : public testing::TestWithParam<TOsztalyEset> {};

TEST_P(BajtOsztalyTest, OffersEveryMemberOnceInOrderBothWays) {
  const TOsztalyEset& Eset = GetParam();
  const listing::THajtogatas Hajt = Hajtogatas(Eset.Tagok);
  const auto Betu = static_cast<unsigned char>(Eset.Tagok[0]);
  const listing::TBajtOsztaly Osztaly(Hajt, Betu);
  EXPECT_EQ(Osztaly.SzoProbak(), Eset.SzoProbak);
  std::mt19937 Veletlen(Betu);
  std::vector<unsigned char> Adat(700);
  for (unsigned char& b : Adat) {
    // Mostly members and their neighbours, which the word test could take
    // for members.
    const auto Tag = static_cast<unsigned char>(
        Eset.Tagok[std::uniform_int_distribution<std::size_t>(0, Eset.Tagok.size() - 1)(Veletlen)]);
    const int Kozel = std::uniform_int_distribution<int>(-2, 2)(Veletlen);
    b = std::uniform_int_distribution<int>(0, 3)(Veletlen) == 0
            ? static_cast<unsigned char>(std::uniform_int_distribution<int>(0, 255)(Veletlen))
            : static_cast<unsigned char>(Tag + Kozel);
  }
  for (int Kor = 0; Kor < 200; ++Kor) {
    std::size_t Tol = std::uniform_int_distribution<std::size_t>(0, Adat.size())(Veletlen);
    std::size_t Ig = std::uniform_int_distribution<std::size_t>(0, Adat.size())(Veletlen);
    if (Tol > Ig) std::swap(Tol, Ig);
    std::vector<std::size_t> Vart;
    for (std::size_t i = Tol; i < Ig; ++i) {
      if (Hajt[Adat[i]] == Betu) Vart.push_back(i);
    }
    std::vector<std::size_t> Elore;
    EXPECT_EQ(Osztaly.Elore(Adat.data(), Tol, Ig,
                            [&](std::size_t i) {
                              Elore.push_back(i);
                              return false;
                            }),
              Ig);
    EXPECT_EQ(Elore, Vart);
    std::vector<std::size_t> Hatra;
    EXPECT_EQ(Osztaly.Hatra(Adat.data(), Tol, Ig,
                            [&](std::size_t i) {
                              Hatra.push_back(i);
                              return false;
                            }),
              listing::TBajtOsztaly::Nincs);
    std::reverse(Hatra.begin(), Hatra.end());
    EXPECT_EQ(Hatra, Vart);
    if (Vart.size() >= 2) {
      EXPECT_EQ(Osztaly.Elore(Adat.data(), Tol, Ig, [&](std::size_t i) { return i == Vart[1]; }),
                Vart[1]);
      EXPECT_EQ(Osztaly.Hatra(Adat.data(), Tol, Ig, [&](std::size_t i) { return i == Vart[0]; }),
                Vart[0]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Osztalyok, BajtOsztalyTest, testing::ValuesIn(Esetek),
                         [](const testing::TestParamInfo<TOsztalyEset>& Info) {
                           std::string Nev;
                           for (const char c : std::string(Info.param.Nev)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) Nev += c;
                           }
                           return Nev;
                         });

}  // namespace
