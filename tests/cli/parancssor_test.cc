/*
 * Feeds word lists to the command-line parser Ertelmez and compares the command it returns, or the
 * text of the cli::THasznalatiHiba it throws, with tables written out by hand. The parser runs
 * inside the test process, so no program is started and no data file is opened. The last two tests
 * check the tables of options and commands against each other, and then the usage text against
 * both. A new option or command therefore has to agree in all three places, and its accepted and
 * refused spellings belong in the tables here.
 */
#include "cli/parancssor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/kapcsolok.h"
#include "cli/parancsok.h"

namespace {

using cli::Ertelmez;
using cli::TFormatum;
using cli::TKodolas;
using cli::TMuvelet;
using listing::TStilus;
using TSzavak = std::vector<std::string>;

// Joins the words with single spaces, to label a row in a failure message. An empty word in the
// middle shows as two spaces in a row, as in the case that gives --laphossz an empty value.
std::string Egyben(const TSzavak& Szavak) {
  std::string Szoveg;
  for (const auto& Szo : Szavak) Szoveg += (Szoveg.empty() ? "" : " ") + Szo;
  return Szoveg;
}

// Rows fill the fields in order and may stop early, so a new field belongs at the end, with a
// default. The defaults are expectations too: a row that ends after Fajlok demands a Laphossz of
// 20 and Utf8 from the parser.
struct TJoEset {
  TSzavak Szavak;
  TMuvelet Muvelet;
  TSzavak Fajlok;
  std::int32_t Laphossz = 20;
  TKodolas Kodolas = TKodolas::Utf8;
  TStilus Stilus = TStilus::Sima;
  TFormatum Formatum = TFormatum::Szoveg;
  // Empty means standard output. The row with "--cel=-" stops before this field, so it expects "-"
  // to come back as the same empty string that a line without the option gives.
  std::string Celfajl = "";
};

// Each spelling GNU getopt_long takes, in each place the line may hold it.
TEST(ParancssorTest, ValidCommandLines) {
  const std::vector<TJoEset> Esetek = {
      {{"lista", "maskent", "--laphossz", "8", "--kodolas=cp1250", "a.dat"},
       TMuvelet::Lista,
       {"a.dat"},
       8,
       TKodolas::Cp1250,
       TStilus::Maskent},
      {{"generalas", "a.dat", "--laphossz=100", "b.dat"},
       TMuvelet::Generalas,
       {"a.dat", "b.dat"},
       100},
      {{"lista", "sima", "--", "-furcsa.dat"}, TMuvelet::Lista, {"-furcsa.dat"}},
      // Short forms: value in the next word or stuck to the letter.
      {{"lista", "-l", "30", "-k", "cp1250", "osszegfok", "a.dat"},
       TMuvelet::Lista,
       {"a.dat"},
       30,
       TKodolas::Cp1250,
       TStilus::Osszegfok},
      {{"lista", "tanszekenkent", "-l30", "-kcp1250", "a.dat"},
       TMuvelet::Lista,
       {"a.dat"},
       30,
       TKodolas::Cp1250,
       TStilus::Tanszekenkent},
      // Long names shortened while they stay unambiguous.
      {{"lista", "--lap=9", "--kod", "cp1250", "sima", "a.dat"},
       TMuvelet::Lista,
       {"a.dat"},
       9,
       TKodolas::Cp1250},
      {{"generalas", "--l", "12", "a.dat"}, TMuvelet::Generalas, {"a.dat"}, 12},
      // Anywhere: before the command too; the last of a repeated option counts.
      {{"-l", "12", "generalas", "a.dat"}, TMuvelet::Generalas, {"a.dat"}, 12},
      {{"generalas", "-l", "30", "a.dat", "--laphossz=40"}, TMuvelet::Generalas, {"a.dat"}, 40},
      // "--" ends the options: what follows is a file name, even "--help".
      {{"generalas", "--", "-l", "--help", "--"}, TMuvelet::Generalas, {"-l", "--help", "--"}},
      // "-" reads standard input; a file named "-" is "./-".
      {{"maxtanszek", "-"}, TMuvelet::MaxTanszek, {"-"}},
      {{"lista", "sima", "--", "-"}, TMuvelet::Lista, {"-"}},
      {{"generalas", "./-"}, TMuvelet::Generalas, {"./-"}},
      // The summary: its form and its file, "-" for standard output.
      {{"kimutatas", "a.dat"}, TMuvelet::Kimutatas, {"a.dat"}},
      {{"kimutatas", "-f", "csv", "a.dat"},
       TMuvelet::Kimutatas,
       {"a.dat"},
       20,
       TKodolas::Utf8,
       TStilus::Sima,
       TFormatum::Csv},
      {{"-fpng", "kimutatas", "-o", "k.png", "-"},
       TMuvelet::Kimutatas,
       {"-"},
       20,
       TKodolas::Utf8,
       TStilus::Sima,
       TFormatum::Png,
       "k.png"},
      {{"kimutatas", "a.dat", "--form=svg", "--cel=-"},
       TMuvelet::Kimutatas,
       {"a.dat"},
       20,
       TKodolas::Utf8,
       TStilus::Sima,
       TFormatum::Svg},
      {{"kimutatas", "--formatum", "szoveg", "--celfajl", "t.txt", "a.dat"},
       TMuvelet::Kimutatas,
       {"a.dat"},
       20,
       TKodolas::Utf8,
       TStilus::Sima,
       TFormatum::Szoveg,
       "t.txt"},
      // The summary's options leave the listing options' shortened names as they were.
      {{"lista", "--k", "cp1250", "sima", "a.dat"},
       TMuvelet::Lista,
       {"a.dat"},
       20,
       TKodolas::Cp1250},
  };
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Egyben(Eset.Szavak));
    // A refusal of a good line is caught here, so that it is reported with the parser's own text
    // and the loop goes on to the next row. Uncaught, the first one would end the test.
    try {
      const auto Parancs = Ertelmez(Eset.Szavak);
      EXPECT_EQ(Parancs.Muvelet, Eset.Muvelet);
      EXPECT_EQ(Parancs.Fajlok, Eset.Fajlok);
      EXPECT_EQ(Parancs.Laphossz, Eset.Laphossz);
      EXPECT_EQ(Parancs.Kodolas, Eset.Kodolas);
      // The style is a word of lista alone, so it is not compared for other commands. The
      // remaining fields are compared in each row, which also checks that a command without an
      // option leaves that option's default in place.
      if (Eset.Muvelet == TMuvelet::Lista) {
        EXPECT_EQ(Parancs.Stilus, Eset.Stilus);
      }
      EXPECT_EQ(Parancs.Formatum, Eset.Formatum);
      EXPECT_EQ(Parancs.Celfajl, Eset.Celfajl);
    } catch (const cli::THasznalatiHiba& Hiba) {
      ADD_FAILURE() << Hiba.what();
    }
  }
}

