// adatfeldolgozas-cli export and import end to end: the real program, its
// outputs, its problems on stderr, its exit status, and the files it leaves.
#include <gtest/gtest.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/cp1250.h"
#include "support/futtatas.h"
#include "support/hasznalati_hiba.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

extern char** environ;

namespace {

using teszt::TFutasEredmeny;

class CsereCliTest : public ::testing::Test {
 protected:
  CsereCliTest() { EXPECT_EQ(Cli({"generalas", Ut("zova.dat")}).Kod, 0); }

  TFutasEredmeny Cli(std::vector<std::string> Argumentumok) {
    Argumentumok.insert(Argumentumok.begin(), CLI_PROGRAM);
    return teszt::ProgramFuttat(Argumentumok);
  }
  // A shell line in the folder, the program as "$0": redirections.
  TFutasEredmeny Shell(const std::string& Parancs) {
    return teszt::ProgramFuttat(
        {"/bin/sh", "-c", "cd \"$1\" && " + Parancs, CLI_PROGRAM, Mappa.Ut().string()});
  }
  std::string Ut(const std::string& Nev) const { return Mappa / Nev; }
  std::vector<std::string> Bejegyzesek() const { return teszt::Bejegyzesek(Mappa.Ut()); }

  teszt::TIdeiglenesMappa Mappa;
};

// Export then import gives the data file byte for byte, in every encoding
// and with every separator, through a file or standard output.
TEST_F(CsereCliTest, RoundTrip) {
  const std::string Eredeti = teszt::FajlOlvas(Ut("zova.dat"));
  const std::vector<std::vector<std::string>> Valtozatok = {
      {}, {"-k", "cp1250"}, {"--elvalaszto", ";"}, {"--elvalaszto=tab", "--kodolas=cp1250"}};
  for (const auto& Valtozat : Valtozatok) {
    std::vector<std::string> Export = {"export", "-o", Ut("z.csv"), Ut("zova.dat")};
    Export.insert(Export.begin() + 1, Valtozat.begin(), Valtozat.end());
    const auto Ki = Cli(Export);
    ASSERT_EQ(Ki.Kod, 0) << Ki.Hiba;
    EXPECT_EQ(Ki.Ki, "");
    const auto Be = Cli({"import", Ut("z.csv"), Ut("vissza.dat")});
    ASSERT_EQ(Be.Kod, 0) << Be.Hiba;
    EXPECT_EQ(Be.Ki + Be.Hiba, "");
    EXPECT_TRUE(teszt::FajlOlvas(Ut("vissza.dat")) == Eredeti);
  }
  // Standard output, and "-" as the CSV read from a redirected file.
  auto Eredmeny = Shell("\"$0\" export zova.dat > ki.csv && \"$0\" import - t.dat < ki.csv");
  ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_TRUE(teszt::FajlOlvas(Ut("t.dat")) == Eredeti);
  EXPECT_EQ(teszt::FajlOlvas(Ut("ki.csv")).substr(0, 27), "\xEF\xBB\xBFszint,nev,cim,tel,fizu\r\n");
}

// An HR table: interleaved departments, a Windows-1250 file with ";", its
// own captions, salaries as HR files write them. The sum-graded listing's
// department totals are its sums.
TEST_F(CsereCliTest, EmployeeTable) {
  teszt::FajlIr(Ut("hr.csv"), teszt::W("Azonosító;Kar;Tanszék;Név;Lakcím;Telefonszám;Bruttó bér\r\n"
                                       "1;TTK;Algebra;Kiss Éva;Fő u. 1.;1234567;350 000\r\n"
                                       "2;BTK;Angol;Nagy Ödön;;;120 000,-\r\n"
                                       "3;TTK;Algebra;Tóth Ádám;;;1 000,00 Ft\r\n"
                                       "4;BTK;Angol;Szabó Írisz;;;5 HUF\r\n"));
  auto Eredmeny =
      Cli({"import", "--ellenorzes", "--egyetem", "Győri Egyetem", Ut("hr.csv"), Ut("hr.dat")});
  EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(
      Eredmeny.Ki,
      Ut("hr.csv") + ": rendben, 9 rekord (dolgozói táblázat, Windows-1250, \";\" elválasztó)\n");
  EXPECT_EQ(Bejegyzesek(), (std::vector<std::string>{"hr.csv", "zova.dat"}));

  Eredmeny = Cli({"import", "--egyetem", "Győri Egyetem", Ut("hr.csv"), Ut("hr.dat")});
  ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  Eredmeny = Cli({"kimutatas", "-f", "csv", Ut("hr.dat")});
  EXPECT_EQ(Eredmeny.Ki,
            "Kar,Tanszék,Létszám,Összeg,Átlag\r\n"
            "TTK,Algebra,2,351000,175500\r\n"
            "BTK,Angol,2,120005,60003\r\n");
  Eredmeny = Cli({"lista", "osszegfok", Ut("hr.dat")});
  EXPECT_NE(Eredmeny.Ki.find(
                "T|Algebra                     |                          |         |   351000"),
            std::string::npos)
      << Eredmeny.Ki;
  EXPECT_NE(Eredmeny.Ki.find(
                "E|Győri Egyetem               |                          |         |   471005"),
            std::string::npos);

  // Out as an employee table again: a department's rows together, in their
  // order, the university in its column; and that table imports to the
  // same register.
  Eredmeny = Cli({"export", "--alak", "tabla", "-o", "-", Ut("hr.dat")});
  EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki,
            "\xEF\xBB\xBF"
            "Egyetem,Kar,Tanszék,Név,Cím,Telefon,Fizetés\r\n"
            "Győri Egyetem,TTK,Algebra,Kiss Éva,Fő u. 1.,1234567,350000\r\n"
            "Győri Egyetem,TTK,Algebra,Tóth Ádám,,,1000\r\n"
            "Győri Egyetem,BTK,Angol,Nagy Ödön,,,120000\r\n"
            "Győri Egyetem,BTK,Angol,Szabó Írisz,,,5\r\n");
  ASSERT_EQ(Cli({"export", "--alak=tabla", "-o", Ut("vissza.csv"), Ut("hr.dat")}).Kod, 0);
  ASSERT_EQ(Cli({"import", Ut("vissza.csv"), Ut("vissza.dat")}).Kod, 0);
  EXPECT_TRUE(teszt::FajlOlvas(Ut("vissza.dat")) == teszt::FajlOlvas(Ut("hr.dat")));
}

