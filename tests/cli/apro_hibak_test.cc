// Smaller faults of adatfeldolgozas-cli, each mended and kept so. Most are one
// row of a table: a shell script run in a fresh folder, with what it must exit
// with, print and say, and what must hold after it. The rest need a process
// set up by hand: an output pipe that is not ready, a memory limit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

extern char** environ;

namespace {

// The folder of the C library's conversion modules (gconv), or "".
std::string GconvMappa() {
  std::error_code Hiba;
  for (const char* Gyoker : {"/usr/lib", "/usr/lib64", "/lib"}) {
    if (std::filesystem::exists(std::string(Gyoker) + "/gconv/gconv-modules", Hiba)) {
      return std::string(Gyoker) + "/gconv";
    }
    for (const auto& Bejegyzes : std::filesystem::directory_iterator(Gyoker, Hiba)) {
      if (std::filesystem::exists(Bejegyzes.path() / "gconv/gconv-modules", Hiba)) {
        return (Bejegyzes.path() / "gconv").string();
      }
    }
  }
  return "";
}

struct TSor {
  const char* Nev;
  // Run by /bin/sh in a fresh folder with $CLI (the tool) and $GCONV set.
  // Elokeszites and Utana must exit 0; Parancs exiting 99 skips the row (it
  // could not set up what it needs: a mount namespace).
  const char* Elokeszites;
  const char* Parancs;
  int Kod;
  const char* Ki;
  const char* Hiba;
  const char* Utana;
};

void PrintTo(const TSor& Sor, std::ostream* Ki) { *Ki << Sor.Nev; }

class AproHibakTest : public ::testing::TestWithParam<TSor> {
 protected:
  teszt::TFutasEredmeny Sh(const std::string& Szkript) {
    return teszt::ProgramFuttat(
        {"/bin/sh", "-c", "cd \"$0\" || exit 98; " + Szkript, Mappa.Ut().string()});
  }
  teszt::TIdeiglenesMappa Mappa;
};

TEST_P(AproHibakTest, Row) {
  const TSor& Sor = GetParam();
  ::setenv("CLI", CLI_PROGRAM, 1);
  ::setenv("GCONV", GconvMappa().c_str(), 1);
  const auto Elotte = Sh(Sor.Elokeszites);
  ASSERT_EQ(Elotte.Kod, 0) << Elotte.Hiba;
  const auto Eredmeny = Sh(Sor.Parancs);
  if (Eredmeny.Kod == 99) GTEST_SKIP() << "cannot be set up here: " << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Kod, Sor.Kod);
  EXPECT_EQ(Eredmeny.Ki, Sor.Ki);
  EXPECT_EQ(Eredmeny.Hiba, Sor.Hiba);
  const auto Utana = Sh(Sor.Utana);
  EXPECT_EQ(Utana.Kod, 0) << Sor.Utana << "\n" << Utana.Ki << Utana.Hiba;
}

// Runs what follows in a mount namespace where the conversion modules'
// folder is empty (root only; 99 elsewhere, with the reason on stderr).
#define GCONV_NELKUL(Szkript)                                                           \
  "[ -n \"$GCONV\" ] || { echo 'no conversion modules (gconv) found' >&2; exit 99; }; " \
  "unshare -m true || exit 99; "                                                        \
  "unshare -m sh -c 'mount -t tmpfs ures \"$GCONV\" || exit 99; " Szkript "'"

