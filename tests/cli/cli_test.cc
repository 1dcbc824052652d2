// adatfeldolgozas-cli end to end: the real program, its output and exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "listing/lista_stilusok.h"
#include "listing/maskent_lista.h"
#include "listing/osszegfok_lista.h"
#include "listing/sima_lista.h"
#include "listing/tanszekenkent_lista.h"
#include "support/cp1250.h"
#include "support/futtatas.h"
#include "support/hasznalati_hiba.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"

namespace {

using teszt::TFutasEredmeny;

// Runs the command-line program as a child process and checks its standard output, standard error
// and exit status. Cli starts it on files in the fixture's temporary folder, often after a
// generalas run has made the data file there. For listings, Varhato calls the listing functions
// inside the test process on the same file, so the program's output is held to theirs byte for
// byte. Status 1 is expected for failures met while working, 2 for usage errors. Cases that need a
// redirection or another working folder start the program through /bin/sh instead of Cli.
class CliTest : public ::testing::Test {
 protected:
  // Takes the arguments by value because the program's path is put in front of them, as element 0
  // of the command.
  TFutasEredmeny Cli(std::vector<std::string> Argumentumok) {
    Argumentumok.insert(Argumentumok.begin(), CLI_PROGRAM);
    return teszt::ProgramFuttat(Argumentumok);
  }
  std::string Ut(const std::string& Nev) const { return Mappa / Nev; }

  // The lines of a listing made in this process, each with "\n".
  std::string Varhato(listing::TListazo Lista, const std::string& Fajl, std::int32_t Laphossz) {
    // State and page counters are new on each call, so two expected listings in one test can't
    // affect each other's page numbers.
    data::TFutasAllapot Allapot;
    data::TLapSzamlalok Szamlalok;
    Allapot.Laphossz = Laphossz;
    teszt::TSorLista Kimenet;
    Lista(Fajl, Allapot, Kimenet, Szamlalok);
    std::string Szoveg;
    // The lines stay in Windows-1250, the encoding of the records. That is why the tests compare
    // this text with output asked for as cp1250, and pass it through teszt::U when the program
    // writes UTF-8.
    for (const auto& Sor : Kimenet.Sorok) Szoveg += Sor + "\n";
    return Szoveg;
  }

  teszt::TIdeiglenesMappa Mappa;
};

TEST_F(CliTest, GeneratesTheFilesAFreshRunWouldWrite) {
  const auto Eredmeny = Cli({"generalas", "--laphossz", "30", Ut("a.dat"), Ut("b.dat")});
  ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki, "");
  // One generator and one state serve both calls below, in the order the files stood on the
  // command line. The second file continues from the numbers the first one used up, which is why
  // a.dat and b.dat must differ; a new generator for b2.dat would break the comparison.
  data::TVeletlen Veletlen;
  data::TFutasAllapot Allapot;
  Allapot.Laphossz = 30;
  data::Generalas(Ut("a2.dat"), Allapot, Veletlen);
  data::Generalas(Ut("b2.dat"), Allapot, Veletlen);
  EXPECT_EQ(teszt::FajlOlvas(Ut("a.dat")), teszt::FajlOlvas(Ut("a2.dat")));
  EXPECT_EQ(teszt::FajlOlvas(Ut("b.dat")), teszt::FajlOlvas(Ut("b2.dat")));
  EXPECT_NE(teszt::FajlOlvas(Ut("a.dat")), teszt::FajlOlvas(Ut("b.dat")));
}

TEST_F(CliTest, MaxTanszekOfTheWorkedExample) {
  ASSERT_EQ(Cli({"generalas", Ut("zova.dat")}).Kod, 0);
  const auto Eredmeny = Cli({"maxtanszek", Ut("zova.dat")});
  EXPECT_EQ(Eredmeny.Kod, 0);
  EXPECT_EQ(Eredmeny.Ki, "13\n");
}

