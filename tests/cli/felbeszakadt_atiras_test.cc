// A rewrite in place killed at every step, end to end: the real
// adatfeldolgozas-cli, as "nobody", writes into a folder that takes no new
// file (so it rewrites the file in place) and is killed at an exact point of
// its work (as it enters a system call: naming its journal, each piece of
// its copy, cutting the file, removing the journal). Whatever the point, the
// next command that reads the file finds the old content or the new one,
// never a torn file, and no journal is left.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/allapot_mappa.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

// A command that rewrites ro/t.dat, and what its copy is made of: its new
// content goes over the file in pieces of 64 KiB, one pwrite each.
struct TParancsEset {
  const char* Nev;
  std::vector<std::string> Argumentumok;  // in the test's folder
};

// Where the command is killed: as it enters the call Hivas.
struct TPont {
  const char* Nev;
  teszt::THivas Hivas;
  // What the file holds when it is killed there, and after the next command.
  enum TTartalom { Regi, Szakadt, Uj } Kozben, Utana;
  bool Naplo;  // a journal is there when it is killed
};

constexpr std::size_t Darab = 65536;  // a piece of the copy

void PrintTo(const TParancsEset& Eset, std::ostream* Ki) { *Ki << Eset.Nev; }

class FelbeszakadtAtirasTest : public ::testing::TestWithParam<TParancsEset> {
 protected:
  void SetUp() override {
    // The old file: a generated one. The new content: one university of
    // 12,000 employees (0.9 MB; its export 0.6 MB), so that the copy takes
    // many pieces.
    ASSERT_EQ(teszt::ProgramFuttat({CLI_PROGRAM, "generalas", Ut("regi.dat")}).Kod, 0);
    teszt::FajlIr(Ut("nagy.dat"), teszt::Vaz("EKT" + std::string(12000, 'D')));
    ASSERT_EQ(
        teszt::ProgramFuttat({CLI_PROGRAM, "export", "-o", Ut("nagy.csv"), Ut("nagy.dat")}).Kod, 0);
    std::filesystem::create_directory(Ut("ro"));
    std::filesystem::create_directory(Ut("szabad"));
    ::chmod(Ut("szabad").c_str(), 0777);
  }

  std::string Ut(const std::string& Nev) const { return Mappa / Nev; }

  // The tool as "nobody" (when the tests run as root).
  static teszt::TFutasEredmeny Cli(std::vector<std::string> Argumentumok) {
    Argumentumok.insert(Argumentumok.begin(), CLI_PROGRAM);
    return teszt::ProgramFuttat(teszt::JogokNelkul(Argumentumok));
  }

  // The command's arguments with T for the target and the files of the folder.
  std::vector<std::string> Parancs(const std::string& Cel) const {
    std::vector<std::string> Argumentumok = {CLI_PROGRAM};
    for (const std::string& Szo : GetParam().Argumentumok) {
      Argumentumok.push_back(Szo == "T" ? Cel : Szo.find('.') != std::string::npos ? Ut(Szo) : Szo);
    }
    return teszt::JogokNelkul(Argumentumok);
  }

  // The old file again, in a folder that takes no new file.
  void Visszaallit() const {
    ::chmod(Ut("ro").c_str(), 0755);
    std::filesystem::copy_file(Ut("regi.dat"), Ut("ro/t.dat"),
                               std::filesystem::copy_options::overwrite_existing);
    ::chmod(Ut("ro/t.dat").c_str(), 0666);
    ::chmod(Ut("ro").c_str(), 0555);
  }

  TPont::TTartalom Tartalom(const std::string& Regi, const std::string& Uj) const {
    const std::string Most = teszt::FajlOlvas(Ut("ro/t.dat"));
    return Most == Regi ? TPont::Regi : Most == Uj ? TPont::Uj : TPont::Szakadt;
  }

  teszt::TIdeiglenesMappa Mappa;
  teszt::TAllapotMappa Allapot;
};

const char* Neve(TPont::TTartalom Tartalom) {
  return Tartalom == TPont::Regi ? "regi" : Tartalom == TPont::Uj ? "uj" : "szakadt";
}

