// The lock on a register open in an editor: taken beside the file, told to
// the next one who wants it (who, where, since when, whether its program
// still runs), taken over, left to the one who took it over, removed when
// its owner goes; in the state folder where the register's folder takes no
// file; the locks of a run that was killed removed at the next start.
#include "nyilvantartas/zar.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <variant>

#include "nyilvantartas/program_peldany.h"
#include "support/allapot_mappa.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using nyilvantartas::TFoglaltsag;
using nyilvantartas::TPeldanyAllapot;
using nyilvantartas::TZar;
using nyilvantartas::TZarAdatok;
using nyilvantartas::TZarHely;

// A process of this host that has ended: a child, waited for.
nyilvantartas::TProgramPeldany MegszuntPeldany() {
  const pid_t Gyerek = ::fork();
  if (Gyerek == 0) ::_exit(0);
  nyilvantartas::TProgramPeldany P = nyilvantartas::SajatPeldany();
  P.Pid = Gyerek;
  P.Inditas = nyilvantartas::FolyamatInditasa(Gyerek);  // 0 once reaped, any number before
  int Vege = 0;
  ::waitpid(Gyerek, &Vege, 0);
  if (P.Inditas == 0) P.Inditas = 1;
  return P;
}

class ZarTest : public ::testing::Test {
 protected:
  std::string Adat() const { return Mappa / "zova.dat"; }
  void SetUp() override { teszt::FajlIr(Adat(), teszt::Vaz("EKTD")); }
  // A lock of another editor written beside the register.
  void IdegenZar(const nyilvantartas::TProgramPeldany& Peldany) const {
    teszt::FajlIr(nyilvantartas::ZarUtja(Adat()),
                  nyilvantartas::ZarSzoveg({Peldany, 1767549600, Adat()}));
  }
  static TFoglaltsag Foglalt(const std::string& Ut) {
    auto Eredmeny = TZar::Megszerzes(Ut);
    EXPECT_TRUE(std::holds_alternative<TFoglaltsag>(Eredmeny));
    return std::get<TFoglaltsag>(std::move(Eredmeny));
  }

  teszt::TAllapotMappa AllapotMappa;
  teszt::TIdeiglenesMappa Mappa;
};

// Taken beside the file as ".~lock.NAME#", saying who, where, since when; a
// second editor of this process is told so; gone with its owner.
TEST_F(ZarTest, TakenBesideTheFileToldToTheNextAndRemovedWithItsOwner) {
  const std::string ZarUt = (Mappa.Ut() / ".~lock.zova.dat#").string();
  const std::string Eredeti = teszt::FajlOlvas(Adat());
  EXPECT_EQ(nyilvantartas::ZarUtja(Adat()), ZarUt);
  {
    auto Eredmeny = TZar::Megszerzes(Adat());
    ASSERT_TRUE(std::holds_alternative<TZar>(Eredmeny));
    const TZar& Zar = std::get<TZar>(Eredmeny);
    EXPECT_EQ(Zar.Ut(), ZarUt);
    EXPECT_EQ(Zar.Hely(), TZarHely::Mellette);
    EXPECT_TRUE(Zar.Sajatja());
    const std::string Szoveg = teszt::FajlOlvas(ZarUt);
    EXPECT_TRUE(Szoveg.starts_with("adatfeldolgozas-zar 1\n")) << Szoveg;
    EXPECT_NE(Szoveg.find("\npid=" + std::to_string(::getpid()) + "\n"), std::string::npos);
    EXPECT_NE(Szoveg.find("\nfajl=" + std::filesystem::canonical(Adat()).string() + "\n"),
              std::string::npos);

    const TFoglaltsag F = Foglalt(Adat());
    ASSERT_TRUE(F.Adatok);
    EXPECT_TRUE(F.EbbenAProgramban);
    EXPECT_EQ(F.Allapot, TPeldanyAllapot::Fut);
    EXPECT_EQ(F.ZarUt, ZarUt);
    EXPECT_EQ(F.Adatok->Peldany.Felhasznalo, nyilvantartas::SajatPeldany().Felhasznalo);
    EXPECT_EQ(F.Adatok->Peldany.Gep, nyilvantartas::SajatPeldany().Gep);
    // The register itself is untouched: the lock is never the data.
    EXPECT_EQ(teszt::FajlOlvas(Adat()), Eredeti);
  }
  EXPECT_FALSE(std::filesystem::exists(ZarUt));
  EXPECT_FALSE(nyilvantartas::ZarAllapot(Adat()));
}