INSTANTIATE_TEST_SUITE_P(
    Sorok, AproHibakTest,
    ::testing::Values(
        // 2^31 + 8 records, all but the first three a hole: a department of
        // 2^31 + 5 employees, which a 32-bit count made 0.
        TSor{"MaxTanszekCountsIn64Bits",
             "\"$CLI\" generalas e.dat && head -c 228 e.dat > h.dat && "
             "truncate -s $(( ((1<<31)+8)*76 )) h.dat",
             "\"$CLI\" maxtanszek h.dat", 0, "2147483653\n", "", "true"},
        // A file-size limit: a clear failure, not a silent SIGXFSZ, and the
        // old file whole.
        TSor{"ASizeLimitIsAClearFailure",
             "\"$CLI\" generalas --laphossz 8 jo.dat && cp jo.dat regi.dat",
             "ulimit -f 8 && \"$CLI\" generalas --laphossz 100 jo.dat", 1, "",
             "adatfeldolgozas-cli: jo.dat: Unknown Run-Time error : 027 (File too large)\n",
             "cmp jo.dat regi.dat && [ \"$(ls -A)\" = \"$(printf 'jo.dat\\nregi.dat')\" ]"},
        TSor{"AFullDiskSaysWhy", "true", "\"$CLI\" generalas /dev/full", 1, "",
             "adatfeldolgozas-cli: /dev/full: Unknown Run-Time error : 028 (No space left on "
             "device)\n",
             "true"},
        // Standard output is the data file: refused, as cat does, the file untouched.
        TSor{"AListingIntoItsOwnDataFileIsRefused", "\"$CLI\" generalas a.dat && cp a.dat regi.dat",
             "\"$CLI\" lista sima a.dat >> a.dat", 1, "",
             "adatfeldolgozas-cli: a.dat: a szabványos kimenet maga az adatfájl; nem írok bele\n",
             "cmp a.dat regi.dat"},
        TSor{"AScanIntoItsOwnDataFileIsRefused", "\"$CLI\" generalas a.dat && cp a.dat regi.dat",
             "\"$CLI\" maxtanszek a.dat 1<> a.dat", 1, "",
             "adatfeldolgozas-cli: a.dat: a szabványos kimenet maga az adatfájl; nem írok bele\n",
             "cmp a.dat regi.dat"},
        // A PDF named as the data file would replace it: refused, the file untouched.
        TSor{"APdfOverItsOwnDataFileIsRefused", "\"$CLI\" generalas a.dat && cp a.dat regi.dat",
             "\"$CLI\" lista sima --pdf ./a.dat a.dat", 1, "",
             "adatfeldolgozas-cli: ./a.dat: a célfájl maga az adatfájl; nem írok bele\n",
             "cmp a.dat regi.dat"},
        // With --pdf nothing goes to standard output, whatever it is.
        TSor{"APdfListingMayHaveItsDataFileAsStandardOutput",
             "\"$CLI\" generalas a.dat && cp a.dat regi.dat",
             "\"$CLI\" lista sima --pdf l.pdf a.dat >> a.dat", 0, "", "",
             "cmp a.dat regi.dat && [ -s l.pdf ]"},
        // Several files: stops at the failing one and says which were written.
        TSor{"GeneratingSeveralFilesTellsWhichWereWritten", "true",
             "\"$CLI\" generalas a.dat nincs/b.dat c.dat", 1, "",
             "adatfeldolgozas-cli: nincs/b.dat: Invalid filename (No such file or directory)\n"
             "adatfeldolgozas-cli: elkészült: a.dat\n"
             "adatfeldolgozas-cli: nem készült el: nincs/b.dat\n"
             "adatfeldolgozas-cli: nem készült el: c.dat\n",
             "[ \"$(ls -A)\" = a.dat ] && \"$CLI\" maxtanszek a.dat"},
        // A name with an ESC sequence and a line end neither colours the
        // terminal nor splits the message.
        TSor{"FileNamesInMessagesAreEscaped", "true",
             "\"$CLI\" maxtanszek \"$(printf 'x\\033[31m\\ny\\\\z\\302\\233.dat')\"", 1, "",
             "adatfeldolgozas-cli: x\\x1b[31m\\ny\\\\z\\xc2\\x9b.dat: File not found\n", "true"},
        // Without the conversion modules only a listing in UTF-8 needs them.
        TSor{"WithoutConversionModulesOnlyUtf8ListingsFail", "\"$CLI\" generalas kint.dat",
             GCONV_NELKUL("\"$CLI\" generalas a.dat && \"$CLI\" maxtanszek a.dat && "
                          "\"$CLI\" lista osszegfok --kodolas cp1250 a.dat > a.txt && "
                          "\"$CLI\" lista sima a.dat"),
             1, "13\n", "adatfeldolgozas-cli: a Windows-1250 kódolás nem érhető el (iconv)\n",
             "cmp a.dat kint.dat && \"$CLI\" lista osszegfok --kodolas cp1250 a.dat | cmp - a.txt"},
        // ... and a failure's message, UTF-8 as every message, reads the same.
        TSor{"WithoutConversionModulesAFailureReadsTheSame",
             "\"$CLI\" generalas a.dat && printf '\\007' | dd of=a.dat bs=1 seek=380 conv=notrunc "
             "2>/dev/null",
             GCONV_NELKUL("\"$CLI\" lista sima --kodolas cp1250 a.dat > /dev/null"), 1, "",
             "adatfeldolgozas-cli: a.dat: Hibás adat a(z) 6. rekordban: a szint értéke 7 "
             "(legfeljebb 4 lehet)\n",
             "true"}),
    [](const ::testing::TestParamInfo<TSor>& Info) { return std::string(Info.param.Nev); });

