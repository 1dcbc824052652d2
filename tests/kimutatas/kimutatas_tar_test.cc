// The store a summary's units live in: many units across its blocks, copies
// that are their own, moves that leave a usable container behind.
#include "kimutatas/kimutatas_tar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <utility>

#include "kimutatas/kimutatas.h"

namespace {

kimutatas::TKimutatasEgyseg Egyseg(std::int64_t i) {
  kimutatas::TKimutatasEgyseg Uj;
  Uj.Letszam = i;
  Uj.Osszeg = -i;
  Uj.NevMezo.Beallit("T" + std::to_string(i));
  Uj.Megnyitott = i % 2 == 0;
  return Uj;
}

bool Ugyanaz(const kimutatas::TKimutatasEgyseg& E, std::int64_t i) {
  return E.Letszam == i && E.Osszeg == -i && E.Nev() == "T" + std::to_string(i) &&
         E.Megnyitott == (i % 2 == 0);
}

// Half a million departments: across the first block and many large ones,
// each where it was put, aligned as its type needs.
TEST(KimutatasTar, HoldsManyUnitsAcrossItsBlocks) {
  constexpr std::int64_t Db = 500'000;
  kimutatas::TKimutatas Kimutatas;
  for (std::int64_t i = 0; i < Db; ++i) Kimutatas.Tanszekek.push_back(Egyseg(i));
  ASSERT_EQ(Kimutatas.Tanszekek.size(), static_cast<std::size_t>(Db));
  for (std::int64_t i = 0; i < Db; ++i) {
    const auto& E = Kimutatas.Tanszekek[static_cast<std::size_t>(i)];
    ASSERT_TRUE(Ugyanaz(E, i)) << i;
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(&E) % alignof(kimutatas::TKimutatasEgyseg), 0u);
  }
  // A request larger than a block gets a block of its own.
  kimutatas::TTarFoglalo<std::max_align_t> Foglalo = Kimutatas.Tanszekek.get_allocator();
  const std::size_t Nagy = 3 * kimutatas::TKimutatasTar::NagyBlokk / sizeof(std::max_align_t);
  std::max_align_t* Terulet = Foglalo.allocate(Nagy);
  reinterpret_cast<char*>(Terulet)[Nagy * sizeof(std::max_align_t) - 1] = 1;
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Terulet) % alignof(std::max_align_t), 0u);
}

// A copy has a store of its own and changes alone; a move takes the store
// along, and what it left can be filled again.
TEST(KimutatasTar, CopiesAndMoves) {
  kimutatas::TKimutatas Eredeti;
  for (std::int64_t i = 0; i < 3000; ++i) Eredeti.Tanszekek.push_back(Egyseg(i));
  Eredeti.Karok.push_back({Egyseg(7), 0, 3000});

  kimutatas::TKimutatas Masolat = Eredeti;
  EXPECT_NE(Masolat.Tanszekek.get_allocator(), Eredeti.Tanszekek.get_allocator());
  Masolat.Tanszekek[5].Osszeg = 99;
  for (std::int64_t i = 3000; i < 6000; ++i) Masolat.Tanszekek.push_back(Egyseg(i));
  EXPECT_TRUE(Ugyanaz(Eredeti.Tanszekek[5], 5));
  EXPECT_EQ(Eredeti.Tanszekek.size(), 3000u);
  EXPECT_EQ(Masolat.Tanszekek.size(), 6000u);

  const auto Tar = Eredeti.Tanszekek.get_allocator();
  kimutatas::TKimutatas Athelyezett = std::move(Eredeti);
  EXPECT_EQ(Athelyezett.Tanszekek.get_allocator(), Tar);
  EXPECT_TRUE(Ugyanaz(Athelyezett.Tanszekek[2999], 2999));
  EXPECT_EQ(Athelyezett.Karok.front().TanszekVege, 3000u);
  Eredeti.Tanszekek.clear();
  Eredeti.Tanszekek.push_back(Egyseg(1));
  EXPECT_TRUE(Ugyanaz(Eredeti.Tanszekek.front(), 1));

  Masolat = std::move(Athelyezett);
  EXPECT_EQ(Masolat.Tanszekek.size(), 3000u);
  EXPECT_EQ(Masolat.Tanszekek.get_allocator(), Tar);
  Masolat = {};
  EXPECT_TRUE(Masolat.Tanszekek.empty());
}

}  // namespace
