/*
 * Feeds word lists, without a program name, to the command-line parser in this process and checks
 * either the parsed command or the text of the THasznalatiHiba it throws. The parsing tests are
 * mainly tables of rows, each traced by its words and caught on its own, so one bad row does not
 * hide the next. For export and import the parsed command goes on through a second step that turns
 * it into the exchange's settings. The last two tests parse nothing: they hold the command table,
 * the option table and the help text against each other, so a new option has to appear in all
 * three.
 */
#include "cli/parancssor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/csere_kapcsolok.h"
#include "cli/kapcsolok.h"
#include "cli/parancsok.h"

namespace {

using cli::Ertelmez;
using cli::TFormatum;
using cli::TKodolas;
using cli::TMuvelet;
using listing::TStilus;
using TSzavak = std::vector<std::string>;

// Makes the label that a failing row is traced by, for example "lista -l 30". It adds no quotes,
// so a word holding a space looks like two words, and an empty word shows only as an extra space
// or not at all.
std::string Egyben(const TSzavak& Szavak) {
  std::string Szoveg;
  for (const auto& Szo : Szavak) Szoveg += (Szoveg.empty() ? "" : " ") + Szo;
  return Szoveg;
}

// One accepted line and what it must parse to. Rows fill the fields by position, so a row that
// sets Celfajl has to spell out every field before it, and a new field belongs at the end. The
// defaults are expectations too: a row that stops after Fajlok still asserts a page length of 20
// or the style Sima where its command has such a setting.
struct TJoEset {
  TSzavak Szavak;
  TMuvelet Muvelet;
  TSzavak Fajlok;
  // Compared only for generalas and lista; in the rows of the other commands it is just a filler
  // for the position.
  std::int32_t Laphossz = 20;
  TKodolas Kodolas = TKodolas::Utf8;
  TStilus Stilus = TStilus::Sima;
  TFormatum Formatum = TFormatum::Szoveg;
  // Empty stands for standard output: the summary's rows with "-o -" or "--cel=-" expect "" here,
  // not "-".
  std::string Celfajl = "";
};

// Each spelling GNU getopt_long takes, in each place the line may hold it.
TEST(ParancssorTest, ValidCommandLines) {
  // A row can prove more than it spells out. With "--lap=9" and "--kod" the shortened names must
  // give page length 9 and Cp1250, while the style left out of the row must come back as Sima. In
  // the row with "-f pdf -f png -o '' -o k.png" the empty file name would be refused alone, but
  // passes because a later -o replaces it.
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
      // Only the last of a repeated option is read.
      {{"lista", "sima", "-l", "7", "-l", "20", "a.dat"}, TMuvelet::Lista, {"a.dat"}},
      {{"kimutatas", "-f", "pdf", "-f", "png", "-o", "", "-o", "k.png", "a.dat"},
       TMuvelet::Kimutatas,
       {"a.dat"},
       20,
       TKodolas::Utf8,
       TStilus::Sima,
       TFormatum::Png,
       "k.png"},
      {{"kimutatas", "-o", "k.txt", "-o", "-", "a.dat"}, TMuvelet::Kimutatas, {"a.dat"}},
      // The summary's options leave the listing options' shortened names as they were.
      {{"lista", "--k", "cp1250", "sima", "a.dat"},
       TMuvelet::Lista,
       {"a.dat"},
       20,
       TKodolas::Cp1250},
  };
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Egyben(Eset.Szavak));
    // The try is inside the loop, so a line refused by mistake is reported with its message and
    // the remaining rows still run.
    try {
      const auto Parancs = Ertelmez(Eset.Szavak);
      EXPECT_EQ(Parancs.Muvelet, Eset.Muvelet);
      EXPECT_EQ(Parancs.Fajlok, Eset.Fajlok);
      EXPECT_EQ(Parancs.Celfajl, Eset.Celfajl);
      // The listing's lines in UTF-8 unless cp1250; the summary's texts always.
      EXPECT_EQ(Parancs.Utf8,
                Eset.Muvelet == TMuvelet::Kimutatas ||
                    (Eset.Muvelet == TMuvelet::Lista && Eset.Kodolas == TKodolas::Utf8));
      // get_if gives null when the variant holds another command's settings, so each of these
      // blocks compares only the fields its own command has.
      if (const auto* Generalas = std::get_if<cli::TGeneralasKapcsolok>(&Parancs.Sajat)) {
        EXPECT_EQ(Generalas->Laphossz, Eset.Laphossz);
      }
      if (const auto* Lista = std::get_if<cli::TListaKapcsolok>(&Parancs.Sajat)) {
        EXPECT_EQ(Lista->Laphossz, Eset.Laphossz);
        EXPECT_EQ(Lista->Stilus, Eset.Stilus);
      }
      if (const auto* Kimutatas = std::get_if<cli::TKimutatasKapcsolok>(&Parancs.Sajat)) {
        EXPECT_EQ(Kimutatas->Formatum, Eset.Formatum);
      }
      // The first alternative of the variant belongs to a command without settings of its own,
      // which in this table is maxtanszek alone. For any other command here both sides must be
      // false, meaning some settings were filled in.
      EXPECT_EQ(Parancs.Sajat.index() == 0, Eset.Muvelet == TMuvelet::MaxTanszek);
    } catch (const cli::THasznalatiHiba& Hiba) {
      ADD_FAILURE() << Hiba.what();
    }
  }
}

