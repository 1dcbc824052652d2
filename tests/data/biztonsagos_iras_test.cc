// Writing a file safely: whatever stops a write, the target keeps its old
// content and nothing else is left in its folder; a complete write replaces
// it in one step and keeps its permissions.
#include "data/biztonsagos_iras.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "data/elem.h"
#include "data/fajl_hiba.h"
#include "support/allapot_mappa.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using data::TAtmenetiFajl;
using data::TBiztonsagosFajl;
using data::TIrasMod;
using teszt::Bejegyzesek;

// What a target holds before: the size of a file of 33 records.
const std::string Regi(2508, 'r');

// What is written: as much as 362 records, the largest generated file.
std::string UjTartalom() {
  std::string Tartalom;
  for (int i = 0; i < 362; ++i)
    Tartalom += std::string(data::ElemMeret, static_cast<char>('A' + i % 26));
  return Tartalom;
}

// Written record by record, as the generator does.
void Ir(TBiztonsagosFajl& Fajl, std::string_view Tartalom) {
  for (std::size_t i = 0; i < Tartalom.size(); i += data::ElemMeret) {
    const std::string_view Darab = Tartalom.substr(i, data::ElemMeret);
    Fajl.Ir(Darab.data(), Darab.size());
  }
}

std::string Osszefuz(const std::vector<std::string>& Nevek) {
  std::string Szoveg;
  for (const auto& Nev : Nevek) Szoveg += (Szoveg.empty() ? "" : ",") + Nev;
  return Szoveg;
}

const char* ModNeve(TIrasMod Mod) {
  switch (Mod) {
    case TIrasMod::Nevtelen:
      return "nevtelen";
    case TIrasMod::Nevesitett:
      return "nevesitett";
    case TIrasMod::Helyben:
      return "helyben";
    case TIrasMod::Kozvetlen:
      return "kozvetlen";
    case TIrasMod::Leiron:
      return "leiron";
  }
  return "?";
}

// The text of the failure Muvelet throws; "" when it throws none.
template <typename F>
std::string Hibaja(F&& Muvelet) {
  try {
    Muvelet();
  } catch (const data::TFajlHiba& Hiba) {
    return Hiba.what();
  }
  return "";
}

// --- Whatever stops a write leaves the old file --------------------------------

enum class TKudarc {
  Elhagyva,     // given up without Befejez (a failure elsewhere in the command)
  TeleLemez,    // a full disk
  MeretKorlat,  // the process's file-size limit (ulimit -f)
};

struct TKudarcEset {
  const char* Nev;
  TKudarc Kudarc;
  TAtmenetiFajl Atmeneti;
  const char* Hiba;
};

class KudarcTest : public ::testing::TestWithParam<TKudarcEset> {
 protected:
  teszt::TIdeiglenesMappa Mappa;
};

// Each case runs in a child: its own mount namespace for the small disk, its
// own limit for the size.
TEST_P(KudarcTest, LeavesTheOldFileAndNothingElse) {
  const TKudarcEset& Eset = GetParam();
  const std::string Lemez = Mappa / "lemez";
  std::filesystem::create_directory(Lemez);
  const std::string Eredmeny = teszt::GyermekbenFuttat([&] {
    if (Eset.Kudarc == TKudarc::TeleLemez && !teszt::KisLemezCsatolasa(Lemez, "64k")) {
      return std::string("<nincs lemez>");
    }
    const std::string Ut = Lemez + "/a.dat";
    teszt::FajlIr(Ut, Regi);
    if (Eset.Kudarc == TKudarc::TeleLemez) {
      // 4 KB for the old file, 52 KB more: 8 KB are left for the new one.
      teszt::FajlIr(Lemez + "/toltelek", std::string(52 * 1024, 'x'));
    }
    if (Eset.Kudarc == TKudarc::MeretKorlat) {
      data::FajlmeretKorlatHibakent();
      const rlimit Korlat{8192, 8192};
      ::setrlimit(RLIMIT_FSIZE, &Korlat);
    }
    std::string Mod = "-";
    const std::string Szoveg = Hibaja([&] {
      TBiztonsagosFajl Fajl(Ut, Eset.Atmeneti);
      Mod = ModNeve(Fajl.Mod());
      Ir(Fajl, UjTartalom());
      if (Eset.Kudarc != TKudarc::Elhagyva) Fajl.Befejez();
    });
    return Mod + "|" + Szoveg + "|" + (teszt::FajlOlvas(Ut) == Regi ? "regi" : "MAS") + "|" +
           Osszefuz(Bejegyzesek(Lemez));
  });
  if (Eredmeny == "<nincs lemez>") GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
  const auto Elvalaszto = Eredmeny.find('|');
  const std::string Mod = Eredmeny.substr(0, Elvalaszto);
  if (Eset.Atmeneti == TAtmenetiFajl::Nevesitett) {
    EXPECT_EQ(Mod, "nevesitett");
  } else {  // a file system without unnamed files (overlayfs before Linux 6.6) has named ones
    EXPECT_TRUE(Mod == "nevtelen" || Mod == "nevesitett") << Eredmeny;
  }
  EXPECT_EQ(Eredmeny.substr(Elvalaszto == std::string::npos ? 0 : Elvalaszto + 1),
            std::string(Eset.Hiba) + "|regi|" +
                (Eset.Kudarc == TKudarc::TeleLemez ? "a.dat,toltelek" : "a.dat"));
}

