// adatfeldolgozas-cli export where its output cannot be written (a file-size
// limit, to a file and to standard output), on a terminal (the texts' control
// characters shown as the summary shows them), and of a data file that ends
// in a fragment of a record (left out, with a note).
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "support/cp1250.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using data::TSzint;

class ExportCliTest : public ::testing::Test {
 protected:
  ExportCliTest() { ::setenv("CLI", CLI_PROGRAM, 1); }
  // A shell line run in the folder, the tool as $CLI.
  teszt::TFutasEredmeny Sh(const std::string& Szkript) {
    return teszt::ProgramFuttat(
        {"/bin/sh", "-c", "cd \"$0\" || exit 98; " + Szkript, Mappa.Ut().string()});
  }
  // The same under a file-size limit of Bajt bytes, SIGXFSZ ignored, as a
  // shell's ulimit -f sets it: "<status>|<stderr>".
  std::string Korlattal(const std::string& Szkript, rlim_t Bajt) {
    return teszt::GyermekbenFuttat([&] {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit Korlat{Bajt, Bajt};
      ::setrlimit(RLIMIT_FSIZE, &Korlat);
      const teszt::TFutasEredmeny Eredmeny = Sh(Szkript);
      return std::to_string(Eredmeny.Kod) + "|" + Eredmeny.Hiba;
    });
  }
  std::string Ut(const std::string& Nev) const { return Mappa / Nev; }

  teszt::TIdeiglenesMappa Mappa;
};

// Under a limit below the output's size (each form's: the record form and the
// employee table, CSV and XLSX): status 1, the system's reason, the
// old file whole and nothing beside it; at exactly its size, the output.
// Standard output redirected to a file: the same reason (what was written
// before it stays there, as with every output to standard output).
TEST_F(ExportCliTest, ASizeLimitIsAFailureWithItsReason) {
  struct TForma {
    const char* Kapcsolok;
    const char* Teljes;  // the whole export's file
  };
  constexpr TForma Formak[] = {
      {"-f xlsx", "teljes.xlsx"},
      {"-f csv", "teljes.csv"},
      {"--alak tabla -f xlsx", "tabla.xlsx"},
      {"--alak tabla -f csv", "tabla.csv"},
  };
  ASSERT_EQ(Sh("\"$CLI\" generalas --laphossz 100 z.dat && echo regi > regi").Kod, 0);
  for (const TForma& Forma : Formak) {
    const std::string Export = std::string("\"$CLI\" export ") + Forma.Kapcsolok;
    ASSERT_EQ(Sh(Export + " -o " + Forma.Teljes + " z.dat").Kod, 0);
  }
  for (const TForma& Forma : Formak) {
    SCOPED_TRACE(Forma.Kapcsolok);
    const std::string Teljes = teszt::FajlOlvas(Ut(Forma.Teljes));
    const std::string Export = std::string("\"$CLI\" export ") + Forma.Kapcsolok;
    for (const rlim_t Korlat : {rlim_t{4096}, rlim_t{Teljes.size() - 1}}) {
      SCOPED_TRACE(Korlat);
      Sh("cp regi ki");
      EXPECT_EQ(Korlattal(Export + " -o ki z.dat", Korlat),
                "1|adatfeldolgozas-cli: ki: Unknown Run-Time error : 027 (File too large)\n");
      EXPECT_EQ(teszt::FajlOlvas(Ut("ki")), "regi\n");
      EXPECT_EQ(Korlattal(Export + " z.dat > ki", Korlat),
                "1|adatfeldolgozas-cli: a kimenet nem írható: File too large\n");
      EXPECT_EQ(teszt::FajlOlvas(Ut("ki")), Teljes.substr(0, Korlat));
      EXPECT_EQ(teszt::Bejegyzesek(Mappa.Ut()),
                (std::vector<std::string>{"ki", "regi", "tabla.csv", "tabla.xlsx", "teljes.csv",
                                          "teljes.xlsx", "z.dat"}));
    }
    EXPECT_EQ(Korlattal(Export + " -o ki z.dat", Teljes.size()), "0|");
    EXPECT_TRUE(teszt::FajlOlvas(Ut("ki")) == Teljes);
    EXPECT_EQ(Korlattal(Export + " z.dat > ki", Teljes.size()), "0|");
    EXPECT_TRUE(teszt::FajlOlvas(Ut("ki")) == Teljes);
  }
}

