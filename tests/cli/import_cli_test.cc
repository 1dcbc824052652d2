// adatfeldolgozas-cli's record form end to end: the files the program itself
// writes and lists come back byte for byte (several universities, none at
// all, the bytes Windows-1250 leaves undefined), a guessed encoding is said,
// a stray byte is told at its line, and what the command line asks wrongly
// is a usage error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/elem.h"
#include "support/cp1250.h"
#include "support/futtatas.h"
#include "support/hasznalati_hiba.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using data::TSzint;
using teszt::TFutasEredmeny;

class ImportCliTest : public ::testing::Test {
 protected:
  TFutasEredmeny Cli(std::vector<std::string> Argumentumok) {
    Argumentumok.insert(Argumentumok.begin(), CLI_PROGRAM);
    return teszt::ProgramFuttat(Argumentumok);
  }
  std::string Ut(const std::string& Nev) const { return Mappa / Nev; }

  // Exported with Valtozat's options and imported with Be's: the data file
  // read back.
  std::string OdaVissza(const std::vector<std::string>& Valtozat,
                        const std::vector<std::string>& Be = {}) {
    std::vector<std::string> Export = {"export", "-o", Ut("z.csv"), Ut("z.dat")};
    Export.insert(Export.begin() + 1, Valtozat.begin(), Valtozat.end());
    const auto Ki = Cli(Export);
    EXPECT_EQ(Ki.Kod, 0) << Ki.Hiba;
    std::vector<std::string> Import = {"import", Ut("z.csv"), Ut("vissza.dat")};
    Import.insert(Import.begin() + 1, Be.begin(), Be.end());
    const auto Vissza = Cli(Import);
    EXPECT_EQ(Vissza.Kod, 0) << Vissza.Hiba;
    EXPECT_EQ(Vissza.Ki, "");
    return teszt::FajlOlvas(Ut("vissza.dat"));
  }

  teszt::TIdeiglenesMappa Mappa;
};

const std::vector<std::vector<std::string>> Valtozatok = {
    {}, {"-k", "cp1250"}, {"--elvalaszto", ";"}, {"--elvalaszto=tab", "--kodolas=cp1250"}};

// Two generated files one after another, the same cut inside its second
// university, and an empty data file: each exports and imports back.
TEST_F(ImportCliTest, SeveralUniversitiesAndAnEmptyFileComeBack) {
  ASSERT_EQ(Cli({"generalas", "--laphossz", "8", Ut("a.dat"), Ut("b.dat")}).Kod, 0);
  const std::string Ketto = teszt::FajlOlvas(Ut("a.dat")) + teszt::FajlOlvas(Ut("b.dat"));
  const std::size_t Egy = teszt::FajlOlvas(Ut("a.dat")).size();
  for (const std::string& Tartalom :
       {Ketto, Ketto.substr(0, Egy + 5 * data::ElemMeret), std::string()}) {
    SCOPED_TRACE(Tartalom.size() / data::ElemMeret);
    teszt::FajlIr(Ut("z.dat"), Tartalom);
    for (const auto& Valtozat : Valtozatok) {
      SCOPED_TRACE(Valtozat.empty() ? "" : Valtozat.back());
      EXPECT_TRUE(OdaVissza(Valtozat) == Tartalom);
    }
  }
  // The check says what it found.
  teszt::FajlIr(Ut("z.dat"), "");
  ASSERT_EQ(Cli({"export", "-o", Ut("z.csv"), Ut("z.dat")}).Kod, 0);
  const auto Ellenorzes = Cli({"import", "--ellenorzes", Ut("z.csv"), Ut("x.dat")});
  EXPECT_EQ(Ellenorzes.Kod, 0) << Ellenorzes.Hiba;
  EXPECT_EQ(Ellenorzes.Ki,
            Ut("z.csv") + ": rendben, 0 rekord (rekordos alak, UTF-8, \",\" elválasztó)\n");
}

