// The Windows-1250 of a record's texts: every byte one character and back,
// the undefined bytes as their C1 controls where a record is given back as
// it was and refused where a text is to be Windows-1250 text, and any other
// character refused, never approximated.
#include "nyilvantartas/cp1250_szoveg.h"

#include <gtest/gtest.h>

#include <string>

#include "support/cp1250.h"

namespace {

using nyilvantartas::Cp1250Szoveg;
using nyilvantartas::TDefinialatlanok;

TEST(Cp1250SzovegTest, EveryByteOneCharacterAndBack) {
  const nyilvantartas::TSzovegKodolas& K = nyilvantartas::SzovegKodolas();
  std::string Mind;
  std::u32string Jelek;
  for (unsigned b = 0; b < 256; ++b) {
    Mind += static_cast<char>(b);
    Jelek += K.Jel(static_cast<unsigned char>(b));
    EXPECT_EQ(K.Bajt(K.Jel(static_cast<unsigned char>(b)), TDefinialatlanok::C1Vezerlokent),
              static_cast<int>(b));
  }
  EXPECT_EQ(Cp1250Szoveg(Jelek, TDefinialatlanok::C1Vezerlokent), Mind);
  EXPECT_EQ(K.Jel(0x80), U'€');
  EXPECT_EQ(K.Jel(0xF5), U'ő');
  EXPECT_EQ(K.Jel(0x81), U'\u0081');  // undefined: its C1 control
  EXPECT_EQ(Cp1250Szoveg(U"Árvíztűrő tükörfúrógép €"), teszt::W("Árvíztűrő tükörfúrógép €"));
}

TEST(Cp1250SzovegTest, WhatHasNoByteIsRefusedAndNamed) {
  struct TEset {
    std::u32string Szoveg;
    char32_t Hibas;
    TDefinialatlanok Definialatlanok = TDefinialatlanok::Hibak;
  };
  const std::vector<TEset> Esetek = {
      {U"Kovács Ŵ", U'Ŵ'},
      {U"Õrs", U'Õ'},  // the Latin-1 letter, not Windows-1250's Ő
      {U"À", U'À'},    // its base letter is there: no approximation
      {U"ab漢", U'漢'},
      {U"x🙂", U'🙂'},
      {U"a\u0080", U'\u0080'},         // no byte's character
      {U"a\u0081b\u0098", U'\u0081'},  // an undefined byte's C1 control, in a text
      {U"a\u0080", U'\u0080', TDefinialatlanok::C1Vezerlokent},
  };
  for (const TEset& Eset : Esetek) {
    char32_t Hibas = 0;
    EXPECT_EQ(Cp1250Szoveg(Eset.Szoveg, Eset.Definialatlanok, &Hibas), std::nullopt);
    EXPECT_EQ(Hibas, Eset.Hibas);
  }
  EXPECT_EQ(Cp1250Szoveg(U"a\u0081b\u0098", TDefinialatlanok::C1Vezerlokent),
            "a\x81"
            "b\x98");
}

}  // namespace
