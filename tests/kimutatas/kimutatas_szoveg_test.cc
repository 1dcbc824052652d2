#include "kimutatas/kimutatas_szoveg.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/generalas.h"
#include "data/veletlen.h"
#include "listing/csv_mezo.h"
#include "support/cp1250.h"
#include "support/csv_olvaso.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using teszt::CsvOlvas;
using Rekord = teszt::TCsvRekord;

// The blocks a form is handed on in.
class TBlokkok : public data::TBajtCel {
 public:
  void Ir(std::string_view Bajtok) override { Blokkok.emplace_back(Bajtok); }
  std::string Egyben() const {
    std::string Szoveg;
    for (const auto& Blokk : Blokkok) Szoveg += Blokk;
    return Szoveg;
  }
  std::vector<std::string> Blokkok;
};

std::string Tablazat(const kimutatas::TKimutatas& Kimutatas) {
  data::TSzovegCel Kimenet;
  kimutatas::KimutatasTablazat(Kimutatas, listing::TUtf8Atalakito(), Kimenet);
  return Kimenet.Tartalom;
}

std::string Csv(const kimutatas::TKimutatas& Kimutatas) {
  data::TSzovegCel Kimenet;
  kimutatas::KimutatasCsv(Kimutatas, listing::TUtf8Atalakito(), Kimenet);
  return Kimenet.Tartalom;
}

// The lines of a text, without their line ends.
std::vector<std::string> Sorai(const std::string& Szoveg) {
  std::vector<std::string> Sorok;
  for (std::size_t Eleje = 0, Vege; (Vege = Szoveg.find('\n', Eleje)) != std::string::npos;
       Eleje = Vege + 1) {
    Sorok.push_back(Szoveg.substr(Eleje, Vege - Eleje));
  }
  return Sorok;
}

// Characters of UTF-8 text: what a terminal gives a column each.
std::size_t Karakterek(std::string_view Utf8) {
  std::size_t Db = 0;
  for (const char c : Utf8) Db += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return Db;
}

// Names left in their columns, figures right-aligned: every row's columns
// begin where the header's do, and every row ends where the header does.
void IgazitottTablazat(const std::vector<std::string>& Sorok) {
  const std::size_t Szeles = Karakterek(Sorok[0]);
  const std::size_t TanszekOszlop = Karakterek(Sorok[0].substr(0, Sorok[0].find("Tansz")));
  for (const std::string& Sor : Sorok) {
    SCOPED_TRACE(Sor);
    if (Sor.empty()) continue;
    EXPECT_EQ(Karakterek(Sor), Szeles);
    std::size_t Bajt = 0;
    for (std::size_t Jel = 0; Jel < TanszekOszlop; ++Bajt) {
      Jel += (static_cast<unsigned char>(Sor[Bajt + 1]) & 0xC0) != 0x80 ? 1 : 0;
    }
    EXPECT_EQ(Sor.substr(Bajt - 2, 2), "  ");
    EXPECT_NE(Sor[Bajt], ' ');
  }
}

class KimutatasSzovegTest : public ::testing::Test {
 protected:
  kimutatas::TKimutatas Kimutatas(const std::vector<data::TElem>& Elemek) {
    teszt::FajlIr(Ut, Elemek);
    return kimutatas::Kimutatas(Ut);
  }
  teszt::TIdeiglenesMappa Mappa;
  std::string Ut = Mappa / "a.dat";
};

