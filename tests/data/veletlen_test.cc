#include "data/veletlen.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(VeletlenTest, IsMt19937SeededWithZero) {
  std::mt19937 Motor(0);
  EXPECT_EQ(Motor(), 2357136044u);
  EXPECT_EQ(Motor(), 2546248239u);
  EXPECT_EQ(Motor(), 3071714933u);
  EXPECT_EQ(Motor(), 3626093760u);
}

TEST(VeletlenTest, EachDrawTakesTheNextOutput) {
  data::TVeletlen Veletlen;
  EXPECT_EQ(Veletlen.RandomInt(55), 30);  // 2357136044 * 55 / 2^32 = 30.18
  EXPECT_DOUBLE_EQ(Veletlen.RandomReal(), 2546248239.0 / 4294967296.0);
  EXPECT_EQ(Veletlen.RandomInt(1), 0);
  EXPECT_EQ(Veletlen.RandomInt(2147483647), 1813046879);  // 3626093760 * (2^31-1) / 2^32
  EXPECT_EQ(Veletlen.Huzasok(), 4u);
}

TEST(VeletlenTest, TheProcessHasOneSourceThatIsNeverReseeded) {
  data::TVeletlen& Elso = data::ProgramVeletlen();
  const auto Elotte = Elso.Huzasok();
  Elso.RandomInt(10);
  EXPECT_EQ(&data::ProgramVeletlen(), &Elso);
  EXPECT_EQ(data::ProgramVeletlen().Huzasok(), Elotte + 1);
}

}  // namespace
