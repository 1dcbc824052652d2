/*
 * Checks the two text forms of a summary, CSV and an aligned table, each returned as one CP1250
 * string. Records are written to a temporary file, summarised from it and then formatted, so the
 * tests cover the whole way from file to text. Results are converted to UTF-8 where they are
 * compared with literals of this source, but the alignment test keeps the CP1250 bytes, because
 * there one byte is one column.
 */
#include "listing/kimutatas_szoveg.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/generalas.h"
#include "data/veletlen.h"
#include "support/cp1250.h"
#include "support/csv_olvaso.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using teszt::CsvOlvas;
using Rekord = teszt::TCsvRekord;

class KimutatasSzovegTest : public ::testing::Test {
 protected:
  // Goes through a real file at Ut. Calling it again in the same test replaces that file.
  lista::TKimutatas Kimutatas(const std::vector<adat::TElem>& Elemek) {
    teszt::FajlIr(Ut, Elemek);
    return lista::Kimutatas(Ut);
  }
  teszt::TIdeiglenesMappa Mappa;
  // Built from Mappa, so it has to be declared after it.
  std::string Ut = Mappa / "a.dat";
};

TEST_F(KimutatasSzovegTest, CsvReadsBackAsTheSummary) {
  // The names hold what a CSV field can lose: commas, quotes, a line break, outer spaces and
  // accents. The figures test rounding, 3001 / 2 = 1500.5 to 1501, and a total of 4000000000 that
  // doesn't fit 32 bits.
  std::vector<adat::TElem> Elemek = {
      teszt::Egyetem("ZOVA"),
      teszt::Kar("Kar, \"idézve\""),
      teszt::Tanszek("Árvíztűrő"),
      teszt::Dolgozo("a", 1000),
      teszt::Dolgozo("b", 2001),
      teszt::Tanszek("két\r\nsor"),
      teszt::Dolgozo("c", -7),
      teszt::Kar("BTK"),
      teszt::Tanszek("üres"),
      teszt::Tanszek(" szóköz "),
      teszt::Dolgozo("d", 2'000'000'000),
      teszt::Dolgozo("e", 2'000'000'000),
  };
  const std::string Csv = teszt::U(lista::KimutatasCsv(Kimutatas(Elemek)));
  // One record per department after the header, with no subtotal rows. A department without
  // employees has an empty average, not 0.
  EXPECT_EQ(CsvOlvas(Csv), (std::vector<Rekord>{
                               {"Kar", "Tanszék", "Létszám", "Összeg", "Átlag"},
                               {"Kar, \"idézve\"", "Árvíztűrő", "2", "3001", "1501"},
                               {"Kar, \"idézve\"", "két\r\nsor", "1", "-7", "-7"},
                               {"BTK", "üres", "0", "0", ""},
                               {"BTK", " szóköz ", "2", "4000000000", "2000000000"},
                           }));
  // No byte-order mark: the header's first byte is its first letter.
  EXPECT_EQ(Csv.substr(0, 4), "Kar,");
  // Employees before any department: their row has an empty name.
  EXPECT_EQ(CsvOlvas(teszt::U(lista::KimutatasCsv(Kimutatas(teszt::Vaz("DDTD")))))[1],
            (Rekord{"", "", "2", "40000", "20000"}));
}

// Unlike the CSV, the table names units that no record opened, adds total lines and shows a
// missing average as "-". Columns are as wide as their widest cell: "egyetem összesen" gives the
// second its 16 characters.
TEST_F(KimutatasSzovegTest, TheTableOfAHandMadeFile) {
  const auto Tablazat = teszt::U(lista::KimutatasTablazat(Kimutatas(teszt::Vaz("DTDDKTTDDD"))));
  EXPECT_EQ(Tablazat,
            "Kar              Tanszék           Létszám  Összeg  Átlag\n"
            "---------------  ----------------  -------  ------  -----\n"
            "(nincs kar)      (nincs tanszék)         1   20000  20000\n"
            "(nincs kar)      T2                      2   40000  20000\n"
            "(nincs kar)      kar összesen            3   60000  20000\n"
            "\n"
            "K5               T6                      0       0      -\n"
            "K5               T7                      3   60000  20000\n"
            "K5               kar összesen            3   60000  20000\n"
            "\n"
            "(nincs egyetem)  egyetem összesen        6  120000  20000\n");
}

// Names left in their columns, figures right-aligned: every row's columns
// begin where the header's do, and every row ends where the header does.
TEST_F(KimutatasSzovegTest, TheTableOfAGeneratedFileIsAligned) {
  adat::TVeletlen Veletlen;
  adat::TFutasAllapot Allapot;
  adat::Generalas(Ut, Allapot, Veletlen);
  const lista::TKimutatas Adatok = lista::Kimutatas(Ut);
  const std::string Tablazat = lista::KimutatasTablazat(Adatok);  // a character is a byte
  std::vector<std::string> Sorok;
  // Text after the last line end would be dropped, so the final line is counted only if the table
  // ends with '\n'.
  for (std::size_t Eleje = 0, Vege; (Vege = Tablazat.find('\n', Eleje)) != std::string::npos;
       Eleje = Vege + 1) {
    Sorok.push_back(Tablazat.substr(Eleje, Vege - Eleje));
  }
  // Two header lines, ten departments, a total and a blank line for each of two faculties, and the
  // university's line: 17. The indexing from the end below relies on it.
  ASSERT_EQ(Sorok.size(), 2u + 10 + 2 * 2 + 1);
  // The search text stops before the "é", so it is the same bytes in CP1250 and in this UTF-8
  // source.
  const std::size_t TanszekOszlop = Sorok[0].find("Tansz");
  std::size_t Teljes = 0;
  for (const std::string& Sor : Sorok) {
    SCOPED_TRACE(teszt::U(Sor));
    if (Sor.empty()) continue;
    ++Teljes;
    EXPECT_EQ(Sor.size(), Sorok[0].size());
    // Two blanks and then a non-blank: the department name begins exactly under its header.
    EXPECT_EQ(Sor.substr(TanszekOszlop - 2, 2), "  ");
    EXPECT_NE(Sor[TanszekOszlop], ' ');
  }
  EXPECT_EQ(Teljes, 2u + 10 + 2 + 1);
  // The last three lines are the second faculty's total, a blank line and the university's total.
  EXPECT_EQ(Sorok[Sorok.size() - 3].substr(0, 3), "BTK");
  // \xF6 is "ö" in CP1250; a UTF-8 literal would not be found in the unconverted table.
  EXPECT_NE(Sorok[Sorok.size() - 3].find("kar \xF6sszesen"), std::string::npos);
  EXPECT_NE(Sorok.back().find(std::to_string(Adatok.Egyetemek[0].Adat.Osszeg)), std::string::npos);
}

}  // namespace
