// Generating never loses a data file nor leaves a torn one, end to end: the
// real adatfeldolgozas-cli killed at many points, and several run at once
// onto one path.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/veletlen.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

extern char** environ;

namespace {

using Ora = std::chrono::steady_clock;

// Starts the tool with its output thrown away; its process id.
pid_t Indit(const std::vector<std::string>& Argumentumok) {
  std::vector<std::string> Parancs = {CLI_PROGRAM};
  Parancs.insert(Parancs.end(), Argumentumok.begin(), Argumentumok.end());
  std::vector<char*> Argv;
  for (auto& Arg : Parancs) Argv.push_back(Arg.data());
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Muveletek;
  posix_spawn_file_actions_init(&Muveletek);
  for (const int Leiro : {0, 1, 2}) {
    posix_spawn_file_actions_addopen(&Muveletek, Leiro, "/dev/null",
                                     Leiro == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  pid_t Azonosito = 0;
  const int Hiba = ::posix_spawn(&Azonosito, Argv[0], &Muveletek, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Muveletek);
  EXPECT_EQ(Hiba, 0) << "cannot start " << CLI_PROGRAM;
  return Hiba == 0 ? Azonosito : -1;
}

// Its exit status; 128 + the signal when killed.
int Var(pid_t Azonosito) {
  int Nyers = 0;
  ::waitpid(Azonosito, &Nyers, 0);
  return WIFEXITED(Nyers) ? WEXITSTATUS(Nyers) : 128 + WTERMSIG(Nyers);
}

// The files a fresh run of the tool writes, in order, at page length Laphossz.
std::vector<std::string> Varhato(const teszt::TIdeiglenesMappa& Mappa, int Db,
                                 std::int32_t Laphossz) {
  data::TVeletlen Veletlen;
  data::TFutasAllapot Allapot;
  Allapot.Laphossz = Laphossz;
  std::vector<std::string> Tartalmak;
  for (int i = 0; i < Db; ++i) {
    const std::string Ut = Mappa / ("varhato" + std::to_string(i) + ".dat");
    data::Generalas(Ut, Allapot, Veletlen);
    Tartalmak.push_back(teszt::FajlOlvas(Ut));
  }
  return Tartalmak;
}

// A generator of three files, killed (mostly SIGKILL, every fourth time
// SIGTERM) after delays spread over its whole run: each file is always its old
// self or the whole new one, never a torn one. The only other thing ever found
// is a temporary file named in the instant between its link and rename; then
// it holds the whole new file and the target is still the old one (the next
// writer of that target removes it).
TEST(BiztonsagosGeneralasTest, AKilledGeneratorLeavesEachFileOldOrWholeNew) {
  teszt::TIdeiglenesMappa Mappa, Cel;
  constexpr int Fajlok = 3;
  const std::vector<std::string> Uj = Varhato(Mappa, Fajlok, 100);
  const std::string Regi = teszt::Bajtok(teszt::Vaz("EKTDDKTDD"));
  std::vector<std::string> Argumentumok = {"generalas", "--laphossz", "100"};
  std::vector<std::string> Nevek;
  for (int i = 0; i < Fajlok; ++i) {
    Nevek.push_back("t" + std::to_string(i) + ".dat");
    Argumentumok.push_back(Cel / Nevek.back());
  }
  const auto Visszaallit = [&] {
    for (const auto& Nev : teszt::Bejegyzesek(Cel.Ut())) std::filesystem::remove(Cel / Nev);
    for (const auto& Nev : Nevek) teszt::FajlIr(Cel / Nev, Regi);
  };

  // How long a whole run takes here (the longest of three).
  Ora::duration Teljes{};
  for (int i = 0; i < 3; ++i) {
    Visszaallit();
    const auto Kezdet = Ora::now();
    ASSERT_EQ(Var(Indit(Argumentumok)), 0);
    Teljes = std::max(Teljes, Ora::now() - Kezdet);
  }

  constexpr int Korok = 150;
  int Megolve = 0, Kozben = 0, Ablakban = 0;
  for (int Kor = 0; Kor < Korok; ++Kor) {
    Visszaallit();
    const pid_t Generator = Indit(Argumentumok);
    ASSERT_GT(Generator, 0);
    // Delays from 0 to 1.1 times a whole run, in a scattered order.
    std::this_thread::sleep_for(Teljes * ((Kor * 67) % Korok) * 11 / (10 * Korok));
    ::kill(Generator, Kor % 4 == 3 ? SIGTERM : SIGKILL);
    Megolve += Var(Generator) != 0;

    int UjDb = 0;
    for (int i = 0; i < Fajlok; ++i) {
      const std::string Tartalom = teszt::FajlOlvas(Cel / Nevek[i]);
      ASSERT_TRUE(Tartalom == Regi || Tartalom == Uj[static_cast<std::size_t>(i)])
          << "round " << Kor << ": " << Nevek[i] << " is torn (" << Tartalom.size() << " bytes)";
      UjDb += Tartalom != Regi;
    }
    Kozben += UjDb > 0 && UjDb < Fajlok;
    for (const auto& Nev : teszt::Bejegyzesek(Cel.Ut())) {
      bool Celfajl = false;
      for (int i = 0; i < Fajlok; ++i) {
        const std::string Elotag = "." + Nevek[i] + "." + std::to_string(Generator) + "-";
        if (Nev == Nevek[i]) {
          Celfajl = true;
        } else if (Nev.starts_with(Elotag) && Nev.ends_with(".tmp")) {
          Celfajl = true;
          ++Ablakban;
          EXPECT_EQ(teszt::FajlOlvas(Cel / Nev), Uj[static_cast<std::size_t>(i)]) << Nev;
          EXPECT_EQ(teszt::FajlOlvas(Cel / Nevek[i]), Regi) << Nev;
        }
      }
      EXPECT_TRUE(Celfajl) << "round " << Kor << " left " << Nev;
    }
  }
  RecordProperty("kills", Korok);
  RecordProperty("killed_before_the_end", Megolve);
  RecordProperty("killed_between_files", Kozben);
  RecordProperty("killed_between_link_and_rename", Ablakban);
  std::cout << Korok << " kills over runs of "
            << std::chrono::duration_cast<std::chrono::milliseconds>(Teljes).count()
            << " ms: " << Megolve << " before the end, " << Kozben << " between files, " << Ablakban
            << " between a link and its rename\n";
  // The delays reached into the run, not only its start or its end.
  EXPECT_GT(Kozben, 0);

  // A whole run afterwards: every file new, nothing else.
  Visszaallit();
  ASSERT_EQ(Var(Indit(Argumentumok)), 0);
  for (int i = 0; i < Fajlok; ++i) {
    EXPECT_EQ(teszt::FajlOlvas(Cel / Nevek[i]), Uj[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(teszt::Bejegyzesek(Cel.Ut()), Nevek);
}

// Four generators at different page lengths onto one path at once, twenty
// times: every one succeeds, and the path holds one of their files whole.
TEST(BiztonsagosGeneralasTest, GeneratorsOntoOnePathAtOnceEachLeaveAWholeFile) {
  teszt::TIdeiglenesMappa Mappa, Cel;
  const std::vector<std::int32_t> Laphosszak = {8, 20, 50, 100};
  std::vector<std::string> Tartalmak;
  for (const std::int32_t Laphossz : Laphosszak)
    Tartalmak.push_back(Varhato(Mappa, 1, Laphossz)[0]);
  const std::string Ut = Cel / "kozos.dat";
  std::vector<int> Nyertes(Laphosszak.size());
  for (int Kor = 0; Kor < 20; ++Kor) {
    std::vector<pid_t> Generatorok;
    for (const std::int32_t Laphossz : Laphosszak) {
      Generatorok.push_back(Indit({"generalas", "--laphossz", std::to_string(Laphossz), Ut}));
    }
    for (const pid_t Generator : Generatorok) EXPECT_EQ(Var(Generator), 0);
    const std::string Tartalom = teszt::FajlOlvas(Ut);
    const auto Hely = std::find(Tartalmak.begin(), Tartalmak.end(), Tartalom);
    ASSERT_NE(Hely, Tartalmak.end())
        << "round " << Kor << ": a mixed file of " << Tartalom.size() << " bytes";
    ++Nyertes[static_cast<std::size_t>(Hely - Tartalmak.begin())];
    EXPECT_EQ(teszt::Bejegyzesek(Cel.Ut()), std::vector<std::string>{"kozos.dat"});
  }
  for (std::size_t i = 0; i < Laphosszak.size(); ++i) {
    RecordProperty("won_at_" + std::to_string(Laphosszak[i]), Nyertes[i]);
  }
}

}  // namespace
