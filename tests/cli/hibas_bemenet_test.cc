// Bad input end to end through adatfeldolgozas-cli. Every command and listing
// style given something it cannot use ends with exit status 1 and one line on
// stderr naming the file and the failure; stdout holds exactly the lines
// written before the failure; and the data file is never changed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/veletlen.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/lapok.h"
#include "support/rekordok.h"

namespace {

using teszt::TFutasEredmeny;

constexpr int Laphossz = 20;
const std::string Program = CLI_PROGRAM;
constexpr const char* NincsFajl = "File not found";
constexpr const char* NincsMappa = "Invalid filename (No such file or directory)";
constexpr const char* NemMappa = "Invalid filename (Not a directory)";
constexpr const char* Megtagadva = "Access denied";
constexpr const char* VegenTul = "Read past end of file";
constexpr const char* TeleLemez = "Unknown Run-Time error : 028 (No space left on device)";
constexpr const char* KimenetTele = "a kimenet nem írható: No space left on device";

TFutasEredmeny Cli(std::vector<std::string> Argumentumok) {
  Argumentumok.insert(Argumentumok.begin(), Program);
  return teszt::ProgramFuttat(Argumentumok);
}

// The one line a failure leaves on stderr.
std::string Hibasor(const std::string& Fajl, const std::string& Szoveg) {
  return "adatfeldolgozas-cli: " + Fajl + ": " + Szoveg + "\n";
}

// The lines of a listing, each written with "\n" after it.
std::vector<std::string> Sorokra(const std::string& Ki) {
  std::vector<std::string> Sorok;
  if (Ki.empty()) return Sorok;
  EXPECT_EQ(Ki.back(), '\n') << "the last line is unfinished";
  for (std::size_t Eleje = 0, Vege; Eleje < Ki.size(); Eleje = Vege + 1) {
    Vege = Ki.find('\n', Eleje);
    if (Vege == std::string::npos) Vege = Ki.size();
    Sorok.push_back(Ki.substr(Eleje, Vege - Eleje));
  }
  return Sorok;
}

// A listing (Windows-1250) in short: each page begun is "[" and its record
// tokens (teszt::Lapokra), a run of n blank lines "_n", and a finished page
// ends with "|" its number "]". "" when nothing was written.
std::string Vazlat(const std::string& Ki) {
  std::string Vazlat;
  for (const auto& Lap : teszt::Lapokra(Sorokra(Ki), Laphossz)) {
    Vazlat += Vazlat.empty() ? "[" : " [";
    int Uresek = 0;
    const auto UresekKi = [&] {
      if (Uresek > 0) Vazlat += " _" + std::to_string(Uresek);
      Uresek = 0;
    };
    for (const auto& Token : Lap.Sorok) {
      if (Token == "_") {
        ++Uresek;
      } else {
        UresekKi();
        Vazlat += " " + Token;
      }
    }
    UresekKi();
    if (!Lap.Szam.empty()) Vazlat += " |" + Lap.Szam + "]";
  }
  return Vazlat;
}

// "D4:20000 D5:20000 ..." for the employees of teszt::Vaz from Elso to Utolso.
std::string Dolgozok(int Elso, int Utolso) {
  std::string Tokenek;
  for (int i = Elso; i <= Utolso; ++i) {
    Tokenek += (Tokenek.empty() ? "D" : " D") + std::to_string(i) + ":20000";
  }
  return Tokenek;
}

// The times a write, a truncation or a change of its attributes would move;
// readable without read access to the file.
struct TIdok {
  std::int64_t Modositva = 0;
  std::int64_t Valtozott = 0;
  bool operator==(const TIdok&) const = default;
};

TIdok Idok(const std::string& Ut) {
  struct stat Adatok {};
  EXPECT_EQ(::stat(Ut.c_str(), &Adatok), 0) << Ut;
  const auto Ns = [](const timespec& Ido) {
    return static_cast<std::int64_t>(Ido.tv_sec) * 1000000000 + Ido.tv_nsec;
  };
  return {Ns(Adatok.st_mtim), Ns(Adatok.st_ctim)};
}

// What the file looked like: its bytes and its times.
struct TFajlKep {
  std::string Bajtok;
  TIdok Idok;
  bool operator==(const TFajlKep&) const = default;
};

TFajlKep Kep(const std::string& Ut) { return {teszt::FajlOlvas(Ut), Idok(Ut)}; }

// Dates the file back, so that any write would show in its modification time.
void Regire(const std::string& Ut) {
  const timespec Idok[2] = {{978307200, 0}, {978307200, 0}};  // 2001-01-01
  ASSERT_EQ(::utimensat(AT_FDCWD, Ut.c_str(), Idok, 0), 0);
}

// --- Data files the commands cannot use, or use only in part ----------------------

struct TVart {
  int Kod = 0;
  std::string Hiba;  // the failure's text; "" when the command succeeds
  std::string Ki;    // maxtanszek: its output; a listing: Vazlat of its output
};

struct TAdatEset {
  std::string Nev;
  std::string Tartalom;
  TVart Max, Sima, Maskent, Tanszekenkent, Osszegfok;
};

void PrintTo(const TAdatEset& Eset, std::ostream* Ki) { *Ki << Eset.Nev; }

// teszt::Vaz's records with one byte changed: Ertek at offset Hely of record
// Rekord (counted from 1).
std::string Elrontva(std::string_view Betuk, int Rekord, std::size_t Hely, std::string_view Ertek) {
  std::string Tartalom = teszt::Bajtok(teszt::Vaz(Betuk));
  Tartalom.replace((Rekord - 1) * data::ElemMeret + Hely, Ertek.size(), Ertek);
  return Tartalom;
}

std::string Hibas(int Rekord, const std::string& Leiras) {
  return "Hibás adat a(z) " + std::to_string(Rekord) + ". rekordban: " + Leiras;
}

// EKTDDTDD: a university, a faculty and two departments of two employees.
constexpr std::string_view Ket = "EKTDDTDD";
const std::string KetTeljes = "[ E1 K2 T3 D4:20000 D5:20000 T6 D7:20000 D8:20000 _10 |1]";

std::vector<TAdatEset> AdatEsetek() {
  const std::string Ures = "[ _18 |1]";
  const std::string Szint5 = Hibas(4, "a szint értéke 5 (legfeljebb 4 lehet)");
  const std::string SzintMax = Hibas(7, "a szint értéke 4294967295 (legfeljebb 4 lehet)");
  const std::string Nev29 = Hibas(6, "a név hossza 29 (legfeljebb 28 lehet)");
  const std::string Cim27 = Hibas(1, "a cím hossza 27 (legfeljebb 26 lehet)");
  const std::string Tel10 = Hibas(8, "a telefonszám hossza 10 (legfeljebb 9 lehet)");
  const std::string Nev255 = Hibas(5, "a név hossza 255 (legfeljebb 28 lehet)");
  const std::string Masodik = Hibas(22, "a szint értéke 5 (legfeljebb 4 lehet)");
  const std::string ElsoLap = "[ E1 K2 T3 " + Dolgozok(4, 18) + " |1]";
  const std::string UresCsoport = Hibas(5, "üres szintű (4) rekord nem kezdhet csoportot");
  return {
      // No whole record: only the plain listings have something to show.
      {"ures",
       "",
       {1, VegenTul, ""},
       {0, "", Ures},
       {0, "", ""},
       {1, VegenTul, ""},
       {1, VegenTul, ""}},
      {"csak_toredek",
       std::string(75, 'x'),
       {1, VegenTul, ""},
       {0, "", Ures},
       {0, "", ""},
       {1, VegenTul, ""},
       {1, VegenTul, ""}},
      // One, two and three records: the scan needs three, the sum-graded
      // listing a university's three opening records (an employee has none).
      {"egy_egyetem",
       teszt::Bajtok(teszt::Vaz("E")),
       {1, VegenTul, ""},
       {0, "", "[ E1 _17 |1]"},
       {0, "", "[ E1 _17 |1]"},
       {0, "", "[ E1 _17 |1]"},
       {1, VegenTul, "["}},
      {"egy_dolgozo",
       teszt::Bajtok(teszt::Vaz("D")),
       {1, VegenTul, ""},
       {0, "", "[ D1:20000 _17 |1]"},
       {0, "", "[ D1:20000 _17 |1]"},
       {0, "", "[ D1:20000 _17 |1]"},
       {0, "", "[ D1:20000 :20000 :20000 :20000 _14 |1]"}},
      {"ket_rekord",
       teszt::Bajtok(teszt::Vaz("EK")),
       {1, VegenTul, ""},
       {0, "", "[ E1 K2 _16 |1]"},
       {0, "", "[ E1 K2 _16 |1]"},
       {0, "", "[ E1 K2 _16 |1]"},
       {1, VegenTul, "["}},
      {"harom_rekord",
       teszt::Bajtok(teszt::Vaz("EKT")),
       {0, "", "0\n"},
       {0, "", "[ E1 K2 T3 _15 |1]"},
       {0, "", "[ E1 K2 T3 _15 |1]"},
       {0, "", "[ E1 K2 T3 _15 |1]"},
       {1, VegenTul, "["}},
      // A trailing fragment is not a record and fails nothing.
      {"toredekkel",
       teszt::Bajtok(teszt::Vaz(Ket)) + std::string(40, '\xFF'),
       {0, "", "2\n"},
       {0, "", KetTeljes},
       {0, "", KetTeljes},
       {0, "", KetTeljes},
       {0, "",
        "[ E1 K2 T3 D4:20000 D5:20000 T3:40000 T6 D7:20000 D8:20000 T6:40000 K2:80000 "
        "E1:80000 _6 |1]"}},
      // Invalid records: each command fails at the read that meets one.
      {"szint_5",
       Elrontva(Ket, 4, 0, "\x05"),
       {1, Szint5, ""},
       {1, Szint5, "[ E1 K2 T3"},
       {1, Szint5, ""},
       {1, Szint5, "[ E1 K2"},
       {1, Szint5, "["}},
      {"szint_ffffffff",
       Elrontva(Ket, 7, 0, "\xFF\xFF\xFF\xFF"),
       {1, SzintMax, ""},
       {1, SzintMax, "[ E1 K2 T3 D4:20000 D5:20000 T6"},
       {1, SzintMax, ""},
       {1, SzintMax, "[ E1 K2 T3 D4:20000 D5:20000"},
       {1, SzintMax, "[ E1 K2 T3 D4:20000 D5:20000 T3:40000"}},
      {"nev_hossza_29",
       Elrontva(Ket, 6, 4, "\x1D"),
       {1, Nev29, ""},
       {1, Nev29, "[ E1 K2 T3 D4:20000 D5:20000"},
       {1, Nev29, ""},
       {1, Nev29, "[ E1 K2"},
       {1, Nev29, "["}},
      {"cim_hossza_27",
       Elrontva(Ket, 1, 33, "\x1B"),
       {1, Cim27, ""},
       {1, Cim27, "["},
       {1, Cim27, ""},
       {1, Cim27, ""},
       {1, Cim27, ""}},
      {"tel_hossza_10",
       Elrontva(Ket, 8, 60, "\x0A"),
       {1, Tel10, ""},
       {1, Tel10, "[ E1 K2 T3 D4:20000 D5:20000 T6 D7:20000"},
       {1, Tel10, ""},
       {1, Tel10, "[ E1 K2 T3 D4:20000 D5:20000"},
       {1, Tel10, "[ E1 K2 T3 D4:20000 D5:20000 T3:40000"}},
      {"nev_hossza_255",
       Elrontva(Ket, 5, 4, "\xFF"),
       {1, Nev255, ""},
       {1, Nev255, "[ E1 K2 T3 D4:20000"},
       {1, Nev255, ""},
       {1, Nev255, "[ E1 K2"},
       {1, Nev255, "["}},
      // On the second page: the batch-paged listing keeps its first page whole.
      {"hibas_rekord_a_masodik_lapon",
       Elrontva("EKT" + std::string(27, 'D'), 22, 0, "\x05"),
       {1, Masodik, ""},
       {1, Masodik, ElsoLap + " [ " + Dolgozok(19, 21)},
       {1, Masodik, ElsoLap},
       {1, Masodik, "[ E1 K2"},
       {1, Masodik, "["}},
      // Ends inside the opening records of the sum-graded listing's last group.
      {"nyito_rekordok_kozben_er_veget",
       teszt::Bajtok(teszt::Vaz("EKTDDKT")),
       {0, "", "2\n"},
       {0, "", "[ E1 K2 T3 D4:20000 D5:20000 K6 T7 _11 |1]"},
       {0, "", "[ E1 K2 T3 D4:20000 D5:20000 K6 T7 _11 |1]"},
       {0, "", "[ E1 K2 T3 D4:20000 D5:20000 K6 T7 _11 |1]"},
       {1, VegenTul, "[ E1 K2 T3 D4:20000 D5:20000 T3:40000 K2:40000"}},
      // Level Ures is a valid level, but it cannot open a sum-graded group.
      {"ures_szintu_rekord",
       teszt::Bajtok(teszt::Vaz("EKTDUD")),
       {0, "", "1\n"},
       {0, "", "[ E1 K2 T3 D4:20000 U5 D6:20000 _12 |1]"},
       {0, "", "[ E1 K2 T3 D4:20000 U5 D6:20000 _12 |1]"},
       {0, "", "[ E1 K2 T3 D4:20000 U5 D6:20000 _12 |1]"},
       {1, UresCsoport, "["}},
  };
}

class AdatfajlTest : public ::testing::TestWithParam<TAdatEset> {
 protected:
  teszt::TIdeiglenesMappa Mappa;
};

TEST_P(AdatfajlTest, EveryCommandAndStyleFailsClearlyAndChangesNothing) {
  const TAdatEset& Eset = GetParam();
  const std::string Ut = Mappa / "adat.dat";
  teszt::FajlIr(Ut, Eset.Tartalom);
  Regire(Ut);
  const TFajlKep Elotte = Kep(Ut);
  const std::string L = std::to_string(Laphossz);
  struct TParancs {
    std::vector<std::string> Argumentumok;
    const TVart& Vart;
  };
  for (const auto& [Argumentumok, Vart] : {
           TParancs{{"maxtanszek", Ut}, Eset.Max},
           TParancs{{"lista", "sima", "--laphossz", L, "--kodolas", "cp1250", Ut}, Eset.Sima},
           TParancs{{"lista", "maskent", "--laphossz", L, "--kodolas", "cp1250", Ut}, Eset.Maskent},
           TParancs{{"lista", "tanszekenkent", "--laphossz", L, "--kodolas", "cp1250", Ut},
                    Eset.Tanszekenkent},
           TParancs{{"lista", "osszegfok", "--laphossz", L, "--kodolas", "cp1250", Ut},
                    Eset.Osszegfok},
       }) {
    SCOPED_TRACE(Argumentumok[0] + " " + Argumentumok[1]);
    const auto Eredmeny = Cli(Argumentumok);
    EXPECT_EQ(Eredmeny.Kod, Vart.Kod);
    EXPECT_EQ(Eredmeny.Hiba, Vart.Hiba.empty() ? "" : Hibasor(Ut, Vart.Hiba));
    EXPECT_EQ(Argumentumok[0] == "maxtanszek" ? Eredmeny.Ki : Vazlat(Eredmeny.Ki), Vart.Ki);
    EXPECT_TRUE(Kep(Ut) == Elotte) << "the data file changed";
  }
}

INSTANTIATE_TEST_SUITE_P(HibasBemenet, AdatfajlTest, ::testing::ValuesIn(AdatEsetek()),
                         [](const auto& Info) { return Info.param.Nev; });

// A department of 300 employees is longer than any page and than the group
// buffer: it is listed whole from the top of a new page, and counted whole.
TEST(NagyTanszekTest, ADepartmentOf300EmployeesIsListedWhole) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "adat.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKT" + std::string(300, 'D')));
  EXPECT_EQ(Cli({"maxtanszek", Ut}).Ki, "300\n");

  std::vector<std::string> Rekordok = {"E1", "K2", "T3"};
  for (int i = 4; i <= 303; ++i) Rekordok.push_back("D" + std::to_string(i) + ":20000");
  std::vector<std::string> Osszegekkel = Rekordok;
  Osszegekkel.insert(Osszegekkel.end(), {"T3:6000000", "K2:6000000", "E1:6000000"});
  struct TStilus {
    std::string Nev;
    const std::vector<std::string>& Tokenek;
    std::string MasodikLapEleje;  // "" for the plain listings, which break anywhere
  };
  for (const auto& [Stilus, Tokenek, MasodikLapEleje] : {
           TStilus{"sima", Rekordok, ""},
           TStilus{"maskent", Rekordok, ""},
           TStilus{"tanszekenkent", Rekordok, "T3"},
           TStilus{"osszegfok", Osszegekkel, "E1"},
       }) {
    SCOPED_TRACE(Stilus);
    const auto Eredmeny = Cli({"lista", Stilus, "--kodolas", "cp1250", Ut});
    EXPECT_EQ(Eredmeny.Kod, 0);
    EXPECT_EQ(Eredmeny.Hiba, "");
    const auto Lapok = teszt::Lapokra(Sorokra(Eredmeny.Ki), Laphossz);
    std::vector<std::string> Listazott;
    for (std::size_t i = 0; i < Lapok.size(); ++i) {
      EXPECT_EQ(Lapok[i].Szam, std::to_string(i + 1));
      for (const auto& Token : Lapok[i].Sorok) {
        if (Token != "_") Listazott.push_back(Token);
      }
    }
    EXPECT_EQ(Listazott, Tokenek);
    if (!MasodikLapEleje.empty() && Lapok.size() > 1) {
      EXPECT_EQ(Lapok[1].Sorok.front(), MasodikLapEleje);
    }
  }
}