// Bytes after the last whole record make no record: the export leaves them
// out and says so on stderr, whatever the form and wherever it goes.
TEST_F(ExportCliTest, ATrailingFragmentIsLeftOutWithANote) {
  ASSERT_EQ(Sh("\"$CLI\" generalas z.dat && cp z.dat t.dat && printf 'abc' >> t.dat").Kod, 0);
  const std::string Megjegyzes =
      "adatfeldolgozas-cli: t.dat: a fájl végén 3 bájt nem ad ki egész rekordot: az export "
      "kihagyta\n";
  for (const char* Formatum : {"csv", "xlsx"}) {
    SCOPED_TRACE(Formatum);
    const std::string Export = std::string("\"$CLI\" export -f ") + Formatum;
    ASSERT_EQ(Sh(Export + " -o z.ki z.dat").Kod, 0);
    const std::string Vart = teszt::FajlOlvas(Ut("z.ki"));
    auto Eredmeny = Sh(Export + " -o t.ki t.dat");
    EXPECT_EQ(Eredmeny.Kod, 0);
    EXPECT_EQ(Eredmeny.Ki + Eredmeny.Hiba, Megjegyzes);
    EXPECT_TRUE(teszt::FajlOlvas(Ut("t.ki")) == Vart);
    Eredmeny = Sh(Export + " t.dat");
    EXPECT_EQ(Eredmeny.Kod, 0);
    EXPECT_TRUE(Eredmeny.Ki == Vart);
    EXPECT_EQ(Eredmeny.Hiba, Megjegyzes);
  }
  // A whole file says nothing.
  const auto Egesz = Sh("\"$CLI\" export z.dat > /dev/null");
  EXPECT_EQ(Egesz.Kod, 0);
  EXPECT_EQ(Egesz.Hiba, "");
}

// On a terminal (script gives the command one, its output untranslated) a
// CSV shows each control character of a text as the summary does, U+FFFD
// ("?" in Windows-1250), so that no name acts on the terminal; the row ends
// and separators stay. Into a file, the texts are exact.
TEST_F(ExportCliTest, OnATerminalControlCharactersShowAsTheSummaryShowsThem) {
  if (Sh("command -v script").Kod != 0) GTEST_SKIP() << "script (bsdutils) is not installed";
  data::TElem Egyetem = teszt::Elem(TSzint::Egyetem, "");
  Egyetem.Nev.Beallit(std::string("Z\x1B[2J\x07\0\x7F!", 9));
  data::TElem Dolgozo = teszt::Elem(TSzint::Dolgozo, "", "", "", 1);
  Dolgozo.Nev.Beallit(teszt::W("Kő\tBéla\r\nX"));
  teszt::FajlIr(Ut("z.dat"), std::vector<data::TElem>{Egyetem, teszt::Elem(TSzint::Kar, "K"),
                                                      teszt::Elem(TSzint::Tanszek, "T"), Dolgozo});
  const auto Terminalon = [&](const std::string& Szavak) {
    const auto Eredmeny =
        Sh("script -qec \"stty -opost; \\\"$CLI\\\" export " + Szavak + " z.dat\" /dev/null");
    EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
    return Eredmeny.Ki;
  };
  const auto Csv = [](std::string_view Egyetemnev, std::string_view Dolgozonev) {
    return "szint,nev,cim,tel,fizu\r\negyetem," + std::string(Egyetemnev) +
           ",,,0\r\nkar,K,,,0\r\ntanszek,T,,,0\r\ndolgozo," + std::string(Dolgozonev) + ",,,1\r\n";
  };
  const std::string Latszo =
      "\xEF\xBB\xBF" + Csv("Z\uFFFD[2J\uFFFD\uFFFD\uFFFD!", "Kő\uFFFDBéla\uFFFD\uFFFDX");
  EXPECT_EQ(Terminalon(""), Latszo);
  EXPECT_EQ(Terminalon("-o /dev/tty"), Latszo);
  EXPECT_EQ(Terminalon("-k cp1250"), teszt::W(Csv("Z?[2J??"
                                                  "?!",
                                                  "Kő?Béla??X")));

  ASSERT_EQ(Sh("\"$CLI\" export -o f.csv z.dat").Kod, 0);
  EXPECT_EQ(teszt::FajlOlvas(Ut("f.csv")),
            "\xEF\xBB\xBF" + Csv(std::string_view("Z\x1B[2J\x07\0\x7F!", 9), "\"Kő\tBéla\r\nX\""));
}

}  // namespace
