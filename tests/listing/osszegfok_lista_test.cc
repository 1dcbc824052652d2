#include "listing/osszegfok_lista.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fajl_hiba.h"
#include "data/generalas.h"
#include "listing/lapszerkeszto.h"
#include "support/ideiglenes_mappa.h"
#include "support/lapok.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"

// The expected listings keep their hand layout: one page a line.
// clang-format off

namespace {

using data::TElem;
using Tokenek = std::vector<std::string>;

class OsszegfokTest : public ::testing::Test {
 protected:
  Tokenek Listaz(const std::vector<TElem>& Elemek, std::int32_t Laphossz) {
    teszt::FajlIr(Ut, Elemek);
    Allapot.Laphossz = Laphossz;
    listing::OsszegfokLista(Ut, Allapot, Kimenet, Szamlalok);
    return teszt::Tokenek(Kimenet.Sorok, Laphossz);
  }
  // The failure's text, and the tokens of what was written before it.
  std::string Hibaja(const std::vector<TElem>& Elemek, std::int32_t Laphossz, Tokenek& Irt) {
    try {
      Irt = Listaz(Elemek, Laphossz);
    } catch (const data::TFajlHiba& Hiba) {
      Irt = teszt::Tokenek(Kimenet.Sorok, Laphossz);
      return Hiba.Szoveg();
    }
    return "";
  }