// --- Paths that lead to no data file ---------------------------------------------

class UtvonalTest : public ::testing::Test {
 protected:
  // Runs every command on Ut and expects the failure Szoveg with no output.
  void MindenParancs(const std::string& Ut, const std::string& Szoveg, bool GeneralasIs) {
    std::vector<std::vector<std::string>> Parancsok = {
        {"maxtanszek", Ut},         {"lista", "sima", Ut},
        {"lista", "maskent", Ut},   {"lista", "tanszekenkent", Ut},
        {"lista", "osszegfok", Ut},
    };
    if (GeneralasIs) Parancsok.push_back({"generalas", Ut});
    for (const auto& Argumentumok : Parancsok) {
      SCOPED_TRACE(Argumentumok[0] + " " + Argumentumok[1]);
      const auto Eredmeny = Cli(Argumentumok);
      EXPECT_EQ(Eredmeny.Kod, 1);
      EXPECT_EQ(Eredmeny.Hiba, Hibasor(Ut, Szoveg));
      EXPECT_EQ(Eredmeny.Ki, "");
    }
  }

  teszt::TIdeiglenesMappa Mappa;
};

TEST_F(UtvonalTest, MissingFile) { MindenParancs(Mappa / "nincs.dat", NincsFajl, false); }

TEST_F(UtvonalTest, MissingFolderOnTheWay) {
  MindenParancs(Mappa / "nincs/adat.dat", NincsMappa, true);
}

