// adatfeldolgozas-cli lista --egyseg: one faculty's or department's listing
// in every style and output, and the names that name no unit or more than one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/generalas.h"
#include "data/veletlen.h"
#include "listing/egyseg_kereses.h"
#include "listing/lista_stilusok.h"
#include "listing/utf8_atalakito.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/pdf.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"

namespace {

class EgysegCliTest : public ::testing::Test {
 protected:
  EgysegCliTest() {
    data::TFutasAllapot Allapot;
    data::TVeletlen Veletlen;
    data::Generalas(Fajl, Allapot, Veletlen);
  }
  teszt::TFutasEredmeny Cli(std::vector<std::string> Argumentumok) {
    Argumentumok.insert(Argumentumok.begin(), CLI_PROGRAM);
    return teszt::ProgramFuttat(Argumentumok);
  }
  // The core's listing of the unit at Utvonal (Windows-1250), in UTF-8
  // lines as the command line prints them.
  std::string Vart(listing::TStilus Stilus, const std::string& Utvonal, std::int32_t Laphossz) {
    const auto Talalat = listing::EgysegKereses(Fajl, *listing::EgysegUtvonal(Utvonal));
    EXPECT_EQ(Talalat.EgysegekSzama, 1u);
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = Laphossz;
    Allapot.Valogatas = Talalat.Egysegek.at(0).Rekordok;
    data::TLapSzamlalok Szamlalok;
    Sorok.Sorok.clear();
    listing::Stilus(Stilus).Listazo(Fajl, Allapot, Sorok, Szamlalok);
    std::string Szoveg;
    for (const std::string& Sor : Sorok.Sorok) Szoveg += Utf8.Atalakit(Sor) + "\n";
    return Szoveg;
  }

  teszt::TIdeiglenesMappa Mappa;
  const std::string Fajl = Mappa / "zova.dat";
  teszt::TSorLista Sorok;
  listing::TUtf8Atalakito Utf8;
};

TEST_F(EgysegCliTest, ListsTheUnitInEveryStyle) {
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    SCOPED_TRACE(Stilus.Kulcsszo);
    // "Számitástudományi", typed in UTF-8; Windows-1250 in the record.
    const auto Tanszek = Cli({"lista", std::string(Stilus.Kulcsszo), "--egyseg",
                              "TTK/Sz\xC3\xA1mit\xC3\xA1studom\xC3\xA1nyi", "-l", "12", Fajl});
    ASSERT_EQ(Tanszek.Kod, 0) << Tanszek.Hiba;
    EXPECT_EQ(Tanszek.Ki, Vart(Stilus.Stilus, "TTK/Sz\xE1mit\xE1studom\xE1nyi", 12));
    EXPECT_EQ(Tanszek.Ki.substr(0, Tanszek.Ki.find('\n') + 1),
              Utf8.Atalakit(Sorok.Sorok[0]) + "\n");
    const auto Kar = Cli({"lista", std::string(Stilus.Kulcsszo), "--egyseg=BTK", Fajl});
    ASSERT_EQ(Kar.Kod, 0) << Kar.Hiba;
    EXPECT_EQ(Kar.Ki, Vart(Stilus.Stilus, "BTK", 20));
    // Page numbers from 1: the last line of the first page.
    EXPECT_EQ(Sorok.Sorok[19].find_first_not_of(' '), 38u);
    EXPECT_EQ(Sorok.Sorok[19][38], '1');
  }
}

TEST_F(EgysegCliTest, ThePdfHoldsTheUnitsListing) {
  const std::string Cel = Mappa / "egyseg.pdf";
  const auto Eredmeny = Cli({"lista", "osszegfok", "--egyseg", "TTK/Algebra", "--pdf", Cel, Fajl});
  ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki, "");
  Vart(listing::TStilus::Osszegfok, "TTK/Algebra", 20);
  EXPECT_EQ(teszt::PdfSzavak(Cel), teszt::ListaSzavak(Sorok.Sorok, 20));
  // Its title names the unit after the file and the style.
  const auto Info = teszt::ProgramFuttat({"/usr/bin/pdfinfo", Cel});
  EXPECT_NE(Info.Ki.find("Title:           zova.dat \u2013 Tanszékenkénti lista összegfokozatokkal "
                         "\u2013 TTK/Algebra\n"),
            std::string::npos)
      << Info.Ki;
}

