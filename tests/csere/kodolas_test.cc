#include "csere/kodolas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csere/definialatlan.h"
#include "listing/cp1250_jelek.h"
#include "listing/utf8_atalakito.h"
#include "support/cp1250.h"

namespace {

using csere::TMezoDekodolo;
using csere::TRosszJelek;

TEST(KodolasTest, Utf8Sequences) {
  struct TEset {
    std::string Bajtok;
    char32_t Jel;
    std::size_t Hossz;
  };
  const std::vector<TEset> Esetek = {
      {"a", U'a', 1},
      {"\xC3\xA9", U'\u00E9', 2},
      {"\xE2\x82\xAC", U'\u20AC', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\x80", U'\uFFFD', 0},              // a stray continuation byte
      {"\xC0\xAF", U'\uFFFD', 0},          // overlong
      {"\xE0\x80\xAF", U'\uFFFD', 0},      // overlong
      {"\xED\xA0\x80", U'\uFFFD', 0},      // a surrogate
      {"\xF4\x90\x80\x80", U'\uFFFD', 0},  // beyond U+10FFFF
      {"\xE2\x82", U'\uFFFD', 0},          // cut
      {"\xE9t", U'\uFFFD', 0},             // Windows-1250 "é"
  };
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Eset.Bajtok);
    const auto Jel = csere::Utf8Jel(Eset.Bajtok.data(), Eset.Bajtok.data() + Eset.Bajtok.size());
    EXPECT_EQ(Jel.Jel, Eset.Jel);
    EXPECT_EQ(Jel.Hossz, Eset.Hossz);
  }
}

// The whole input decides, also a sequence cut by a read of 1 MiB.
TEST(KodolasTest, WholeInputIsUtf8) {
  const std::size_t MiB = std::size_t{1} << 20;
  std::string Hatar(MiB - 1, 'a');
  Hatar += "\xC5\x91 ok";  // "ő" across the boundary
  csere::TMemoriaBemenet HatarBemenet(Hatar);
  EXPECT_TRUE(csere::Utf8Ervenyes(HatarBemenet));
  std::string Kesoi(3 * MiB, 'a');
  Kesoi += "\xF5";  // Windows-1250 "ő" at the very end
  csere::TMemoriaBemenet Bemenet(Kesoi);
  EXPECT_FALSE(csere::Utf8Ervenyes(Bemenet));
  csere::TMemoriaBemenet Ures("");
  EXPECT_TRUE(csere::Utf8Ervenyes(Ures));
  csere::TMemoriaBemenet Csonka("abc\xC5");
  EXPECT_FALSE(csere::Utf8Ervenyes(Csonka));
}

TEST(KodolasTest, FieldToWindows1250) {
  const TMezoDekodolo Utf8(true);
  const TMezoDekodolo Cp1250(false);
  std::string Cel;
  TRosszJelek Rossz;
  EXPECT_TRUE(Utf8.Cp1250("Őrs Ádám € ‰ ™", Cel, Rossz));
  EXPECT_EQ(Cel, teszt::W("Őrs Ádám € ‰ ™"));

  // What Windows-1250 has no byte for: each different character once.
  Cel.clear();
  EXPECT_FALSE(Utf8.Cp1250("Õ õ Õ ŵ 😀 ŷ", Cel, Rossz));
  EXPECT_EQ(Rossz.Jelek,
            (std::vector<char32_t>{U'\u00D5', U'\u00F5', U'\u0175', U'\U0001F600', U'\u0177'}));

  Rossz = {};
  Cel.clear();
  EXPECT_FALSE(Utf8.Cp1250("ab\xE9", Cel, Rossz));
  EXPECT_EQ(Rossz.NemUtf8, (std::vector<unsigned char>{0xE9}));

  // Read as Windows-1250: every byte but the five it leaves undefined.
  Rossz = {};
  Cel.clear();
  EXPECT_TRUE(Cp1250.Cp1250(teszt::W("Őrs"), Cel, Rossz));
  EXPECT_EQ(Cel, teszt::W("Őrs"));
  Cel.clear();
  EXPECT_FALSE(Cp1250.Cp1250("a\x81\x98", Cel, Rossz));
  EXPECT_EQ(Rossz.Definialatlan, (std::vector<unsigned char>{0x81, 0x98}));
  EXPECT_EQ(Cel, "a");
}

// Auto: a mark decides; otherwise valid multi-byte sequences at least as
// many as the bytes that are no UTF-8 make UTF-8, and a UTF-8 file whose
// bytes are Windows-1250 text too is a guess that could have gone either way.
TEST(KodolasTest, AutoDecidesByTheWholeFile) {
  const struct {
    const char* Miert;
    std::string Bajtok;
    bool Utf8;
    bool Ketertelmu;
  } Esetek[] = {
      {"ASCII only", "szint,nev\nkar,K\n", true, false},
      {"UTF-8 whose bytes are Windows-1250 text too", "Kiss \xC3\xA1, M\xC2\xA0", true, true},
      {"UTF-8 holding a byte Windows-1250 leaves undefined (\"Á\")", "\xC3\x81gi, \xC3\xA9", true,
       false},
      {"UTF-8 with a mark", "\xEF\xBB\xBFKiss \xC3\xA1", true, false},
      {"Windows-1250", teszt::W("Kovács Éva, Győr"), false, false},
      {"UTF-8 with one stray Windows-1250 byte", "\xC3\xA1\xC3\xA9 \xE1 \xC5\x91", true, false},
      {"as many sequences as stray bytes", "\xC3\xA1 \xE1", true, false},
      {"Windows-1250 with one pair that happens to be UTF-8", teszt::W("„TŰ” Kovács Éva"), false,
       false},
      {"an undefined byte alone", "a\x81", false, false},
  };
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Eset.Miert);
    csere::TMemoriaBemenet Bemenet(Eset.Bajtok);
    const csere::TKodolasDontes Dontes =
        csere::KodolasDontes(Bemenet, Eset.Bajtok, csere::TBeKodolas::Auto);
    EXPECT_EQ(Dontes.Utf8, Eset.Utf8);
    EXPECT_EQ(Dontes.Ketertelmu, Eset.Ketertelmu);
  }
  // A choice made is no guess.
  const std::string Ketertelmu = "Kiss \xC3\xA1";
  for (const auto Kodolas : {csere::TBeKodolas::Utf8, csere::TBeKodolas::Cp1250}) {
    csere::TMemoriaBemenet Bemenet(Ketertelmu);
    const csere::TKodolasDontes Dontes = csere::KodolasDontes(Bemenet, Ketertelmu, Kodolas);
    EXPECT_EQ(Dontes.Utf8, Kodolas == csere::TBeKodolas::Utf8);
    EXPECT_FALSE(Dontes.Ketertelmu);
  }
}