// A listing to a PDF: the file named, "-" standard output's descriptor.
TEST(ParancssorTest, PdfTarget) {
  // An empty target means that no PDF was asked for, so "--pdf -" cannot be turned into "" as the
  // summary's "-o -" is; it gets a path of its own. The last row shows that this holds only for
  // the value finally read: "-" followed by "y.pdf" leaves plain "y.pdf".
  for (const auto& [Szavak, Pdf] : std::vector<std::pair<TSzavak, std::string>>{
           {{"lista", "sima", "a.dat"}, ""},
           {{"lista", "sima", "--pdf", "x.pdf", "a.dat"}, "x.pdf"},
           {{"lista", "--pdf=-", "sima", "a.dat"}, cli::SzabvanyosKimenetUt},
           {{"lista", "sima", "--pdf", "-", "--pdf", "y.pdf", "a.dat"}, "y.pdf"},
       }) {
    SCOPED_TRACE(Egyben(Szavak));
    try {
      EXPECT_EQ(Ertelmez(Szavak).Celfajl, Pdf);
    } catch (const cli::THasznalatiHiba& Hiba) {
      ADD_FAILURE() << Hiba.what();
    }
  }
}

// The exchange's options as the core's settings: each word, each default,
// and a repeated option's last value.
TEST(ParancssorTest, ExchangeSettings) {
  // Expected settings of an export; every row states all of them, defaults included.
  struct TExportEset {
    TSzavak Szavak;
    csere::TExportFormatum Formatum;
    csere::TCsvKodolas Kodolas;
    // The separator as the character itself: the word "tab" and a literal tab character both give
    // '\t', and no option gives ','.
    char Elvalaszto;
  };
  using csere::TCsvKodolas;
  using csere::TExportFormatum;
  // Two rows depend on only the last value being read. "-f pdf -f xlsx" passes although export
  // refuses pdf, and "-f xlsx -f csv -k cp1250" passes because the rule against an encoding beside
  // xlsx looks at the final format, csv.
  for (const auto& Eset : std::vector<TExportEset>{
           {{"export", "a.dat"}, TExportFormatum::Csv, TCsvKodolas::Utf8, ','},
           {{"export", "-f", "csv", "-k", "cp1250", "--elvalaszto", ";", "a.dat"},
            TExportFormatum::Csv,
            TCsvKodolas::Cp1250,
            ';'},
           {{"export", "-k", "utf8", "--elvalaszto=tab", "a.dat"},
            TExportFormatum::Csv,
            TCsvKodolas::Utf8,
            '\t'},
           {{"export", "--elvalaszto", "\t", "--elvalaszto", ",", "a.dat"},
            TExportFormatum::Csv,
            TCsvKodolas::Utf8,
            ','},
           {{"export", "--elvalaszto", "\t", "a.dat"},
            TExportFormatum::Csv,
            TCsvKodolas::Utf8,
            '\t'},
           {{"export", "-f", "xlsx", "a.dat"}, TExportFormatum::Xlsx, TCsvKodolas::Utf8, ','},
           {{"export", "-f", "pdf", "-f", "xlsx", "a.dat"},
            TExportFormatum::Xlsx,
            TCsvKodolas::Utf8,
            ','},
           {{"export", "-f", "xlsx", "-f", "csv", "-k", "cp1250", "a.dat"},
            TExportFormatum::Csv,
            TCsvKodolas::Cp1250,
            ','},
       }) {
    SCOPED_TRACE(Egyben(Eset.Szavak));
    try {
      // Parsing and conversion share one try, so a usage error thrown by either is reported
      // against the same row.
      const csere::TExportBeallitas Beallitas = cli::ExportBeallitas(Ertelmez(Eset.Szavak));
      EXPECT_EQ(Beallitas.Formatum, Eset.Formatum);
      EXPECT_EQ(Beallitas.Kodolas, Eset.Kodolas);
      EXPECT_EQ(Beallitas.Elvalaszto, Eset.Elvalaszto);
    } catch (const cli::THasznalatiHiba& Hiba) {
      ADD_FAILURE() << Hiba.what();
    }
  }

  // Expected settings of an import. Ellenorzes is listed with them but is read from the parsed
  // options, not from the converted settings.
  struct TImportEset {
    TSzavak Szavak;
    csere::TBeKodolas Kodolas;
    // '\0' is what both a missing option and the word "auto" give, as opposed to a separator the
    // user has fixed.
    char Elvalaszto;
    std::string Egyetem;
    bool Ellenorzes;
  };
  using csere::TBeKodolas;
  // "auto" given last takes back an earlier choice: "--elvalaszto , --elvalaszto auto" ends as
  // '\0', not ','. "--egy" and "--ell" are long enough to fit one import option each, whereas
  // "--e" fits three and is refused in UsageErrors.
  for (const auto& Eset : std::vector<TImportEset>{
           {{"import", "a.csv", "b.dat"}, TBeKodolas::Auto, '\0', "", false},
           {{"import", "-k", "utf8", "--elvalaszto", ";", "a.csv", "b.dat"},
            TBeKodolas::Utf8,
            ';',
            "",
            false},
           {{"import", "-kcp1250", "--elvalaszto=tab", "--egyetem", "Győr", "a.csv", "b.dat"},
            TBeKodolas::Cp1250,
            '\t',
            "Győr",
            false},
           {{"import", "-k", "cp1250", "-k", "auto", "--elvalaszto", ",", "--elvalaszto", "auto",
             "--ellenorzes", "a.csv", "b.dat"},
            TBeKodolas::Auto,
            '\0',
            "",
            true},
           // A shortening names the command's own option, whatever other
           // commands' options it also begins.
           {{"import", "--egy", "Győr", "--ell", "a.csv", "b.dat"},
            TBeKodolas::Auto,
            '\0',
            "Győr",
            true},
       }) {
    SCOPED_TRACE(Egyben(Eset.Szavak));
    try {
      // Kept in a variable because the checks below need the parsed command as well as the
      // settings made from it.
      const cli::TParancs Parancs = Ertelmez(Eset.Szavak);
      const csere::TImportBeallitas Beallitas = cli::ImportBeallitas(Parancs);
      EXPECT_EQ(Beallitas.Kodolas, Eset.Kodolas);
      EXPECT_EQ(Beallitas.Elvalaszto, Eset.Elvalaszto);
      EXPECT_EQ(Beallitas.Egyetem, Eset.Egyetem);
      EXPECT_EQ(std::get<cli::TImportKapcsolok>(Parancs.Sajat).Ellenorzes, Eset.Ellenorzes);
      // Import takes two file words and parts them: the CSV stays the only entry in Fajlok, and
      // the data file to be made becomes Celfajl. Code that counts Fajlok therefore sees 1 for an
      // import, not 2.
      EXPECT_EQ(Parancs.Fajlok, TSzavak{"a.csv"});
      EXPECT_EQ(Parancs.Celfajl, "b.dat");
    } catch (const cli::THasznalatiHiba& Hiba) {
      ADD_FAILURE() << Hiba.what();
    }
  }
}