TEST_P(FelbeszakadtAtirasTest, AKillAnywhereLeavesTheOldContentOrTheNew) {
  // The new content: what the command writes where nothing stops it.
  const auto Szabadon = teszt::ProgramFuttat(Parancs(Ut("szabad/t.dat")));
  ASSERT_EQ(Szabadon.Kod, 0) << Szabadon.Hiba;
  const std::string Regi = teszt::FajlOlvas(Ut("regi.dat"));
  const std::string Uj = teszt::FajlOlvas(Ut("szabad/t.dat"));
  const int Darabok = static_cast<int>((Uj.size() + Darab - 1) / Darab);
  ASSERT_GE(Darabok, 8);
  ASSERT_GT(Uj.size(), Regi.size());

  // The pwrite of the piece at Hely, over the file (its offset is the call's 4th argument).
  const auto Darabnal = [](std::uint64_t Hely) { return teszt::THivas{SYS_pwrite64, 3, Hely}; };
  std::vector<TPont> Pontok = {
      // The journal written but not yet named: as if never begun.
      {"naming the journal", {SYS_linkat}, TPont::Regi, TPont::Regi, false},
      // The journal on the disk, the file not yet touched.
      {"the first piece", Darabnal(0), TPont::Regi, TPont::Regi, true},
      {"the new content copied, not cut", {SYS_ftruncate}, TPont::Uj, TPont::Uj, true},
      {"removing the journal", {SYS_unlinkat}, TPont::Uj, TPont::Uj, true},
  };
  for (int i = 1; i < Darabok; i += 3) {
    Pontok.push_back(
        {"a piece of the copy", Darabnal(i * Darab), TPont::Szakadt, TPont::Regi, true});
  }
  Pontok.push_back(
      {"the last piece", Darabnal((Darabok - 1) * Darab), TPont::Szakadt, TPont::Regi, true});

  int Szakadtak = 0;
  for (const TPont& Pont : Pontok) {
    SCOPED_TRACE(std::string(Pont.Nev) + " " + std::to_string(Pont.Hivas.Ertek));
    Visszaallit();
    const auto Megoles = teszt::HivasnalMegol(Parancs(Ut("ro/t.dat")), Pont.Hivas);
    if (Megoles == teszt::TMegolesEredmeny::NemKovetheto) {
      GTEST_SKIP() << "processes cannot be traced here (ptrace), so none can be killed at a point";
    }
    ASSERT_EQ(Megoles, teszt::TMegolesEredmeny::Megolve) << "it ended before that point";
    EXPECT_STREQ(Neve(Tartalom(Regi, Uj)), Neve(Pont.Kozben));
    EXPECT_EQ(Allapot.Naplok().size(), Pont.Naplo ? 1u : 0u);
    Szakadtak += Tartalom(Regi, Uj) == TPont::Szakadt;

    // The next command that reads the file.
    const auto Kovetkezo = Cli({"maxtanszek", Ut("ro/t.dat")});
    EXPECT_STREQ(Neve(Tartalom(Regi, Uj)), Neve(Pont.Utana));
    EXPECT_TRUE(Allapot.Naplok().empty());
    const bool Visszaallt =
        Kovetkezo.Hiba.find("adatfeldolgozas-cli: " + Ut("ro/t.dat") +
                            ": egy félbeszakadt átírása után a régi tartalma (" +
                            std::to_string(Regi.size()) + " bájt) visszaállt a naplóból.\n") !=
        std::string::npos;
    EXPECT_EQ(Visszaallt, Pont.Kozben == TPont::Szakadt) << Kovetkezo.Hiba;
    if (Pont.Utana == TPont::Regi) {
      EXPECT_EQ(Kovetkezo.Kod, 0) << Kovetkezo.Hiba;
    }
  }
  EXPECT_GT(Szakadtak, Darabok / 3) << "the kills fell inside the copy";
}

// A torn file that its user may not write back (its mode changed since the
// kill): a command of it stops before anything else with exit status 1,
// saying where the old content is and how to put it back; once the file may
// be written again, the next command puts it back itself.
TEST_P(FelbeszakadtAtirasTest, ATornFileThatMayNotBeWrittenStopsTheCommand) {
  if (!teszt::RootkentFut()) GTEST_SKIP() << "needs root, to take the right to write away";
  Visszaallit();
  ASSERT_EQ(teszt::HivasnalMegol(Parancs(Ut("ro/t.dat")), {SYS_pwrite64, 3, 2 * Darab}),
            teszt::TMegolesEredmeny::Megolve);
  ASSERT_EQ(Allapot.Naplok().size(), 1u);
  const std::string Naplo = Allapot.NaploMappa() + "/" + Allapot.Naplok().front();
  const std::string Szakadt = teszt::FajlOlvas(Ut("ro/t.dat"));
  ::chmod(Ut("ro/t.dat").c_str(), 0444);
  const std::string Regi = teszt::FajlOlvas(Ut("regi.dat"));
  const std::string Db = std::to_string(Regi.size());
  const auto Eredmeny = Cli({"lista", "sima", Ut("ro/t.dat")});
  EXPECT_EQ(Eredmeny.Kod, 1);
  EXPECT_EQ(Eredmeny.Ki, "");
  EXPECT_EQ(Eredmeny.Hiba,
            "adatfeldolgozas-cli: " + Ut("ro/t.dat") +
                ": egy félbeszakadt átírása után hiányos, és a régi tartalma nem állítható "
                "vissza: Access denied (Permission denied). A régi tartalom a(z) " +
                Naplo + " napló első " + Db + " bájtja; írási joggal így tehető vissza: head -c " +
                Db + " '" + Naplo + "' > '" + Ut("ro/t.dat") + "', utána a napló törölhető: rm '" +
                Naplo + "'\n");
  EXPECT_TRUE(teszt::FajlOlvas(Ut("ro/t.dat")) == Szakadt);
  ::chmod(Ut("ro/t.dat").c_str(), 0666);
  const auto Utana = Cli({"lista", "sima", Ut("ro/t.dat")});
  EXPECT_EQ(Utana.Kod, 0) << Utana.Hiba;
  EXPECT_TRUE(teszt::FajlOlvas(Ut("ro/t.dat")) == Regi);
  EXPECT_TRUE(Allapot.Naplok().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Parancsok, FelbeszakadtAtirasTest,
    ::testing::Values(TParancsEset{"Import", {"import", "nagy.csv", "T"}},
                      TParancsEset{"Export", {"export", "-o", "T", "nagy.dat"}}),
    [](const ::testing::TestParamInfo<TParancsEset>& Info) { return std::string(Info.param.Nev); });

}  // namespace
