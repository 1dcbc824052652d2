#include "listing/szoveg.h"

#include <gtest/gtest.h>

namespace {

using lista::Ismetel;
using lista::Kozepre;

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

}  // namespace