// Wherever it stands (not after "--"), the first of --help and --version is
// the whole command, even on a line that is wrong otherwise.
TEST(ParancssorTest, HelpAndVersionWinWherever) {
  // The rows put faults both before and after the deciding option: "abc" is no style, 7 is below
  // the page length's minimum and "--foo" is unknown, yet the "-h" at the end still wins. Letters
  // stuck together count from left to right, so "-hV" is help and "-Vh" is the version. A "--help"
  // standing where an option expects its value does not count; UsageErrors has that case for
  // --laphossz.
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
  // The old value is copied into a string before setenv runs, because the pointer from getenv may
  // no longer be valid once the variable changes. The name itself is not copied, so it has to
  // outlive the object, as a string literal does.
  TKornyezet(const char* Valtozo, const char* Ertek) : Nev(Valtozo) {
    if (const char* Regi = std::getenv(Nev)) Mentett = Regi;
    ::setenv(Nev, Ertek, 1);
  }
  // Puts back what was there before, so tests that run later in this process see the user's own
  // environment. A variable that was set but empty becomes empty again, while one that was missing
  // is removed.
  ~TKornyezet() {
    if (Mentett) {
      ::setenv(Nev, Mentett->c_str(), 1);
    } else {
      ::unsetenv(Nev);
    }
  }
  // A copy would restore the variable a second time when it is destroyed, possibly over a value
  // set in the meantime.
  TKornyezet(const TKornyezet&) = delete;
  TKornyezet& operator=(const TKornyezet&) = delete;

 private:
  const char* Nev;
  // Holds no value when the variable was not set at all, which an empty string could not tell
  // apart from a variable set to "".
  std::optional<std::string> Mentett;
};