  teszt::TIdeiglenesMappa Mappa;
  std::string Ut = Mappa / "a.dat";
  data::TFutasAllapot Allapot;
  data::TLapSzamlalok Szamlalok;
  teszt::TSorLista Kimenet;
};

TEST_F(OsszegfokTest, ThreePagesAtPageLength10) {
  const std::vector<TElem> Elemek = {
      teszt::Egyetem("E"),         teszt::Kar("A"),
      teszt::Tanszek("A1"),        teszt::Dolgozo("a", 20000), teszt::Dolgozo("b", 23000),
      teszt::Tanszek("A2"),        teszt::Dolgozo("c", 26000), teszt::Dolgozo("d", 29000),
      teszt::Dolgozo("e", 32000),  teszt::Kar("B"),
      teszt::Tanszek("B1"),        teszt::Dolgozo("f", 20000), teszt::Dolgozo("g", 35000),
  };
  EXPECT_EQ(Listaz(Elemek, 10),
            (Tokenek{"E", "A", "A1", "a:20000", "b:23000", "A1:43000", "_", "_", "|1",
                     "A2", "c:26000", "d:29000", "e:32000", "A2:87000", "A:130000", "_", "_", "|2",
                     "B", "B1", "f:20000", "g:35000", "B1:55000", "B:55000", "E:185000", "_", "|3"}));
}

TEST_F(OsszegfokTest, AGroupEndingOnTheLastRecordLineStays) {
  // E K T and two employees with three sum lines: 8 lines, exactly a page at 10.
  EXPECT_EQ(Listaz(teszt::Vaz("EKTDD"), 10),
            (Tokenek{"E1", "K2", "T3", "D4:20000", "D5:20000", "T3:40000", "K2:40000", "E1:40000",
                     "|1"}));
}

TEST_F(OsszegfokTest, FileShapes) {
  struct TEset {
    const char* Betuk;
    Tokenek Vart;
  };
  for (const auto& Eset : {
           // a one-employee file: its three sum lines are empty-level placeholders
           TEset{"D", {"D1:20000", ":20000", ":20000", ":20000", "_", "_", "|1"}},
           // employees first: a placeholder stands for their department
           TEset{"DDTDD", {"D1:20000", "D2:20000", ":40000", "_", "_", "_", "|1",
                           "T3", "D4:20000", "D5:20000", "T3:40000", ":80000", ":80000", "|2"}},
           // a last record that is not an employee joins the group before the sums
           TEset{"EKTDDT", {"_", "_", "_", "_", "_", "_", "|1",
                            "E1", "K2", "T3", "D4:20000", "D5:20000", "T6", "|2",
                            "T3:40000", "K2:40000", "E1:40000", "_", "_", "_", "|3"}},
           // opening records are taken by position, whatever their level
           TEset{"EUTDD", {"_", "_", "_", "_", "_", "_", "|1",
                           "E1", "U2", "T3", "D4:20000", "D5:20000", "T3:40000", "|2",
                           "U2:40000", "E1:40000", "_", "_", "_", "_", "|3"}},
       }) {
    SCOPED_TRACE(Eset.Betuk);
    EXPECT_EQ(Listaz(teszt::Vaz(Eset.Betuk), 8), Eset.Vart);
  }
}

TEST_F(OsszegfokTest, FailuresKeepTheHeaderAndTheGroupsBefore) {
  struct TEset {
    const char* Betuk;
    std::string Hiba;
    Tokenek Irt;
  };
  for (const auto& Eset : {
           TEset{"EKTDDKT", "Read past end of file",
                 {"E1", "K2", "T3", "D4:20000", "D5:20000", "T3:40000", "K2:40000"}},
           TEset{"EK", "Read past end of file", {}},
           TEset{"T", "Read past end of file", {}},
           TEset{"EKTDDUDD", "Hibás adat a(z) 6. rekordban: üres szintű (4) rekord nem kezdhet csoportot", {}},
           TEset{"UDD", "Hibás adat a(z) 1. rekordban: üres szintű (4) rekord nem kezdhet csoportot", {}},
       }) {
    SCOPED_TRACE(Eset.Betuk);
    Tokenek Irt;
    EXPECT_EQ(Hibaja(teszt::Vaz(Eset.Betuk), 20, Irt), Eset.Hiba);
    EXPECT_EQ(Irt, Eset.Irt);
    ASSERT_FALSE(Kimenet.Sorok.empty());  // the header stays, no footer
  }
}

TEST_F(OsszegfokTest, AnUnlistableFileKeepsThePreviousListing) {
  teszt::FajlIr(Ut, std::string(40, 'x'));
  Kimenet.Sorok = {"previous"};
  Szamlalok.LapDb = 9;
  EXPECT_THROW(listing::OsszegfokLista(Ut, Allapot, Kimenet, Szamlalok), data::TFajlHiba);
  EXPECT_EQ(Kimenet.Sorok, std::vector<std::string>{"previous"});
  EXPECT_EQ(Szamlalok.LapDb, 9u);
}

TEST_F(OsszegfokTest, TotalsPast32BitsArePrintedInFull) {
  std::vector<TElem> Elemek = {teszt::Egyetem("E"), teszt::Kar("K"), teszt::Tanszek("T")};
  for (int i = 0; i < 3; ++i) Elemek.push_back(teszt::Dolgozo("d", 2'000'000'000));
  Elemek.push_back(teszt::Tanszek("U"));
  Elemek.push_back(teszt::Dolgozo("d", 2'147'483'647));
  const auto Kapott = Listaz(Elemek, 20);
  EXPECT_EQ(Kapott[6], "T:6000000000");
  EXPECT_EQ(Kapott[9], "U:2147483647");
  EXPECT_EQ(Kapott[10], "K:8147483647");
  EXPECT_EQ(Kapott[11], "E:8147483647");
}

TEST_F(OsszegfokTest, ADepartmentOfAnySizeIsListedWholeWithItsTotal) {
  const auto Kapott = Listaz(teszt::Vaz("EKT" + std::string(300, 'D')), 20);
  std::vector<std::string> Rekordok;
  for (const auto& Token : Kapott) {
    if (Token != "_" && Token[0] != '|') Rekordok.push_back(Token);
  }
  ASSERT_EQ(Rekordok.size(), 3u + 300 + 3);
  EXPECT_EQ(Rekordok[302], "D303:20000");
  EXPECT_EQ(Rekordok[303], "T3:6000000");
  EXPECT_EQ(Rekordok[305], "E1:6000000");
  EXPECT_EQ(Kapott[0], "_");  // the group was too long for page 1
}

// A generated file listed at its page length: no group is split, and every
// total is the sum of what it closes.
TEST_F(OsszegfokTest, GeneratedFilesKeepGroupsOnOnePageAndAddUp) {
  data::TVeletlen Veletlen;
  for (std::int32_t Laphossz = 8; Laphossz <= 100; Laphossz += (Laphossz < 30 ? 1 : 7)) {
    SCOPED_TRACE(Laphossz);
    data::TFutasAllapot Generalo;
    Generalo.Laphossz = Laphossz;
    data::Generalas(Ut, Generalo, Veletlen);
    Allapot.Laphossz = Laphossz;
    listing::OsszegfokLista(Ut, Allapot, Kimenet, Szamlalok);
    std::int64_t Tanszek = 0, Kar = 0, Egyetem = 0;
    for (const auto& Lap : teszt::Lapokra(Kimenet.Sorok, Laphossz)) {
      ASSERT_FALSE(Lap.Szam.empty());
      // A page begins with a group's opening record: never an employee or a sum line.
      ASSERT_EQ(Lap.Sorok.front().find(':'), std::string::npos) << "page " << Lap.Szam;
    }
    for (std::size_t i = 0; i < Kimenet.Sorok.size(); ++i) {
      const std::string& Sor = Kimenet.Sorok[i];
      if (Sor.size() <= 68 || Sor[1] != '|' || Sor == listing::FejlecSor()) continue;
      const std::int64_t Fizu = std::stoll(Sor.substr(68));
      switch (Sor[0]) {
        case ' ': Tanszek += Fizu; Kar += Fizu; Egyetem += Fizu; break;
        case 'T': ASSERT_EQ(Fizu, Tanszek); Tanszek = 0; break;
        case 'K': ASSERT_EQ(Fizu, Kar); Kar = 0; break;
        case 'E': ASSERT_EQ(Fizu, Egyetem); break;
      }
    }
  }
}

}  // namespace
// clang-format on
