/*
 * Checks that the line store returns lines by index in insertion order, and that it can be filled
 * again after being cleared.
 */
#include "listing/sor_tar.h"

#include <gtest/gtest.h>

namespace {

TEST(SorTarTest, KeepsLinesInOrderIncludingEmptyOnes) {
  lista::TSorTar Tar;
  Tar.Hozzafuz("els\xF5");
  Tar.Hozzafuz("");
  Tar.Hozzafuz(" ");
  ASSERT_EQ(Tar.Sorok(), 3u);
  EXPECT_EQ(Tar.Sor(0), "els\xF5");
  EXPECT_EQ(Tar.Sor(1), "");
  EXPECT_EQ(Tar.Sor(2), " ");
  // 4 + 0 + 1 bytes: line ends are not counted.
  EXPECT_EQ(Tar.Meret(), 5u);
  Tar.Torol();
  EXPECT_EQ(Tar.Sorok(), 0u);
  Tar.Hozzafuz("uj");
  EXPECT_EQ(Tar.Sor(0), "uj");
}

}  // namespace