// The five bytes Windows-1250 leaves undefined, in every text field: the
// export names each of them once, and the import gives them back.
TEST_F(ImportCliTest, UndefinedBytesBothWays) {
  data::TElem Egyetem = teszt::Elem(TSzint::Egyetem, "");
  Egyetem.Nev.Beallit("Z\x81\x83");
  data::TElem Dolgozo = teszt::Elem(TSzint::Dolgozo, "", "", "", 5);
  Dolgozo.Nev.Beallit("a\x88");
  Dolgozo.Cim.Beallit("\x90\x98\x81");
  Dolgozo.Tel.Beallit("\x98");
  teszt::FajlIr(Ut("z.dat"),
                std::vector<data::TElem>{Egyetem, teszt::Kar("K"), teszt::Tanszek("T"), Dolgozo});
  const std::string Eredeti = teszt::FajlOlvas(Ut("z.dat"));
  for (const auto& Valtozat : Valtozatok) {
    SCOPED_TRACE(Valtozat.empty() ? "" : Valtozat.back());
    EXPECT_TRUE(OdaVissza(Valtozat) == Eredeti);
  }

  auto Ki = Cli({"export", "-o", Ut("z.csv"), Ut("z.dat")});
  EXPECT_EQ(Ki.Kod, 0);
  EXPECT_EQ(Ki.Hiba, "adatfeldolgozas-cli: " + Ut("z.dat") +
                         ": 2 rekord szövegében (először a(z) 1. rekordéban) a Windows-1250 "
                         "kódlapon karaktert nem jelölő bájt áll: 0x81, 0x83, 0x88, 0x90, 0x98; "
                         "U+0081, U+0083, U+0088, U+0090, U+0098 vezérlőkarakterként kerültek "
                         "ki, az import visszaalakítja őket\n");
  EXPECT_NE(teszt::FajlOlvas(Ut("z.csv")).find("egyetem,Z\xC2\x81\xC2\x83,"), std::string::npos);
  Ki = Cli({"export", "-k", "cp1250", "-o", Ut("z.csv"), Ut("z.dat")});
  EXPECT_NE(Ki.Hiba.find(": 0x81, 0x83, 0x88, 0x90, 0x98; változatlanul kerültek ki, az import "
                         "visszaalakítja őket\n"),
            std::string::npos)
      << Ki.Hiba;
  // A register without them: not a word.
  teszt::FajlIr(Ut("z.dat"), std::vector<data::TElem>{teszt::Egyetem()});
  EXPECT_EQ(Cli({"export", "-o", Ut("z.csv"), Ut("z.dat")}).Hiba, "");
}

// A Windows-1250 export whose bytes happen to be valid UTF-8: auto reads it
// as UTF-8 and says so, with the option that reads it exactly.
TEST_F(ImportCliTest, AGuessedEncodingIsSaid) {
  teszt::FajlIr(Ut("z.dat"), std::vector<data::TElem>{teszt::Elem(TSzint::Egyetem, "Kiss Ăˇ"),
                                                      teszt::Elem(TSzint::Kar, "MÂ\u00A0")});
  const std::string Eredeti = teszt::FajlOlvas(Ut("z.dat"));
  ASSERT_EQ(Cli({"export", "-k", "cp1250", "-o", Ut("z.csv"), Ut("z.dat")}).Kod, 0);

  auto Be = Cli({"import", "--ellenorzes", Ut("z.csv"), Ut("x.dat")});
  EXPECT_EQ(Be.Kod, 0);
  EXPECT_EQ(Be.Hiba, "adatfeldolgozas-cli: " + Ut("z.csv") +
                         ": UTF-8-ként olvastam, de Windows-1250-ként is olvasható; ha az "
                         "(például a program Windows-1250-es exportja), adja meg: --kodolas "
                         "cp1250\n");
  EXPECT_EQ(Be.Ki, Ut("z.csv") + ": rendben, 2 rekord (rekordos alak, UTF-8, \",\" elválasztó)\n");

  Be = Cli({"import", "--kodolas", "cp1250", Ut("z.csv"), Ut("vissza.dat")});
  EXPECT_EQ(Be.Kod, 0);
  EXPECT_EQ(Be.Hiba, "");
  EXPECT_TRUE(teszt::FajlOlvas(Ut("vissza.dat")) == Eredeti);
  // Its UTF-8 export has a mark: no guess.
  EXPECT_TRUE(OdaVissza({}) == Eredeti);
}