TEST_F(UtvonalTest, AFileWhereAFolderShouldBe) {
  teszt::FajlIr(Mappa / "fajl", teszt::Vaz("EKTDD"));
  MindenParancs(Mappa / "fajl/adat.dat", NemMappa, true);
}

TEST_F(UtvonalTest, AFolderGivenAsTheFile) {
  std::filesystem::create_directory(Mappa / "mappa.dat");
  MindenParancs(Mappa / "mappa.dat", Megtagadva, true);
  EXPECT_TRUE(std::filesystem::is_empty(Mappa / "mappa.dat"));
}

// A named pipe is no data file: every reading command refuses it at once
// instead of waiting for a writer (timeout ends a command that waits: 124).
TEST_F(UtvonalTest, ANamedPipeGivenAsTheFileIsRefusedAtOnce) {
  const std::string Ut = Mappa / "cso.dat";
  ASSERT_EQ(::mkfifo(Ut.c_str(), 0644), 0);
  for (const auto& Argumentumok : std::vector<std::vector<std::string>>{
           {"maxtanszek", Ut},
           {"lista", "sima", Ut},
           {"lista", "maskent", Ut},
           {"lista", "tanszekenkent", Ut},
           {"lista", "osszegfok", Ut},
       }) {
    SCOPED_TRACE(Argumentumok[0] + " " + Argumentumok[1]);
    std::vector<std::string> Parancs = {"/usr/bin/timeout", "10", Program};
    Parancs.insert(Parancs.end(), Argumentumok.begin(), Argumentumok.end());
    const auto Eredmeny = teszt::ProgramFuttat(Parancs);
    EXPECT_EQ(Eredmeny.Kod, 1);
    EXPECT_EQ(Eredmeny.Hiba, Hibasor(Ut, Megtagadva));
    EXPECT_EQ(Eredmeny.Ki, "");
  }
}

