// adatfeldolgozas-cli kimutatas end to end: the real program, its forms, its
// output file, its refusals and failures, and its exit status.
#include <gtest/gtest.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_kimenet.h"
#include "kimutatas/kimutatas_szoveg.h"
#include "support/cp1250.h"
#include "support/csv_olvaso.h"
#include "support/futtatas.h"
#include "support/hasznalati_hiba.h"
#include "support/ideiglenes_mappa.h"
#include "support/pdf.h"
#include "support/rekordok.h"

extern char** environ;

namespace {

using teszt::TFutasEredmeny;

std::string Tablazat(const kimutatas::TKimutatas& Adatok) {
  data::TSzovegCel Kimenet;
  kimutatas::KimutatasTablazat(Adatok, listing::TUtf8Atalakito(), Kimenet);
  return Kimenet.Tartalom;
}

std::string Csv(const kimutatas::TKimutatas& Adatok) {
  data::TSzovegCel Kimenet;
  kimutatas::KimutatasCsv(Adatok, listing::TUtf8Atalakito(), Kimenet);
  return Kimenet.Tartalom;
}

class KimutatasCliTest : public ::testing::Test {
 protected:
  KimutatasCliTest() { EXPECT_EQ(Cli({"generalas", Ut("zova.dat")}).Kod, 0); }
  // A build without the windows has no picture helper to make a PNG.
  static bool VanKepSeged() {
#ifdef KEP_SEGED_NELKUL
    return false;
#else
    return true;
#endif
  }

  TFutasEredmeny Cli(std::vector<std::string> Argumentumok,
                     const std::string& Program = CLI_PROGRAM) {
    Argumentumok.insert(Argumentumok.begin(), Program);
    return teszt::ProgramFuttat(Argumentumok);
  }
  std::string Ut(const std::string& Nev) const { return Mappa / Nev; }

  teszt::TIdeiglenesMappa Mappa;
};

// The default form is the aligned table; CSV reads back as the summary, row
// by row; "-" reads the data file from standard input.
TEST_F(KimutatasCliTest, TableAndCsv) {
  const kimutatas::TKimutatas Adatok = kimutatas::Kimutatas(Ut("zova.dat"));
  auto Eredmeny = Cli({"kimutatas", Ut("zova.dat")});
  EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Hiba, "");
  EXPECT_EQ(Eredmeny.Ki, Tablazat(Adatok));
  EXPECT_NE(Eredmeny.Ki.find("TTK   Informatika Szakmódszertani"), std::string::npos)
      << Eredmeny.Ki;

  for (const std::vector<std::string>& Argumentumok : std::vector<std::vector<std::string>>{
           {"kimutatas", "--formatum", "csv", Ut("zova.dat")},
           {"-fcsv", "kimutatas", "--celfajl=-", Ut("zova.dat")}}) {
    Eredmeny = Cli(Argumentumok);
    EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
    const auto Rekordok = teszt::CsvOlvas(Eredmeny.Ki);
    ASSERT_EQ(Rekordok.size(), 1 + Adatok.Tanszekek.size());
    EXPECT_EQ(Rekordok[0], (teszt::TCsvRekord{"Kar", "Tanszék", "Létszám", "Összeg", "Átlag"}));
    for (std::size_t i = 0; i < Adatok.Tanszekek.size(); ++i) {
      const auto& T = Adatok.Tanszekek[i];
      EXPECT_EQ(Rekordok[i + 1],
                (teszt::TCsvRekord{teszt::U(kimutatas::TanszekKara(Adatok, i).Adat.Nev()),
                                   teszt::U(T.Nev()), std::to_string(T.Letszam),
                                   std::to_string(T.Osszeg), std::to_string(*T.Atlag())}));
    }
  }

  Eredmeny = teszt::ProgramFuttat(
      {"/bin/sh", "-c", "exec \"$0\" kimutatas -f csv - < \"$1\"", CLI_PROGRAM, Ut("zova.dat")});
  EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki, Csv(Adatok));
}