// --- An output that is not ready ------------------------------------------------

// stdout (or stderr) a pipe in non-blocking mode whose reader comes late: the
// tool waits until the pipe takes more, and everything arrives.
TEST(NemBlokkoloKimenetTest, AFullPipeIsWaitedOn) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "a.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKT" + std::string(3000, 'D')));
  const auto Teljes = teszt::ProgramFuttat({CLI_PROGRAM, "lista", "sima", "--laphossz", "8", Ut});
  ASSERT_GT(Teljes.Ki.size(), 64u << 10) << "a listing longer than a pipe holds";

  struct TEset {
    const char* Nev;
    std::vector<std::string> Argumentumok;
    int Cel;  // the descriptor that is the slow pipe
    std::string Ki, Hiba;
  };
  // A failure's message, with the pipe already full when the tool starts.
  const std::string Hibauzenet =
      "adatfeldolgozas-cli: " + Mappa / "nincs.dat" + ": File not found\n";
  for (const TEset& Eset :
       {TEset{"stdout", {"lista", "sima", "--laphossz", "8", Ut}, 1, Teljes.Ki, ""},
        TEset{"stderr", {"maxtanszek", Mappa / "nincs.dat"}, 2, "", Hibauzenet}}) {
    SCOPED_TRACE(Eset.Nev);
    std::array<int, 2> Cso{};
    ASSERT_EQ(::pipe2(Cso.data(), O_NONBLOCK), 0);
    std::string Elore;  // what fills the pipe before the tool starts (stderr case)
    if (Eset.Cel == 2) {
      const std::string Tolto(4096, '#');
      while (::write(Cso[1], Tolto.data(), Tolto.size()) > 0) Elore += Tolto;
    }
    std::vector<std::string> Parancs = {CLI_PROGRAM};
    Parancs.insert(Parancs.end(), Eset.Argumentumok.begin(), Eset.Argumentumok.end());
    std::vector<char*> Argv;
    for (auto& Arg : Parancs) Argv.push_back(Arg.data());
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Muveletek;
    posix_spawn_file_actions_init(&Muveletek);
    posix_spawn_file_actions_addopen(&Muveletek, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Muveletek, 3 - Eset.Cel, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&Muveletek, Cso[1], Eset.Cel);
    posix_spawn_file_actions_addclose(&Muveletek, Cso[0]);
    pid_t Azonosito = 0;
    ASSERT_EQ(::posix_spawn(&Azonosito, Argv[0], &Muveletek, nullptr, Argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&Muveletek);
    ::close(Cso[1]);
    // The reader comes a second late.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::string Olvasott;
    std::array<char, 65536> Puffer{};
    for (;;) {
      pollfd Figyelt{Cso[0], POLLIN, 0};
      ::poll(&Figyelt, 1, 10000);
      const ssize_t Db = ::read(Cso[0], Puffer.data(), Puffer.size());
      if (Db == 0 || (Db < 0 && errno != EAGAIN)) break;
      if (Db > 0) Olvasott.append(Puffer.data(), static_cast<std::size_t>(Db));
    }
    ::close(Cso[0]);
    int Nyers = 0;
    ASSERT_EQ(::waitpid(Azonosito, &Nyers, 0), Azonosito);
    EXPECT_TRUE(WIFEXITED(Nyers)) << "killed by signal " << WTERMSIG(Nyers);
    EXPECT_EQ(WEXITSTATUS(Nyers), Eset.Cel == 1 ? 0 : 1);
    EXPECT_EQ(Olvasott.size(), Elore.size() + (Eset.Cel == 1 ? Eset.Ki : Eset.Hiba).size());
    EXPECT_TRUE(Olvasott == Elore + (Eset.Cel == 1 ? Eset.Ki : Eset.Hiba))
        << "not what was written";
  }
}