// Who holds it, as the next editor is told: a running program, one that is
// gone, one on another host, a lock that cannot be read.
TEST_F(ZarTest, TellsWhetherTheHoldersProgramStillRuns) {
  struct TEset {
    const char* Miert;
    nyilvantartas::TProgramPeldany Peldany;
    TPeldanyAllapot Vart;
  };
  nyilvantartas::TProgramPeldany Masik = nyilvantartas::SajatPeldany();
  Masik.Gep = "masik-gep";
  nyilvantartas::TProgramPeldany Ujraindult = nyilvantartas::SajatPeldany();
  Ujraindult.Rendszerindulas = "egy-korabbi-rendszerindulas";
  nyilvantartas::TProgramPeldany MasikSzam = nyilvantartas::SajatPeldany();
  MasikSzam.Inditas += 1;  // the number given again to another process
  const TEset Esetek[] = {
      {"an ended process", MegszuntPeldany(), TPeldanyAllapot::Megszunt},
      {"the host rebooted since", Ujraindult, TPeldanyAllapot::Megszunt},
      {"the process number taken by another", MasikSzam, TPeldanyAllapot::Megszunt},
      {"another host", Masik, TPeldanyAllapot::MasGepen},
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Miert);
    IdegenZar(Eset.Peldany);
    const TFoglaltsag F = Foglalt(Adat());
    ASSERT_TRUE(F.Adatok);
    EXPECT_EQ(F.Allapot, Eset.Vart);
    EXPECT_FALSE(F.EbbenAProgramban);
    EXPECT_EQ(F.Adatok->Ota, 1767549600);
  }
  teszt::FajlIr(nyilvantartas::ZarUtja(Adat()), "felig irt");
  const TFoglaltsag F = Foglalt(Adat());
  EXPECT_FALSE(F.Adatok);
}

// Taken over, the lock is the new owner's: the one it was taken from
// removes nothing when it goes, and knows it holds it no more.
TEST_F(ZarTest, ALockTakenOverIsLeftToItsNewOwner) {
  auto Elso = TZar::Megszerzes(Adat());
  ASSERT_TRUE(std::holds_alternative<TZar>(Elso));
  std::optional<TZar> Regi(std::move(std::get<TZar>(Elso)));
  // Another editor takes it over (another process writes its own data).
  nyilvantartas::TProgramPeldany Masik = nyilvantartas::SajatPeldany();
  Masik.Gep = "masik-gep";
  IdegenZar(Masik);
  EXPECT_FALSE(Regi->Sajatja());
  Regi.reset();
  ASSERT_TRUE(std::filesystem::exists(nyilvantartas::ZarUtja(Adat())));

  // And taken back: written over whatever was there.
  {
    const TZar Atvett = TZar::Atvetel(Adat());
    EXPECT_TRUE(Atvett.Sajatja());
    EXPECT_EQ(Foglalt(Adat()).Allapot, TPeldanyAllapot::Fut);
  }
  EXPECT_FALSE(std::filesystem::exists(nyilvantartas::ZarUtja(Adat())));
}

// A run killed with its lock: the next start removes it (its note in the
// state folder names it), and leaves another host's lock and a running one's.
TEST_F(ZarTest, TheNextStartRemovesTheLocksOfARunThatWasKilled) {
  int Cso[2];
  ASSERT_EQ(::pipe(Cso), 0);
  const pid_t Gyerek = ::fork();
  if (Gyerek == 0) {
    auto Eredmeny = TZar::Megszerzes(Adat());
    const char Jel = std::holds_alternative<TZar>(Eredmeny) ? 'z' : 'x';
    (void)!::write(Cso[1], &Jel, 1);
    ::pause();  // killed here, holding the lock
    ::_exit(1);
  }
  ::close(Cso[1]);
  char Jel = 0;
  ASSERT_EQ(::read(Cso[0], &Jel, 1), 1);
  ::close(Cso[0]);
  EXPECT_EQ(Jel, 'z');
  EXPECT_EQ(nyilvantartas::ElhagyottZarakTorlese(), 0);  // it still runs
  ::kill(Gyerek, SIGKILL);
  int Vege = 0;
  ::waitpid(Gyerek, &Vege, 0);
  ASSERT_TRUE(std::filesystem::exists(nyilvantartas::ZarUtja(Adat())));
  EXPECT_EQ(Foglalt(Adat()).Allapot, TPeldanyAllapot::Megszunt);
  EXPECT_EQ(nyilvantartas::ElhagyottZarakTorlese(), 1);
  EXPECT_FALSE(std::filesystem::exists(nyilvantartas::ZarUtja(Adat())));
  EXPECT_FALSE(nyilvantartas::ZarAllapot(Adat()));
}