// "-" reads standard input only when a regular file is redirected to it. A
// pipe (even one whose writer never ends), a folder, a device or a closed
// descriptor is refused at once, with a line that says what it is.
TEST_F(UtvonalTest, StandardInputThatIsNoFileIsRefusedAtOnce) {
  const std::string Utana =
      ", nem fájl: a \"-\" csak fájlból átirányított bemenetet olvas (például < zova.dat)";
  struct TEset {
    std::string Hej;  // the shell's command line; "$0" "$@" is the program and its words
    std::string Szoveg;
  };
  for (const auto& [Hej, Szoveg] : {
           TEset{"yes | exec \"$0\" \"$@\"", "a szabványos bemenet csővezeték" + Utana},
           TEset{"exec \"$0\" \"$@\" < /dev/null", "a szabványos bemenet eszköz" + Utana},
           TEset{"exec \"$0\" \"$@\" < /", "a szabványos bemenet mappa" + Utana},
           TEset{"exec \"$0\" \"$@\" <&-",
                 "a szabványos bemenet zárva van: a \"-\" csak fájlból átirányított bemenetet "
                 "olvas (például < zova.dat)"},
       }) {
    for (const auto& Argumentumok : std::vector<std::vector<std::string>>{
             {"maxtanszek", "-"},
             {"lista", "osszegfok", "--", "-"},
         }) {
      SCOPED_TRACE(Hej + " " + Argumentumok[0]);
      std::vector<std::string> Parancs = {"/usr/bin/timeout", "10", "/bin/sh", "-c", Hej, Program};
      Parancs.insert(Parancs.end(), Argumentumok.begin(), Argumentumok.end());
      const auto Eredmeny = teszt::ProgramFuttat(Parancs);
      EXPECT_EQ(Eredmeny.Kod, 1);
      EXPECT_EQ(Eredmeny.Hiba, "adatfeldolgozas-cli: " + Szoveg + "\n");
      EXPECT_EQ(Eredmeny.Ki, "");
    }
  }
}