TEST_F(KimutatasSzovegTest, CsvReadsBackAsTheSummary) {
  std::vector<data::TElem> Elemek = {
      teszt::Egyetem("ZOVA"),
      teszt::Kar("Kar, \"idézve\""),
      teszt::Tanszek("Árvíztűrő"),
      teszt::Dolgozo("a", 1000),
      teszt::Dolgozo("b", 2001),
      teszt::Tanszek("két, sor"),
      teszt::Dolgozo("c", -7),
      teszt::Kar("BTK"),
      teszt::Tanszek("üres"),
      teszt::Tanszek(" szóköz "),
      teszt::Dolgozo("d", 2'000'000'000),
      teszt::Dolgozo("e", 2'000'000'000),
  };
  const std::string Szoveg = Csv(Kimutatas(Elemek));
  EXPECT_EQ(CsvOlvas(Szoveg), (std::vector<Rekord>{
                                  {"Kar", "Tanszék", "Létszám", "Összeg", "Átlag"},
                                  {"Kar, \"idézve\"", "Árvíztűrő", "2", "3001", "1501"},
                                  {"Kar, \"idézve\"", "két, sor", "1", "-7", "-7"},
                                  {"BTK", "üres", "0", "0", ""},
                                  {"BTK", " szóköz ", "2", "4000000000", "2000000000"},
                              }));
  // No byte-order mark: the header's first byte is its first letter.
  EXPECT_EQ(Szoveg.substr(0, 4), "Kar,");
  // Employees before any department: their row has an empty name.
  EXPECT_EQ(CsvOlvas(Csv(Kimutatas(teszt::Vaz("DDTD"))))[1],
            (Rekord{"", "", "2", "40000", "20000"}));
}

// A name a spreadsheet would run as a formula gets a leading "'", which the
// program's own reader takes off again; a name that merely holds such a sign,
// and every figure (a negative total too), stays as it is.
TEST_F(KimutatasSzovegTest, FormulaLikeNamesAreNeutralisedAndFiguresStayNumbers) {
  const std::vector<std::string> Nevek = {
      "=HYPERLINK(\"http://x\",\"y\")", "+36 1", "-1", "@SUM(A1)", "'=1", "a=1", "'sima", "",
  };
  std::vector<data::TElem> Elemek = {teszt::Egyetem("E"), teszt::Kar("=K")};
  for (const std::string& Nev : Nevek) {
    Elemek.push_back(teszt::Tanszek(Nev));
    Elemek.push_back(teszt::Dolgozo("d", -30));
  }
  const auto Rekordok = CsvOlvas(Csv(Kimutatas(Elemek)));
  ASSERT_EQ(Rekordok.size(), 1 + Nevek.size());
  for (std::size_t i = 0; i < Nevek.size(); ++i) {
    SCOPED_TRACE(Nevek[i]);
    const Rekord& Sor = Rekordok[i + 1];
    EXPECT_EQ(Sor[0], "'=K");
    EXPECT_EQ(Sor[1], listing::KepletnekLatszik(Nevek[i]) ? "'" + Nevek[i] : Nevek[i]);
    EXPECT_EQ(listing::KepletJelNelkul(Sor[1]), Nevek[i]);
    EXPECT_EQ((std::vector<std::string>(Sor.begin() + 2, Sor.end())),
              (std::vector<std::string>{"1", "-30", "-30"}));
  }
  EXPECT_EQ(Rekordok[4][1], "'@SUM(A1)");
  EXPECT_EQ(Rekordok[5][1], "''=1");  // the mark of a marked text stays readable
  EXPECT_EQ(Rekordok[6][1], "a=1");
}

// Control characters of names (ESC, NUL, TAB, CR, LF, DEL) reach neither a
// terminal nor a spreadsheet: each shows as U+FFFD, one column wide, as in
// the window. The forms' own line ends stay.
TEST_F(KimutatasSzovegTest, ControlCharactersOfNamesShowAsReplacementCharacters) {
  const std::string Vezerlok = std::string("\x1b[2J\x00\t\r\n\x7f", 9);
  auto Elemek = teszt::Vaz("EKTDDTD");
  Elemek[1].Nev.Beallit("\tK");
  Elemek[2].Nev.Beallit("a" + Vezerlok + "b");
  const kimutatas::TKimutatas Adatok = Kimutatas(Elemek);
  const std::string Latszo = "a\uFFFD[2J\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDb";

  const std::string Tabla = Tablazat(Adatok);
  for (const char c : Tabla) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n');
  EXPECT_EQ(Tabla.find('\x7f'), std::string::npos);
  const auto Sorok = Sorai(Tabla);
  ASSERT_EQ(Sorok.size(), 2u + 2 + 1 + 1 + 1);
  EXPECT_TRUE(Sorok[2].starts_with("\uFFFDK   " + Latszo + "  ")) << Sorok[2];
  IgazitottTablazat(Sorok);

  const std::string Szoveg = Csv(Adatok);
  for (std::size_t i = 0; i < Szoveg.size(); ++i) {
    const auto c = static_cast<unsigned char>(Szoveg[i]);
    EXPECT_TRUE(c >= 0x20 || Szoveg.compare(i, 2, "\r\n") == 0 ||
                Szoveg.compare(i - 1, 2, "\r\n") == 0)
        << i;
  }
  const auto Rekordok = CsvOlvas(Szoveg);
  ASSERT_EQ(Rekordok.size(), 3u);
  // A tab first: a formula to a spreadsheet, marked. A field that held a line
  // end is quoted, as it was.
  EXPECT_EQ(Rekordok[1][0], "'\uFFFDK");
  EXPECT_EQ(Rekordok[1][1], Latszo);
  EXPECT_NE(Szoveg.find(",\"" + Latszo + "\","), std::string::npos);
}

TEST_F(KimutatasSzovegTest, TheTableOfAHandMadeFile) {
  EXPECT_EQ(Tablazat(Kimutatas(teszt::Vaz("DTDDKTTDDD"))),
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

TEST_F(KimutatasSzovegTest, TheTableOfAGeneratedFileIsAligned) {
  data::TVeletlen Veletlen;
  data::TFutasAllapot Allapot;
  data::Generalas(Ut, Allapot, Veletlen);
  const kimutatas::TKimutatas Adatok = kimutatas::Kimutatas(Ut);
  const std::vector<std::string> Sorok = Sorai(Tablazat(Adatok));
  ASSERT_EQ(Sorok.size(), 2u + 10 + 2 * 2 + 1);
  IgazitottTablazat(Sorok);
  std::size_t Teljes = 0;
  for (const std::string& Sor : Sorok) Teljes += Sor.empty() ? 0 : 1;
  EXPECT_EQ(Teljes, 2u + 10 + 2 + 1);
  EXPECT_EQ(Sorok[Sorok.size() - 3].substr(0, 3), "BTK");
  EXPECT_NE(Sorok[Sorok.size() - 3].find("kar összesen"), std::string::npos);
  EXPECT_NE(Sorok.back().find(std::to_string(Adatok.Egyetemek[0].Adat.Osszeg)), std::string::npos);
}

// Many departments: the forms are handed on in blocks of at most BlokkMeret
// bytes, together the whole form; the table's lines are never cut between
// two (it trims their ends in its block).
TEST_F(KimutatasSzovegTest, LargeFormsGoOutInBlocks) {
  std::string Betuk = "EK";
  for (int i = 0; i < 20'000; ++i) Betuk += "TD";
  const kimutatas::TKimutatas Adatok = Kimutatas(teszt::Vaz(Betuk));
  for (const bool Tabla : {true, false}) {
    SCOPED_TRACE(Tabla ? "szoveg" : "csv");
    TBlokkok Kimenet;
    if (Tabla) {
      kimutatas::KimutatasTablazat(Adatok, listing::TUtf8Atalakito(), Kimenet);
    } else {
      kimutatas::KimutatasCsv(Adatok, listing::TUtf8Atalakito(), Kimenet);
    }
    ASSERT_GT(Kimenet.Blokkok.size(), 1u);
    for (const auto& Blokk : Kimenet.Blokkok) {
      EXPECT_LE(Blokk.size(), kimutatas::TKimutatasIro::BlokkMeret);
      if (Tabla) {
        EXPECT_EQ(Blokk.back(), '\n');
      }
    }
    const std::string Szoveg = Kimenet.Egyben();
    if (Tabla) {
      const auto Sorok = Sorai(Szoveg);
      ASSERT_EQ(Sorok.size(), 2u + 20'000 + 2 + 1);
      IgazitottTablazat(Sorok);
      std::istringstream Utolso(Sorok[2 + 19'999]);
      const std::vector<std::string> Szavak{std::istream_iterator<std::string>(Utolso), {}};
      EXPECT_EQ(Szavak, (std::vector<std::string>{"K2", "T40001", "1", "20000", "20000"}));
    } else {
      const auto Rekordok = CsvOlvas(Szoveg);
      ASSERT_EQ(Rekordok.size(), 1u + 20'000);
      EXPECT_EQ(Rekordok.back(), (Rekord{"K2", "T40001", "1", "20000", "20000"}));
    }
  }
}

}  // namespace