TEST_F(CliTest, ListsInBothEncodings) {
  ASSERT_EQ(Cli({"generalas", Ut("zova.dat")}).Kod, 0);
  // 8 and 100 are the ends of the accepted page length range, 20 the default.
  for (const std::int32_t Laphossz : {8, 20, 100}) {
    const std::string L = std::to_string(Laphossz);
    auto Eredmeny = Cli({"lista", "sima", "--laphossz", L, "--kodolas", "cp1250", Ut("zova.dat")});
    EXPECT_EQ(Eredmeny.Kod, 0);
    EXPECT_EQ(Eredmeny.Ki, Varhato(listing::SimaLista, Ut("zova.dat"), Laphossz));
    // The options change place and form between the calls: value in the next word or after "=",
    // before or after the file name. The listing must not depend on it.
    Eredmeny = Cli({"lista", "maskent", "--laphossz=" + L, Ut("zova.dat"), "--kodolas=cp1250"});
    EXPECT_EQ(Eredmeny.Ki, Varhato(listing::MaskentLista, Ut("zova.dat"), Laphossz));
    Eredmeny =
        Cli({"lista", "tanszekenkent", "--laphossz=" + L, "--kodolas=cp1250", Ut("zova.dat")});
    EXPECT_EQ(Eredmeny.Ki, Varhato(listing::TanszekenkentLista, Ut("zova.dat"), Laphossz));
    Eredmeny = Cli({"lista", "osszegfok", "--laphossz=" + L, "--kodolas=cp1250", Ut("zova.dat")});
    EXPECT_EQ(Eredmeny.Ki, Varhato(listing::OsszegfokLista, Ut("zova.dat"), Laphossz));
  }
  const auto Utf8 = Cli({"lista", "sima", Ut("zova.dat")});
  EXPECT_EQ(Utf8.Kod, 0);
  // Without options the program lists in UTF-8 with 20 lines a page, so the expected text is made
  // with 20 and converted.
  EXPECT_EQ(Utf8.Ki, teszt::U(Varhato(listing::SimaLista, Ut("zova.dat"), 20)));
  EXPECT_NE(Utf8.Ki.find("|Informatika Szakmódszertani |Gábor krt. 171.           |1980306  |\n"),
            std::string::npos);
}

TEST_F(CliTest, UndefinedWindows1250BytesShowAsReplacementCharacters) {
  data::TElem Elem = teszt::Dolgozo("x", 1);
  // Five bytes that Windows-1250 leaves undefined, then 0xF5, which is "ő". The defined byte shows
  // that conversion goes on after the undefined ones.
  Elem.Nev.Beallit("\x81\x83\x88\x90\x98\xF5");
  teszt::FajlIr(Ut("a.dat"), std::vector<data::TElem>{Elem});
  const auto Eredmeny = Cli({"lista", "sima", Ut("a.dat")});
  EXPECT_EQ(Eredmeny.Kod, 0);
  // Each undefined byte becomes one replacement character, so the column keeps its width: 5 + 1
  // characters and 22 spaces make the 28 of the name field.
  EXPECT_NE(Eredmeny.Ki.find(" |\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDő" + std::string(22, ' ') + "|"),
            std::string::npos);
}

TEST_F(CliTest, FailuresExitWith1AndKeepWhatWasWritten) {
  std::string Tartalom = teszt::Bajtok(teszt::Vaz(std::string(30, 'D')));
  // Records are 76 bytes, so record 26 starts at byte 25 * 76 = 1900 and its name length is byte
  // 1904. 29 is one more than the 28 characters a name can hold.
  Tartalom[25 * 76 + 4] = 29;  // record 26's name length
  teszt::FajlIr(Ut("hibas.dat"), Tartalom);
  const auto Eredmeny = Cli({"lista", "sima", "--kodolas", "cp1250", Ut("hibas.dat")});
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_NE(Eredmeny.Hiba.find("Hibás adat a(z) 26. rekordban: a név hossza 29"), std::string::npos)
      << Eredmeny.Hiba;
  // Pages 1 (18 records) and the header and 7 records of page 2 came before it.
  teszt::FajlIr(Ut("eleje.dat"), Tartalom.substr(0, 25 * 76));
  // The first 25 records alone are a valid file, and listing them gives the same text up to the
  // point of failure.
  const std::string Eleje = Varhato(listing::SimaLista, Ut("eleje.dat"), 20);
  // Page 2 of the short file has 1 header, 7 records, 11 filler lines of 2 bytes and a last line
  // of 78 bytes, 20 lines in all. The failing run stops before the filler, so those 22 + 78 = 100
  // bytes are cut from the expected text.
  EXPECT_EQ(Eredmeny.Ki, Eleje.substr(0, Eleje.size() - 11 * 2 - 78));

  teszt::FajlIr(Ut("ures.dat"), std::string());
  struct TEset {
    std::vector<std::string> Argumentumok;
    const char* Szoveg;
  };
  // The messages depend on what is wrong with the path: a missing file in an existing folder, a
  // missing folder, a folder given as the file, and a regular file used as a folder. The fourth
  // case needs eleje.dat, written above. The empty file opens, and fails at the first read.
  for (const auto& Eset : {
           TEset{{"lista", "sima", Ut("nincs.dat")}, "File not found"},
           TEset{{"lista", "maskent", Ut("nincs/a.dat")}, "Invalid filename"},
           TEset{{"maxtanszek", Mappa.Ut().string()}, "Access denied"},
           TEset{{"maxtanszek", Ut("eleje.dat") + "/x"}, "Invalid filename"},
           TEset{{"generalas", Ut("nincs/a.dat")}, "Invalid filename"},
           TEset{{"lista", "tanszekenkent", Ut("ures.dat")}, "Read past end of file"},
           TEset{{"lista", "osszegfok", Ut("ures.dat")}, "Read past end of file"},
       }) {
    const auto Hiba = Cli(Eset.Argumentumok);
    EXPECT_EQ(Hiba.Kod, 1) << Eset.Szoveg;
    // These fail before any line is listed, unlike the damaged record above, so standard output
    // must be empty.
    EXPECT_EQ(Hiba.Ki, "");
    EXPECT_NE(Hiba.Hiba.find(Eset.Szoveg), std::string::npos) << Hiba.Hiba;
  }
}