constexpr const char* TeleLemezHiba = "Unknown Run-Time error : 028 (No space left on device)";
constexpr const char* MeretKorlatHiba = "Unknown Run-Time error : 027 (File too large)";

INSTANTIATE_TEST_SUITE_P(
    Kudarcok, KudarcTest,
    ::testing::Values(
        TKudarcEset{"GivenUpUnnamed", TKudarc::Elhagyva, TAtmenetiFajl::NevtelenHaLehet, ""},
        TKudarcEset{"GivenUpNamed", TKudarc::Elhagyva, TAtmenetiFajl::Nevesitett, ""},
        TKudarcEset{"DiskFullUnnamed", TKudarc::TeleLemez, TAtmenetiFajl::NevtelenHaLehet,
                    TeleLemezHiba},
        TKudarcEset{"DiskFullNamed", TKudarc::TeleLemez, TAtmenetiFajl::Nevesitett, TeleLemezHiba},
        TKudarcEset{"SizeLimitUnnamed", TKudarc::MeretKorlat, TAtmenetiFajl::NevtelenHaLehet,
                    MeretKorlatHiba},
        TKudarcEset{"SizeLimitNamed", TKudarc::MeretKorlat, TAtmenetiFajl::Nevesitett,
                    MeretKorlatHiba}),
    [](const ::testing::TestParamInfo<TKudarcEset>& Info) { return std::string(Info.param.Nev); });

// --- A complete write ------------------------------------------------------------

class BiztonsagosIrasTest : public ::testing::Test {
 protected:
  std::string Ut(const std::string& Nev = "a.dat") const { return Mappa / Nev; }

  static void Kiir(const std::string& Ut, std::string_view Tartalom,
                   TAtmenetiFajl Atmeneti = TAtmenetiFajl::NevtelenHaLehet) {
    TBiztonsagosFajl Fajl(Ut, Atmeneti);
    Ir(Fajl, Tartalom);
    Fajl.Befejez();
  }

  teszt::TIdeiglenesMappa Mappa;
  teszt::TAllapotMappa AllapotMappa;  // the journals of rewrites in place go there
};

TEST_F(BiztonsagosIrasTest, AReplacedFileKeepsItsModeOwnerAndGroup) {
  for (const auto Atmeneti : {TAtmenetiFajl::NevtelenHaLehet, TAtmenetiFajl::Nevesitett}) {
    SCOPED_TRACE(static_cast<int>(Atmeneti));
    teszt::FajlIr(Ut(), Regi);
    ASSERT_EQ(::chmod(Ut().c_str(), 0604), 0);
    // Root may give the file away; an ordinary user keeps the mode test.
    if (teszt::RootkentFut()) {
      ASSERT_EQ(::chown(Ut().c_str(), 65534, 65534), 0);
    }
    struct stat Elotte {
    }, Utana{};
    ASSERT_EQ(::stat(Ut().c_str(), &Elotte), 0);
    const std::string Uj = UjTartalom();
    Kiir(Ut(), Uj, Atmeneti);
    ASSERT_EQ(::stat(Ut().c_str(), &Utana), 0);
    EXPECT_EQ(teszt::FajlOlvas(Ut()), Uj);
    EXPECT_NE(Utana.st_ino, Elotte.st_ino) << "not a new file renamed over the old";
    EXPECT_EQ(Utana.st_mode, Elotte.st_mode);
    EXPECT_EQ(Utana.st_uid, Elotte.st_uid);
    EXPECT_EQ(Utana.st_gid, Elotte.st_gid);
    EXPECT_EQ(Bejegyzesek(Mappa.Ut()), std::vector<std::string>{"a.dat"});
  }
}