// Wherever it stands (not after "--"), the first of --help and --version is
// the whole command, even on a line that is wrong otherwise.
TEST(ParancssorTest, HelpAndVersionWinWherever) {
  // Order decides, even inside one word of joined letters: "-hV" is help, while "-Vh" is the
  // version. The fourth row has a bad style, a page length out of range and an unknown option
  // before its -h, and still has to give help.
  const std::vector<std::pair<TSzavak, TMuvelet>> Esetek = {
      {{"-h"}, TMuvelet::Sugo},
      {{"--he"}, TMuvelet::Sugo},
      {{"lista", "--help"}, TMuvelet::Sugo},
      {{"lista", "abc", "--laphossz", "7", "--foo", "-h"}, TMuvelet::Sugo},
      {{"-V"}, TMuvelet::Verzio},
      {{"--vers"}, TMuvelet::Verzio},
      {{"lista", "-V"}, TMuvelet::Verzio},
      {{"--version", "torles"}, TMuvelet::Verzio},
      {{"--version", "--help"}, TMuvelet::Verzio},
      {{"-hV"}, TMuvelet::Sugo},
      {{"maxtanszek", "-Vh", "a.dat", "b.dat"}, TMuvelet::Verzio},
  };
  for (const auto& [Szavak, Muvelet] : Esetek) {
    SCOPED_TRACE(Egyben(Szavak));
    try {
      EXPECT_EQ(Ertelmez(Szavak).Muvelet, Muvelet);
    } catch (const cli::THasznalatiHiba& Hiba) {
      ADD_FAILURE() << Hiba.what();
    }
  }
}

