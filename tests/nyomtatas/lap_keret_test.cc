/*
 * Checks the texts framing a printed sheet: the date, the sheet counter, and the header and footer
 * lines filled to a given width.
 */
#include "nyomtatas/lap_keret.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(LapKeret, DateAndSheetCounterInHungarianForm) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // This moment is 04:26:40 in UTC; a zone five hours behind would still give the 22nd, hence the
  // fixed TZ.
  EXPECT_EQ(nyomtatas::MagyarDatum(1798000000), "2026. 12. 23.");
  EXPECT_EQ(nyomtatas::MagyarDatum(0), "1970. 01. 01.");
  ::unsetenv("TZ");
  ::tzset();
  EXPECT_EQ(nyomtatas::Lapszamlalo(3, 12), "3. / 12 lap");
  EXPECT_EQ(nyomtatas::Lapszamlalo(1, 1), "1. / 1 lap");
}

// The header's two ends in Windows-1250, the title cut short when both do
// not fit; the footer right-aligned.
TEST(LapKeret, LinesFillTheirCells) {
  const nyomtatas::TLapKeret Keret{"a.dat \u2013 \u00D6sszegfokozatos \u0171\u2603",
                                   "2027. 01. 04.", 12};
  const std::string Fej = nyomtatas::FejSor(Keret, 60);
  EXPECT_EQ(Fej.size(), 60U);
  EXPECT_TRUE(Fej.starts_with("a.dat \x96 \xD6sszegfokozatos \xFB?")) << Fej;
  EXPECT_TRUE(Fej.ends_with(" 2027. 01. 04.")) << Fej;
  const std::string Szuk = nyomtatas::FejSor(Keret, 20);
  // The date takes 13 of 20 cells and a space one, leaving the title six: "a.dat" and its own
  // space.
  EXPECT_EQ(Szuk, "a.dat  2027. 01. 04.");
  EXPECT_EQ(nyomtatas::LabSor(Keret, 3, 14), "   3. / 12 lap");
}

}  // namespace