// A name cannot act on the terminal the table or the CSV is shown on, nor on
// a spreadsheet: its control characters (ESC, NUL) show as U+FFFD, a name
// that would be a formula is marked with "'".
TEST_F(KimutatasCliTest, NamesCannotActOnATerminalOrASpreadsheet) {
  auto Elemek = teszt::Vaz("EKTDTD");
  Elemek[1].Nev.Beallit("\x1b]0;cim\x07\x1b[2J");
  Elemek[2].Nev.Beallit(std::string("=HYPERLINK(\"x\")\x00", 16));
  teszt::FajlIr(Ut("vezerlo.dat"), Elemek);
  for (const char* Formatum : {"szoveg", "csv", "svg"}) {
    SCOPED_TRACE(Formatum);
    const auto Eredmeny = Cli({"kimutatas", "-f", Formatum, Ut("vezerlo.dat")});
    ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
    EXPECT_EQ(Eredmeny.Ki.find('\x1b'), std::string::npos);
    EXPECT_EQ(Eredmeny.Ki.find('\x07'), std::string::npos);
    EXPECT_EQ(Eredmeny.Ki.find('\0'), std::string::npos);
    EXPECT_NE(Eredmeny.Ki.find("\uFFFD]0;cim\uFFFD\uFFFD[2J"), std::string::npos);
  }
  const auto Rekordok = teszt::CsvOlvas(Cli({"kimutatas", "-f", "csv", Ut("vezerlo.dat")}).Ki);
  ASSERT_EQ(Rekordok.size(), 3u);
  EXPECT_EQ(Rekordok[1][1], "'=HYPERLINK(\"x\")\uFFFD");
  EXPECT_EQ(Rekordok[1][3], "20000");
}