// Invalid data on standard input fails as in a named file, naming /dev/stdin.
TEST_F(UtvonalTest, InvalidDataOnStandardInput) {
  const std::string Ut = Mappa / "hibas.dat";
  teszt::FajlIr(Ut, Elrontva(Ket, 6, 4, "\x1D"));
  const auto Nevvel = Cli({"lista", "sima", "-k", "cp1250", Ut});
  const auto Bemenetrol = teszt::ProgramFuttat(
      {"/bin/sh", "-c", "exec \"$0\" lista sima -k cp1250 - < \"$1\"", Program, Ut});
  EXPECT_EQ(Bemenetrol.Kod, 1);
  EXPECT_EQ(Bemenetrol.Hiba,
            Hibasor("/dev/stdin", Hibas(6, "a név hossza 29 (legfeljebb 28 lehet)")));
  EXPECT_EQ(Bemenetrol.Ki, Nevvel.Ki);
  EXPECT_EQ(Vazlat(Bemenetrol.Ki), "[ E1 K2 T3 D4:20000 D5:20000");
}

// A path longer than 255 bytes is used whole, for writing and for reading.
TEST_F(UtvonalTest, APathLongerThan255BytesIsUsedWhole) {
  const std::filesystem::path Mely = Mappa.Ut() / std::string(100, 'a') / std::string(100, 'b');
  std::filesystem::create_directories(Mely);
  const std::string Ut = (Mely / ("zova_" + std::string(60, 'c') + ".dat")).string();
  ASSERT_GT(Ut.size(), 255u);

  const auto Eredmeny = Cli({"generalas", Ut});
  ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Mely), {}), 1)
      << "nothing but the one file is written";
  data::TFutasAllapot Allapot;
  data::TVeletlen Veletlen;
  data::Generalas(Mappa / "rovid.dat", Allapot, Veletlen);
  EXPECT_EQ(teszt::FajlOlvas(Ut), teszt::FajlOlvas(Mappa / "rovid.dat"));
  EXPECT_EQ(Cli({"maxtanszek", Ut}).Ki, "13\n");
  const auto Lista = Cli({"lista", "osszegfok", Ut});
  EXPECT_EQ(Lista.Kod, 0) << Lista.Hiba;
  EXPECT_EQ(Lista.Ki, Cli({"lista", "osszegfok", Mappa / "rovid.dat"}).Ki);
}

