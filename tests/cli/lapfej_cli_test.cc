// adatfeldolgozas-cli lista --pdf --lapfej: each sheet's own header and
// footer in its margins; the listing's lines as they are between them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/veletlen.h"
#include "listing/lista_stilusok.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/pdf.h"
#include "support/sor_lista.h"

namespace {

// Strips spaces only, not tabs or line ends. A line that is empty or all spaces gives "", and
// needs its own return because substr from npos would throw. For "  ab " the first letter is at 2
// and the last at 3, so 3 - 2 + 1 = 2 characters are kept.
std::string Vagott(const std::string& Sor) {
  const auto Eleje = Sor.find_first_not_of(' ');
  if (Eleje == std::string::npos) return "";
  return Sor.substr(Eleje, Sor.find_last_not_of(' ') - Eleje + 1);
}

class LapfejCliTest : public ::testing::Test {
 protected:
  // The date checked in the headers rests on this fixed time and zone: at 04:26 UTC a zone five
  // hours behind is still on December 22. Both must be set before a test starts the program.
  LapfejCliTest() {
    ::setenv("SOURCE_DATE_EPOCH", "1798000000", 1);  // 2026-12-23 04:26:40 UTC
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    data::TFutasAllapot Allapot;
    data::TVeletlen Veletlen;
    data::Generalas(Fajl, Allapot, Veletlen);
  }
  ~LapfejCliTest() override {
    ::unsetenv("SOURCE_DATE_EPOCH");
    ::unsetenv("TZ");
    ::tzset();
  }
  teszt::TFutasEredmeny Cli(std::vector<std::string> Argumentumok) {
    Argumentumok.insert(Argumentumok.begin(), CLI_PROGRAM);
    return teszt::ProgramFuttat(Argumentumok);
  }
  // The expected pages, one vector of lines each, come from running the style's own listing
  // function in this process on the same file. State and counters are new for each call, and one
  // Laphossz serves both the listing and the cutting into pages, which must agree.
  std::vector<std::vector<std::string>> Sorai(listing::TStilus Stilus, int Laphossz) {
    data::TFutasAllapot Allapot;
    data::TLapSzamlalok Szamlalok;
    Allapot.Laphossz = Laphossz;
    teszt::TSorLista Sorok;
    listing::Stilus(Stilus).Listazo(Fajl, Allapot, Sorok, Szamlalok);
    return teszt::ListaSorai(Sorok.Sorok, Laphossz);
  }

  // Must stay declared before Fajl: members are initialised in declaration order, and Fajl's path
  // is built from this folder.
  teszt::TIdeiglenesMappa Mappa;
  const std::string Fajl = Mappa / "zova.dat";
};

// Every sheet reads: the header (file, style, date), the listing page's
// lines unchanged, the footer with the sheet's number of the whole count.
TEST_F(LapfejCliTest, EachSheetReadsHeaderLinesFooter) {
  struct TEset {
    const char* Szo;
    listing::TStilus Stilus;
    int Laphossz;
  };
  // The page lengths include 8 and 100, the two ends of the range --laphossz accepts.
  const TEset Esetek[] = {
      {"sima", listing::TStilus::Sima, 20},
      {"osszegfok", listing::TStilus::Osszegfok, 8},
      {"tanszekenkent", listing::TStilus::Tanszekenkent, 100},
  };
  for (const TEset& Eset : Esetek) {
    const std::string Cel = Mappa / (std::string(Eset.Szo) + ".pdf");
    const std::string Cim = "zova.dat \u2013 " + std::string(listing::Stilus(Eset.Stilus).Sugo);
    const auto Eredmeny = Cli({"lista", Eset.Szo, "--laphossz", std::to_string(Eset.Laphossz),
                               "--lapfej", "--pdf", Cel, Fajl});
    ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
    const auto Lapok = teszt::PdfElrendezes(Cel);
    const auto Vart = Sorai(Eset.Stilus, Eset.Laphossz);
    // Fatal on a mismatch, since the loop below indexes Vart by the PDF's sheet number.
    ASSERT_EQ(Lapok.size(), Vart.size()) << Eset.Szo;
    for (std::size_t k = 0; k < Lapok.size(); ++k) {
      const std::vector<std::string>& Lap = Lapok[k];
      // Two more than the listing's lines: a header and a footer. Also fatal, because the range
      // from begin() + 1 to end() - 1 needs both to be there.
      ASSERT_EQ(Lap.size(), Vart[k].size() + 2) << Eset.Szo << " " << k;
      const std::string Fej = Vagott(Lap.front());
      EXPECT_TRUE(Fej.starts_with(Cim + ' ')) << Fej;
      EXPECT_TRUE(Fej.ends_with(" 2026. 12. 23.")) << Fej;
      // Compared untrimmed, unlike the header and footer, so a listing line shifted sideways fails
      // too.
      EXPECT_EQ(std::vector<std::string>(Lap.begin() + 1, Lap.end() - 1), Vart[k])
          << Eset.Szo << " " << k;
      EXPECT_EQ(Vagott(Lap.back()),
                std::to_string(k + 1) + ". / " + std::to_string(Lapok.size()) + " lap");
    }
    const teszt::TFutasEredmeny Ellenorzes =
        teszt::ProgramFuttat({"/usr/bin/qpdf", "--check", Cel});
    EXPECT_EQ(Ellenorzes.Kod, 0) << Ellenorzes.Ki << Ellenorzes.Hiba;
  }
}

// Without the option the sheet is the listing alone, as before.
TEST_F(LapfejCliTest, WithoutItTheSheetHoldsTheListingAlone) {
  const std::string Cel = Mappa / "lista.pdf";
  const auto Eredmeny = Cli({"lista", "sima", "--pdf", Cel, Fajl});
  ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  // No --laphossz is given, so the expected pages use the default length. Comparing whole sheets
  // also catches a stray header or footer line.
  EXPECT_EQ(teszt::PdfElrendezes(Cel), Sorai(listing::TStilus::Sima, data::AlapLaphossz));
}

TEST_F(LapfejCliTest, WithoutAPdfItIsAUsageError) {
  const auto Eredmeny = Cli({"lista", "sima", "--lapfej", Fajl});
  EXPECT_EQ(Eredmeny.Kod, 2);
  EXPECT_NE(Eredmeny.Hiba.find("a(z) --lapfej kapcsoló csak a --pdf mellett hat"),
            std::string::npos)
      << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki, "");
}

}  // namespace