// A usage error is one line, its reason, and a hint; nothing on stdout.
TEST_F(CliTest, UsageErrorsExitWith2AndOneLineWithAHint) {
  teszt::FajlIr(Ut("a.dat"), teszt::Vaz("EKTD"));
  // Shared start of the two page length messages. 7 and 101 are the nearest values outside the
  // range, and each message quotes the value as it was typed.
  const std::string Laphossz = "a laphossz 8 és 100 közötti egész szám legyen, nem ";
  for (const auto& [Argumentumok, Ok] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{}, "hiányzik a parancs"},
           {{"listaz", Ut("a.dat")}, "ismeretlen parancs: \"listaz\""},
           {{"lista", "sima", "--laphossz", "7", Ut("a.dat")}, Laphossz + "\"7\""},
           {{"lista", "sima", "-l101", Ut("a.dat")}, Laphossz + "\"101\""},
           {{"lista", "-k", "latin2", "sima", Ut("a.dat")},
            "ismeretlen kódolás: \"latin2\" (utf8 vagy cp1250)"},
           {{"lista", "sima"}, "hiányzik a fájlnév"},
           {{"lista", "sima", "-x", Ut("a.dat")}, "ismeretlen kapcsoló: \"-x\""},
           {{"maxtanszek", "-l", "20", Ut("a.dat")},
            "a(z) maxtanszek parancsnak nincs -l kapcsolója"},
           {{"generalas"}, "hiányzik a fájlnév"},
       }) {
    teszt::HasznalatiHibaEllenoriz(Cli(Argumentumok), Ok);
  }
}

// The short forms and the shortened long names do what the long ones do.
TEST_F(CliTest, ShortOptionsDoWhatLongOnesDo) {
  ASSERT_EQ(Cli({"generalas", "-l", "30", Ut("rovid.dat")}).Kod, 0);
  ASSERT_EQ(Cli({"generalas", Ut("hosszu.dat"), "--laphossz=30"}).Kod, 0);
  ASSERT_EQ(Cli({"generalas", Ut("alap.dat")}).Kod, 0);
  EXPECT_EQ(teszt::FajlOlvas(Ut("rovid.dat")), teszt::FajlOlvas(Ut("hosszu.dat")));
  // The page length goes into the generated content, so 30 and the default give different files.
  // Without this check the equality above could pass with -l ignored.
  EXPECT_NE(teszt::FajlOlvas(Ut("rovid.dat")), teszt::FajlOlvas(Ut("alap.dat")));

  // The data file was generated with the default length and is listed with 30, so the listing has
  // to follow its own option.
  const std::string Varhato30 = Varhato(listing::OsszegfokLista, Ut("alap.dat"), 30);
  // The three spellings are values as separate words, values joined to the short letter and placed
  // before the style, and long names cut to a shorter beginning after the file name.
  for (const auto& Argumentumok : std::vector<std::vector<std::string>>{
           {"lista", "osszegfok", "-l", "30", "-k", "cp1250", Ut("alap.dat")},
           {"lista", "-l30", "-kcp1250", "osszegfok", Ut("alap.dat")},
           {"lista", "osszegfok", Ut("alap.dat"), "--lap", "30", "--kod=cp1250"},
       }) {
    const auto Eredmeny = Cli(Argumentumok);
    EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
    EXPECT_EQ(Eredmeny.Ki, Varhato30);
  }
  const auto Sugo = Cli({"--help"});
  EXPECT_EQ(Cli({"-h"}).Ki, Sugo.Ki);
  EXPECT_EQ(Cli({"lista", "--he"}).Ki, Sugo.Ki);
}

