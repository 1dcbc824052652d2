/*
 * Pins down the text helpers that pad lines to a width and write numbers, by comparing their
 * results with literal strings. Ismetel and Kozepre return their result, while TizedesIr appends
 * to the string it is given. Zero or negative sizes give an empty string, and values that cannot
 * be written give 0.
 */
#include "listing/szoveg.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using listing::Ismetel;
using listing::Kozepre;

TEST(SzovegTest, Ismetel) {
  EXPECT_EQ(Ismetel(' ', 3), "   ");
  EXPECT_EQ(Ismetel('-', 1), "-");
  EXPECT_EQ(Ismetel(' ', 0), "");
  EXPECT_EQ(Ismetel(' ', -4), "");
}

TEST(SzovegTest, KozepreCentresWithTheOddSpaceOnTheRight) {
  struct TEset {
    const char* s;
    int w;
    std::string Vart;
  };
  // The spare width is halved, rounding down on the left: "1" in 77 leaves 76, so 38 and 38; "10"
  // leaves 75, so 37 and 38.
  for (const TEset& Eset : {
           TEset{"tel.", 9, "  tel.   "},
           TEset{"fizu.", 9, "  fizu.  "},
           TEset{"1", 77, std::string(38, ' ') + "1" + std::string(38, ' ')},
           TEset{"10", 77, std::string(37, ' ') + "10" + std::string(38, ' ')},
           TEset{"abc", 3, "abc"},
           TEset{"abcd", 3, "abc"},  // longer than the width: its first characters
           TEset{"", 4, "    "},
           TEset{"x", 0, ""},
           TEset{"x", -3, ""},
       }) {
    EXPECT_EQ(Kozepre(Eset.s, Eset.w), Eset.Vart) << Eset.s << " in " << Eset.w;
  }
}

// Coordinates as SVG (2 places) and PDF (4 places) write them.
TEST(SzovegTest, TizedesIrWritesPlainDecimals) {
  struct TEset {
    double Ertek;
    int Jegyek;
    const char* Vart;
  };
  // The digit count is a maximum: trailing zeros go, so 12 stays 12, while 3.14159 at 4 places
  // rounds to 3.1416.
  for (const TEset& Eset : {
           TEset{12, 2, "12"},
           TEset{12.5, 2, "12.5"},
           TEset{12.25, 2, "12.25"},
           TEset{100, 2, "100"},
           TEset{0, 4, "0"},
           TEset{-2.5, 4, "-2.5"},
           TEset{3.14159, 4, "3.1416"},
           TEset{0.004, 2, "0"},
           TEset{-0.001, 2, "0"},  // never "-0"
           TEset{-0.0, 4, "0"},
           TEset{1e20, 2, "100000000000000000000"},  // never an exponent
           TEset{1e300, 4, "0"},                     // too long to write
           TEset{std::numeric_limits<double>::infinity(), 2, "0"},
           TEset{std::numeric_limits<double>::quiet_NaN(), 4, "0"},
       }) {
    // The text already there must survive: the call adds after it.
    std::string Cel = "x=";
    listing::TizedesIr(Cel, Eset.Ertek, Eset.Jegyek);
    EXPECT_EQ(Cel, std::string("x=") + Eset.Vart) << Eset.Ertek << " to " << Eset.Jegyek;
  }
}

}  // namespace