// Sets an environment variable for one scope.
class TKornyezet {
 public:
  // The old value is copied into a string before setenv runs, because the pointer from getenv need
  // not stay valid once the variable changes.
  TKornyezet(const char* Valtozo, const char* Ertek) : Nev(Valtozo) {
    if (const char* Regi = std::getenv(Nev)) Mentett = Regi;
    ::setenv(Nev, Ertek, 1);
  }
  // A variable that was not set before is removed again, not set to an empty string: for some
  // variables, being present at all is what counts.
  ~TKornyezet() {
    if (Mentett) {
      ::setenv(Nev, Mentett->c_str(), 1);
    } else {
      ::unsetenv(Nev);
    }
  }
  // A copy would put the old value back a second time, perhaps in the middle of another scope.
  TKornyezet(const TKornyezet&) = delete;
  TKornyezet& operator=(const TKornyezet&) = delete;

 private:
  // Just the pointer is kept, so the name must outlive the object; a string literal does.
  const char* Nev;
  // Without a value when the variable was not set, which differs from set but empty.
  std::optional<std::string> Mentett;
};

// A user who sets POSIXLY_CORRECT still gets options after the file names.
TEST(ParancssorTest, OptionsAfterFileNamesWhateverPosixlyCorrectSays) {
  // The object needs a name: an unnamed temporary would restore the environment at the end of this
  // statement, before the parser runs. With this variable set, getopt by its own rules stops at
  // the first word that is no option, and "-l" and "30" would end up among the file names.
  const TKornyezet Posix("POSIXLY_CORRECT", "1");
  try {
    const auto Parancs = Ertelmez({"lista", "sima", "a.dat", "-l", "30"});
    EXPECT_EQ(Parancs.Laphossz, 30);
    EXPECT_EQ(Parancs.Fajlok, TSzavak{"a.dat"});
  } catch (const cli::THasznalatiHiba& Hiba) {
    ADD_FAILURE() << Hiba.what();
  }
}

