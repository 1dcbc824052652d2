// A data file read through a choice of its records: the runs one after the
// other as if the file held nothing else, the position still the place in
// the file.
#include "data/rekord_valogatas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fajl.h"
#include "data/fajl_hiba.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

class RekordValogatasTest : public ::testing::Test {
 protected:
  void SetUp() override { teszt::FajlIr(Ut, teszt::Vaz("EKTDDDTDDKTDD")); }  // 13 records

  // The names and positions read one by one through Valogatas.
  std::vector<std::string> Egyenkent(const data::TRekordValogatas& Valogatas) {
    data::TFile Fajl;
    Fajl.Megnyit(Ut, data::TMegnyitasMod::Olvasas, Valogatas);
    std::vector<std::string> Olvasott;
    data::TElem Elem;
    while (!Fajl.Vege()) {
      Fajl.Olvas(Elem);
      Olvasott.push_back(std::string(Elem.Nev.Szoveg()) + "@" + std::to_string(Fajl.Hely() - 1));
    }
    EXPECT_THROW(Fajl.Olvas(Elem), data::TFajlHiba);  // past the choice's end
    return Olvasott;
  }

  teszt::TIdeiglenesMappa Mappa;
  std::string Ut = Mappa / "a.dat";
};

TEST_F(RekordValogatasTest, RunsAreSortedJoinedAndEmptyOnesDropped) {
  EXPECT_EQ(data::Rendezett({{5, 8}, {0, 1}, {1, 3}, {4, 4}, {7, 9}}),
            (data::TRekordValogatas{{0, 3}, {5, 9}}));
  EXPECT_TRUE(data::Rendezett({{3, 2}}).empty());
}

TEST_F(RekordValogatasTest, RecordReadsKeepToTheChoice) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Egyenkent({{0, 1}, {9, 11}}), (V{"E1@0", "K10@9", "T11@10"}));
  // Unsorted and overlapping runs read as their union, in file order.
  EXPECT_EQ(Egyenkent({{6, 8}, {1, 2}, {7, 9}}), (V{"K2@1", "T7@6", "D8@7", "D9@8"}));
  // Runs past the file's end are cut there; a choice beyond it reads nothing.
  EXPECT_EQ(Egyenkent({{11, 40}}), (V{"D12@11", "D13@12"}));
  EXPECT_EQ(Egyenkent({{20, 30}}), V{});
  // No choice: the whole file.
  EXPECT_EQ(Egyenkent({}).size(), 13u);
}

TEST_F(RekordValogatasTest, BlockReadsStopAtARunsEnd) {
  data::TFile Fajl;
  Fajl.Megnyit(Ut, data::TMegnyitasMod::Olvasas, {{1, 3}, {10, 12}});
  unsigned char Puffer[13 * data::ElemMeret];
  EXPECT_EQ(Fajl.Olvas(Puffer, 13), 2u);
  EXPECT_EQ(data::ElemDekodol(Puffer).Nev.Szoveg(), "K2");
  EXPECT_EQ(Fajl.Hely(), 3u);
  EXPECT_FALSE(Fajl.Vege());
  EXPECT_EQ(Fajl.Olvas(Puffer, 13), 2u);
  EXPECT_EQ(data::ElemDekodol(Puffer).Nev.Szoveg(), "T11");
  EXPECT_EQ(Fajl.Hely(), 12u);
  EXPECT_TRUE(Fajl.Vege());
  EXPECT_EQ(Fajl.Olvas(Puffer, 13), 0u);
  EXPECT_EQ(Fajl.ToredekBajtjai(), "");
}

TEST_F(RekordValogatasTest, ABufferedReadSkipsWithinItsBlockAndAfterIt) {
  // A file larger than one read block: the runs far apart are read anew.
  std::vector<data::TElem> Sok(70000, teszt::Dolgozo("d", 1));
  Sok[3] = teszt::Tanszek("harom");
  Sok[69998] = teszt::Tanszek("utolso elotti");
  teszt::FajlIr(Ut, Sok);
  data::TFile Fajl;
  Fajl.Megnyit(Ut, data::TMegnyitasMod::Olvasas, {{3, 4}, {69998, 69999}});
  data::TElem Elem;
  Fajl.Olvas(Elem);
  EXPECT_EQ(Elem.Nev.Szoveg(), "harom");
  Fajl.Olvas(Elem);
  EXPECT_EQ(Elem.Nev.Szoveg(), "utolso elotti");
  EXPECT_EQ(Fajl.Hely(), 69999u);
  EXPECT_TRUE(Fajl.Vege());
}

}  // namespace