struct TRosszCsv {
  const char* Miert;
  std::string Csv;
  std::vector<std::string> Vart;  // stderr's lines after "adatfeldolgozas-cli: be.csv, "
  bool Ketertelmu = false;        // UTF-8 without a mark that reads as Windows-1250 too: said first
};

// Broken files: status 1, each problem at its line and column, the count, and
// no data file (an existing one untouched).
TEST_F(CsereCliTest, BrokenFiles) {
  const std::string F = "szint;nev;cim;tel;fizu\r\negyetem;Z;;;0\r\nkar;K;;;0\r\n";
  const std::vector<TRosszCsv> Esetek = {
      {"empty", "", {"1. sor: üres fájl: nincs benne fejléc"}},
      {"employee after a faculty",
       F + "dolgozo;a;;;1\r\n",
       {"4. sor, 1. oszlop (szint): „dolgozo”: dolgozó közvetlenül kar után: a dolgozó a tanszéke "
        "után áll"}},
      {"long name and bad salary",
       F + "tanszek;T;;;0\r\ndolgozo;Jaszovszkyné Bukovszky Gyöngyvér;;;1\r\n"
           "dolgozo;b;;;1,5\r\n",
       {"5. sor, 2. oszlop (nev): „Jaszovszkyné Bukovszky Gyöngyvér”: a név 32 karakter, "
        "legfeljebb 28 fér el",
        "6. sor, 5. oszlop (fizu): „1,5”: a fizetés tört szám: 1,5 forint; csak egész forint lehet "
        "(például 1 vagy 1,00)"},
       true},
      {"quoting",
       F + "kar;\"BTK;;;0\r\n",
       {"4. sor, 2. oszlop (nev): a mező idézőjele nincs lezárva a fájl végéig"}},
      // A Windows-1250 file: the cell it quotes, and its caption, in UTF-8.
      {"Windows-1250 cell",
       teszt::W("szint;név;cím;tel;fizu\r\negyetem;Z;;;0\r\nkar;K;;;0\r\ntanszek;Tanszék;;;0\r\n"
                "dolgozo;Jaszovszkyné Bukovszky Gyöngyvér;Fő utca 1.;;1\r\n"),
       {"5. sor, 2. oszlop (név): „Jaszovszkyné Bukovszky Gyöngyvér”: a név 32 karakter, "
        "legfeljebb 28 fér el"}},
      {"missing column",
       "szint;nev;cim;tel\r\negyetem;Z;;\r\n",
       {"1. sor: hiányzik a(z) fizu oszlop (fejléce lehet: fizu, fizetés, fizetése, bér, bére, "
        "alapbér, havi bér, havi fizetés, bruttó, bruttó bér, bruttó fizetés, kereset, fizetés "
        "(Ft), bér (Ft))"}},
  };
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Eset.Miert);
    teszt::FajlIr(Ut("be.csv"), Eset.Csv);
    const auto Eredmeny = Cli({"import", Ut("be.csv"), Ut("uj.dat")});
    EXPECT_EQ(Eredmeny.Kod, 1);
    EXPECT_EQ(Eredmeny.Ki, "");
    std::string Vart;
    if (Eset.Ketertelmu) {
      Vart = "adatfeldolgozas-cli: " + Ut("be.csv") +
             ": UTF-8-ként olvastam, de Windows-1250-ként is olvasható; ha az (például a program "
             "Windows-1250-es exportja), adja meg: --kodolas cp1250\n";
    }
    for (const auto& Sor : Eset.Vart)
      Vart += "adatfeldolgozas-cli: " + Ut("be.csv") + ", " + Sor + "\n";
    Vart += "adatfeldolgozas-cli: " + Ut("be.csv") + ": " + std::to_string(Eset.Vart.size()) +
            " hiba; " + Ut("uj.dat") + " nem készült el\n";
    EXPECT_EQ(Eredmeny.Hiba, Vart);
    EXPECT_EQ(Bejegyzesek(), (std::vector<std::string>{"be.csv", "zova.dat"}));

    // An existing data file stays as it was; a check says the same, writes nothing.
    const auto Regi = Cli({"import", Ut("be.csv"), Ut("zova.dat")});
    EXPECT_EQ(Regi.Kod, 1);
    EXPECT_EQ(Cli({"maxtanszek", Ut("zova.dat")}).Ki, "13\n");
    const auto Ellenorzes = Cli({"import", "--ellenorzes", Ut("be.csv"), Ut("uj.dat")});
    EXPECT_EQ(Ellenorzes.Kod, 1);
    EXPECT_EQ(Ellenorzes.Hiba.substr(0, Vart.rfind(':') + 1), Vart.substr(0, Vart.rfind(':') + 1));
    EXPECT_EQ(Bejegyzesek(), (std::vector<std::string>{"be.csv", "zova.dat"}));
  }

  // Beyond a hundred different ones the problems are counted.
  std::string Sok = F + "tanszek;T;;;0\r\n";
  for (int i = 0; i < 120; ++i) Sok += "dolgozo;a;;;x" + std::to_string(i) + "\r\n";
  teszt::FajlIr(Ut("be.csv"), Sok);
  const auto Eredmeny = Cli({"import", Ut("be.csv"), Ut("uj.dat")});
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_NE(Eredmeny.Hiba.find("\nadatfeldolgozas-cli: … és még 20 hiba\nadatfeldolgozas-cli: " +
                               Ut("be.csv") + ": 120 hiba; "),
            std::string::npos)
      << Eredmeny.Hiba;

  // The same value breaking the same rule is one line, with the count and the rows.
  std::string Ugyanaz = F + "tanszek;T;;;0\r\n";
  for (int i = 0; i < 120; ++i) Ugyanaz += i == 7 ? "dolgozo;a;;;1\r\n" : "dolgozo;a;;;543,000\r\n";
  teszt::FajlIr(Ut("be.csv"), Ugyanaz);
  const auto Csoport = Cli({"import", Ut("be.csv"), Ut("uj.dat")});
  EXPECT_EQ(Csoport.Kod, 1);
  EXPECT_EQ(Csoport.Hiba,
            "adatfeldolgozas-cli: " + Ut("be.csv") +
                ", 119 sor: 5–11, 13–124, 5. oszlop (fizu): „543,000”: a fizetésben vessző "
                "választja el az ezreseket, ahogy angolul írják: 543 000 forint; magyarul szóköz "
                "választja el őket (543 000) vagy semmi (543000)\nadatfeldolgozas-cli: " +
                Ut("be.csv") + ": 119 hiba; " + Ut("uj.dat") + " nem készült el\n");
}

