// The step's scheduler of a search: the first slice is a piece, a slice
// takes at most half the time left at the pace measured, in whole pieces,
// never more than the most; with no time for a piece the step ends, unless
// nothing of it has run yet; the rest of a search where it fits. The pace
// follows a slower slice at once, a faster one by half.
#include "listing/szelet_utemezo.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::nanoseconds;

TEST(SzeletUtemezoTest, PlansWholePiecesInHalfTheTimeLeft) {
  listing::TSzeletUtemezo Utemezo(100, 1000);
  EXPECT_EQ(Utemezo.Kovetkezo(nanoseconds(1'000'000), true, 5000), 100u);
  EXPECT_EQ(Utemezo.Kovetkezo(nanoseconds(1'000'000), true, 30), 30u);
  Utemezo.Mert(100, nanoseconds(1000));  // 10 ns a line
  // 2,500 ns: 250 lines, two pieces; or the rest where it fits.
  EXPECT_EQ(Utemezo.Kovetkezo(nanoseconds(5000), false, 5000), 200u);
  EXPECT_EQ(Utemezo.Kovetkezo(nanoseconds(5000), false, 250), 250u);
  EXPECT_EQ(Utemezo.Kovetkezo(nanoseconds(1'000'000), false, 5000), 1000u);
  EXPECT_EQ(Utemezo.Kovetkezo(nanoseconds(1999), false, 5000), 0u);
  EXPECT_EQ(Utemezo.Kovetkezo(nanoseconds(1999), false, 90), 90u);
  EXPECT_EQ(Utemezo.Kovetkezo(nanoseconds(1999), true, 5000), 100u);
  EXPECT_EQ(Utemezo.Kovetkezo(nanoseconds(-5), true, 5000), 100u);
  EXPECT_EQ(Utemezo.Kovetkezo(nanoseconds(1'000'000), true, 0), 0u);
}

TEST(SzeletUtemezoTest, FollowsASlowerSliceAtOnceAFasterOneByHalf) {
  listing::TSzeletUtemezo Utemezo(100, 1000);
  Utemezo.Mert(100, nanoseconds(1000));  // 10 ns a line
  Utemezo.Mert(200, nanoseconds(8000));  // 40 ns a line: at once
  EXPECT_EQ(Utemezo.Kovetkezo(nanoseconds(16000), false, 5000), 200u);
  Utemezo.Mert(200, nanoseconds(0));  // faster: by half, 20 ns a line
  EXPECT_EQ(Utemezo.Kovetkezo(nanoseconds(16000), false, 5000), 400u);
}

}  // namespace