// Every usage error is one line that says what is wrong.
TEST(ParancssorTest, UsageErrors) {
  // The common start of the page length messages; each row adds the refused value in quotes, so 7
  // ends in: nem "7".
  const std::string Laphossz = "a laphossz 8 és 100 közötti egész szám legyen, nem ";
  // The messages name a short option as it was typed, but a shortened long name in full: "--lap"
  // is reported as --laphossz. An unknown long option is cut at its "=", so "--foo=1" gives
  // "--foo", while "--=1" has no name to cut to and is shown whole. "-é" is two bytes after the
  // dash in UTF-8 and must not be split. A word taken as a value is no option any more, which is
  // why "--help" after --laphossz is a bad number here and not a call for help.
  const std::vector<std::pair<TSzavak, std::string>> Esetek = {
      {{}, "hiányzik a parancs"},
      {{"-l", "30"}, "hiányzik a parancs"},
      {{"--foo"}, "ismeretlen kapcsoló: \"--foo\""},
      {{"torles", "a.dat"}, "ismeretlen parancs: \"torles\""},
      {{"-"}, "ismeretlen parancs: \"-\""},
      {{"generalas"}, "hiányzik a fájlnév"},
      {{"generalas", "--laphossz", "7", "a.dat"}, Laphossz + "\"7\""},
      {{"generalas", "-l", "101", "a.dat"}, Laphossz + "\"101\""},
      {{"generalas", "-l20x", "a.dat"}, Laphossz + "\"20x\""},
      {{"generalas", "--laphossz", "", "a.dat"}, Laphossz + "\"\""},
      {{"generalas", "--laphossz=", "a.dat"}, Laphossz + "\"\""},
      {{"generalas", "-l", "-5", "a.dat"}, Laphossz + "\"-5\""},
      {{"generalas", "--laphossz"}, "a(z) --laphossz kapcsolóhoz érték kell"},
      {{"generalas", "a.dat", "-l"}, "a(z) -l kapcsolóhoz érték kell"},
      {{"generalas", "--kodolas", "utf8", "a.dat"},
       "a(z) generalas parancsnak nincs --kodolas kapcsolója"},
      {{"-k", "utf8", "generalas", "a.dat"}, "a(z) generalas parancsnak nincs -k kapcsolója"},
      {{"generalas", "-"},
       "a generalas nem ír a szabványos kimenetre: adjon meg fájlnevet (a \"-\" nevű fájl: ./-)"},
      {{"generalas", "a.dat", "--", "-"},
       "a generalas nem ír a szabványos kimenetre: adjon meg fájlnevet (a \"-\" nevű fájl: ./-)"},
      {{"maxtanszek"}, "hiányzik a fájlnév"},
      {{"maxtanszek", "a.dat", "b.dat"}, "egyetlen fájlnév kell, 2 érkezett"},
      {{"maxtanszek", "--lap", "20", "a.dat"},
       "a(z) maxtanszek parancsnak nincs --laphossz kapcsolója"},
      {{"lista"}, "hiányzik a listastílus"},
      {{"lista", "sima"}, "hiányzik a fájlnév"},
      {{"lista", "abc", "a.dat"},
       "ismeretlen listastílus: \"abc\" (sima, maskent, tanszekenkent vagy osszegfok)"},
      {{"lista", "sima", "-k", "latin2", "a.dat"},
       "ismeretlen kódolás: \"latin2\" (utf8 vagy cp1250)"},
      {{"lista", "sima", "a.dat", "b.dat"}, "egyetlen fájlnév kell, 2 érkezett"},
      {{"lista", "sima", "-x", "a.dat"}, "ismeretlen kapcsoló: \"-x\""},
      {{"lista", "sima", "-é", "a.dat"}, "ismeretlen kapcsoló: \"-é\""},
      {{"lista", "sima", "--foo=1", "a.dat"}, "ismeretlen kapcsoló: \"--foo\""},
      {{"lista", "sima", "--=1", "a.dat"}, "ismeretlen kapcsoló: \"--=1\""},
      {{"lista", "sima", "--kodolasx=utf8", "a.dat"}, "ismeretlen kapcsoló: \"--kodolasx\""},
      {{"lista", "sima", "--help=1", "a.dat"}, "a(z) --help kapcsoló nem kap értéket"},
      {{"lista", "sima", "--laphossz", "--help", "a.dat"}, Laphossz + "\"--help\""},
      {{"generalas", "-l", "--", "a.dat"}, Laphossz + "\"--\""},
      {{"kimutatas"}, "hiányzik a fájlnév"},
      {{"kimutatas", "a.dat", "b.dat"}, "egyetlen fájlnév kell, 2 érkezett"},
      {{"kimutatas", "-f", "pdf", "a.dat"},
       "ismeretlen formátum: \"pdf\" (szoveg, csv, svg vagy png)"},
      {{"kimutatas", "--formatum=PNG", "a.dat"},
       "ismeretlen formátum: \"PNG\" (szoveg, csv, svg vagy png)"},
      {{"kimutatas", "a.dat", "-f"}, "a(z) -f kapcsolóhoz érték kell"},
      {{"kimutatas", "--celfajl=", "a.dat"}, "a célfájl neve nem lehet üres"},
      {{"kimutatas", "-l", "30", "a.dat"}, "a(z) kimutatas parancsnak nincs -l kapcsolója"},
      {{"kimutatas", "--kodolas", "cp1250", "a.dat"},
       "a(z) kimutatas parancsnak nincs --kodolas kapcsolója"},
      {{"lista", "sima", "-f", "csv", "a.dat"}, "a(z) lista parancsnak nincs -f kapcsolója"},
      {{"maxtanszek", "-o", "x", "a.dat"}, "a(z) maxtanszek parancsnak nincs -o kapcsolója"},
  };
  for (const auto& [Szavak, Szoveg] : Esetek) {
    SCOPED_TRACE(Egyben(Szavak));
    try {
      Ertelmez(Szavak);
      // Reached when the parser returned instead of throwing, which means that a wrong line was
      // taken as good.
      ADD_FAILURE() << "accepted";
    } catch (const cli::THasznalatiHiba& Hiba) {
      EXPECT_EQ(Hiba.what(), Szoveg);
    }
  }
}

