// Progress and its cancel: what the work hears and what a cancel is to the
// front ends that catch it.
#include "data/folyamat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// No progress: the work goes on unheard. A progress hears every report as
// it is made, and the first false ends the work there.
TEST(FolyamatTest, AReportGoesOnUntilTheProgressCancels) {
  EXPECT_NO_THROW(data::Jelent({}, 1, 2));
  std::vector<std::pair<std::uint64_t, std::uint64_t>> Hallott;
  const data::TFolyamat Folyamat = [&](std::uint64_t Kesz, std::uint64_t Osszes) {
    Hallott.emplace_back(Kesz, Osszes);
    return Kesz < 2;
  };
  data::Jelent(Folyamat, 0, 3);
  data::Jelent(Folyamat, 1, 0);
  EXPECT_THROW(data::Jelent(Folyamat, 2, 3), data::TMegszakitva);
  EXPECT_EQ(Hallott,
            (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 3}, {1, 0}, {2, 3}}));
}

// A cancel is caught where a core failure is (every front end catches
// data::THiba), and one not swallowed shows "Megszakítva", about no file.
TEST(FolyamatTest, ACancelIsACoreFailureSayingMegszakitva) {
  try {
    data::Jelent([](std::uint64_t, std::uint64_t) { return false; }, 0, 0);
    FAIL() << "no cancel";
  } catch (const data::THiba& Hiba) {
    EXPECT_NE(dynamic_cast<const data::TMegszakitva*>(&Hiba), nullptr);
    EXPECT_EQ(Hiba.Szoveg(), "Megszakítva");
    EXPECT_TRUE(Hiba.Utvonal().empty());
  }
}

}  // namespace