// --- Running out of memory -------------------------------------------------------

// Under every address-space limit from 4 MB to 16 MB each command either does
// its work or says that memory ran out, exit status 1: never an abort. (Below
// some limit the system cannot even load the program: 127, before any of its
// code runs.) The tool without sanitizers is used: AddressSanitizer cannot
// start under such a limit.
TEST(MemoriaTest, EveryLimitGivesTheWorkOrAMessage) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "a.dat";
  ASSERT_EQ(teszt::ProgramFuttat({CLI_NYERS_PROGRAM, "generalas", Ut}).Kod, 0);
  const std::string Uzenet = "adatfeldolgozas-cli: elfogyott a memória\n";
  struct TParancs {
    std::vector<std::string> Argumentumok;
    std::string Ki;
  };
  std::vector<TParancs> Parancsok;
  for (const auto& Argumentumok :
       std::vector<std::vector<std::string>>{{"--help"},
                                             {"lista", "sima", Ut},
                                             {"maxtanszek", Ut},
                                             {"kimutatas", "-f", "csv", Ut},
                                             {"generalas", Mappa / "uj.dat"}}) {
    const auto Korlat = teszt::ProgramFuttat([&] {
      std::vector<std::string> P = {CLI_NYERS_PROGRAM};
      P.insert(P.end(), Argumentumok.begin(), Argumentumok.end());
      return P;
    }());
    ASSERT_EQ(Korlat.Kod, 0) << Korlat.Hiba;
    Parancsok.push_back({Argumentumok, Korlat.Ki});
  }
  const std::string UjFajl = teszt::FajlOlvas(Mappa / "uj.dat");

  int Uzenetek = 0, Sikerek = 0;
  for (long Kb = 4096; Kb <= 16384; Kb += 256) {
    for (const auto& Parancs : Parancsok) {
      std::filesystem::remove(Mappa / "uj.dat");
      std::vector<std::string> P = {"/usr/bin/prlimit", "--as=" + std::to_string(Kb * 1024), "--",
                                    CLI_NYERS_PROGRAM};
      P.insert(P.end(), Parancs.Argumentumok.begin(), Parancs.Argumentumok.end());
      const auto Eredmeny = teszt::ProgramFuttat(P);
      SCOPED_TRACE(std::to_string(Kb) + " KB: " + Parancs.Argumentumok[0] + " -> " +
                   std::to_string(Eredmeny.Kod) + " " + Eredmeny.Hiba);
      if (Eredmeny.Kod == 127 && Sikerek == 0 && Uzenetek == 0) continue;  // not loaded yet
      ASSERT_TRUE(Eredmeny.Kod == 0 || Eredmeny.Kod == 1);
      if (Eredmeny.Kod == 0) {
        ++Sikerek;
        EXPECT_EQ(Eredmeny.Ki, Parancs.Ki);
        EXPECT_EQ(Eredmeny.Hiba, "");
      } else {
        ++Uzenetek;
        EXPECT_EQ(Eredmeny.Hiba, Uzenet);
        EXPECT_EQ(Eredmeny.Ki, Parancs.Ki.substr(0, Eredmeny.Ki.size()));
      }
      if (Parancs.Argumentumok[0] == "generalas" && std::filesystem::exists(Mappa / "uj.dat")) {
        EXPECT_EQ(teszt::FajlOlvas(Mappa / "uj.dat"), UjFajl) << "a torn file";
      }
    }
  }
  RecordProperty("out_of_memory_messages", Uzenetek);
  // The limits reached both sides: memory ran out, and the work was done.
  EXPECT_GT(Uzenetek, 0);
  EXPECT_GT(Sikerek, 0);
}

}  // namespace