// The pictures: an SVG document with a bar for each department, a PNG image;
// to standard output or to a file written safely.
TEST_F(KimutatasCliTest, Pictures) {
  auto Svg = Cli({"kimutatas", "-f", "svg", Ut("zova.dat")});
  EXPECT_EQ(Svg.Kod, 0) << Svg.Hiba;
  EXPECT_TRUE(Svg.Ki.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ")) << Svg.Ki;
  std::size_t Savok = 0;
  for (auto i = Svg.Ki.find("class=\"sav\""); i != std::string::npos;
       i = Svg.Ki.find("class=\"sav\"", i + 1)) {
    ++Savok;
  }
  EXPECT_EQ(Savok, 10u);
  EXPECT_NE(Svg.Ki.find(">Informatika Szakmódszertani</text>"), std::string::npos);

  if (!VanKepSeged()) GTEST_SKIP() << "built without the windows: no PNG helper";
  const auto Png = Cli({"kimutatas", "-f", "png", Ut("zova.dat")});
  ASSERT_EQ(Png.Kod, 0) << Png.Hiba;
  EXPECT_TRUE(Png.Ki.starts_with("\x89PNG\r\n\x1a\n"));

  // To a file: the same bytes; an existing file is replaced whole.
  teszt::FajlIr(Ut("kep.png"), std::string("régi"));
  for (const auto& [Formatum, Varhato] : {std::pair{"svg", Svg.Ki}, std::pair{"png", Png.Ki}}) {
    const auto Fajlba = Cli({"kimutatas", "-f", Formatum, "-o", Ut("kep.png"), Ut("zova.dat")});
    EXPECT_EQ(Fajlba.Kod, 0) << Fajlba.Hiba;
    EXPECT_EQ(Fajlba.Ki, "");
    EXPECT_EQ(teszt::FajlOlvas(Ut("kep.png")), Varhato) << Formatum;
  }
  EXPECT_EQ(teszt::Bejegyzesek(Mappa.Ut()), (std::vector<std::string>{"kep.png", "zova.dat"}));
}

// A file the listing refuses: status 1, its reason, nothing written, and an
// existing output file left as it was.
TEST_F(KimutatasCliTest, FailuresExitWith1AndWriteNothing) {
  std::string Hibas = teszt::Bajtok(teszt::Vaz("EKTDDDD"));
  Hibas[5 * 76] = 7;  // record 6's level
  teszt::FajlIr(Ut("hibas.dat"), Hibas);
  teszt::FajlIr(Ut("ures.dat"), std::string());
  teszt::FajlIr(Ut("regi.csv"), std::string("régi"));
  struct TEset {
    std::vector<std::string> Argumentumok;
    std::string Szoveg;
  };
  for (const auto& Eset : {
           TEset{{"kimutatas", Ut("hibas.dat")},
                 "hibas.dat: Hibás adat a(z) 6. rekordban: a szint értéke 7"},
           TEset{{"kimutatas", "-f", "csv", "-o", Ut("regi.csv"), Ut("hibas.dat")},
                 "Hibás adat a(z) 6."},
           TEset{{"kimutatas", "-f", "svg", Ut("ures.dat")}, "ures.dat: Read past end of file"},
           TEset{{"kimutatas", "-f", "svg", Ut("nincs.dat")}, "nincs.dat: File not found"},
           TEset{{"kimutatas", "-o", Ut("nincs/a.txt"), Ut("zova.dat")}, "Invalid filename"},
           TEset{{"kimutatas", "-o", Ut("zova.dat"), Ut("zova.dat")},
                 "zova.dat: a célfájl maga az adatfájl; nem írok bele"},
       }) {
    const auto Eredmeny = Cli(Eset.Argumentumok);
    EXPECT_EQ(Eredmeny.Kod, 1) << Eset.Szoveg;
    EXPECT_EQ(Eredmeny.Ki, "");
    EXPECT_NE(Eredmeny.Hiba.find(Eset.Szoveg), std::string::npos) << Eredmeny.Hiba;
  }
  EXPECT_EQ(teszt::FajlOlvas(Ut("regi.csv")), "régi");
  EXPECT_EQ(teszt::Bejegyzesek(Mappa.Ut()),
            (std::vector<std::string>{"hibas.dat", "regi.csv", "ures.dat", "zova.dat"}));

  // Into the data file through the shell: refused, the file untouched.
  const std::string Eredeti = teszt::FajlOlvas(Ut("zova.dat"));
  const auto Onmaga =
      teszt::ProgramFuttat({"/bin/sh", "-c", "exec \"$0\" kimutatas -f csv \"$1\" >> \"$1\"",
                            CLI_PROGRAM, Ut("zova.dat")});
  EXPECT_EQ(Onmaga.Kod, 1);
  EXPECT_NE(Onmaga.Hiba.find("a szabványos kimenet maga az adatfájl"), std::string::npos);
  EXPECT_EQ(teszt::FajlOlvas(Ut("zova.dat")), Eredeti);
}

TEST_F(KimutatasCliTest, UsageErrorsExitWith2) {
  for (const auto& [Argumentumok, Ok] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"kimutatas"}, "hiányzik a fájlnév"},
           {{"kimutatas", "-f", "docx", Ut("zova.dat")},
            "ismeretlen formátum: \"docx\" (szoveg, csv, svg, png vagy pdf)"},
           {{"kimutatas", "-l", "30", Ut("zova.dat")},
            "a(z) kimutatas parancsnak nincs -l kapcsolója"},
           {{"lista", "sima", "-f", "csv", Ut("zova.dat")},
            "a(z) lista parancsnak nincs -f kapcsolója"},
       }) {
    teszt::HasznalatiHibaEllenoriz(Cli(Argumentumok), Ok);
  }
}