// A user who sets POSIXLY_CORRECT still gets options after the file names.
TEST(ParancssorTest, OptionsAfterFileNamesWhateverPosixlyCorrectSays) {
  // Has to live until the parsing below is done. Under POSIXLY_CORRECT GNU getopt_long stops at
  // the first word that is not an option, which would leave "-l" and "30" among the files; the
  // checks ask for page length 30 and a.dat as the only file.
  const TKornyezet Posix("POSIXLY_CORRECT", "1");
  try {
    const auto Parancs = Ertelmez({"lista", "sima", "a.dat", "-l", "30"});
    EXPECT_EQ(std::get<cli::TListaKapcsolok>(Parancs.Sajat).Laphossz, 30);
    EXPECT_EQ(Parancs.Fajlok, TSzavak{"a.dat"});
  } catch (const cli::THasznalatiHiba& Hiba) {
    ADD_FAILURE() << Hiba.what();
  }
}

// Every usage error is one line that says what is wrong.
TEST(ParancssorTest, UsageErrors) {
  // The common beginning of the page length messages; a row adds the refused word in quotes, so 7
  // gives the text ending in: nem "7". The rows try 7 and 101, the nearest values outside the
  // range, and "20x", since the whole word has to be a number.
  const std::string Laphossz = "a laphossz 8 és 100 közötti egész szám legyen, nem ";
  // The messages follow a pattern worth keeping. A long option is named in full however it was
  // shortened ("--lap" is reported as --laphossz), a short one by its letter, and an unknown one
  // without its value ("--foo=1" as "--foo"). An option that needs a value takes the next word
  // whatever it is, so "-l --" complains about the value "--". "--pd" begins no option of import,
  // so it is matched against the other commands' options and refused as --pdf.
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
      {{"kimutatas", "-f", "docx", "a.dat"},
       "ismeretlen formátum: \"docx\" (szoveg, csv, svg, png vagy pdf)"},
      {{"kimutatas", "--formatum=PNG", "a.dat"},
       "ismeretlen formátum: \"PNG\" (szoveg, csv, svg, png vagy pdf)"},
      {{"kimutatas", "a.dat", "-f"}, "a(z) -f kapcsolóhoz érték kell"},
      {{"kimutatas", "--celfajl=", "a.dat"}, "a célfájl neve nem lehet üres"},
      {{"kimutatas", "-l", "30", "a.dat"}, "a(z) kimutatas parancsnak nincs -l kapcsolója"},
      {{"kimutatas", "--kodolas", "cp1250", "a.dat"},
       "a(z) kimutatas parancsnak nincs --kodolas kapcsolója"},
      {{"lista", "sima", "-f", "csv", "a.dat"}, "a(z) lista parancsnak nincs -f kapcsolója"},
      {{"maxtanszek", "-o", "x", "a.dat"}, "a(z) maxtanszek parancsnak nincs -o kapcsolója"},
      {{"import", "--e", "x", "a.csv", "b.dat"},
       "nem egyértelmű kapcsoló: \"--e\" (--elvalaszto, --egyetem, --ellenorzes)"},
      {{"import", "--pd", "x", "a.csv", "b.dat"}, "a(z) import parancsnak nincs --pdf kapcsolója"},
      // Each value as its command takes it.
      {{"lista", "sima", "--pdf=", "a.dat"}, "a --pdf kapcsolóhoz fájlnév kell"},
      {{"export", "-f", "svg", "a.dat"}, "ismeretlen formátum: \"svg\" (csv vagy xlsx)"},
      {{"export", "--formatum=", "a.dat"}, "ismeretlen formátum: \"\" (csv vagy xlsx)"},
      {{"export", "-k", "auto", "a.dat"}, "ismeretlen kódolás: \"auto\" (utf8 vagy cp1250)"},
      {{"import", "-k", "latin2", "a.csv", "b.dat"},
       "ismeretlen kódolás: \"latin2\" (utf8, cp1250 vagy auto)"},
      {{"import", "-k", "UTF8", "a.csv", "b.dat"},
       "ismeretlen kódolás: \"UTF8\" (utf8, cp1250 vagy auto)"},
      {{"lista", "sima", "-k", "auto", "a.dat"}, "ismeretlen kódolás: \"auto\" (utf8 vagy cp1250)"},
      {{"kimutatas", "-f", "xlsx", "a.dat"},
       "ismeretlen formátum: \"xlsx\" (szoveg, csv, svg, png vagy pdf)"},
      {{"export", "--celfajl=", "a.dat"}, "a célfájl neve nem lehet üres"},
      {{"export", "--elvalaszto", "|", "a.dat"},
       "ismeretlen elválasztó: \"|\" (\",\", \";\" vagy tab)"},
      {{"export", "--elvalaszto", "auto", "a.dat"},
       "ismeretlen elválasztó: \"auto\" (\",\", \";\" vagy tab)"},
      {{"export", "--elvalaszto=", "a.dat"}, "ismeretlen elválasztó: \"\" (\",\", \";\" vagy tab)"},
      {{"import", "--elvalaszto", "x", "a.csv", "b.dat"},
       "ismeretlen elválasztó: \"x\" (\",\", \";\" vagy tab, vagy auto)"},
      {{"import", "--egyetem=", "a.csv", "b.dat"}, "az egyetem neve nem lehet üres"},
      {{"import"}, "hiányzik a fájlnév"},
      {{"import", "a.csv"},
       "az import két fájlnevet vár, a CSV-t és a készülő adatfájlt; 1 érkezett"},
      {{"import", "a.csv", "b.dat", "c.dat"},
       "az import két fájlnevet vár, a CSV-t és a készülő adatfájlt; 3 érkezett"},
      {{"import", "a.csv", "-"},
       "az import nem ír a szabványos kimenetre: adjon meg fájlnevet (a \"-\" nevű fájl: ./-)"},
      {{"export"}, "hiányzik a fájlnév"},
      {{"export", "a.dat", "b.dat"}, "egyetlen fájlnév kell, 2 érkezett"},
      {{"export", "--egyetem", "Z", "a.dat"}, "a(z) export parancsnak nincs --egyetem kapcsolója"},
      {{"lista", "sima", "--ellenorzes", "a.dat"},
       "a(z) lista parancsnak nincs --ellenorzes kapcsolója"},
      // Options that do not go together: a PDF has no encoding, an XLSX no
      // CSV encoding or separator, however the option is spelled; the first
      // of the encodings given is named.
      {{"lista", "sima", "-k", "cp1250", "--pdf", "x.pdf", "a.dat"},
       "a(z) -k kapcsoló a --pdf mellett nem hat (a PDF-nek nincs kódolása)"},
      {{"lista", "sima", "--pdf=x.pdf", "--kod=utf8", "a.dat"},
       "a(z) --kodolas kapcsoló a --pdf mellett nem hat (a PDF-nek nincs kódolása)"},
      {{"lista", "sima", "--kodolas", "utf8", "-k", "cp1250", "--pdf", "x.pdf", "a.dat"},
       "a(z) --kodolas kapcsoló a --pdf mellett nem hat (a PDF-nek nincs kódolása)"},
      {{"export", "-f", "xlsx", "-k", "cp1250", "a.dat"},
       "az xlsx formátumnak nincs --kodolas kapcsolója (mindig UTF-8)"},
      {{"export", "-k", "utf8", "--form=xlsx", "a.dat"},
       "az xlsx formátumnak nincs --kodolas kapcsolója (mindig UTF-8)"},
      {{"export", "-f", "xlsx", "--elvalaszto", ";", "a.dat"},
       "az xlsx formátumnak nincs --elvalaszto kapcsolója"},
      {{"export", "-f", "xlsx", "--elvalaszto", ",", "-k", "utf8", "a.dat"},
       "az xlsx formátumnak nincs --kodolas kapcsolója (mindig UTF-8)"},
      {{"export", "-f", "csv", "-f", "xlsx", "-k", "utf8", "a.dat"},
       "az xlsx formátumnak nincs --kodolas kapcsolója (mindig UTF-8)"},
      // Where a line has several faults, the one told: a fault of reading
      // after the command's word, the first option the command does not take,
      // then the values in the order of the command's usage line (the last of
      // a repeated option is the one read), then the words and the rules
      // over them (a PDF's rule before the words, an XLSX's after them).
      {{"torles", "--foo"}, "ismeretlen parancs: \"torles\""},
      {{"generalas", "--kodolas", "x", "--foo", "a.dat"}, "ismeretlen kapcsoló: \"--foo\""},
      {{"generalas", "-f", "x", "-k", "y", "a.dat"},
       "a(z) generalas parancsnak nincs -f kapcsolója"},
      {{"lista", "abc", "--pdf=", "-l", "7", "a.dat"}, Laphossz + "\"7\""},
      {{"lista", "sima", "-l", "20", "-l", "7", "a.dat"}, Laphossz + "\"7\""},
      {{"lista", "sima", "-k", "latin2", "--pdf", "x.pdf", "a.dat"},
       "ismeretlen kódolás: \"latin2\" (utf8 vagy cp1250)"},
      {{"lista", "abc", "-k", "utf8", "--pdf", "x.pdf"},
       "a(z) -k kapcsoló a --pdf mellett nem hat (a PDF-nek nincs kódolása)"},
      {{"kimutatas", "-o", "", "-f", "x", "a.dat"},
       "ismeretlen formátum: \"x\" (szoveg, csv, svg, png vagy pdf)"},
      {{"export", "--elvalaszto=x", "--celfajl=", "-f", "pdf", "-k", "x"},
       "ismeretlen kódolás: \"x\" (utf8 vagy cp1250)"},
      {{"export", "--elvalaszto=x", "--celfajl=", "-f", "pdf"},
       "ismeretlen formátum: \"pdf\" (csv vagy xlsx)"},
      {{"export", "--elvalaszto=x", "--celfajl="}, "a célfájl neve nem lehet üres"},
      {{"export", "-f", "xlsx", "-k", "utf8"}, "hiányzik a fájlnév"},
      {{"export", "-f", "xlsx", "-k", "utf8", "a.dat", "b.dat"},
       "egyetlen fájlnév kell, 2 érkezett"},
      {{"import", "--egyetem=", "--elvalaszto=x", "-k", "x", "a.csv", "-"},
       "ismeretlen kódolás: \"x\" (utf8, cp1250 vagy auto)"},
      {{"import", "--egyetem=", "--elvalaszto=x", "a.csv", "-"},
       "ismeretlen elválasztó: \"x\" (\",\", \";\" vagy tab, vagy auto)"},
      {{"import", "--egyetem=", "a.csv", "-"}, "az egyetem neve nem lehet üres"},
      {{"generalas", "-l", "7", "-"}, Laphossz + "\"7\""},
  };
  for (const auto& [Szavak, Szoveg] : Esetek) {
    SCOPED_TRACE(Egyben(Szavak));
    try {
      Ertelmez(Szavak);
      // Reached only when the parser threw nothing, that is, when it took a line it should have
      // refused.
      ADD_FAILURE() << "accepted";
    } catch (const cli::THasznalatiHiba& Hiba) {
      // The whole message has to match, not a part of it, so any change of wording in the parser
      // must be made in this table as well.
      EXPECT_EQ(Hiba.what(), Szoveg);
    }
  }
}