// "-" lists and scans the file standard input is redirected from, whole.
TEST_F(CliTest, StandardInputRedirectedFromAFile) {
  ASSERT_EQ(Cli({"generalas", Ut("zova.dat")}).Kod, 0);
  // In the shell line "$0" is the program and $1 the data file. The file name is saved and shifted
  // away, so "$@" holds just the program's own arguments, each still one word. exec puts the
  // program in the shell's place, and its exit status is what comes back.
  const auto Bemenettel = [&](const std::vector<std::string>& Argumentumok) {
    std::vector<std::string> Parancs = {"/bin/sh", "-c",
                                        "Bemenet=$1; shift; exec \"$0\" \"$@\" < \"$Bemenet\"",
                                        CLI_PROGRAM, Ut("zova.dat")};
    Parancs.insert(Parancs.end(), Argumentumok.begin(), Argumentumok.end());
    return teszt::ProgramFuttat(Parancs);
  };
  auto Eredmeny = Bemenettel({"maxtanszek", "-"});
  EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki, "13\n");
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    Eredmeny =
        Bemenettel({"lista", std::string(Stilus.Kulcsszo), "-k", "cp1250", "-l", "8", "--", "-"});
    EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
    EXPECT_EQ(Eredmeny.Ki, Varhato(Stilus.Listazo, Ut("zova.dat"), 8)) << Stilus.Kulcsszo;
  }
  // Read whole, from its first byte, wherever the shell left the descriptor.
  Eredmeny = teszt::ProgramFuttat(
      {"/bin/sh", "-c", "{ head -c 760 > /dev/null; exec \"$0\" lista sima -k cp1250 -; } < \"$1\"",
       CLI_PROGRAM, Ut("zova.dat")});
  // head took 760 bytes, ten records of 76, from the descriptor the program inherits. A listing
  // that went on from there would lack the first ten records and differ from the expected one.
  EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki, Varhato(listing::SimaLista, Ut("zova.dat"), 20));
}

// generalas never writes to stdout: "-" is refused before anything is
// written; a file named "-" is "./-".
TEST_F(CliTest, GeneratingToStandardOutputIsRefused) {
  // Runs in the temporary folder so that "-" and "./-" are relative names there. Parancs is pasted
  // into the shell line unquoted and split at its spaces, so it must hold plain words.
  const auto Mappaban = [&](const std::string& Parancs) {
    return teszt::ProgramFuttat(
        {"/bin/sh", "-c", "cd \"$1\" && exec \"$0\" " + Parancs, CLI_PROGRAM, Mappa.Ut().string()});
  };
  for (const char* Parancs : {"generalas -", "generalas a.dat - b.dat", "generalas -- -"}) {
    const auto Eredmeny = Mappaban(Parancs);
    EXPECT_EQ(Eredmeny.Kod, 2) << Parancs;
    EXPECT_EQ(Eredmeny.Ki, "");
    EXPECT_NE(Eredmeny.Hiba.find("a generalas nem ír a szabványos kimenetre"), std::string::npos)
        << Eredmeny.Hiba;
    // In the second command a.dat stands before the "-", yet it must not exist either: the whole
    // argument list is checked before the first file is made. The test generates nothing
    // beforehand, because this check needs an empty folder.
    EXPECT_TRUE(std::filesystem::is_empty(Mappa.Ut())) << Parancs;
  }
  auto Eredmeny = Mappaban("generalas ./-");
  EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  Eredmeny = Mappaban("maxtanszek ./-");
  EXPECT_EQ(Eredmeny.Ki, "13\n") << Eredmeny.Hiba;
}