// Two clerks on a shared folder: the second (another user) is told who
// holds the register and that the holder's program runs, takes the lock
// over, and the first then knows it holds it no more and leaves it there.
TEST_F(ZarTest, AnotherUserOnASharedFolderIsToldAndMayTakeItOver) {
  const std::filesystem::path Kozos = Mappa.Ut() / "kozos";
  std::filesystem::create_directory(Kozos);
  ::chmod(Kozos.c_str(), 0777);
  const std::string Ut = (Kozos / "zova.dat").string();
  teszt::FajlIr(Ut, teszt::Vaz("EKTD"));
  ::chmod(Ut.c_str(), 0666);
  auto Elso = TZar::Megszerzes(Ut);
  ASSERT_TRUE(std::holds_alternative<TZar>(Elso));
  const TZar& Zar = std::get<TZar>(Elso);
  int Cso[2];
  ASSERT_EQ(::pipe(Cso), 0);
  const pid_t Gyerek = ::fork();
  if (Gyerek == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    const auto Eredmeny = TZar::Megszerzes(Ut);
    const auto* F = std::get_if<TFoglaltsag>(&Eredmeny);
    char Jel = 'x';
    if (F && F->Adatok && F->Allapot == TPeldanyAllapot::Fut && !F->EbbenAProgramban &&
        F->Hely == TZarHely::Mellette && F->Adatok->Peldany.Pid == ::getppid()) {
      const TZar Atvett = TZar::Atvetel(Ut);
      Jel = Atvett.Sajatja() ? 'z' : 'y';
      (void)!::write(Cso[1], &Jel, 1);
      ::pause();  // holds it until the test ends
    }
    (void)!::write(Cso[1], &Jel, 1);
    ::_exit(0);
  }
  ::close(Cso[1]);
  char Jel = 0;
  ASSERT_EQ(::read(Cso[0], &Jel, 1), 1);
  ::close(Cso[0]);
  EXPECT_EQ(Jel, 'z');
  EXPECT_FALSE(Zar.Sajatja());
  const std::optional<TFoglaltsag> Most = nyilvantartas::ZarAllapot(Ut);
  ASSERT_TRUE(Most && Most->Adatok);
  EXPECT_EQ(Most->Adatok->Peldany.Pid, Gyerek);
  EXPECT_EQ(Most->Allapot, TPeldanyAllapot::Fut);
  ::kill(Gyerek, SIGKILL);
  int Vege = 0;
  ::waitpid(Gyerek, &Vege, 0);
  EXPECT_EQ(nyilvantartas::ZarAllapot(Ut)->Allapot, TPeldanyAllapot::Megszunt);
}

// A folder that takes no file from this user (a read-only share): the lock
// goes to the user's state folder, and a second editor finds it there.
TEST_F(ZarTest, WhereTheFolderTakesNoFileTheLockGoesToTheStateFolder) {
  const std::filesystem::path Csak = Mappa.Ut() / "csak-olvashato";
  std::filesystem::create_directory(Csak);
  const std::string Ut = (Csak / "zova.dat").string();
  teszt::FajlIr(Ut, teszt::Vaz("EKTD"));
  ::chmod(Csak.c_str(), 0555);
  int Cso[2];
  ASSERT_EQ(::pipe(Cso), 0);
  const pid_t Gyerek = ::fork();
  if (Gyerek == 0) {
    // Root writes anywhere: the child is "nobody", as a clerk on a share.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    auto Eredmeny = TZar::Megszerzes(Ut);
    char Jel = 'x';
    if (const auto* Zar = std::get_if<TZar>(&Eredmeny)) {
      const bool Ott = Zar->Hely() == TZarHely::AllapotMappaban &&
                       Zar->Ut().starts_with(::getenv("XDG_STATE_HOME")) &&
                       !std::filesystem::exists(nyilvantartas::ZarUtja(Ut));
      const auto Masodik = TZar::Megszerzes(Ut);
      const auto* F = std::get_if<TFoglaltsag>(&Masodik);
      Jel = Ott && F && F->Hely == TZarHely::AllapotMappaban && F->EbbenAProgramban ? 'z' : 'y';
    }
    (void)!::write(Cso[1], &Jel, 1);
    ::_exit(0);
  }
  ::close(Cso[1]);
  char Jel = 0;
  ASSERT_EQ(::read(Cso[0], &Jel, 1), 1);
  ::close(Cso[0]);
  int Vege = 0;
  ::waitpid(Gyerek, &Vege, 0);
  ::chmod(Csak.c_str(), 0755);
  EXPECT_EQ(Jel, 'z');
}

}  // namespace