// --- A device or disk that is full -----------------------------------------------

class TeleTest : public ::testing::Test {
 protected:
  teszt::TIdeiglenesMappa Mappa;
};

TEST_F(TeleTest, GeneratingToAFullDeviceFails) {
  const auto Eredmeny = Cli({"generalas", "/dev/full"});
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_EQ(Eredmeny.Hiba, Hibasor("/dev/full", TeleLemez));
  EXPECT_EQ(Eredmeny.Ki, "");
}

// A small tmpfs, mounted in a mount namespace of the command's own, so that
// it is gone when the command ends. Needs root's CAP_SYS_ADMIN. On it a good
// file of 33 records (2,508 bytes) with 8 KB free: generating 362 records over
// it fails, and the good file is left as it was, nothing beside it, and still
// lists.
TEST_F(TeleTest, GeneratingOnAFullDiskKeepsTheOldFile) {
  const std::string Lemez = Mappa / "lemez";
  std::filesystem::create_directory(Lemez);
  const std::string Csatol = "mount -t tmpfs -o size=64k adatlemez \"$1\" || exit 99; ";
  const auto Proba =
      teszt::ProgramFuttat({"/usr/bin/unshare", "-m", "/bin/sh", "-c", Csatol, "sh", Lemez});
  if (Proba.Kod != 0) GTEST_SKIP() << "no tmpfs can be mounted here: " << Proba.Hiba;

  // The commands run on the small disk; what they left there is told on stdout.
  const auto Eredmeny = teszt::ProgramFuttat(
      {"/usr/bin/unshare", "-m", "/bin/sh", "-c",
       Csatol + "cd \"$1\" && \"$0\" generalas --laphossz 8 jo.dat && cp jo.dat \"$2\" && "
                "head -c 53248 /dev/zero > toltelek && "
                "\"$0\" generalas --laphossz 100 jo.dat; Kod=$?; "
                "cmp -s jo.dat \"$2\" && echo valtozatlan; ls -A; "
                "\"$0\" lista osszegfok jo.dat > /dev/null && echo listazhato; exit $Kod",
       Program, Lemez, Mappa / "regi.dat"});
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_EQ(Eredmeny.Hiba, Hibasor("jo.dat", TeleLemez));
  EXPECT_EQ(Eredmeny.Ki, "valtozatlan\njo.dat\ntoltelek\nlistazhato\n");
  EXPECT_EQ(std::filesystem::file_size(Mappa / "regi.dat"), 2508u);
}

