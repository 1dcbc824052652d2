// The cells an import reads without the file around them: header captions,
// level words (the salary's rule is the register's: tests/nyilvantartas).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csere/oszlopok.h"
#include "support/cp1250.h"
#include "support/rekordok.h"

namespace {

using csere::TOszlop;

// Each caption is written in UTF-8 and handed over as Windows-1250 bytes, the form the lookup is
// tested with. Case, accents, outer spaces, a closing dot and a bracketed unit make no difference,
// but an extra digit does: "név2" finds no column, nor does an empty caption.
TEST(OszlopokTest, CaptionsWhateverTheirCaseAndAccents) {
  struct TEset {
    std::string Felirat;  // UTF-8
    std::optional<TOszlop> Oszlop;
  };
  const std::vector<TEset> Esetek = {
      {"nev", TOszlop::Nev},
      {"Név", TOszlop::Nev},
      {"NÉV", TOszlop::Nev},
      {" Dolgozó neve ", TOszlop::Nev},
      {"Tanszék", TOszlop::Tanszek},
      {"TANSZÉK", TOszlop::Tanszek},
      {"Fizetés", TOszlop::Fizu},
      {"Fizu", TOszlop::Fizu},
      {"Bruttó bér", TOszlop::Fizu},
      {"Fizetés (Ft)", TOszlop::Fizu},
      {"Tel.", TOszlop::Tel},
      {"Telefonszám", TOszlop::Tel},
      {"Lakcím", TOszlop::Cim},
      {"Kar", TOszlop::Kar},
      {"Egyetem neve", TOszlop::Egyetem},
      {"szint", TOszlop::Szint},
      {"Típus", TOszlop::Szint},
      {"Megjegyzés", std::nullopt},
      {"", std::nullopt},
      {"név2", std::nullopt},
  };
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Eset.Felirat);
    EXPECT_EQ(csere::FeliratOszlopa(teszt::W(Eset.Felirat)), Eset.Oszlop);
  }
  // The manual lists each column's captions: every one of them is taken.
  for (std::size_t i = 0; i < csere::OszlopokSzama; ++i) {
    // The cast needs the enumerators of TOszlop to run from 0 without gaps up to OszlopokSzama -
    // 1.
    const auto Oszlop = static_cast<TOszlop>(i);
    const std::string Lista = csere::ElfogadottFeliratok(Oszlop);
    std::size_t Eleje = 0;
    // Steps through a list joined by ", ". With "ab, cd" the first pass cuts "ab" at 2 and moves
    // on to 4; the second finds no separator, takes 6 as the end and sets 8, which stops the loop.
    // An empty list would check nothing.
    while (Eleje < Lista.size()) {
      std::size_t Vege = Lista.find(", ", Eleje);
      if (Vege == std::string::npos) Vege = Lista.size();
      const std::string Felirat = Lista.substr(Eleje, Vege - Eleje);
      EXPECT_EQ(csere::FeliratOszlopa(teszt::W(Felirat)), Oszlop) << Felirat;
      Eleje = Vege + 2;
    }
    EXPECT_EQ(csere::FeliratOszlopa(std::string(csere::OszlopSzo(Oszlop))), Oszlop);
  }
}

// The manual page lists every caption the import takes.
TEST(OszlopokTest, TheManualListsEveryCaption) {
  const std::string Kezikonyv = teszt::FajlOlvas(KEZIKONYV);
  for (std::size_t i = 0; i < csere::OszlopokSzama; ++i) {
    const auto Oszlop = static_cast<TOszlop>(i);
    // The match is exact: a caption added, reordered or wrapped onto another line in the manual
    // fails here until both agree again.
    const std::string Sor = ".B " + std::string(csere::OszlopSzo(Oszlop)) + "\n" +
                            csere::ElfogadottFeliratok(Oszlop) + "\n";
    EXPECT_NE(Kezikonyv.find(Sor), std::string::npos) << Sor;
  }
}

TEST(OszlopokTest, LevelWords) {
  EXPECT_EQ(csere::SzintSzo(0), "dolgozo");
  EXPECT_EQ(csere::SzintSzo(3), "egyetem");
  EXPECT_EQ(csere::SzintSzobol("tanszek"), 1u);
  EXPECT_EQ(csere::SzintSzobol(teszt::W("Tanszék")), 1u);
  EXPECT_EQ(csere::SzintSzobol("KAR"), 2u);
  EXPECT_EQ(csere::SzintSzobol(teszt::W("dolgozó")), 0u);
  EXPECT_EQ(csere::SzintSzobol("ures"), std::nullopt);  // no register holds one
  // An initial is not enough; the whole word is needed.
  EXPECT_EQ(csere::SzintSzobol("T"), std::nullopt);
  EXPECT_EQ(csere::SzintSzobol(""), std::nullopt);
}

}  // namespace
