// The page plan: 77 columns fill the printable width, Laphossz lines fit its
// height, on any paper and at every page length.
#include "nyomtatas/lap_terv.h"

#include <gtest/gtest.h>

#include "nyomtatas/jel_tabla.h"
#include "nyomtatas/nyomtatas_hiba.h"
#include "nyomtatas/truetype_betu.h"

namespace {

using nyomtatas::TPapir;

// One paper and page length to plan for; Nev becomes part of the test's name, so it keeps to
// letters, digits and underscores.
struct TEset {
  const char* Nev;
  TPapir Papir;
  std::int32_t Laphossz;
};

// Turns the sheet on its side by exchanging width and height; the four margins keep their sides.
TPapir Fekvo(TPapir Papir) {
  std::swap(Papir.Szelesseg, Papir.Magassag);
  return Papir;
}

// US Letter in points: 612 / 72 = 8.5 inches by 792 / 72 = 11. The four margins all differ, so a
// plan that mixed up two sides would miss its expected edge.
TPapir Letter() {
  TPapir Papir;
  Papir.Szelesseg = 612;
  Papir.Magassag = 792;
  Papir.Bal = 72;
  Papir.Jobb = 36;
  Papir.Felso = 20;
  Papir.Also = 50;
  return Papir;
}

class LapTervTest : public ::testing::TestWithParam<TEset> {
 protected:
  // The proportions are per unit of font size: the checks multiply them by Betumeret to get
  // lengths on paper.
  static nyomtatas::TBetuArany Arany() {
    const nyomtatas::TTrueTypeBetu Betu(nyomtatas::AlapBetuUtvonal);
    return nyomtatas::BetuArany(Betu, nyomtatas::TJelTabla(Betu));
  }
};

TEST_P(LapTervTest, TheColumnsFillTheWidthAndTheLinesFitTheHeight) {
  const TEset& Eset = GetParam();
  const nyomtatas::TBetuArany Betu = Arany();
  // For Letter the width left is 612 - 72 - 36 = 504, so a column is about 6.55; the height left
  // is 792 - 20 - 50 = 722, so a line is 36.1 at 20 lines and 7.22 at 100.
  const nyomtatas::TLapTerv Terv(Eset.Papir, Eset.Laphossz, Betu);
  const nyomtatas::TRacs Racs = Terv.Racs();
  const TPapir& P = Eset.Papir;
  EXPECT_DOUBLE_EQ(Racs.X(0), P.Bal);
  // Columns count from 0, so X(77) is the right edge of the last one.
  EXPECT_NEAR(Racs.X(77), P.Szelesseg - P.Jobb, 1e-9);
  // A glyph's cell is the column: its advance, stretched, is the cell.
  EXPECT_NEAR(Betu.Cella * Racs.Betumeret * Racs.Nyujtas, Racs.Cella, 1e-9);
  EXPECT_GE(Racs.Nyujtas, 1.0);
  // The first line's ascent and the last line's descent stay inside.
  EXPECT_GE(Racs.Y(0) - Betu.Emelkedes * Racs.Betumeret, P.Felso - 1e-9);
  // Lines count from 0 too, and Y gives a baseline that grows down the page: the descent is added
  // to it.
  const auto Utolso = static_cast<std::size_t>(Eset.Laphossz - 1);
  EXPECT_LE(Racs.Y(Utolso) + Betu.Sullyedes * Racs.Betumeret, P.Magassag - P.Also + 1e-9);
  // Lines never overlap.
  EXPECT_LE((Betu.Emelkedes + Betu.Sullyedes) * Racs.Betumeret, Racs.Sorkoz + 1e-9);
  // The full height is used: the page-number line ends at the bottom margin.
  EXPECT_NEAR(Racs.Felso + Eset.Laphossz * Racs.Sorkoz, P.Magassag - P.Also, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Papirok, LapTervTest,
                         ::testing::Values(TEset{"A4_8", TPapir{}, 8}, TEset{"A4_20", TPapir{}, 20},
                                           TEset{"A4_60", TPapir{}, 60},
                                           TEset{"A4_100", TPapir{}, 100},
                                           TEset{"A4_fekvo_20", Fekvo(TPapir{}), 20},
                                           TEset{"A4_fekvo_100", Fekvo(TPapir{}), 100},
                                           TEset{"Letter_20", Letter(), 20},
                                           TEset{"Letter_100", Letter(), 100}),
                         [](const auto& Info) { return std::string(Info.param.Nev); });

TEST(LapTerv, StretchesOnlyWhenTheHeightLimitsTheFont) {
  const nyomtatas::TTrueTypeBetu Betu(nyomtatas::AlapBetuUtvonal);
  const nyomtatas::TBetuArany Arany = nyomtatas::BetuArany(Betu, nyomtatas::TJelTabla(Betu));
  // With 20 lines the width limits the font and nothing is stretched; with 100 the low lines force
  // a smaller font, widened to fill the same column.
  const nyomtatas::TRacs Husz = nyomtatas::TLapTerv(TPapir{}, 20, Arany).Racs();
  const nyomtatas::TRacs Szaz = nyomtatas::TLapTerv(TPapir{}, 100, Arany).Racs();
  EXPECT_DOUBLE_EQ(Husz.Nyujtas, 1.0);
  EXPECT_GT(Szaz.Nyujtas, 1.5);
  EXPECT_DOUBLE_EQ(Husz.Cella, Szaz.Cella);  // the columns stand where they stood
  EXPECT_LT(Szaz.Betumeret, Husz.Betumeret);
}

TEST(LapTerv, ALineLongerThan77ColumnsNarrowsItsPageToFit) {
  const nyomtatas::TLapTerv Terv(TPapir{}, 20, nyomtatas::TBetuArany{});
  // 90 columns share the width that 77 had, so each is 77/90 of the usual one, about 0.86.
  const nyomtatas::TRacs Szeles = Terv.Racs(90);
  EXPECT_NEAR(Szeles.X(90), TPapir{}.Szelesseg - TPapir{}.Jobb, 1e-9);
  EXPECT_LT(Szeles.Cella, Terv.Racs().Cella);
  EXPECT_DOUBLE_EQ(Terv.Racs(40).Cella, Terv.Racs().Cella);  // shorter lines change nothing
}

TEST(LapTerv, MarginsThatLeaveNoRoomAreRefused) {
  TPapir Papir;
  // Two halves take up the whole width, leaving 0 for the columns.
  Papir.Bal = Papir.Jobb = Papir.Szelesseg / 2;
  EXPECT_THROW(nyomtatas::TLapTerv(Papir, 20, nyomtatas::TBetuArany{}), nyomtatas::TNyomtatasHiba);
  // The margins start afresh, so that the height alone causes this refusal: the bottom margin is
  // as tall as the sheet.
  Papir = TPapir{};
  Papir.Also = Papir.Magassag;
  EXPECT_THROW(nyomtatas::TLapTerv(Papir, 20, nyomtatas::TBetuArany{}), nyomtatas::TNyomtatasHiba);
}

}  // namespace