TEST_F(CliTest, HelpIsHungarian) {
  const auto Eredmeny = Cli({"--help"});
  EXPECT_EQ(Eredmeny.Kod, 0);
  EXPECT_NE(Eredmeny.Ki.find("Használat:"), std::string::npos);
  EXPECT_NE(Eredmeny.Ki.find("lista STILUS"), std::string::npos);
  EXPECT_NE(Eredmeny.Ki.find("Az első sikertelen fájlnál megáll"), std::string::npos);
}

// The version set once for the project, wherever --version or -V stands.
TEST_F(CliTest, VersionOfTheProject) {
  // This local string hides the fixture's Varhato method inside the test.
  const std::string Varhato = std::string("adatfeldolgozas-cli ") + PROJEKT_VERZIO + "\n";
  // The a.dat of the last case is not created here, so status 0 shows that the version is printed
  // without opening the file.
  for (const std::vector<std::string>& Argumentumok : std::vector<std::vector<std::string>>{
           {"--version"}, {"-V"}, {"lista", "sima", "--version"}, {"maxtanszek", "-V", "a.dat"}}) {
    const auto Eredmeny = Cli(Argumentumok);
    EXPECT_EQ(Eredmeny.Kod, 0);
    EXPECT_EQ(Eredmeny.Ki, Varhato);
    EXPECT_EQ(Eredmeny.Hiba, "");
  }
}

TEST_F(CliTest, UnwritableOutputIsAFailure) {
  ASSERT_EQ(Cli({"generalas", Ut("zova.dat")}).Kod, 0);
  // Every write to /dev/full fails as if the disk were full. The data file is good, so the failure
  // can come from the output alone.
  const auto Eredmeny =
      teszt::ProgramFuttat({"/bin/sh", "-c", std::string("\"$0\" lista sima \"$1\" > /dev/full"),
                            CLI_PROGRAM, Ut("zova.dat")});
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_NE(Eredmeny.Hiba.find("a kimenet nem írható"), std::string::npos) << Eredmeny.Hiba;
}

// Root reads and writes every file: permissions are tested as "nobody".
TEST_F(CliTest, PermissionsWithDroppedPrivileges) {
  // Both files are made with the test's own rights before the modes are narrowed: 0444 lets
  // everyone read and nobody write, 0600 shuts out everyone but the owner.
  ASSERT_EQ(Cli({"generalas", Ut("csak_olvashato.dat"), Ut("titkos.dat")}).Kod, 0);
  ::chmod(Ut("csak_olvashato.dat").c_str(), 0444);
  ::chmod(Ut("titkos.dat").c_str(), 0600);
  const auto JogokNelkul = [&](std::vector<std::string> Argumentumok) {
    Argumentumok.insert(Argumentumok.begin(), CLI_PROGRAM);
    return teszt::ProgramFuttat(teszt::JogokNelkul(Argumentumok));
  };
  // Stops the test if the wrapped command still runs as user 0, since root passes permission
  // checks and the results below would mean nothing.
  const auto Kivulrol = teszt::ProgramFuttat(teszt::JogokNelkul({"/usr/bin/id", "-u"}));
  ASSERT_NE(Kivulrol.Ki, "0\n") << "privileges were not dropped";

  auto Eredmeny = JogokNelkul({"lista", "sima", Ut("csak_olvashato.dat")});
  EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;  // a read-only file lists fine
  Eredmeny = JogokNelkul({"maxtanszek", Ut("csak_olvashato.dat")});
  EXPECT_EQ(Eredmeny.Ki, "13\n");
  Eredmeny = JogokNelkul({"generalas", Ut("csak_olvashato.dat")});
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_NE(Eredmeny.Hiba.find("Access denied"), std::string::npos) << Eredmeny.Hiba;
  // When the tests run as root, titkos.dat belongs to root and the dropped user can't read it.
  // Otherwise the same user owns the file, mode 0600 lets it read, and there is no refusal to
  // check.
  if (teszt::RootkentFut()) {
    Eredmeny = JogokNelkul({"lista", "sima", Ut("titkos.dat")});
    EXPECT_EQ(Eredmeny.Kod, 1);
    EXPECT_NE(Eredmeny.Hiba.find("Access denied"), std::string::npos) << Eredmeny.Hiba;
  }
}

}  // namespace