// The command table names only options of the option table, none that
// stands alone, none twice; every other option some command takes.
TEST(ParancssorTest, TheCommandsNameTheOptionsOfTheTable) {
  // Options are collected by address, so the command table has to point at the entries of
  // cli::Kapcsolok themselves; a copy with the same name would not be found in the last loop.
  std::set<const cli::TKapcsolo*> Veszik;
  for (const cli::TParancsLeiras& Parancs : cli::Parancsok) {
    SCOPED_TRACE(Parancs.Szo);
    std::set<std::string_view> Nevek;
    for (const cli::TParancsKapcsolo& Kapcsolo : cli::ParancsKapcsoloi(Parancs)) {
      EXPECT_NE(Kapcsolo.Kapcsolo, nullptr) << Kapcsolo.Nev;
      // EXPECT_NE records the failure but does not stop the test, so the null pointer must be
      // skipped before the lines below read through it.
      if (Kapcsolo.Kapcsolo == nullptr) continue;
      EXPECT_FALSE(Kapcsolo.Kapcsolo->ParancsHelyett) << Kapcsolo.Nev;
      // The two tables must agree on whether the option takes a value: either both name one or
      // neither does.
      EXPECT_EQ(Kapcsolo.Ertek.empty(), Kapcsolo.Kapcsolo->Ertek.empty()) << Kapcsolo.Nev;
      // The second member is false when the name was already in the set. The set is new for each
      // command, so two commands may share an option.
      EXPECT_TRUE(Nevek.insert(Kapcsolo.Nev).second) << Kapcsolo.Nev;
      Veszik.insert(Kapcsolo.Kapcsolo);
    }
    // Looking a command up by its word and by its operation must lead back to this very entry. Two
    // entries with the same word would fail, since one lookup cannot return both addresses.
    EXPECT_EQ(cli::ParancsSzobol(Parancs.Szo), &Parancs);
    EXPECT_EQ(cli::ParancsLeirasa(Parancs.Muvelet), &Parancs);
  }
  for (const cli::TKapcsolo& Kapcsolo : cli::Kapcsolok) {
    // On two bools this is an exclusive or: an option is either taken by some command or stands in
    // place of one, never both and never neither.
    EXPECT_NE(Veszik.contains(&Kapcsolo), Kapcsolo.ParancsHelyett) << Kapcsolo.Nev;
  }
}

// The usage text names every option in both forms, each in the usage lines of
// every command that takes it (they run to the command's files), and fits a
// terminal of 80 columns.
TEST(ParancssorTest, HelpNamesEveryOptionAndFits80Columns) {
  const std::string Sugo = cli::Sugo();
  for (const cli::TKapcsolo& Kapcsolo : cli::Kapcsolok) {
    const std::string Hosszu = "--" + std::string(Kapcsolo.Nev);
    SCOPED_TRACE(Hosszu);
    // An option without a letter gets four spaces, the width of "-l, ", so that the long names
    // line up in one column.
    const std::string Rovid =
        Kapcsolo.Betu != '\0' ? std::string("-") + Kapcsolo.Betu + ", " : "    ";
    // The line break and the two spaces tie the match to the option's own line; a mention inside a
    // command's usage lines does not count.
    EXPECT_NE(Sugo.find("\n  " + Rovid + Hosszu), std::string::npos);
    for (const cli::TParancsLeiras& Parancs : cli::Parancsok) {
      // The space after the command word keeps a longer word with the same beginning from
      // matching.
      const auto Eleje = Sugo.find("  adatfeldolgozas-cli " + std::string(Parancs.Szo) + " ");
      ASSERT_NE(Eleje, std::string::npos) << Parancs.Szo;
      const std::string Vege = " " + std::string(Parancs.Vege) + "\n";
      // The piece runs from the command's name to its closing words, so usage that is wrapped over
      // several lines is searched as one.
      const std::string Sor = Sugo.substr(Eleje, Sugo.find(Vege, Eleje) - Eleje);
      // Checked in both directions: an option the command takes must be listed, and one it does
      // not take must be absent.
      EXPECT_EQ(Sor.find("[" + Hosszu) != std::string::npos, cli::KapcsolojaVan(Parancs, Kapcsolo))
          << Sor;
    }
  }
  std::size_t Eleje = 0;
  while (Eleje < Sugo.size()) {
    const std::size_t Vege = Sugo.find('\n', Eleje);
    const std::string Sor = Sugo.substr(Eleje, Vege - Eleje);
    std::size_t Betuk = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes have 10 as their top bits and are
    // left out. "é" is C3 A9, where C3 counts and A9 does not, so it adds one column.
    for (const unsigned char Bajt : Sor) Betuk += (Bajt & 0xC0) != 0x80;
    EXPECT_LE(Betuk, 80u) << Sor;
    Eleje = Vege + 1;
  }
}

}  // namespace
