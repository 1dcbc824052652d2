// adatfeldolgozas-cli lista --pdf: the PDF the window writes, from the
// command line, with no display and no Qt.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/veletlen.h"
#include "listing/lista_stilusok.h"
#include "nyomtatas/pdf_mentes.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/pdf.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"

namespace {

class PdfCliTest : public ::testing::Test {
 protected:
  PdfCliTest() {
    data::TFutasAllapot Allapot;
    data::TVeletlen Veletlen;
    data::Generalas(Fajl, Allapot, Veletlen);
  }
  teszt::TFutasEredmeny Cli(std::vector<std::string> Argumentumok, bool JogokNelkul = false) {
    Argumentumok.insert(Argumentumok.begin(), CLI_PROGRAM);
    return teszt::ProgramFuttat(JogokNelkul ? teszt::JogokNelkul(Argumentumok) : Argumentumok);
  }

  teszt::TIdeiglenesMappa Mappa;
  const std::string Fajl = Mappa / "zova.dat";
};

// The same listing gives the same bytes whoever writes it: the command line
// here, the core (and so the window) there, at the same time (the time the
// environment fixes). The title is the file's and the style's.
TEST_F(PdfCliTest, WritesTheListingsPagesAndNothingOnStdout) {
  struct TRogzitettIdo {
    TRogzitettIdo() { ::setenv("SOURCE_DATE_EPOCH", "1798000000", 1); }
    ~TRogzitettIdo() { ::unsetenv("SOURCE_DATE_EPOCH"); }
  } Rogzitett;
  const std::string Cel = Mappa / "lista.pdf";
  const auto Eredmeny = Cli({"lista", "tanszekenkent", "--laphossz", "30", "--pdf", Cel, Fajl});
  ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki, "");
  EXPECT_EQ(Eredmeny.Hiba, "");

  const listing::TListazo Listazo = listing::Stilus(listing::TStilus::Tanszekenkent).Listazo;
  data::TFutasAllapot Allapot;
  data::TLapSzamlalok Szamlalok;
  Allapot.Laphossz = 30;
  teszt::TSorLista Sorok;
  Listazo(Fajl, Allapot, Sorok, Szamlalok);
  EXPECT_EQ(teszt::PdfSzavak(Cel), teszt::ListaSzavak(Sorok.Sorok, 30));

  nyomtatas::TPdfBeallitas Beallitas;
  Beallitas.Leiras =
      nyomtatas::ListaLeiras(listing::Stilus(listing::TStilus::Tanszekenkent), Fajl, 30);
  nyomtatas::PdfMentes(
      Mappa / "mag.pdf", 30,
      [&](listing::TKimenet& Kimenet) {
        data::TFutasAllapot Masik;
        data::TLapSzamlalok MasikSzamlalok;
        Masik.Laphossz = 30;
        Listazo(Fajl, Masik, Kimenet, MasikSzamlalok);
      },
      Beallitas);
  EXPECT_EQ(teszt::FajlOlvas(Cel), teszt::FajlOlvas(Mappa / "mag.pdf"));

  const teszt::TFutasEredmeny Info = teszt::ProgramFuttat({"/usr/bin/pdfinfo", Cel});
  EXPECT_NE(Info.Ki.find("Title:           zova.dat – Tanszékenkénti lista\n"), std::string::npos)
      << Info.Ki;
  EXPECT_NE(Info.Ki.find("CreationDate:    Wed Dec 23 04:26:40 2026 UTC\n"), std::string::npos)
      << Info.Ki;
  EXPECT_NE(Info.Ki.find("Tagged:          yes\n"), std::string::npos) << Info.Ki;
}

TEST_F(PdfCliTest, InvalidDataFailsWithItsReasonAndWritesNoPdf) {
  std::string Bajtok = teszt::Bajtok(teszt::Vaz("EKTDD"));
  Bajtok[3 * 76] = 9;  // level 9
  teszt::FajlIr(Mappa / "hibas.dat", Bajtok);
  const std::string Cel = Mappa / "lista.pdf";
  const auto Eredmeny = Cli({"lista", "sima", "--pdf", Cel, Mappa / "hibas.dat"});
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_NE(Eredmeny.Hiba.find("hibas.dat: Hibás adat a(z) 4. rekordban"), std::string::npos)
      << Eredmeny.Hiba;
  EXPECT_FALSE(std::filesystem::exists(Cel));
}

TEST_F(PdfCliTest, AnUnwritableTargetFailsAndKeepsTheOldFile) {
  const std::string Vedett = Mappa / "vedett";
  std::filesystem::create_directory(Vedett);
  teszt::FajlIr(Vedett + "/lista.pdf", "regi");
  ::chmod(Vedett.c_str(), 0755);
  const auto Eredmeny = Cli({"lista", "sima", "--pdf", Vedett + "/lista.pdf", Fajl}, true);
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_EQ(Eredmeny.Hiba, "adatfeldolgozas-cli: " + Vedett + "/lista.pdf: Access denied\n");
  EXPECT_EQ(teszt::FajlOlvas(Vedett + "/lista.pdf"), "regi");
}

TEST_F(PdfCliTest, UsageErrors) {
  struct TEset {
    std::vector<std::string> Argumentumok;
    const char* Szoveg;
  };
  const TEset Esetek[] = {
      {{"lista", "sima", Fajl, "--pdf"}, "a(z) --pdf kapcsolóhoz érték kell"},
      {{"lista", "sima", "--pdf=", Fajl}, "a --pdf kapcsolóhoz fájlnév kell"},
      {{"maxtanszek", "--pdf", "x.pdf", Fajl}, "a(z) maxtanszek parancsnak nincs --pdf kapcsolója"},
      {{"generalas", "--pdf", "x.pdf", Fajl}, "a(z) generalas parancsnak nincs --pdf kapcsolója"},
  };
  for (const TEset& Eset : Esetek) {
    const auto Eredmeny = Cli(Eset.Argumentumok);
    EXPECT_EQ(Eredmeny.Kod, 2) << Eset.Szoveg;
    EXPECT_NE(Eredmeny.Hiba.find(Eset.Szoveg), std::string::npos) << Eredmeny.Hiba;
  }
}

// The text path stays as light as it was: the tool loads no Qt library.
TEST_F(PdfCliTest, LoadsNoWindowLibrary) {
  const auto Eredmeny = teszt::ProgramFuttat({"/usr/bin/ldd", CLI_PROGRAM});
  ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki.find("libQt"), std::string::npos) << Eredmeny.Ki;
}

}  // namespace