// The command table names only options of the option table, none that
// stands alone, none twice; every other option some command takes.
TEST(ParancssorTest, TheCommandsNameTheOptionsOfTheTable) {
  // Collects the options by address, not by name. The last loop looks up the addresses of the
  // option table's own entries, so a command pointing to a copy of an option would not count as
  // taking it.
  std::set<const cli::TKapcsolo*> Veszik;
  // By reference, as the lookups at the end of the loop are compared with the address of this very
  // entry.
  for (const cli::TParancsLeiras& Parancs : cli::Parancsok) {
    SCOPED_TRACE(Parancs.Szo);
    // Starts empty for each command: two commands may share an option, but one command may not
    // list it twice.
    std::set<std::string_view> Nevek;
    for (const cli::TParancsKapcsolo& Kapcsolo : cli::ParancsKapcsoloi(Parancs)) {
      EXPECT_NE(Kapcsolo.Kapcsolo, nullptr) << Kapcsolo.Nev;
      // The null entry has been reported just above; skipping it keeps the checks below from
      // following a null pointer while the other options are still examined.
      if (Kapcsolo.Kapcsolo == nullptr) continue;
      EXPECT_FALSE(Kapcsolo.Kapcsolo->ParancsHelyett) << Kapcsolo.Nev;
      // The value shown in the usage line must be empty exactly when the option takes no value, so
      // a mismatch in either direction fails.
      EXPECT_EQ(Kapcsolo.Ertek.empty(), !cli::ErteketKap(*Kapcsolo.Kapcsolo)) << Kapcsolo.Nev;
      // A command takes some of an option's words, never another.
      if (!Kapcsolo.Kapcsolo->Szavak.empty()) {
        // The bars at both ends make the search match whole words: in "|utf8|cp1250|" the text
        // "|utf|" is not found, though "utf" alone would be. It relies on ErtekAlak joining an
        // option's words with the same bar.
        const std::string Szavai = "|" + cli::ErtekAlak(*Kapcsolo.Kapcsolo) + "|";
        std::istringstream Be(Kapcsolo.Ertek);
        // Cuts the command's own value form at the bars, so "csv|xlsx" is checked as "csv" and
        // then "xlsx". A command may thus offer fewer words than the option knows, but not a new
        // one.
        for (std::string Szo; std::getline(Be, Szo, '|');) {
          EXPECT_NE(Szavai.find("|" + Szo + "|"), std::string::npos) << Kapcsolo.Ertek;
        }
      }
      EXPECT_TRUE(Nevek.insert(Kapcsolo.Nev).second) << Kapcsolo.Nev;
      Veszik.insert(Kapcsolo.Kapcsolo);
    }
    // Both lookups must return this same entry, not merely an equal one. If two commands shared a
    // word or a Muvelet, the lookup could find only one of them and the other would fail here.
    EXPECT_EQ(cli::ParancsSzobol(Parancs.Szo), &Parancs);
    EXPECT_EQ(cli::ParancsLeirasa(Parancs.Muvelet), &Parancs);
  }
  for (const cli::TKapcsolo& Kapcsolo : cli::Kapcsolok) {
    // The two sides are truth values, so "not equal" means exactly one holds: an option is either
    // taken by some command or stands in place of a command. An option nobody takes fails, and so
    // does one that is both.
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
    // An option without a letter gets four spaces, the width of "-l, ", so the long names line up
    // in one column of the help.
    const std::string Rovid =
        Kapcsolo.Betu != '\0' ? std::string("-") + Kapcsolo.Betu + ", " : "    ";
    EXPECT_NE(Sugo.find("\n  " + Rovid + Hosszu), std::string::npos);
    for (const cli::TParancsLeiras& Parancs : cli::Parancsok) {
      // The space after the command's word keeps it from matching a longer word with the same
      // beginning. The check after it is fatal because substr would throw for a position of npos.
      const auto Eleje = Sugo.find("  adatfeldolgozas-cli " + std::string(Parancs.Szo) + " ");
      ASSERT_NE(Eleje, std::string::npos) << Parancs.Szo;
      // A command's usage may wrap over several lines, so its end is found by the command's
      // closing text followed by a line break, not by the first line break.
      const std::string Vege = " " + std::string(Parancs.Vege) + "\n";
      const std::string Sor = Sugo.substr(Eleje, Sugo.find(Vege, Eleje) - Eleje);
      // Works in both directions: an option the command takes must appear in its usage, and one it
      // does not take must be absent. The bracket ties the match to the start of an optional item,
      // so the long name has to be the first thing inside it.
      EXPECT_EQ(Sor.find("[" + Hosszu) != std::string::npos, cli::KapcsolojaVan(Parancs, Kapcsolo))
          << Sor;
    }
  }
  std::size_t Eleje = 0;
  while (Eleje < Sugo.size()) {
    const std::size_t Vege = Sugo.find('\n', Eleje);
    const std::string Sor = Sugo.substr(Eleje, Vege - Eleje);
    std::size_t Betuk = 0;
    // Counts characters, not bytes, since the Hungarian text is UTF-8: bytes of the form 10xxxxxx
    // only continue a character and are left out. "ő" is C5 91; C5 & C0 is C0 and counts, 91 & C0
    // is 80 and does not, so the letter adds 1 to the width.
    for (const unsigned char Bajt : Sor) Betuk += (Bajt & 0xC0) != 0x80;
    EXPECT_LE(Betuk, 80u) << Sor;
    Eleje = Vege + 1;
  }
}

}  // namespace