// A UTF-8 export without its mark, one row of it saved in Windows-1250: the
// file stays UTF-8, and only that row is blamed, at its line and column.
TEST_F(ImportCliTest, AStrayRowIsToldAtItsLine) {
  ASSERT_EQ(Cli({"generalas", Ut("z.dat")}).Kod, 0);
  ASSERT_EQ(Cli({"export", "-o", Ut("z.csv"), Ut("z.dat")}).Kod, 0);
  std::string Csv = teszt::FajlOlvas(Ut("z.csv")).substr(3);
  // Line 41's name, between its first two commas.
  std::size_t Sor = 0;
  for (int i = 1; i < 41; ++i) Sor = Csv.find('\n', Sor) + 1;
  const std::size_t Nev = Csv.find(',', Sor) + 1;
  Csv.replace(Nev, Csv.find(',', Nev) - Nev, teszt::W("Kovács Ábel"));
  teszt::FajlIr(Ut("z.csv"), Csv);

  const auto Be = Cli({"import", Ut("z.csv"), Ut("vissza.dat")});
  EXPECT_EQ(Be.Kod, 1);
  EXPECT_EQ(Be.Hiba, "adatfeldolgozas-cli: " + Ut("z.csv") +
                         ", 41. sor, 2. oszlop (nev): „Kov\\xe1cs \\xc1bel”: érvénytelen UTF-8 "
                         "bájt: 0xE1, 0xC1\nadatfeldolgozas-cli: " +
                         Ut("z.csv") + ": 1 hiba; " + Ut("vissza.dat") + " nem készült el\n");
}

// What is wrong with the command line, not the file: a university's name for
// a file that names its own. A usage error, before anything is written.
TEST_F(ImportCliTest, AUniversityForTheRecordFormIsAUsageError) {
  teszt::FajlIr(Ut("z.csv"), "szint,nev,cim,tel,fizu\r\negyetem,ZOVA,,,0\r\n");
  for (const std::vector<std::string>& Parancs :
       {std::vector<std::string>{"import", "--egyetem", "MASIK", Ut("z.csv"), Ut("uj.dat")},
        std::vector<std::string>{"import", "--ellenorzes", "--egyetem=MASIK", Ut("z.csv"),
                                 Ut("uj.dat")}}) {
    teszt::HasznalatiHibaEllenoriz(Cli(Parancs),
                                   "az --egyetem a dolgozói táblázathoz való: " + Ut("z.csv") +
                                       " rekordos alakú (szint oszloppal), az egyetemét maga adja");
  }
  EXPECT_EQ(teszt::Bejegyzesek(Mappa.Ut()), (std::vector<std::string>{"z.csv"}));
}

// Refusals that name their reason: a mark, a given name's byte.
TEST_F(ImportCliTest, RefusalsNameTheirReason) {
  const struct {
    std::string Csv;
    std::vector<std::string> Kapcsolok;
    std::string Hiba;  // after "adatfeldolgozas-cli: "
  } Esetek[] = {
      {"\xEF\xBB\xBFszint,nev,cim,tel,fizu\r\negyetem,Z,,,0\r\n",
       {"--kodolas", "cp1250"},
       "be.csv, 1. sor: a fájl UTF-8 bájtsorrend-jellel (EF BB BF) kezdődik, nem Windows-1250 "
       "kódolású: olvassa UTF-8-ként vagy a kódolás felismerésével"},
      {std::string("\xFF\xFE\0\0s\0\0\0z\0\0\0", 12),
       {},
       "be.csv, 1. sor: UTF-32 kódolású fájl: mentse CSV-ként UTF-8 vagy Windows-1250 "
       "kódolással"},
      {"kar,tanszek,nev,cim,tel,fizu\r\nK,T,a,,,1\r\n",
       {"--egyetem", "Z\x81"},
       "a megadott egyetemnév: „Z\\x81”: érvénytelen UTF-8 bájt: 0x81"},
  };
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Eset.Hiba);
    teszt::FajlIr(Ut("be.csv"), Eset.Csv);
    std::vector<std::string> Parancs = {"import", "--ellenorzes"};
    Parancs.insert(Parancs.end(), Eset.Kapcsolok.begin(), Eset.Kapcsolok.end());
    Parancs.push_back(Ut("be.csv"));
    Parancs.push_back(Ut("x.dat"));
    const auto Be = Cli(Parancs);
    EXPECT_EQ(Be.Kod, 1);
    const std::string Nev = Eset.Hiba.starts_with("be.csv") ? Mappa.Ut().string() + "/" : "";
    EXPECT_EQ(Be.Hiba, "adatfeldolgozas-cli: " + Nev + Eset.Hiba +
                           "\nadatfeldolgozas-cli: " + Ut("be.csv") + ": 1 hiba\n");
  }
}

}  // namespace