// A new file gets what open(2) with 0666 gives in the same folder.
TEST_F(BiztonsagosIrasTest, ANewFileGetsTheModeOpenWouldGive) {
  for (const mode_t Maszk : {mode_t{0}, mode_t{022}, mode_t{027}, mode_t{077}}) {
    SCOPED_TRACE(Maszk);
    const std::string Eredmeny = teszt::GyermekbenFuttat([&] {
      ::umask(Maszk);
      const int Leiro = ::open(Ut("nyilt.dat").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
      ::close(Leiro);
      Kiir(Ut("uj.dat"), "uj");
      struct stat Nyilt {
      }, Uj{};
      ::stat(Ut("nyilt.dat").c_str(), &Nyilt);
      ::stat(Ut("uj.dat").c_str(), &Uj);
      return std::to_string(Nyilt.st_mode) + " " + std::to_string(Uj.st_mode);
    });
    const mode_t Vart = S_IFREG | (0666 & ~Maszk);
    EXPECT_EQ(Eredmeny, std::to_string(Vart) + " " + std::to_string(Vart));
    std::filesystem::remove(Ut("nyilt.dat"));
    std::filesystem::remove(Ut("uj.dat"));
  }
}

// Two writers of one path, interleaved: each leaves a whole file, the last to
// finish wins, and neither leaves anything else.
TEST_F(BiztonsagosIrasTest, TwoWritersOfOnePathEachLeaveAWholeFile) {
  for (const bool VoltFajl : {true, false}) {
    SCOPED_TRACE(VoltFajl);
    std::filesystem::remove(Ut());
    if (VoltFajl) teszt::FajlIr(Ut(), Regi);
    const std::string ElsoTartalom(3000, '1'), MasodikTartalom(5000, '2');
    TBiztonsagosFajl Elso(Ut()), Masodik(Ut());
    Ir(Elso, ElsoTartalom);
    Ir(Masodik, MasodikTartalom);
    Masodik.Befejez();
    EXPECT_EQ(teszt::FajlOlvas(Ut()), MasodikTartalom);
    Elso.Befejez();
    EXPECT_EQ(teszt::FajlOlvas(Ut()), ElsoTartalom);
    EXPECT_EQ(Bejegyzesek(Mappa.Ut()), std::vector<std::string>{"a.dat"});
  }
}

TEST_F(BiztonsagosIrasTest, TargetsThatAreNotRegularFilesAreWrittenAsTheyAre) {
  {
    TBiztonsagosFajl Semmi("/dev/null");
    EXPECT_EQ(Semmi.Mod(), TIrasMod::Kozvetlen);
    Ir(Semmi, UjTartalom());
    Semmi.Befejez();
  }
  // A named pipe with a reader gets the bytes, and stays a pipe.
  ASSERT_EQ(::mkfifo(Ut("cso").c_str(), 0600), 0);
  const int Olvaso = ::open(Ut("cso").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(Olvaso, 0);
  {
    TBiztonsagosFajl Cso(Ut("cso"));
    EXPECT_EQ(Cso.Mod(), TIrasMod::Kozvetlen);
    Cso.Ir("abc", 3);
    Cso.Befejez();
  }
  char Puffer[8] = {};
  EXPECT_EQ(::read(Olvaso, Puffer, sizeof Puffer), 3);
  EXPECT_EQ(std::string(Puffer), "abc");
  ::close(Olvaso);
  EXPECT_TRUE(std::filesystem::is_fifo(Ut("cso")));
  EXPECT_EQ(Bejegyzesek(Mappa.Ut()), std::vector<std::string>{"cso"});
}

// A link is followed: the file it points to is replaced, the link stays.
TEST_F(BiztonsagosIrasTest, SymbolicLinksAreFollowed) {
  std::filesystem::create_directory(Ut("al"));
  teszt::FajlIr(Ut(), Regi);
  std::filesystem::create_symlink("a.dat", Ut("l.dat"));
  std::filesystem::create_symlink("../l.dat", Ut("al/m.dat"));  // a chain, relative
  std::filesystem::create_symlink("uj.dat", Ut("d.dat"));       // dangling
  Kiir(Ut("al/m.dat"), "lancon at");
  EXPECT_EQ(teszt::FajlOlvas(Ut()), "lancon at");
  Kiir(Ut("d.dat"), "letrehozva");
  EXPECT_EQ(teszt::FajlOlvas(Ut("uj.dat")), "letrehozva");
  EXPECT_TRUE(std::filesystem::is_symlink(Ut("l.dat")));
  EXPECT_TRUE(std::filesystem::is_symlink(Ut("al/m.dat")));
  EXPECT_TRUE(std::filesystem::is_symlink(Ut("d.dat")));
  EXPECT_EQ(Bejegyzesek(Mappa.Ut()),
            (std::vector<std::string>{"a.dat", "al", "d.dat", "l.dat", "uj.dat"}));
  EXPECT_EQ(Bejegyzesek(Ut("al")), std::vector<std::string>{"m.dat"});
}

// A folder that takes no new file: a writable file in it is written in place,
// anything else is refused. Root writes anywhere, so the child drops its
// privileges; it says "<root>" if it could not.
TEST_F(BiztonsagosIrasTest, InPlaceWhereTheFolderTakesNoNewFile) {
  const std::string Zart = Ut("zart");
  std::filesystem::create_directory(Zart);
  for (const auto& [Nev, Mod] : {std::pair{"irhato.dat", 0666}, std::pair{"vedett.dat", 0444}}) {
    teszt::FajlIr(Zart + "/" + Nev, Regi);
    ASSERT_EQ(::chmod((Zart + "/" + Nev).c_str(), static_cast<mode_t>(Mod)), 0);
  }
  ASSERT_EQ(::chmod(Zart.c_str(), 0555), 0);
  // A sticky folder (like /tmp) lets no one but the owners replace root's file.
  const std::string Ragados = Ut("ragados");
  std::filesystem::create_directory(Ragados);
  teszt::FajlIr(Ragados + "/kozos.dat", Regi);
  ASSERT_EQ(::chmod((Ragados + "/kozos.dat").c_str(), 0666), 0);
  ASSERT_EQ(::chmod(Ragados.c_str(), 01777), 0);

  // Before Befejez the file is as it was ("regi"); a write given up leaves it so.
  const auto Probal = [&](const std::string& Ide, bool Befejezi = true) {
    return teszt::GyermekbenFuttat(
        [&] {
          if (::geteuid() == 0) return std::string("<root>");
          std::string Mod = "-";
          std::string Kozben = "-";
          const std::string Szoveg = Hibaja([&] {
            TBiztonsagosFajl Fajl(Ide);
            Mod = ModNeve(Fajl.Mod());
            Ir(Fajl, "uj tartalom");
            Kozben = teszt::FajlOlvas(Ide) == Regi ? "regi" : "MAS";
            if (Befejezi) Fajl.Befejez();
          });
          return Mod + "|" + Kozben + "|" + Szoveg;
        },
        /*JogokatElhagy=*/true);
  };
  EXPECT_EQ(Probal(Zart + "/irhato.dat", false), "helyben|regi|");
  EXPECT_TRUE(teszt::FajlOlvas(Zart + "/irhato.dat") == Regi);
  EXPECT_EQ(Probal(Zart + "/irhato.dat"), "helyben|regi|");
  EXPECT_EQ(teszt::FajlOlvas(Zart + "/irhato.dat"), "uj tartalom");
  EXPECT_EQ(Probal(Zart + "/vedett.dat"), "-|-|Access denied");
  EXPECT_EQ(Probal(Zart + "/uj.dat"), "-|-|Access denied");
  EXPECT_EQ(Bejegyzesek(Zart), (std::vector<std::string>{"irhato.dat", "vedett.dat"}));
  EXPECT_EQ(teszt::FajlOlvas(Zart + "/vedett.dat"), Regi);
  if (teszt::RootkentFut()) {  // the file is root's, the writer is not
    EXPECT_EQ(Probal(Ragados + "/kozos.dat"), "helyben|regi|");
    EXPECT_EQ(teszt::FajlOlvas(Ragados + "/kozos.dat"), "uj tartalom");
    EXPECT_EQ(Bejegyzesek(Ragados), std::vector<std::string>{"kozos.dat"});
  }
}

// A writer killed with its temporary file named leaves it; the next writer of
// the same target removes it, but never a live writer's, nor another target's.
TEST_F(BiztonsagosIrasTest, LeftoversOfKilledWritersAreRemovedByTheNext) {
  const pid_t Halott = ::fork();
  if (Halott == 0) ::_exit(0);
  ASSERT_GT(Halott, 0);
  ASSERT_EQ(::waitpid(Halott, nullptr, 0), Halott);
  const std::string Elo = std::to_string(::getpid());
  const std::string Holt = std::to_string(Halott);
  const std::vector<std::string> Maradjon = {
      ".a.dat." + Elo + "-0123abcd.tmp",  // a live writer's
      ".a.dat." + Holt + "-0123abcd.tm",  // not a temporary name
      ".a.dat." + Holt + "-0123abc.tmp",  // nor this
      ".a.dat.x" + Holt + "-0123abcd.tmp",
      ".b.dat." + Holt + "-0123abcd.tmp",  // another target's
  };
  for (const auto& Nev : Maradjon) teszt::FajlIr(Ut(Nev), "");
  for (const auto Atmeneti : {TAtmenetiFajl::NevtelenHaLehet, TAtmenetiFajl::Nevesitett}) {
    SCOPED_TRACE(static_cast<int>(Atmeneti));
    teszt::FajlIr(Ut(".a.dat." + Holt + "-0123abcd.tmp"), "elhagyott");
    Kiir(Ut(), "uj", Atmeneti);
    std::vector<std::string> Vart = Maradjon;
    Vart.push_back("a.dat");
    std::sort(Vart.begin(), Vart.end());
    EXPECT_EQ(Bejegyzesek(Mappa.Ut()), Vart);
  }
}

// --- Descriptors the process holds --------------------------------------------------

// A name of an open descriptor is written through it, as cat and tee do: the
// file behind it is neither emptied nor replaced, an append stays an append,
// a position is kept and moved on.
TEST_F(BiztonsagosIrasTest, HeldDescriptorsAreWrittenThrough) {
  struct TEset {
    const char* Nev;
    int Jelzok;
    off_t Hely;  // where the descriptor stands before the write
    const char* Vart;
  };
  for (const TEset& Eset : {TEset{"/proc/self/fd/", O_WRONLY | O_APPEND, 0, "LINE1\nuj"},
                            TEset{"/dev/fd/", O_WRONLY | O_APPEND, 0, "LINE1\nuj"},
                            TEset{"link", O_WRONLY | O_APPEND, 0, "LINE1\nuj"},
                            TEset{"/proc/self/fd/", O_RDWR, 2, "LIuj1\n"}}) {
    SCOPED_TRACE(std::string(Eset.Nev) + " " + std::to_string(Eset.Jelzok));
    std::filesystem::remove(Ut("link"));
    teszt::FajlIr(Ut("log.txt"), "LINE1\n");
    struct stat Elotte {
    }, Utana{};
    ASSERT_EQ(::stat(Ut("log.txt").c_str(), &Elotte), 0);
    const int Leiro = ::open(Ut("log.txt").c_str(), Eset.Jelzok | O_CLOEXEC);
    ASSERT_GE(Leiro, 0);
    ASSERT_EQ(::lseek(Leiro, Eset.Hely, SEEK_SET), Eset.Hely);
    const std::string Nev = "/proc/self/fd/" + std::to_string(Leiro);
    std::filesystem::create_symlink(Nev, Ut("link"));
    const std::string Cel = std::string(Eset.Nev) == "link"
                                ? Ut("link")
                                : std::string(Eset.Nev) + std::to_string(Leiro);
    {
      TBiztonsagosFajl Fajl(Cel);
      EXPECT_EQ(Fajl.Mod(), TIrasMod::Leiron);
      EXPECT_EQ(teszt::FajlOlvas(Ut("log.txt")), "LINE1\n") << "nothing emptied";
      Ir(Fajl, "uj");
      Fajl.Befejez();
    }
    EXPECT_EQ(teszt::FajlOlvas(Ut("log.txt")), Eset.Vart);
    EXPECT_EQ(::lseek(Leiro, 0, SEEK_CUR), (Eset.Jelzok & O_APPEND) != 0 ? 8 : Eset.Hely + 2);
    ASSERT_EQ(::stat(Ut("log.txt").c_str(), &Utana), 0);
    EXPECT_EQ(Utana.st_ino, Elotte.st_ino) << "the same file, not a new one";
    EXPECT_EQ(::fcntl(Leiro, F_GETFD), FD_CLOEXEC) << "the descriptor stays open";
    ::close(Leiro);
    EXPECT_EQ(Bejegyzesek(Mappa.Ut()), (std::vector<std::string>{"link", "log.txt"}));
  }
}

TEST_F(BiztonsagosIrasTest, ADescriptorOpenForReadingOnlyIsRefused) {
  teszt::FajlIr(Ut(), Regi);
  const int Leiro = ::open(Ut().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(Leiro, 0);
  EXPECT_EQ(Hibaja([&] { TBiztonsagosFajl Fajl("/proc/self/fd/" + std::to_string(Leiro)); }),
            "Access denied (a leíró csak olvasásra nyitott)");
  ::close(Leiro);
  EXPECT_TRUE(teszt::FajlOlvas(Ut()) == Regi);
}

// --- In place ---------------------------------------------------------------------------

// In a child: makes the process "nobody" when it is root (after what needed
// root was set up); false when it cannot.
bool SenkiLesz() {
  if (::geteuid() != 0) return true;
  return ::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 65534) == 0 &&
         ::setresuid(65534, 65534, 65534) == 0;
}

// A folder that takes no new file (0555) with a file anyone may write: the
// file is rewritten in place. Whatever stops the rewrite before it is
// complete (a failure elsewhere, a full disk, a size limit) leaves the file
// as it was: nothing is written into it before the whole content is there
// and room for it is reserved.
class HelybenKudarcTest : public ::testing::TestWithParam<TKudarc> {
 protected:
  teszt::TIdeiglenesMappa Mappa;
  teszt::TAllapotMappa AllapotMappa;  // the rewrite's journal goes there
};

TEST_P(HelybenKudarcTest, LeavesTheOldFileWhole) {
  const TKudarc Kudarc = GetParam();
  const std::string Lemez = Mappa / "lemez";
  std::filesystem::create_directory(Lemez);
  const std::string Eredmeny = teszt::GyermekbenFuttat([&] {
    if (Kudarc == TKudarc::TeleLemez && !teszt::KisLemezCsatolasa(Lemez, "64k")) {
      return std::string("<nincs lemez>");
    }
    const std::string Zart = Lemez + "/zart";
    const std::string Ut = Zart + "/a.dat";
    std::filesystem::create_directory(Zart);
    teszt::FajlIr(Ut, Regi);
    ::chmod(Ut.c_str(), 0666);
    if (Kudarc == TKudarc::TeleLemez) {
      // 4 KB for the old file, 52 KB more: 8 KB are left, the new content needs 27.
      teszt::FajlIr(Lemez + "/toltelek", std::string(52 * 1024, 'x'));
    }
    ::chmod(Zart.c_str(), 0555);
    if (!SenkiLesz()) return std::string("<nem lett senki>");
    if (Kudarc == TKudarc::MeretKorlat) {
      data::FajlmeretKorlatHibakent();
      const rlimit Korlat{8192, 8192};
      ::setrlimit(RLIMIT_FSIZE, &Korlat);
    }
    std::string Mod = "-";
    const std::string Szoveg = Hibaja([&] {
      TBiztonsagosFajl Fajl(Ut);
      Mod = ModNeve(Fajl.Mod());
      Ir(Fajl, UjTartalom());
      if (Kudarc != TKudarc::Elhagyva) Fajl.Befejez();
    });
    return Mod + "|" + Szoveg + "|" + (teszt::FajlOlvas(Ut) == Regi ? "regi" : "MAS") + "|" +
           Osszefuz(Bejegyzesek(Zart));
  });
  if (Eredmeny == "<nincs lemez>") GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
  const char* Hiba = Kudarc == TKudarc::TeleLemez     ? TeleLemezHiba
                     : Kudarc == TKudarc::MeretKorlat ? MeretKorlatHiba
                                                      : "";
  EXPECT_EQ(Eredmeny, std::string("helyben|") + Hiba + "|regi|a.dat");
}

INSTANTIATE_TEST_SUITE_P(Kudarcok, HelybenKudarcTest,
                         ::testing::Values(TKudarc::Elhagyva, TKudarc::TeleLemez,
                                           TKudarc::MeretKorlat),
                         [](const ::testing::TestParamInfo<TKudarc>& Info) {
                           switch (Info.param) {
                             case TKudarc::Elhagyva:
                               return std::string("GivenUp");
                             case TKudarc::TeleLemez:
                               return std::string("DiskFull");
                             case TKudarc::MeretKorlat:
                               return std::string("SizeLimit");
                           }
                           return std::string("?");
                         });

class HelybenTest : public BiztonsagosIrasTest {
 protected:
  HelybenTest() {
    std::filesystem::create_directory(Zart);
    teszt::FajlIr(Cel, Regi);
    ::chmod(Cel.c_str(), 0666);
    ::chmod(Zart.c_str(), 0555);
  }
  const std::string Zart = Mappa / "zart";
  const std::string Cel = Zart + "/a.dat";
};

// Writers in place take turns on the file's lock: the one that finds it
// locked waits, and writes nothing meanwhile.
TEST_F(HelybenTest, WritersInPlaceTakeTurnsOnTheLock) {
  const int Zar = ::open(Cel.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(Zar, 0);
  ASSERT_EQ(::flock(Zar, LOCK_EX), 0);
  const std::string Uj = UjTartalom();
  const pid_t Gyermek = ::fork();
  ASSERT_GE(Gyermek, 0);
  if (Gyermek == 0) {
    ::close(Zar);  // the parent's lock is on the open file: the child's copy would hold it too
    int Kod = 1;
    try {
      if (SenkiLesz()) {
        TBiztonsagosFajl Fajl(Cel);
        Ir(Fajl, Uj);
        Fajl.Befejez();
        Kod = Fajl.Mod() == TIrasMod::Helyben ? 0 : 2;
      }
    } catch (...) {
      Kod = 3;
    }
    ::_exit(Kod);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(teszt::FajlOlvas(Cel) == Regi) << "written while another held the lock";
  ::close(Zar);
  int Allapot = 0;
  ASSERT_EQ(::waitpid(Gyermek, &Allapot, 0), Gyermek);
  EXPECT_TRUE(WIFEXITED(Allapot) && WEXITSTATUS(Allapot) == 0) << Allapot;
  EXPECT_TRUE(teszt::FajlOlvas(Cel) == Uj);
}

// Two writers in place, interleaved: each leaves a whole file (shorter than
// the one before it, too); the last to finish wins.
TEST_F(HelybenTest, TwoWritersInPlaceEachLeaveAWholeFile) {
  EXPECT_EQ(teszt::GyermekbenFuttat(
                [&] {
                  const std::string Hosszu(5000, '2'), Rovid(3000, '1');
                  TBiztonsagosFajl Elso(Cel), Masodik(Cel);
                  Ir(Elso, Rovid);
                  Ir(Masodik, Hosszu);
                  Masodik.Befejez();
                  const bool MasodikEgesz = teszt::FajlOlvas(Cel) == Hosszu;
                  Elso.Befejez();
                  return std::string(ModNeve(Elso.Mod())) + (MasodikEgesz ? " egesz" : " TORT") +
                         (teszt::FajlOlvas(Cel) == Rovid ? " egesz" : " TORT");
                },
                /*JogokatElhagy=*/true),
            teszt::RootkentFut() ? "helyben egesz egesz" : "<root>");
}

// A rewrite in place keeps the old content in a journal while it copies:
// where it cannot (no folder of its own for the journal, a file it may not
// read), the file is not rewritten, and the reason says what to do.
TEST_F(HelybenTest, WithoutAJournalTheFileIsNotRewrittenInPlace) {
  if (!teszt::RootkentFut()) GTEST_SKIP() << "needs root, to be \"nobody\"";
  const std::string Idegen = Ut("idegen");  // root's: "nobody" makes nothing there
  std::filesystem::create_directory(Idegen);
  const std::string Nemolvashato = Zart + "/csakirhato.dat";
  ::chmod(Zart.c_str(), 0755);
  teszt::FajlIr(Nemolvashato, Regi);
  ::chmod(Nemolvashato.c_str(), 0222);
  ::chmod(Zart.c_str(), 0555);
  const std::string Eleje =
      "Access denied (a mappa nem fogad új fájlt, a fájl pedig csak naplóval "
      "írható át helyben: ";
  const std::string Tanacs = "; állítsa az XDG_STATE_HOME változót egy saját, írható mappára)";
  struct {
    const char* Nev;
    std::string Fajl;
    std::optional<std::string> Allapot;  // XDG_STATE_HOME
    std::optional<std::string> Otthon;   // HOME
    std::string Hiba;
  } const Esetek[] = {
      {"a folder of another's", Cel, Idegen, "/h",
       Eleje + "a napló mappája, " + Idegen + "/adatfeldolgozas, nem írható (Permission denied)" +
           Tanacs},
      // Debian's "nobody" has the home folder /nonexistent.
      {"no HOME: the user database's home", Cel, std::nullopt, std::nullopt,
       Eleje +
           "a napló mappája, /nonexistent/.local/state/adatfeldolgozas, nem "
           "írható (Permission denied)" +
           Tanacs},
      {"a file that may not be read", Nemolvashato, std::nullopt, "/h",
       Eleje + "a régi tartalma nem olvasható (Permission denied))"},
  };
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Eset.Nev);
    const std::string Eredmeny = teszt::GyermekbenFuttat(
        [&] {
          for (const auto& [Nev, Ertek] :
               {std::pair{"XDG_STATE_HOME", Eset.Allapot}, std::pair{"HOME", Eset.Otthon}}) {
            if (Ertek) {
              ::setenv(Nev, Ertek->c_str(), 1);
            } else {
              ::unsetenv(Nev);
            }
          }
          return Hibaja([&] { TBiztonsagosFajl Fajl(Eset.Fajl); });
        },
        /*JogokatElhagy=*/true);
    EXPECT_EQ(Eredmeny, Eset.Hiba);
  }
  EXPECT_TRUE(teszt::FajlOlvas(Cel) == Regi);
  EXPECT_EQ(Bejegyzesek(Zart), (std::vector<std::string>{"a.dat", "csakirhato.dat"}));
  EXPECT_EQ(Bejegyzesek(Idegen), std::vector<std::string>{});
}

// A content of several write-back pieces, written in pieces that do not
// line up with them, arrives whole in every mode.
TEST_F(HelybenTest, AContentOfManyWriteBackPiecesArrivesWhole) {
  std::string Nagy(TBiztonsagosFajl::VisszairasDarab * 7 / 2 + 1, '\0');
  for (std::size_t i = 0; i < Nagy.size(); ++i) Nagy[i] = static_cast<char>(i * 7 / 4096);
  const auto Darabonkent = [&Nagy](TBiztonsagosFajl& Fajl) {
    constexpr std::size_t Darab = 1'000'003;
    for (std::size_t i = 0; i < Nagy.size(); i += Darab) {
      Fajl.Ir(Nagy.data() + i, std::min(Darab, Nagy.size() - i));
    }
    Fajl.Befejez();
  };
  for (const auto Atmeneti : {TAtmenetiFajl::NevtelenHaLehet, TAtmenetiFajl::Nevesitett}) {
    TBiztonsagosFajl Fajl(Ut(), Atmeneti);
    Darabonkent(Fajl);
    EXPECT_TRUE(teszt::FajlOlvas(Ut()) == Nagy) << ModNeve(Fajl.Mod());
  }
  EXPECT_EQ(teszt::GyermekbenFuttat(
                [&] {
                  TBiztonsagosFajl Fajl(Cel);
                  Darabonkent(Fajl);
                  return std::string(ModNeve(Fajl.Mod())) +
                         (teszt::FajlOlvas(Cel) == Nagy ? " egesz" : " TORT");
                },
                /*JogokatElhagy=*/true),
            teszt::RootkentFut() ? "helyben egesz" : "<root>");
}

// --- ACL and extended attributes ----------------------------------------------------------

// A POSIX ACL as the kernel keeps it in system.posix_acl_access: version 2,
// then (tag, permissions, id) entries, little-endian.
std::string Acl(
    std::initializer_list<std::tuple<std::uint16_t, std::uint16_t, std::uint32_t>> Bejegyzesek) {
  std::string Bajtok;
  const auto Tesz = [&](std::uint64_t Ertek, int Hossz) {
    for (int i = 0; i < Hossz; ++i) Bajtok += static_cast<char>((Ertek >> (8 * i)) & 0xFF);
  };
  Tesz(2, 4);
  for (const auto& [Cimke, Jog, Azonosito] : Bejegyzesek) {
    Tesz(Cimke, 2);
    Tesz(Jog, 2);
    Tesz(Azonosito, 4);
  }
  return Bajtok;
}

constexpr std::uint32_t NincsAzonosito = 0xFFFFFFFF;
// user::rw-, user:nobody:r--, group::---, mask::r--, other::---: the salary
// file's ACL that lets "nobody" read it and its group not.
const std::string SenkiOlvashatja = Acl({{0x01, 6, NincsAzonosito},
                                         {0x02, 4, 65534},
                                         {0x04, 0, NincsAzonosito},
                                         {0x10, 4, NincsAzonosito},
                                         {0x20, 0, NincsAzonosito}});

// Every extended attribute of the file (name -> value).
std::map<std::string, std::string> Attributumok(const std::string& Ut) {
  std::map<std::string, std::string> Eredmeny;
  std::string Nevek(65536, '\0');
  const ssize_t Hossz = ::listxattr(Ut.c_str(), Nevek.data(), Nevek.size());
  for (std::size_t i = 0; Hossz > 0 && i < static_cast<std::size_t>(Hossz);) {
    const std::string Nev(Nevek.data() + i);
    i += Nev.size() + 1;
    std::string Ertek(65536, '\0');
    const ssize_t Meret = ::getxattr(Ut.c_str(), Nev.c_str(), Ertek.data(), Ertek.size());
    Ertek.resize(Meret > 0 ? static_cast<std::size_t>(Meret) : 0);
    Eredmeny[Nev] = Ertek;
  }
  return Eredmeny;
}

bool AttributumotTesz(const std::string& Ut, const char* Nev, const std::string& Ertek,
                      bool Mappara = false) {
  const int Kod = ::setxattr(Ut.c_str(), Nev, Ertek.data(), Ertek.size(), 0);
  return Kod == 0 || (Mappara && errno == ENOTSUP);
}

TEST_F(BiztonsagosIrasTest, AReplacedFileKeepsItsAclAndAttributes) {
  for (const auto Atmeneti : {TAtmenetiFajl::NevtelenHaLehet, TAtmenetiFajl::Nevesitett}) {
    SCOPED_TRACE(static_cast<int>(Atmeneti));
    teszt::FajlIr(Ut(), Regi);
    ASSERT_EQ(::chmod(Ut().c_str(), 0640), 0);
    if (!AttributumotTesz(Ut(), "system.posix_acl_access", SenkiOlvashatja) ||
        !AttributumotTesz(Ut(), "user.megjegyzes", "fizetesek") ||
        !AttributumotTesz(Ut(), "user.ures", "")) {
      GTEST_SKIP() << "the file system here keeps no ACL or user attributes";
    }
    const auto Elotte = Attributumok(Ut());
    ASSERT_EQ(Elotte.size(), 3u);
    struct stat Regen {
    }, Most{};
    ASSERT_EQ(::stat(Ut().c_str(), &Regen), 0);
    Kiir(Ut(), UjTartalom(), Atmeneti);
    ASSERT_EQ(::stat(Ut().c_str(), &Most), 0);
    EXPECT_NE(Most.st_ino, Regen.st_ino);
    EXPECT_EQ(Attributumok(Ut()), Elotte);
    EXPECT_EQ(Most.st_mode, Regen.st_mode);
    if (teszt::RootkentFut()) {  // the ACL still lets "nobody" read it
      EXPECT_EQ(teszt::GyermekbenFuttat([&] { return teszt::FajlOlvas(Ut()).substr(0, 4); }, true),
                UjTartalom().substr(0, 4));
    }
    std::filesystem::remove(Ut());
  }
}

// A new file in a folder with a default ACL gets it; a file that replaces
// one without an ACL does not.
TEST_F(BiztonsagosIrasTest, AFolderDefaultAclIsNotForcedOnAReplacement) {
  teszt::FajlIr(Ut(), Regi);
  ASSERT_EQ(::chmod(Ut().c_str(), 0644), 0);
  if (!AttributumotTesz(Mappa.Ut().string(), "system.posix_acl_default", SenkiOlvashatja)) {
    GTEST_SKIP() << "the file system here keeps no ACL";
  }
  Kiir(Ut(), "uj");
  EXPECT_EQ(Attributumok(Ut()).count("system.posix_acl_access"), 0u);
  struct stat Adatok {};
  ASSERT_EQ(::stat(Ut().c_str(), &Adatok), 0);
  EXPECT_EQ(Adatok.st_mode & 07777, 0644u);
  Kiir(Ut("uj.dat"), "uj");  // a new file: the folder's default applies
  EXPECT_EQ(Attributumok(Ut("uj.dat")).count("system.posix_acl_access"), 1u);
}

// An attribute that must be kept but cannot be copied (user.* of a file the
// writer may write but not read) stops the replacement, and says which.
TEST_F(BiztonsagosIrasTest, AnAttributeThatCannotBeCopiedStopsTheReplacement) {
  if (!teszt::RootkentFut()) GTEST_SKIP() << "needs a file of another user";
  const std::string Nyitott = Ut("nyitott");
  std::filesystem::create_directory(Nyitott);
  ASSERT_EQ(::chmod(Nyitott.c_str(), 0777), 0);
  const std::string Cel = Nyitott + "/a.dat";
  teszt::FajlIr(Cel, Regi);
  ASSERT_EQ(::chmod(Cel.c_str(), 0222), 0);
  if (!AttributumotTesz(Cel, "user.megjegyzes", "fizetesek")) {
    GTEST_SKIP() << "the file system here keeps no user attributes";
  }
  EXPECT_EQ(teszt::GyermekbenFuttat(
                [&] {
                  return Hibaja([&] {
                    TBiztonsagosFajl Fajl(Cel);
                    Ir(Fajl, UjTartalom());
                    Fajl.Befejez();
                  });
                },
                /*JogokatElhagy=*/true),
            "Access denied (a régi fájl user.megjegyzes attribútuma nem "
            "másolható: Permission denied)");
  EXPECT_TRUE(teszt::FajlOlvas(Cel) == Regi);
  EXPECT_EQ(Attributumok(Cel).at("user.megjegyzes"), "fizetesek");
  EXPECT_EQ(Bejegyzesek(Nyitott), std::vector<std::string>{"a.dat"});
}

}  // namespace