// A name that names no unit, or more than one, is a usage error that lists
// the candidates on its one line, each as --egyseg takes it; nothing is
// listed.
TEST_F(EgysegCliTest, UnknownAndAmbiguousNamesListTheCandidates) {
  struct TEset {
    std::string Egyseg;
    std::string Hiba;
  };
  const std::string Fajlban = " a(z) " + Fajl + " fájlban: ";
  for (const TEset& Eset : {
           TEset{"ttk", "nincs ilyen kar" + Fajlban + "\"ttk\"; a karok: \"TTK\", \"BTK\"\n"},
           TEset{"BTK/Angolok", "nincs ilyen tanszék" + Fajlban +
                                    "\"BTK/Angolok\"; a kar tanszékei: \"BTK/Angol\", "
                                    "\"BTK/Keleti nyelvek\", \"BTK/Hungarológia\", "
                                    "\"BTK/Filozófia\"\n"},
           TEset{"Angol",
                 "nincs ilyen kar" + Fajlban + "\"Angol\"; ilyen nevű tanszék: \"BTK/Angol\"\n"},
       }) {
    SCOPED_TRACE(Eset.Egyseg);
    const auto Eredmeny = Cli({"lista", "sima", "--egyseg", Eset.Egyseg, Fajl});
    EXPECT_EQ(Eredmeny.Kod, 2);
    EXPECT_EQ(Eredmeny.Ki, "");
    EXPECT_EQ(Eredmeny.Hiba,
              "adatfeldolgozas-cli: " + Eset.Hiba + "Próbálja: adatfeldolgozas-cli --help\n");
  }
  // The same faculty twice: both, with their records.
  std::vector<data::TElem> Ketszer = teszt::Rekordok(Fajl);
  Ketszer.push_back(teszt::Kar("TTK"));
  Ketszer.push_back(teszt::Tanszek("Algebra"));
  Ketszer.push_back(teszt::Dolgozo("Kiss Anna", 20000));
  const std::string Masik = Mappa / "ketszer.dat";
  teszt::FajlIr(Masik, Ketszer);
  const auto Ket = Cli({"lista", "tanszekenkent", "--egyseg", "TTK", Masik});
  EXPECT_EQ(Ket.Kod, 2);
  EXPECT_EQ(Ket.Ki, "");
  EXPECT_NE(Ket.Hiba.find("nem egyértelmű egység: \"TTK\" a(z) " + Masik +
                          " fájlban 2 egység ilyen (a #N az N. rekord egységét választja): "
                          "\"TTK\" (#2), \"TTK\" (#93)\n"),
            std::string::npos)
      << Ket.Hiba;
  // Chosen by its record: the second one, alone with the university.
  const auto Masodik = Cli({"lista", "sima", "--egyseg", "#93", Masik});
  ASSERT_EQ(Masodik.Kod, 0) << Masodik.Hiba;
  EXPECT_NE(Masodik.Ki.find("Kiss Anna"), std::string::npos);
  EXPECT_EQ(Masodik.Ki.find("Dalma dűlő"), std::string::npos);         // the first TTK's Algebra
  EXPECT_EQ(Cli({"lista", "sima", "--egyseg", "#3", Masik}).Kod, 0);   // a department's record
  const auto Nincs = Cli({"lista", "sima", "--egyseg", "#4", Masik});  // an employee's
  EXPECT_EQ(Nincs.Kod, 2);
  EXPECT_NE(Nincs.Hiba.find("nincs egység ezen a rekordon"), std::string::npos) << Nincs.Hiba;
}

TEST_F(EgysegCliTest, PathsTheLineRefuses) {
  for (const std::string& Egyseg : {std::string(), std::string("TTK/Algebra/x")}) {
    const auto Eredmeny = Cli({"lista", "sima", "--egyseg", Egyseg, Fajl});
    EXPECT_EQ(Eredmeny.Kod, 2) << Egyseg;
    EXPECT_EQ(Eredmeny.Ki, "");
  }
  // A letter no record text can hold: Windows-1250 has no "∞".
  const auto Eredmeny = Cli({"lista", "sima", "--egyseg", "TTK/\xE2\x88\x9E", Fajl});
  EXPECT_EQ(Eredmeny.Kod, 2);
  // A file that cannot be read is the listing's failure.
  const auto Nincs = Cli({"lista", "sima", "--egyseg", "TTK", Mappa / "nincs.dat"});
  EXPECT_EQ(Nincs.Kod, 1);
}

}  // namespace