// A PNG is never written to a terminal; the text forms are.
TEST_F(KimutatasCliTest, NoPngOnATerminal) {
  const auto Terminalon = [&](const std::string& Formatum) {
    int Mester = -1, Szolga = -1;
    EXPECT_EQ(::openpty(&Mester, &Szolga, nullptr, nullptr, nullptr), 0);
    posix_spawn_file_actions_t Muveletek;
    posix_spawn_file_actions_init(&Muveletek);
    posix_spawn_file_actions_adddup2(&Muveletek, Szolga, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&Muveletek, Szolga, STDERR_FILENO);
    std::vector<std::string> Szavak = {CLI_PROGRAM, "kimutatas", "-f", Formatum, Ut("zova.dat")};
    std::vector<char*> Argv;
    for (auto& Szo : Szavak) Argv.push_back(Szo.data());
    Argv.push_back(nullptr);
    pid_t Gyermek = 0;
    EXPECT_EQ(::posix_spawn(&Gyermek, Argv[0], &Muveletek, nullptr, Argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&Muveletek);
    ::close(Szolga);
    std::string Kiirt;
    char Puffer[4096];
    for (ssize_t n; (n = ::read(Mester, Puffer, sizeof Puffer)) > 0;)
      Kiirt.append(Puffer, static_cast<std::size_t>(n));
    ::close(Mester);
    int Allapot = 0;
    ::waitpid(Gyermek, &Allapot, 0);
    return std::pair{WIFEXITED(Allapot) ? WEXITSTATUS(Allapot) : -1, Kiirt};
  };
  const auto [Kod, Kiirt] = Terminalon("png");
  EXPECT_EQ(Kod, 1);
  EXPECT_NE(Kiirt.find("a PNG-kép bináris adat, terminálra nem írom"), std::string::npos) << Kiirt;
  EXPECT_EQ(Kiirt.find("PNG\r\n"), std::string::npos);
  const auto [PdfKod, PdfKiirt] = Terminalon("pdf");
  EXPECT_EQ(PdfKod, 1);
  EXPECT_NE(PdfKiirt.find("a PDF bináris adat, terminálra nem írom"), std::string::npos)
      << PdfKiirt;
  EXPECT_EQ(PdfKiirt.find("%PDF"), std::string::npos);
  EXPECT_EQ(Terminalon("csv").first, 0);
}

// The text path needs no window library: the tool links no Qt, and without
// its picture helper every form but PNG works; PNG says what is missing.
TEST_F(KimutatasCliTest, OnlyPngNeedsTheHelper) {
  EXPECT_EQ(teszt::FajlOlvas(CLI_PROGRAM).find("libQt"), std::string::npos);
  const std::string Magaban = Ut("adatfeldolgozas-cli");
  std::filesystem::copy_file(CLI_PROGRAM, Magaban);
  std::filesystem::permissions(Magaban, std::filesystem::perms::owner_all);
  for (const char* Formatum : {"szoveg", "csv", "svg"}) {
    EXPECT_EQ(Cli({"kimutatas", "-f", Formatum, Ut("zova.dat")}, Magaban).Kod, 0) << Formatum;
  }
  const auto Png = Cli({"kimutatas", "-f", "png", Ut("zova.dat")}, Magaban);
  EXPECT_EQ(Png.Kod, 1);
  EXPECT_EQ(Png.Ki, "");
  EXPECT_NE(Png.Hiba.find("a PNG-kép nem készült el: nem található a segédprogramja "
                          "(adatfeldolgozas-kep"),
            std::string::npos)
      << Png.Hiba;
}

// A picture taller than a PNG may be: refused with the reason; SVG has no limit.
TEST_F(KimutatasCliTest, APngTooTallIsRefused) {
  std::string Betuk = "EK";
  for (int i = 0; i < 1400; ++i) Betuk += "TD";
  teszt::FajlIr(Ut("sok.dat"), teszt::Vaz(Betuk));
  const auto Png = Cli({"kimutatas", "-f", "png", Ut("sok.dat")});
  EXPECT_EQ(Png.Kod, 1);
  EXPECT_NE(Png.Hiba.find("a PNG-kép túl magas lenne (33712 képpont, 1400 tanszék)"),
            std::string::npos)
      << Png.Hiba;
  // Into a file: refused before it is touched.
  teszt::FajlIr(Ut("sok.png"), std::string("régi"));
  const auto Fajlba = Cli({"kimutatas", "-f", "png", "-o", Ut("sok.png"), Ut("sok.dat")});
  EXPECT_EQ(Fajlba.Kod, 1);
  EXPECT_NE(Fajlba.Hiba.find("túl magas"), std::string::npos) << Fajlba.Hiba;
  EXPECT_EQ(teszt::FajlOlvas(Ut("sok.png")), "régi");
  EXPECT_EQ(Cli({"kimutatas", "-f", "svg", Ut("sok.dat")}).Kod, 0);
}

// The chart as a PDF: a valid file whose text gives back every name and
// figure of the table, in its order; a summary taller than a sheet goes on
// over as many sheets, each of whole rows, the total on the last.
TEST_F(KimutatasCliTest, ChartAsPdf) {
  const auto Pdf = [&](const std::string& Adat, const std::string& Nev) {
    const auto Eredmeny = Cli({"kimutatas", "-f", "pdf", "-o", Ut(Nev), Ut(Adat)});
    EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
    EXPECT_TRUE(teszt::FajlOlvas(Ut(Nev)).starts_with("%PDF-1.7"));
    const auto Ellenorzes = teszt::ProgramFuttat({"/usr/bin/qpdf", "--check", Ut(Nev)});
    EXPECT_EQ(Ellenorzes.Kod, 0) << Ellenorzes.Ki;
    return Ut(Nev);
  };
  // The table's names (its header's aside) are the chart's; its figures are
  // there grouped in threes.
  const std::string Kicsi = Pdf("zova.dat", "zova.pdf");
  ASSERT_EQ(teszt::PdfLapok(Kicsi), 1u);
  const auto Tabla = Cli({"kimutatas", Ut("zova.dat")});
  std::vector<std::string> Varhato = teszt::Szavak(Tabla.Ki);
  std::vector<std::string> Kapott = teszt::PdfLapSzavai(Kicsi, 1);
  for (const std::string& Szo : Varhato) {
    if (Szo == "Kar" || Szo == "kar" || Szo == "egyetem" || Szo.front() == '-') continue;
    if (std::isdigit(static_cast<unsigned char>(Szo.front()))) continue;
    EXPECT_NE(std::find(Kapott.begin(), Kapott.end(), Szo), Kapott.end()) << Szo;
  }
  EXPECT_EQ(Kapott.front(), "Bérkimutatás");
  const std::vector<std::string> Osszeg{"3", "881", "000"};  // the university's total
  EXPECT_NE(std::search(Kapott.begin(), Kapott.end(), Osszeg.begin(), Osszeg.end()), Kapott.end());

  std::string Betuk = "EK";
  for (int i = 0; i < 300; ++i) Betuk += "TD";
  teszt::FajlIr(Ut("sok.dat"), teszt::Vaz(Betuk));
  const std::string Nagy = Pdf("sok.dat", "sok.pdf");
  const auto Lapok = teszt::PdfSzavak(Nagy);
  ASSERT_GT(Lapok.size(), 4u);
  std::size_t Sorok = 0;
  for (const auto& Lap : Lapok) {
    Sorok += static_cast<std::size_t>(std::count(Lap.begin(), Lap.end(), std::string("(Ft)")));
  }
  EXPECT_EQ(Sorok, 1u);  // the title once, on the first sheet
  EXPECT_NE(std::find(Lapok.back().begin(), Lapok.back().end(), "összesen"), Lapok.back().end());
  EXPECT_EQ(std::find(Lapok.front().begin(), Lapok.front().end(), "összesen"), Lapok.front().end());
}

}  // namespace