// What the import will not write into, and where the export will not write.
TEST_F(CsereCliTest, Refusals) {
  teszt::FajlIr(Ut("be.csv"), "szint,nev,cim,tel,fizu\r\negyetem,Z,,,0\r\n");
  auto Eredmeny = Cli({"import", Ut("be.csv"), Ut("be.csv")});
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_EQ(Eredmeny.Hiba, "adatfeldolgozas-cli: " + Ut("be.csv") +
                               ": a célfájl maga a CSV-fájl; nem írok bele\n");
  EXPECT_EQ(teszt::FajlOlvas(Ut("be.csv")), "szint,nev,cim,tel,fizu\r\negyetem,Z,,,0\r\n");

  Eredmeny = Cli({"export", "-o", Ut("zova.dat"), Ut("zova.dat")});
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_EQ(Cli({"maxtanszek", Ut("zova.dat")}).Ki, "13\n");

  Eredmeny = Cli({"import", Ut("nincs.csv"), Ut("uj.dat")});
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_EQ(Eredmeny.Hiba, "adatfeldolgozas-cli: " + Ut("nincs.csv") + ": File not found\n");
  EXPECT_EQ(Bejegyzesek(), (std::vector<std::string>{"be.csv", "zova.dat"}));
}

TEST_F(CsereCliTest, UsageErrors) {
  for (const auto& [Argumentumok, Ok] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"import", "a.csv"},
            "az import két fájlnevet vár, a CSV-t és a készülő adatfájlt; 1 érkezett"},
           {{"import", "a.csv", "-"},
            "az import nem ír a szabványos kimenetre: adjon meg fájlnevet (a \"-\" nevű fájl: "
            "./-)"},
           {{"export", "-f", "svg", "a.dat"}, "ismeretlen formátum: \"svg\" (csv vagy xlsx)"},
           {{"export", "-k", "auto", "a.dat"}, "ismeretlen kódolás: \"auto\" (utf8 vagy cp1250)"},
           {{"import", "-k", "latin2", "a.csv", "b.dat"},
            "ismeretlen kódolás: \"latin2\" (utf8, cp1250 vagy auto)"},
           {{"export", "-f", "xlsx", "-k", "cp1250", "a.dat"},
            "az xlsx formátumnak nincs --kodolas kapcsolója (mindig UTF-8)"},
           {{"export", "--elvalaszto", "|", "a.dat"},
            "ismeretlen elválasztó: \"|\" (\",\", \";\" vagy tab)"},
           {{"import", "--elvalaszto", "x", "a.csv", "b.dat"},
            "ismeretlen elválasztó: \"x\" (\",\", \";\" vagy tab, vagy auto)"},
           {{"import", "--egyetem=", "a.csv", "b.dat"}, "az egyetem neve nem lehet üres"},
           {{"export", "--alak", "lista", "a.dat"},
            "ismeretlen alak: \"lista\" (rekord vagy tabla)"},
           {{"import", "--alak", "tabla", "a.csv", "b.dat"},
            "a(z) import parancsnak nincs --alak kapcsolója"},
           {{"export", "--egyetem", "Z", "a.dat"},
            "a(z) export parancsnak nincs --egyetem kapcsolója"},
           {{"kimutatas", "-f", "xlsx", "a.dat"},
            "ismeretlen formátum: \"xlsx\" (szoveg, csv, svg, png vagy pdf)"},
           {{"lista", "sima", "-k", "auto", "a.dat"},
            "ismeretlen kódolás: \"auto\" (utf8 vagy cp1250)"},
       }) {
    teszt::HasznalatiHibaEllenoriz(Cli(Argumentumok), Ok);
  }
}

