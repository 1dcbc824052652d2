// Finding where a path leads: a name of a descriptor the process holds gives
// that descriptor, a link in a sticky folder open to all is followed only as
// the kernel's protected_symlinks rule allows, and a path longer than the
// system's limit is used whole.
#include "data/utvonal_bejaras.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/biztonsagos_iras.h"
#include "data/fajl.h"
#include "data/fajl_hiba.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using data::TUtvonalCel;
using data::TVegsoLink;
using data::UtvonalFeloldas;

constexpr uid_t Senki = 65534;

bool UgyanazaFajl(int Leiro, const std::string& Ut) {
  struct stat Egyik {
  }, Masik{};
  return ::fstat(Leiro, &Egyik) == 0 && ::stat(Ut.c_str(), &Masik) == 0 &&
         Egyik.st_dev == Masik.st_dev && Egyik.st_ino == Masik.st_ino;
}

// What the path leads to, as a short text: "sajat", "+name" (an existing
// entry), "-name" (a name to create), or the failure's text.
std::string Hova(const std::string& Ut, TVegsoLink Vegso = TVegsoLink::Kovet) {
  try {
    const TUtvonalCel Cel = UtvonalFeloldas(Ut, Vegso);
    if (Cel.Sajat.Nyitva()) return "sajat";
    return (Cel.Letezik ? "+" : "-") + Cel.Nev;
  } catch (const data::TFajlHiba& Hiba) {
    return Hiba.what();
  }
}

class UtvonalBejarasTest : public ::testing::Test {
 protected:
  std::string Ut(const std::string& Nev) const { return Mappa / Nev; }
  teszt::TIdeiglenesMappa Mappa;
};

// --- Descriptors the process holds -------------------------------------------------

