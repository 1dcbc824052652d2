// A file name as the tool's messages show it: nothing in it can steer the
// terminal or split the line, and every other character stays readable.
#include "cli/fajlnev_szoveg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TEset {
  std::string Nev, Latszik;
};

TEST(FajlnevSzovegTest, ControlCharactersAndBrokenBytesAreEscaped) {
  for (const TEset& Eset : {
           TEset{"zova.dat", "zova.dat"}, TEset{"a\nb\tc\rd", "a\\nb\\tc\\rd"},
           TEset{"\x1b[31mpiros", "\\x1b[31mpiros"},  // ESC
           TEset{"\a\b\v\f\x01\x7f", "\\a\\b\\v\\f\\x01\\x7f"},
           TEset{"c:\\x", "c:\\\\x"},                    // a backslash is doubled
           TEset{"árvíztűrő €.dat", "árvíztűrő €.dat"},  // UTF-8 kept
           TEset{"\xc2\x9b"
                 "2J",
                 "\\xc2\\x9b2J"},                              // C1 control (CSI) escaped
           TEset{"\xc2\x85", "\\xc2\\x85"},                    // NEL
           TEset{"\xc2\xa0", "\xc2\xa0"},                      // U+00A0 is no control
           TEset{"\xe9v", "\\xe9v"},                           // Windows-1250 "é": not UTF-8
           TEset{"\xc3", "\\xc3"},                             // cut short
           TEset{"\xc0\x80", "\\xc0\\x80"},                    // overlong
           TEset{"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
           TEset{"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
       }) {
    EXPECT_EQ(cli::FajlnevSzoveg(Eset.Nev), Eset.Latszik) << Eset.Latszik;
  }
}

}  // namespace