// An XLSX is never written to a terminal; a CSV is.
TEST_F(CsereCliTest, XlsxNotOnATerminal) {
  const auto Terminalon = [&](std::vector<std::string> Szavak) {
    int Mester = -1, Szolga = -1;
    EXPECT_EQ(::openpty(&Mester, &Szolga, nullptr, nullptr, nullptr), 0);
    posix_spawn_file_actions_t Muveletek;
    posix_spawn_file_actions_init(&Muveletek);
    posix_spawn_file_actions_adddup2(&Muveletek, Szolga, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&Muveletek, Szolga, STDERR_FILENO);
    Szavak.insert(Szavak.begin(), CLI_PROGRAM);
    std::vector<char*> Argv;
    for (auto& Szo : Szavak) Argv.push_back(Szo.data());
    Argv.push_back(nullptr);
    pid_t Gyermek = 0;
    EXPECT_EQ(::posix_spawn(&Gyermek, Argv[0], &Muveletek, nullptr, Argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&Muveletek);
    ::close(Szolga);
    std::string Kiirt;
    char Puffer[4096];
    for (ssize_t n; (n = ::read(Mester, Puffer, sizeof Puffer)) > 0;) {
      Kiirt.append(Puffer, static_cast<std::size_t>(n));
    }
    ::close(Mester);
    int Allapot = 0;
    ::waitpid(Gyermek, &Allapot, 0);
    return std::pair{WIFEXITED(Allapot) ? WEXITSTATUS(Allapot) : -1, Kiirt};
  };
  const auto [Kod, Kiirt] = Terminalon({"export", "-f", "xlsx", Ut("zova.dat")});
  EXPECT_EQ(Kod, 1);
  EXPECT_NE(Kiirt.find("az XLSX bináris adat, terminálra nem írom"), std::string::npos) << Kiirt;
  EXPECT_EQ(Kiirt.find("PK"), std::string::npos);
  EXPECT_EQ(Terminalon({"export", Ut("zova.dat")}).first, 0);

  // To a file, or redirected: a workbook (a ZIP).
  const auto Fajlba = Cli({"export", "-f", "xlsx", "-o", Ut("z.xlsx"), Ut("zova.dat")});
  EXPECT_EQ(Fajlba.Kod, 0) << Fajlba.Hiba;
  EXPECT_EQ(teszt::FajlOlvas(Ut("z.xlsx")).substr(0, 2), "PK");
  const auto Kimenetre = Shell("\"$0\" export -f xlsx zova.dat > k.xlsx");
  EXPECT_EQ(Kimenetre.Kod, 0) << Kimenetre.Hiba;
  EXPECT_EQ(teszt::FajlOlvas(Ut("k.xlsx")).substr(0, 2), "PK");
}

}  // namespace