// stdout on /dev/full: a command with something to say fails with a message.
TEST_F(TeleTest, OutputToAFullDeviceIsAFailure) {
  const std::string Ut = Mappa / "adat.dat";
  teszt::FajlIr(Ut, teszt::Vaz(Ket));
  const std::string Hibas = Mappa / "hibas.dat";
  teszt::FajlIr(Hibas, Elrontva(Ket, 7, 0, "\x05"));
  const auto TelebeIr = [](const std::vector<std::string>& Argumentumok) {
    std::vector<std::string> Parancs = {"/bin/sh", "-c", "exec \"$0\" \"$@\" > /dev/full", Program};
    Parancs.insert(Parancs.end(), Argumentumok.begin(), Argumentumok.end());
    return teszt::ProgramFuttat(Parancs);
  };
  const std::string Uzenet = "adatfeldolgozas-cli: " + std::string(KimenetTele) + "\n";
  for (const auto& Argumentumok : std::vector<std::vector<std::string>>{
           {"maxtanszek", Ut},
           {"lista", "sima", Ut},
           {"lista", "maskent", Ut},
           {"lista", "tanszekenkent", Ut},
           {"lista", "osszegfok", "--kodolas", "cp1250", Ut},
           {"kimutatas", Ut},
       }) {
    SCOPED_TRACE(Argumentumok[0] + " " + Argumentumok[1]);
    const auto Eredmeny = TelebeIr(Argumentumok);
    EXPECT_EQ(Eredmeny.Kod, 1);
    EXPECT_EQ(Eredmeny.Hiba, Uzenet);
  }
  // A listing that fails on its data: both failures are told.
  const auto Mindketto = TelebeIr({"lista", "sima", Hibas});
  EXPECT_EQ(Mindketto.Kod, 1);
  EXPECT_EQ(Mindketto.Hiba,
            Uzenet + Hibasor(Hibas,
                             "Hibás adat a(z) 7. rekordban: a szint értéke 5 (legfeljebb "
                             "4 lehet)"));
  // Generating writes nothing to stdout: nothing to fail.
  EXPECT_EQ(TelebeIr({"generalas", Mappa / "uj.dat"}).Kod, 0);
}

// The usage text or the version to a full device: status 1, and the reason.
TEST_F(TeleTest, HelpAndVersionToAFullDeviceSayWhy) {
  for (const char* Kapcsolo : {"--help", "--version"}) {
    const auto Eredmeny = teszt::ProgramFuttat(
        {"/bin/sh", "-c", "exec \"$0\" \"$1\" > /dev/full", Program, Kapcsolo});
    EXPECT_EQ(Eredmeny.Kod, 1) << Kapcsolo;
    EXPECT_NE(Eredmeny.Hiba.find("a kimenet nem írható"), std::string::npos) << Eredmeny.Hiba;
  }
}

// --- Permissions, as "nobody" ----------------------------------------------------

class JogokTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Root reads and writes everything: without dropping privileges these
    // tests would pass whatever the program did.
    const auto Azonosito = teszt::ProgramFuttat(teszt::JogokNelkul({"/usr/bin/id", "-u"}));
    ASSERT_EQ(Azonosito.Kod, 0) << Azonosito.Hiba;
    ASSERT_NE(Azonosito.Ki, "0\n") << "privileges were not dropped";
  }

  static TFutasEredmeny Senkikent(std::vector<std::string> Argumentumok) {
    Argumentumok.insert(Argumentumok.begin(), Program);
    return teszt::ProgramFuttat(teszt::JogokNelkul(Argumentumok));
  }

  teszt::TIdeiglenesMappa Mappa;
};

TEST_F(JogokTest, AFileWithoutReadPermission) {
  const std::string Ut = Mappa / "titkos.dat";
  ASSERT_EQ(Cli({"generalas", Ut}).Kod, 0);
  const std::string Bajtok = teszt::FajlOlvas(Ut);
  ASSERT_EQ(::chmod(Ut.c_str(), 0200), 0);
  Regire(Ut);
  ASSERT_NE(teszt::ProgramFuttat(teszt::JogokNelkul({"/bin/cat", Ut})).Kod, 0)
      << "the file is readable all the same";
  const TIdok Elotte = Idok(Ut);
  for (const auto& Argumentumok : std::vector<std::vector<std::string>>{
           {"maxtanszek", Ut},
           {"lista", "sima", Ut},
           {"lista", "maskent", Ut},
           {"lista", "tanszekenkent", Ut},
           {"lista", "osszegfok", Ut},
       }) {
    SCOPED_TRACE(Argumentumok[0] + " " + Argumentumok[1]);
    const auto Eredmeny = Senkikent(Argumentumok);
    EXPECT_EQ(Eredmeny.Kod, 1);
    EXPECT_EQ(Eredmeny.Hiba, Hibasor(Ut, Megtagadva));
    EXPECT_EQ(Eredmeny.Ki, "");
    EXPECT_TRUE(Idok(Ut) == Elotte);
  }
  ASSERT_EQ(::chmod(Ut.c_str(), 0600), 0);
  EXPECT_EQ(teszt::FajlOlvas(Ut), Bajtok);
}

// Generating over a read-only file is refused and leaves it as it was; a
// list of files stops at the refused one, the files before it are whole, and
// the tool says which files were written and which were not.
TEST_F(JogokTest, AReadOnlyTargetForGenerating) {
  const std::string Irhato = Mappa / "irhato";
  std::filesystem::create_directory(Irhato);
  ASSERT_EQ(::chmod(Irhato.c_str(), 0777), 0);
  const std::string Vedett = Irhato + "/vedett.dat";
  teszt::FajlIr(Vedett, teszt::Vaz("EKTDD"));
  ASSERT_EQ(::chmod(Vedett.c_str(), 0444), 0);
  Regire(Vedett);
  const TFajlKep Elotte = Kep(Vedett);

  const auto Eredmeny =
      Senkikent({"generalas", Irhato + "/elso.dat", Vedett, Irhato + "/harmadik.dat"});
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_EQ(Eredmeny.Hiba,
            Hibasor(Vedett, Megtagadva) + "adatfeldolgozas-cli: elkészült: " + Irhato +
                "/elso.dat\n" + "adatfeldolgozas-cli: nem készült el: " + Vedett + "\n" +
                "adatfeldolgozas-cli: nem készült el: " + Irhato + "/harmadik.dat\n");
  EXPECT_TRUE(Kep(Vedett) == Elotte) << "the read-only file changed";
  data::TFutasAllapot Allapot;
  data::TVeletlen Veletlen;
  data::Generalas(Mappa / "varhato.dat", Allapot, Veletlen);
  EXPECT_EQ(teszt::FajlOlvas(Irhato + "/elso.dat"), teszt::FajlOlvas(Mappa / "varhato.dat"));
  EXPECT_FALSE(std::filesystem::exists(Irhato + "/harmadik.dat"));

  // A folder that no one but root may write in.
  const std::string Zart = Mappa / "zart";
  std::filesystem::create_directory(Zart);
  ASSERT_EQ(::chmod(Zart.c_str(), 0555), 0);
  const auto Mappaba = Senkikent({"generalas", Zart + "/uj.dat"});
  EXPECT_EQ(Mappaba.Kod, 1);
  EXPECT_EQ(Mappaba.Hiba, Hibasor(Zart + "/uj.dat", Megtagadva));
  EXPECT_FALSE(std::filesystem::exists(Zart + "/uj.dat"));
}

}  // namespace
