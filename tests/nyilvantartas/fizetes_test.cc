// The salary rule: what a spreadsheet's cell and the editor's field may hold,
// what could still become one as one types, and how the editor shows one.
#include "nyilvantartas/fizetes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using nyilvantartas::TFizetesHiba;

struct TEset {
  std::u32string Szoveg;
  std::int32_t Ertek;
  TFizetesHiba Hiba;
  bool Kezdet;  // could still become one as one types
};

std::string Nyomkovetes(const std::u32string& Szoveg) {
  std::string Ki;
  for (const char32_t c : Szoveg) {
    Ki += c < 0x80 ? std::string(1, static_cast<char>(c)) : "U+" + std::to_string(c);
  }
  return Ki;
}

TEST(FizetesTest, OneRuleForTheCellAndTheField) {
  constexpr TFizetesHiba Jo = TFizetesHiba::Nincs;
  const std::vector<TEset> Esetek = {
      {U"350000", 350000, Jo, true},
      {U"350 000", 350000, Jo, true},
      {U"350\u00A0000", 350000, Jo, true},
      {U"1\u202F350\u202F000", 1350000, Jo, true},
      {U" 12 ", 12, Jo, true},
      {U"  -12 345  ", -12345, Jo, true},
      {U"-1 200", -1200, Jo, true},
      {U"\u22125", -5, Jo, true},  // the minus sign, as a typist may use it
      {U"+7", 7, Jo, true},        // and a plus, as a spreadsheet may write it
      {U"007", 7, Jo, true},
      {U"2147483647", 2147483647, Jo, true},
      {U"2 147 483 647", 2147483647, Jo, true},
      {U"-2147483648", -2147483647 - 1, Jo, true},
      {U"-2 147 483 648", -2147483647 - 1, Jo, true},
      {U"2147483648", 0, TFizetesHiba::Tulcsordul, false},
      {U"-2147483649", 0, TFizetesHiba::Tulcsordul, false},
      {U"99999999999999999999999", 0, TFizetesHiba::Tulcsordul, false},
      {U"", 0, TFizetesHiba::Ures, true},
      {U"   ", 0, TFizetesHiba::Ures, true},
      {U"-", 0, TFizetesHiba::NemEgesz, true},
      {U"\u2212", 0, TFizetesHiba::NemEgesz, true},
      {U"+", 0, TFizetesHiba::NemEgesz, true},
      {U"35 00", 0, TFizetesHiba::NemEgesz, true},      // a group of two: a third digit may follow
      {U"1 23", 0, TFizetesHiba::NemEgesz, true},       // likewise
      {U"1 23 456", 0, TFizetesHiba::NemEgesz, false},  // a group of two between others
      {U"3500 000", 0, TFizetesHiba::NemEgesz, false},  // a first group of four
      {U"350 0000", 0, TFizetesHiba::NemEgesz, false},  // a group of four after the first
      {U"350  000", 0, TFizetesHiba::NemEgesz, false},  // two separators
      {U"350.5", 0, TFizetesHiba::NemEgesz, false},
      {U"12.5", 0, TFizetesHiba::NemEgesz, false},
      {U"- 5", 0, TFizetesHiba::NemEgesz, false},
      {U"12a", 0, TFizetesHiba::NemEgesz, false},
      {U"--5", 0, TFizetesHiba::NemEgesz, false},
      {U"\t5", 0, TFizetesHiba::NemEgesz, false},  // only the three blanks are blanks
      // As HR files write forints: no fraction, then the currency.
      {U"350 000 Ft", 350000, Jo, true},
      {U"350000Ft", 350000, Jo, true},
      {U"350 000 Ft.", 350000, Jo, true},
      {U"350 000 FT", 350000, Jo, true},
      {U"350\u00A0000\u00A0HUF", 350000, Jo, true},
      {U"350 000 huf ", 350000, Jo, true},
      {U"350 000,-", 350000, Jo, true},
      {U"350 000,00", 350000, Jo, true},
      {U"350000,0", 350000, Jo, true},
      {U"350 000,- Ft", 350000, Jo, true},
      {U"350 000,00 HUF", 350000, Jo, true},
      {U"-1 200,-", -1200, Jo, true},
      {U"543,00", 543, Jo, true},
      {U"Ft", 0, TFizetesHiba::NemEgesz, false},
      {U"350 000 Ft Ft", 0, TFizetesHiba::NemEgesz, false},
      {U"Ft 350 000", 0, TFizetesHiba::NemEgesz, false},
      {U"350 000 EUR", 0, TFizetesHiba::NemEgesz, false},
      {U"350 000 ,00", 0, TFizetesHiba::NemEgesz, false},  // a blank before the comma
      {U"350 000,", 0, TFizetesHiba::NemEgesz, true},      // ",-" or ",00" may follow
      {U"350 000,0", 350000, Jo, true},
      {U"350 000 F", 0, TFizetesHiba::NemEgesz, true},
      {U"350 000,- H", 0, TFizetesHiba::NemEgesz, true},
      {U"350 000,-,-", 0, TFizetesHiba::NemEgesz, false},
      {U"35 00,00", 0, TFizetesHiba::NemEgesz, false},
      {U"350 000,5a", 0, TFizetesHiba::NemEgesz, false},
      // A real fraction: what was read is told.
      {U"350 000,50", 350000, TFizetesHiba::Tort, false},
      {U"350000,05 Ft", 350000, TFizetesHiba::Tort, false},
      {U"1,5", 1, TFizetesHiba::Tort, false},
      {U"0,500", 0, TFizetesHiba::Tort, false},  // no English group begins with 0
      {U"-7,25", -7, TFizetesHiba::Tort, false},
      // English thousands: the number the commas group.
      {U"543,000", 543000, TFizetesHiba::AngolEzres, true},  // "543,0000" is whole
      {U"1,250,000", 1250000, TFizetesHiba::AngolEzres, false},
      {U"-12,500 HUF", -12500, TFizetesHiba::AngolEzres, false},
      {U"2,147,483,648", 0, TFizetesHiba::Tulcsordul, false},
      {U"1,25,000", 0, TFizetesHiba::NemEgesz, false},
      {U"1,2500", 1, TFizetesHiba::Tort, false},
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Nyomkovetes(Eset.Szoveg));
    const nyilvantartas::TFizetes Fizetes = nyilvantartas::FizetesErtelmez(Eset.Szoveg);
    EXPECT_EQ(Fizetes.Hiba, Eset.Hiba);
    EXPECT_EQ(Fizetes.Ertek, Eset.Ertek);
    EXPECT_EQ(nyilvantartas::FizetesKezdete(Eset.Szoveg), Eset.Kezdet);
  }
}

