#include "listing/tanszekenkent_lista.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fajl_hiba.h"
#include "data/generalas.h"
#include "listing/sima_lista.h"
#include "support/ideiglenes_mappa.h"
#include "support/lapok.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"

// The expected listings keep their hand layout: one page a line.
// clang-format off

namespace {

using Tokenek = std::vector<std::string>;

class TanszekenkentTest : public ::testing::Test {
 protected:
  // Lists the records given as letters (teszt::Vaz) and returns the tokens.
  Tokenek Listaz(const std::string& Betuk, std::int32_t Laphossz) {
    teszt::FajlIr(Ut, teszt::Vaz(Betuk));
    return ListazFajl(Laphossz);
  }
  Tokenek ListazFajl(std::int32_t Laphossz) {
    Allapot.Laphossz = Laphossz;
    listing::TanszekenkentLista(Ut, Allapot, Kimenet, Szamlalok);
    return teszt::Tokenek(Kimenet.Sorok, Laphossz);
  }

  teszt::TIdeiglenesMappa Mappa;
  std::string Ut = Mappa / "a.dat";
  data::TFutasAllapot Allapot;
  data::TLapSzamlalok Szamlalok;
  teszt::TSorLista Kimenet;
};

TEST_F(TanszekenkentTest, GroupsMoveToTheNextPageUnlessALineStaysFree) {
  // Page length 8: six record lines a page.
  EXPECT_EQ(Listaz("EKTDDDTDD", 8),
            (Tokenek{"E1", "K2", "_", "_", "_", "_", "|1",  // 3 + 4 + 1 >= 8
                     "T3", "D4:20000", "D5:20000", "D6:20000", "_", "_", "|2",  // 5 + 3 + 1 >= 8
                     "T7", "D8:20000", "D9:20000", "_", "_", "_", "|3"}));
}

TEST_F(TanszekenkentTest, FileShapes) {
  struct TEset {
    const char* Betuk;
    Tokenek Vart;
  };
  for (const auto& Eset : {
           // one record: listed as a group of one
           TEset{"E", {"E1", "_", "_", "_", "_", "_", "|1"}},
           TEset{"D", {"D1:20000", "_", "_", "_", "_", "_", "|1"}},
           // two records: one group of two lines
           TEset{"EK", {"E1", "K2", "_", "_", "_", "_", "|1"}},
           // employees first: the first record and the employees after it
           TEset{"DDDTD", {"D1:20000", "D2:20000", "D3:20000", "T4", "D5:20000", "_", "|1"}},
           // a last record that is not an employee closes the group before it
           TEset{"EKTDDT", {"E1", "K2", "_", "_", "_", "_", "|1",
                            "T3", "D4:20000", "D5:20000", "T6", "_", "_", "|2"}},
           // a group longer than a page begins a new one and continues on the next
           TEset{"ETDDDDDDDK", {"E1", "_", "_", "_", "_", "_", "|1",
                                "T2", "D3:20000", "D4:20000", "D5:20000", "D6:20000", "D7:20000", "|2",
                                "D8:20000", "D9:20000", "K10", "_", "_", "_", "|3"}},
       }) {
    SCOPED_TRACE(Eset.Betuk);
    EXPECT_EQ(Listaz(Eset.Betuk, 8), Eset.Vart);
  }
}

TEST_F(TanszekenkentTest, AGeneratedFileNeverSplitsADepartment) {
  data::TVeletlen Veletlen;
  for (std::int32_t Laphossz = 8; Laphossz <= 100; Laphossz += (Laphossz < 30 ? 1 : 7)) {
    SCOPED_TRACE(Laphossz);
    data::TFutasAllapot Generalo;
    Generalo.Laphossz = Laphossz;
    data::Generalas(Ut, Generalo, Veletlen);
    Allapot.Laphossz = Laphossz;
    listing::TanszekenkentLista(Ut, Allapot, Kimenet, Szamlalok);
    const auto Lapok = teszt::Lapokra(Kimenet.Sorok, Laphossz);
    std::size_t Rekordok = 0;
    for (const auto& Lap : Lapok) {
      ASSERT_FALSE(Lap.Szam.empty());
      for (std::size_t i = 0; i < Lap.Sorok.size(); ++i) {
        if (Lap.Sorok[i] == "_") continue;
        ++Rekordok;
        // A department's employees follow it on the same page.
        if (i == 0) {
          ASSERT_EQ(Lap.Sorok[i].find(':'), std::string::npos) << "page " << Lap.Szam;
        }
      }
    }
    EXPECT_EQ(Rekordok, teszt::Rekordok(Ut).size());
  }
}

TEST_F(TanszekenkentTest, ADepartmentOfAnySizeIsListedWhole) {
  const std::string Betuk = "EKT" + std::string(300, 'D') + "TDD";
  const auto Kapott = Listaz(Betuk, 20);
  // E1 and K2 stay alone on page 1; the long group then pages like a plain listing.
  teszt::TSorLista Sima;
  teszt::FajlIr(Mappa / "b.dat", teszt::Vaz("T" + std::string(300, 'D') + "TDD"));
  data::TFutasAllapot SimaAllapot;
  data::TLapSzamlalok SimaSzamlalok;
  listing::SimaLista(Mappa / "b.dat", SimaAllapot, Sima, SimaSzamlalok);
  auto Vart = teszt::Tokenek(Sima.Sorok, 20);
  for (auto& Token : Vart) {  // names count from 3 there, and page numbers from 2
    if (Token[0] == '|') {
      Token = "|" + std::to_string(std::stoi(Token.substr(1)) + 1);
    } else if (Token != "_") {
      const auto Vege = Token.find(':');
      Token = Token.substr(0, 1) + std::to_string(std::stoi(Token.substr(1, Vege - 1)) + 2) +
              (Vege == std::string::npos ? "" : Token.substr(Vege));
    }
  }
  Vart.insert(Vart.begin(), {"E1", "K2"});
  Vart.insert(Vart.begin() + 2, 16, "_");
  Vart.insert(Vart.begin() + 18, "|1");
  EXPECT_EQ(Kapott, Vart);
}

TEST_F(TanszekenkentTest, AnUnlistableFileKeepsThePreviousListing) {
  for (const std::string& Tartalom : {std::string(), std::string(75, 'x')}) {
    teszt::FajlIr(Ut, Tartalom);
    Kimenet.Sorok = {"previous"};
    Szamlalok.SorDb = 4;
    try {
      listing::TanszekenkentLista(Ut, Allapot, Kimenet, Szamlalok);
      ADD_FAILURE() << "no failure";
    } catch (const data::TFajlHiba& Hiba) {
      EXPECT_STREQ(Hiba.what(), "Read past end of file");
    }
    EXPECT_EQ(Kimenet.Sorok, std::vector<std::string>{"previous"});
    EXPECT_EQ(Szamlalok.SorDb, 4);
  }
}

TEST_F(TanszekenkentTest, AnInvalidRecordEndsTheListingBeforeItsGroupIsPrinted) {
  std::string Tartalom = teszt::Bajtok(teszt::Vaz("EKTDDTDDD"));
  Tartalom[7 * 76] = 5;  // the eighth record's level
  teszt::FajlIr(Ut, Tartalom);
  Allapot.Laphossz = 20;
  EXPECT_THROW(listing::TanszekenkentLista(Ut, Allapot, Kimenet, Szamlalok), data::TFajlHiba);
  EXPECT_EQ(teszt::Tokenek(Kimenet.Sorok, 20),
            (Tokenek{"E1", "K2", "T3", "D4:20000", "D5:20000"}));  // no footer
}

}  // namespace
// clang-format on