TEST_F(UtvonalBejarasTest, EveryNameOfAHeldDescriptorGivesThatDescriptor) {
  teszt::FajlIr(Ut("log.txt"), "LINE1\n");
  const int Leiro = ::open(Ut("log.txt").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(Leiro, 0);
  const std::string Szam = std::to_string(Leiro);
  std::filesystem::create_symlink("/proc/self/fd/" + Szam, Ut("ki"));
  std::filesystem::create_symlink("ki", Ut("ki2"));  // a chain of our own links
  for (const std::string& Nev :
       {"/proc/self/fd/" + Szam, "/dev/fd/" + Szam,
        "/proc/" + std::to_string(::getpid()) + "/fd/" + Szam, "/proc/thread-self/fd/" + Szam,
        "/proc/self/../self/fd/" + Szam, Ut("ki"), Ut("ki2")}) {
    SCOPED_TRACE(Nev);
    const TUtvonalCel Cel = UtvonalFeloldas(Nev);
    ASSERT_TRUE(Cel.Sajat.Nyitva());
    EXPECT_NE(Cel.Sajat.Szama(), Leiro) << "a duplicate, closed on its own";
    EXPECT_TRUE(UgyanazaFajl(Cel.Sajat.Szama(), Ut("log.txt")));
    EXPECT_EQ(::fcntl(Cel.Sajat.Szama(), F_GETFL) & O_APPEND, O_APPEND) << "the same open file";
  }
  // Whether anything is there: the link itself, not followed.
  EXPECT_EQ(Hova(Ut("ki"), TVegsoLink::NemKovet), "+ki");
  ::close(Leiro);
  // A number we do not hold names nothing, and nothing can be made there.
  EXPECT_EQ(Hova("/proc/self/fd/" + Szam), "File not found");
}

TEST_F(UtvonalBejarasTest, TheStandardNamesAreTheStandardDescriptors) {
  for (const auto& [Nev, Szam] :
       {std::pair{"/dev/stdin", 0}, std::pair{"/dev/stdout", 1}, std::pair{"/dev/stderr", 2}}) {
    SCOPED_TRACE(Nev);
    struct stat Nyitott {};
    if (::fstat(Szam, &Nyitott) != 0) continue;  // closed here
    const TUtvonalCel Cel = UtvonalFeloldas(Nev);
    ASSERT_TRUE(Cel.Sajat.Nyitva());
    EXPECT_EQ(Cel.Adatok.st_ino, Nyitott.st_ino);
    EXPECT_EQ(Cel.Adatok.st_dev, Nyitott.st_dev);
  }
}

// A folder we hold is a folder on the way.
TEST_F(UtvonalBejarasTest, AHeldFolderLeadsOn) {
  std::filesystem::create_directory(Ut("al"));
  teszt::FajlIr(Ut("al/a.dat"), "a");
  const int Al = ::open(Ut("al").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(Al, 0);
  const std::string Eleje = "/proc/self/fd/" + std::to_string(Al);
  EXPECT_EQ(Hova(Eleje + "/a.dat"), "+a.dat");
  EXPECT_EQ(Hova(Eleje + "/uj.dat"), "-uj.dat");
  ::close(Al);
}

// --- Every way a walk ends ---------------------------------------------------------

// The whole result, as a short text: "sajat" or "+name" / "-name" as above,
// then " [mappa]" when what is there is a folder, and " /" when only a
// folder will do.
std::string Eredmeny(const std::string& Ut, TVegsoLink Vegso = TVegsoLink::Kovet) {
  try {
    const TUtvonalCel Cel = UtvonalFeloldas(Ut, Vegso);
    std::string Szoveg;
    if (Cel.Sajat.Nyitva()) {
      Szoveg = Cel.Mappa.Nyitva() || !Cel.Nev.empty() ? "sajat, mappa is" : "sajat";
    } else {
      Szoveg = Cel.Mappa.Nyitva() ? (Cel.Letezik ? "+" : "-") + Cel.Nev : "semmi";
    }
    if (Cel.Letezik && S_ISDIR(Cel.Adatok.st_mode)) Szoveg += " [mappa]";
    if (Cel.MappaKell) Szoveg += " /";
    return Szoveg;
  } catch (const data::TFajlHiba& Hiba) {
    return Hiba.what();
  }
}

TEST_F(UtvonalBejarasTest, EveryWayAWalkEndsGivesItsWholeResult) {
  teszt::FajlIr(Ut("a.dat"), "a");
  std::filesystem::create_directory(Ut("al"));
  teszt::FajlIr(Ut("al/b.dat"), "b");
  std::filesystem::create_symlink("al/", Ut("mappara"));
  std::filesystem::create_symlink("/", Ut("gyokerre"));
  std::filesystem::create_symlink("a.dat", Ut("fajlra"));
  const int Fajl = ::open(Ut("a.dat").c_str(), O_RDONLY | O_CLOEXEC);
  const int Al = ::open(Ut("al").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(Fajl, 0);
  ASSERT_GE(Al, 0);
  const std::string FajlLeiro = "/proc/self/fd/" + std::to_string(Fajl);
  const std::string AlLeiro = "/proc/self/fd/" + std::to_string(Al);
  const struct {
    std::string Ut;
    TVegsoLink Vegso;
    std::string Vart;
  } Esetek[] = {
      {Ut("a.dat"), TVegsoLink::Kovet, "+a.dat"},
      {Ut("uj.dat"), TVegsoLink::Kovet, "-uj.dat"},
      {Ut("uj") + "/", TVegsoLink::Kovet, "-uj /"},
      {Ut("al") + "/", TVegsoLink::Kovet, "+al [mappa] /"},
      {Ut("a.dat") + "/", TVegsoLink::Kovet, "Invalid filename (Not a directory)"},
      {Ut("nincs/uj.dat"), TVegsoLink::Kovet, "Invalid filename (No such file or directory)"},
      {Ut("fajlra"), TVegsoLink::Kovet, "+a.dat"},
      {Ut("fajlra"), TVegsoLink::NemKovet, "+fajlra"},
      // A link whose text ends in "/" asks for a folder, followed or not.
      {Ut("mappara"), TVegsoLink::Kovet, "+al [mappa] /"},
      {Ut("mappara"), TVegsoLink::NemKovet, "+mappara"},
      {Ut("mappara") + "/", TVegsoLink::NemKovet, "+al [mappa] /"},
      {"/", TVegsoLink::Kovet, "+. [mappa] /"},
      {Ut("gyokerre"), TVegsoLink::Kovet, "+. [mappa] /"},
      // Descriptors of ours, and the kernel's own links to folders.
      {FajlLeiro, TVegsoLink::Kovet, "sajat"},
      {FajlLeiro + "/", TVegsoLink::Kovet, "Invalid filename (Not a directory)"},
      {AlLeiro, TVegsoLink::Kovet, "sajat [mappa]"},
      {AlLeiro + "/", TVegsoLink::Kovet, "+. [mappa] /"},
      {AlLeiro + "/b.dat", TVegsoLink::Kovet, "+b.dat"},
      {AlLeiro + "/uj/", TVegsoLink::Kovet, "-uj /"},
      {"/proc/self", TVegsoLink::Kovet, "+. [mappa]"},
      {"/proc/self/", TVegsoLink::Kovet, "+. [mappa] /"},
      {"/proc/self", TVegsoLink::NemKovet, "+self"},
  };
  for (const auto& Eset : Esetek) {
    EXPECT_EQ(Eredmeny(Eset.Ut, Eset.Vegso), Eset.Vart) << Eset.Ut;
  }
  ::close(Al);
  ::close(Fajl);
}

// --- Links in sticky folders open to all ------------------------------------------------

// Root sets up links owned by "nobody" and by root in folders of every kind;
// each is followed by root and by "nobody" as the kernel's rule says.
TEST_F(UtvonalBejarasTest, LinksInStickyFoldersFollowTheProtectedSymlinksRule) {
  if (!teszt::RootkentFut()) GTEST_SKIP() << "links of another user need root to set up";
  teszt::FajlIr(Ut("cel.txt"), "titok");
  const auto Mappat = [&](const std::string& Nev, mode_t Mod, uid_t Gazda) {
    std::filesystem::create_directory(Ut(Nev));
    ASSERT_EQ(::chown(Ut(Nev).c_str(), Gazda, Gazda), 0);
    ASSERT_EQ(::chmod(Ut(Nev).c_str(), Mod), 0);
  };
  const auto Linket = [&](const std::string& Cel, const std::string& Nev, uid_t Gazda) {
    std::filesystem::create_symlink(Cel, Ut(Nev));
    ASSERT_EQ(::lchown(Ut(Nev).c_str(), Gazda, Gazda), 0);
  };
  Mappat("ragados", 01777, 0);     // /tmp: sticky, everyone writes, root's
  Mappat("senkie", 01777, Senki);  // the same, nobody's
  Mappat("nyitott", 0777, 0);      // everyone writes, not sticky
  Mappat("felzart", 01775, 0);     // sticky, not everyone writes
  Linket("../cel.txt", "ragados/idegen", Senki);
  Linket("../cel.txt", "ragados/sajat", 0);
  Linket("../nincs.txt", "ragados/lelogo", 0);
  Linket("..", "ragados/mappa", Senki);
  Linket("../cel.txt", "senkie/idegen", Senki);
  Linket("../cel.txt", "nyitott/idegen", Senki);
  Linket("../nincs.txt", "nyitott/lelogo", Senki);
  Linket("../cel.txt", "felzart/idegen", Senki);

  const std::vector<std::string> Nevek = {
      "ragados/idegen", "ragados/sajat",  "ragados/lelogo", "ragados/mappa/cel.txt",
      "senkie/idegen",  "nyitott/idegen", "nyitott/lelogo", "felzart/idegen"};
  const auto Mindet = [&] {
    std::string Szoveg;
    for (const auto& Nev : Nevek) Szoveg += Nev + ": " + Hova(Ut(Nev)) + "\n";
    return Szoveg;
  };
  const std::string Idegen =
      "Access denied (nem követem: idegen szimbolikus link ragadós, mindenki által "
      "írható mappában)";
  const std::string Letrehozo =
      "Access denied (nem hozok létre fájlt ragadós, mindenki által írható "
      "mappában álló szimbolikus linken át)";
  EXPECT_EQ(Mindet(), "ragados/idegen: " + Idegen +
                          "\n"
                          "ragados/sajat: +cel.txt\n"
                          "ragados/lelogo: " +
                          Letrehozo +
                          "\n"
                          "ragados/mappa/cel.txt: " +
                          Idegen +
                          "\n"
                          "senkie/idegen: +cel.txt\n"
                          "nyitott/idegen: +cel.txt\n"
                          "nyitott/lelogo: -nincs.txt\n"
                          "felzart/idegen: +cel.txt\n");
  // The owner of a link follows it; root's link in root's folder is followed
  // by anyone.
  EXPECT_EQ(teszt::GyermekbenFuttat(Mindet, /*JogokatElhagy=*/true),
            "ragados/idegen: +cel.txt\n"
            "ragados/sajat: +cel.txt\n"
            "ragados/lelogo: " +
                Letrehozo +
                "\n"
                "ragados/mappa/cel.txt: +cel.txt\n"
                "senkie/idegen: +cel.txt\n"
                "nyitott/idegen: +cel.txt\n"
                "nyitott/lelogo: -nincs.txt\n"
                "felzart/idegen: +cel.txt\n");
  // Whether anything is at the path does not follow the link.
  EXPECT_EQ(Hova(Ut("ragados/idegen"), TVegsoLink::NemKovet), "+idegen");
}

// --- A path used whole ----------------------------------------------------------------

// Folders nested past the system's limit of 4096 bytes for a path, made and
// removed one name at a time.
class HosszuUt {
 public:
  explicit HosszuUt(const std::string& Mappa) : Gyoker(Mappa), Ut(Mappa) {
    int Leiro = ::open(Gyoker.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (Ut.size() <= 5000 && Leiro >= 0) {
      ::mkdirat(Leiro, Nev.c_str(), 0755);
      const int Uj = ::openat(Leiro, Nev.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::close(Leiro);
      Leiro = Uj;
      Ut += "/" + Nev;
      ++Melyseg;
    }
    if (Leiro >= 0) ::close(Leiro);
  }
  ~HosszuUt() {
    // Deepest first: each folder's files, then the folder itself.
    for (int Szint = Melyseg; Szint >= 1; --Szint) {
      int Leiro = ::open(Gyoker.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      for (int i = 1; i < Szint && Leiro >= 0; ++i) {
        const int Uj = ::openat(Leiro, Nev.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(Leiro);
        Leiro = Uj;
      }
      if (Leiro < 0) return;
      if (Szint == Melyseg) {
        const int Mely = ::openat(Leiro, Nev.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (const char* Fajl : {"zova.dat", "lista.txt"}) ::unlinkat(Mely, Fajl, 0);
        ::close(Mely);
      }
      ::unlinkat(Leiro, Nev.c_str(), AT_REMOVEDIR);
      ::close(Leiro);
    }
  }
  HosszuUt(const HosszuUt&) = delete;
  HosszuUt& operator=(const HosszuUt&) = delete;

  const std::string& operator*() const { return Ut; }

 private:
  const std::string Nev = std::string(200, 'm');
  std::string Gyoker;
  std::string Ut;
  int Melyseg = 0;
};

TEST_F(UtvonalBejarasTest, APathLongerThanTheSystemsLimitIsUsedWhole) {
  const HosszuUt Hosszu(Mappa.Ut().string());
  ASSERT_GT((*Hosszu).size(), 4096u);
  const std::string Adat = *Hosszu + "/zova.dat";
  EXPECT_FALSE(data::Letezik(Adat));
  {
    data::TFile Fajl;
    Fajl.Megnyit(Adat, data::TMegnyitasMod::Letrehozas);
    for (const auto& Elem : teszt::Vaz("EKTDD")) Fajl.Ir(Elem);
    Fajl.Lezar();
  }
  EXPECT_TRUE(data::Letezik(Adat));
  data::TFile Olvaso;
  Olvaso.Megnyit(Adat, data::TMegnyitasMod::Olvasas);
  data::TElem Elem;
  int Db = 0;
  while (!Olvaso.Vege()) {
    Olvaso.Olvas(Elem);
    ++Db;
  }
  Olvaso.Lezar();
  EXPECT_EQ(Db, 5);
  // A name too long is still too long.
  EXPECT_EQ(Hova(*Hosszu + "/" + std::string(300, 'n')), "Invalid filename (File name too long)");
}

}  // namespace