// The five bytes Windows-1250 leaves undefined: U+FFFD where they are shown,
// the C1 controls of their values where they are carried; every other byte
// the same in both tables, and the exchange's UTF-8 that of its table.
TEST(KodolasTest, UndefinedBytesAsC1Controls) {
  const auto Mutatott = listing::Cp1250Jelek();
  const auto Vitt = listing::Cp1250Jelek(listing::TDefinialatlan::C1Vezerlo);
  ASSERT_TRUE(Mutatott && Vitt);
  std::vector<unsigned> Definialatlan;
  for (unsigned b = 0; b < 256; ++b) {
    if ((*Mutatott)[b] == U'\uFFFD') {
      Definialatlan.push_back(b);
      EXPECT_EQ((*Vitt)[b], char32_t{b});
      EXPECT_TRUE(listing::DefinialatlanJele(*Vitt, char32_t{b}));
    } else {
      EXPECT_EQ((*Vitt)[b], (*Mutatott)[b]) << b;
      EXPECT_FALSE(listing::DefinialatlanJele(*Vitt, (*Vitt)[b])) << b;
    }
  }
  EXPECT_EQ(Definialatlan, (std::vector<unsigned>{0x81, 0x83, 0x88, 0x90, 0x98}));
  EXPECT_EQ(csere::CsereUtf8Atalakito().Atalakit("a\x81\x83\x88\x90\x98\xF5"),
            "a\xC2\x81\xC2\x83\xC2\x88\xC2\x90\xC2\x98ő");
  EXPECT_EQ(listing::TUtf8Atalakito().Atalakit("a\x81"), "a\xEF\xBF\xBD");

  // The way back: their C1 controls, or the bytes themselves, where the
  // record form asks for them; otherwise each named.
  const TMezoDekodolo Utf8(true);
  const TMezoDekodolo Cp1250(false);
  std::string Cel;
  TRosszJelek Rossz;
  EXPECT_TRUE(
      Utf8.Cp1250("\xC2\x81\xC2\x98", Cel, Rossz, nyilvantartas::TDefinialatlanok::C1Vezerlokent));
  EXPECT_EQ(Cel, "\x81\x98");
  Cel.clear();
  EXPECT_TRUE(
      Cp1250.Cp1250("\x81\x98", Cel, Rossz, nyilvantartas::TDefinialatlanok::C1Vezerlokent));
  EXPECT_EQ(Cel, "\x81\x98");
  Cel.clear();
  EXPECT_FALSE(Utf8.Cp1250("\xC2\x81\xC2\x80", Cel, Rossz));
  EXPECT_EQ(Rossz.Jelek, (std::vector<char32_t>{U'\u0081', U'\u0080'}));
  // U+0080 has no byte at all: 0x80 is "€".
  Rossz = {};
  EXPECT_FALSE(Utf8.Cp1250("\xC2\x80", Cel, Rossz, nyilvantartas::TDefinialatlanok::C1Vezerlokent));
  EXPECT_EQ(Rossz.Jelek, (std::vector<char32_t>{U'\u0080'}));
}

// A quoted value never acts on a terminal, and is cut when long.
TEST(KodolasTest, QuotedForAMessage) {
  const TMezoDekodolo Utf8(true);
  EXPECT_EQ(Utf8.Idezet("a\nb\tc\x1b[31m\\"), "a\\nb\\tc\\x1b[31m\\\\");
  EXPECT_EQ(Utf8.Idezet("x\xE2\x80\xAEy\xC2\x85z"), "x\\u202ey\\x85z");  // RLO, NEL
  EXPECT_EQ(Utf8.Idezet("ab\xE9"), "ab\\xe9");
  EXPECT_EQ(Utf8.Idezet("árvíztűrő", 4), "árví…");
  const TMezoDekodolo Cp1250(false);
  EXPECT_EQ(Cp1250.Idezet(teszt::W("Őrs") + "\x81"), "Őrs\\x81");
  // A record's text, whatever the file's encoding.
  EXPECT_EQ(Utf8.Cp1250Idezet(teszt::W("Győr") + "\x1b"), "Győr\\x1b");

  EXPECT_EQ(csere::JelNeve(U'\u00D5'), "„Õ” (U+00D5)");
  EXPECT_EQ(csere::JelNeve(U'\U0001F600'), "„😀” (U+01F600)");
  EXPECT_EQ(csere::JelNeve(U'\u200E'), "U+200E");
}

}  // namespace
