// What each byte shows on paper and reads back as.
#include "nyomtatas/jel_tabla.h"

#include <gtest/gtest.h>

#include "nyomtatas/nyomtatas_hiba.h"
#include "nyomtatas/truetype_betu.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using nyomtatas::TJelTabla;
using nyomtatas::TTrueTypeBetu;

// Bytes that Windows-1250 assigns no character; the replacement test adds the control codes to
// them.
constexpr unsigned char Definialatlan[] = {0x81, 0x83, 0x88, 0x90, 0x98};

TEST(JelTabla, HungarianLettersAreThemselves) {
  const TTrueTypeBetu Betu(nyomtatas::AlapBetuUtvonal);
  const TJelTabla Jelek(Betu);
  // The euro at 0x80 tells Windows-1250 from ISO 8859-2, which has ő and ű at the same bytes but a
  // control code there.
  const std::pair<unsigned char, char32_t> Betuk[] = {
      {0xF5, U'ő'}, {0xFB, U'ű'}, {0xD5, U'Ő'}, {0xDB, U'Ű'}, {0xE1, U'á'},
      {0xE9, U'é'}, {0xCD, U'Í'}, {0xF6, U'ö'}, {0xFC, U'ü'}, {0x80, U'€'}};
  for (const auto& [Bajt, Jel] : Betuk) {
    EXPECT_EQ(Jelek[Bajt].Unikod, Jel) << int{Bajt};
    EXPECT_EQ(Jelek[Bajt].Jelkep, Betu.Jelkep(Jel)) << int{Bajt};
    EXPECT_TRUE(Jelek[Bajt].Sajat);
  }
}

TEST(JelTabla, EveryByteIsOneCellWide) {
  const TTrueTypeBetu Betu(nyomtatas::AlapBetuUtvonal);
  const TJelTabla Jelek(Betu);
  const unsigned Cella = Betu.Elolepes(Betu.Jelkep(U'M'));
  // The counter is wider than a byte: an unsigned char would wrap from 255 to 0 and the loop would
  // never end.
  for (unsigned b = 0; b < 256; ++b) {
    EXPECT_EQ(Betu.Elolepes(Jelek[static_cast<unsigned char>(b)].Jelkep), Cella) << b;
  }
}

TEST(JelTabla, BytesWithNoCharacterShowTheReplacementCharacter) {
  const TTrueTypeBetu Betu(nyomtatas::AlapBetuUtvonal);
  const TJelTabla Jelek(Betu);
  // Asserted first, since the expectations below hold only while the font's U+FFFD fits the cell;
  // otherwise the glyph would be another one.
  ASSERT_EQ(Jelek.Helyettesito(), U'\uFFFD');  // DejaVu Sans Mono has it one cell wide
  std::vector<unsigned char> Bajtok(std::begin(Definialatlan), std::end(Definialatlan));
  // With 0x00 to 0x1F and 0x7F the list comes to 5 + 32 + 1 = 38 bytes.
  for (unsigned char b = 0; b < 0x20; ++b) Bajtok.push_back(b);
  Bajtok.push_back(0x7F);
  for (const unsigned char b : Bajtok) {
    EXPECT_EQ(Jelek[b].Unikod, U'\uFFFD') << int{b};
    EXPECT_EQ(Jelek[b].Jelkep, Betu.Jelkep(U'\uFFFD')) << int{b};
    EXPECT_FALSE(Jelek[b].Sajat);
  }
}

// Noto Sans Mono draws U+FFFD two cells wide: the stand-in is "?", and it
// still reads back as U+FFFD.
TEST(JelTabla, AFontWithAWideReplacementCharacterShowsAQuestionMark) {
  const TTrueTypeBetu Betu("/usr/share/fonts/truetype/noto/NotoSansMono-Regular.ttf");
  const TJelTabla Jelek(Betu);
  EXPECT_EQ(Jelek.Helyettesito(), U'?');
  EXPECT_EQ(Jelek[0x81].Jelkep, Betu.Jelkep(U'?'));
  // Glyph and character part here: 0x81 is drawn as "?" but keeps U+FFFD, so text read back can
  // still tell it from a real question mark.
  EXPECT_EQ(Jelek[0x81].Unikod, U'\uFFFD');
  EXPECT_EQ(Jelek['?'].Unikod, U'?');
}

TEST(TrueTypeBetu, AMissingOrBrokenFontIsAClearFailure) {
  teszt::TIdeiglenesMappa Mappa;
  try {
    TTrueTypeBetu Betu(Mappa / "nincs.ttf");
    // Reached only if the constructor did not throw.
    FAIL();
  } catch (const nyomtatas::TNyomtatasHiba& Hiba) {
    EXPECT_NE(Hiba.Szoveg().find(Mappa / "nincs.ttf"), std::string::npos) << Hiba.what();
    EXPECT_NE(Hiba.Szoveg().find("fonts-dejavu-core"), std::string::npos) << Hiba.what();
    // The system's reason, in English.
    EXPECT_NE(Hiba.Szoveg().find("(No such file or directory;"), std::string::npos) << Hiba.what();
  }
  // A file cut short anywhere fails cleanly, never reads past its end.
  const std::string Ep = teszt::FajlOlvas(nyomtatas::AlapBetuUtvonal);
  // Lengths that end in different places: an empty file, one byte short of the 12-byte header a
  // TrueType file starts with, then two cuts further in.
  for (const std::size_t Hossz :
       {std::size_t{0}, std::size_t{11}, std::size_t{200}, std::size_t{5000}}) {
    teszt::FajlIr(Mappa / "csonka.ttf", Ep.substr(0, Hossz));
    EXPECT_THROW(TTrueTypeBetu(Mappa / "csonka.ttf"), nyomtatas::TNyomtatasHiba) << Hossz;
  }
}

}  // namespace