// A fraction keeps its digits for the message that tells what was read.
TEST(FizetesTest, AFractionKeepsItsDigits) {
  EXPECT_EQ(nyilvantartas::FizetesErtelmez(U"350 000,50").Tort, U"50");
  EXPECT_EQ(nyilvantartas::FizetesErtelmez(U"12,05 Ft").Tort, U"05");
  EXPECT_EQ(nyilvantartas::FizetesErtelmez(U"12,00").Tort, U"");
}

// As one types: every start of a salary passes, and only while it still can
// become one that fits.
TEST(FizetesTest, WhatCanStillBecomeOneAsOneTypes) {
  for (const std::u32string Egesz :
       {U"-2 147 483 648", U"2 147 483 647", U"\u2212350 000 ", U" +1\u00A0000\u202F000",
        U"350 000,- Ft.", U"350 000,00 HUF", U"1 200Ft"}) {
    for (std::size_t i = 0; i <= Egesz.size(); ++i) {
      EXPECT_TRUE(nyilvantartas::FizetesKezdete(Egesz.substr(0, i)))
          << Nyomkovetes(Egesz.substr(0, i));
    }
  }
  EXPECT_TRUE(nyilvantartas::FizetesKezdete(U"2 147 483 64"));   // ... 647 still fits
  EXPECT_FALSE(nyilvantartas::FizetesKezdete(U"2 147 483 65"));  // ... 650 at least
  EXPECT_TRUE(nyilvantartas::FizetesKezdete(U"-2 147 483 64"));
  EXPECT_FALSE(nyilvantartas::FizetesKezdete(U"-2 147 483 65"));
  EXPECT_FALSE(nyilvantartas::FizetesKezdete(U"2 147 483 648"));
  EXPECT_TRUE(nyilvantartas::FizetesKezdete(U"2 147 484 "));    // a salary, blanks after it
  EXPECT_FALSE(nyilvantartas::FizetesKezdete(U"2 147 484 0"));  // 2 147 484 000 at least
  EXPECT_TRUE(nyilvantartas::FizetesKezdete(U"2 147 483 6"));
}

TEST(FizetesTest, ShownGroupedByThousands) {
  EXPECT_EQ(nyilvantartas::FizetesSzoveg(350000), U"350\u00A0000");
  EXPECT_EQ(nyilvantartas::FizetesSzoveg(-1200), U"-1\u00A0200");
  EXPECT_EQ(nyilvantartas::FizetesSzoveg(999), U"999");
  EXPECT_EQ(nyilvantartas::FizetesSzoveg(0), U"0");
  EXPECT_EQ(nyilvantartas::FizetesSzoveg(-5), U"-5");
  EXPECT_EQ(nyilvantartas::FizetesSzoveg(std::numeric_limits<std::int32_t>::min()),
            U"-2\u00A0147\u00A0483\u00A0648");
  EXPECT_EQ(nyilvantartas::FizetesSzoveg(std::numeric_limits<std::int32_t>::max()),
            U"2\u00A0147\u00A0483\u00A0647");
  // What is shown reads back as itself.
  for (const std::int32_t Ertek : {0, 7, -999, 1000, -123456789, 2147483647}) {
    EXPECT_EQ(nyilvantartas::FizetesErtelmez(nyilvantartas::FizetesSzoveg(Ertek)).Ertek, Ertek);
  }
}

}  // namespace
