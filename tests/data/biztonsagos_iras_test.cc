// Writing a file safely: whatever stops a write, the target keeps its old
// content and nothing else is left in its folder; a complete write replaces
// it in one step and keeps its permissions.
#include "data/biztonsagos_iras.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/elem.h"
#include "data/fajl_hiba.h"
#include "support/folyamat.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using adat::TAtmenetiFajl;
using adat::TBiztonsagosFajl;
using adat::TIrasMod;
using teszt::Bejegyzesek;

// What a target holds before: the size of a file of 33 records.
const std::string Regi(2508, 'r');

// What is written: as much as 362 records, the largest generated file.
std::string UjTartalom() {
  std::string Tartalom;
  for (int i = 0; i < 362; ++i)
    Tartalom += std::string(adat::ElemMeret, static_cast<char>('A' + i % 26));
  return Tartalom;
}

// Written record by record, as the generator does.
void Ir(TBiztonsagosFajl& Fajl, std::string_view Tartalom) {
  for (std::size_t i = 0; i < Tartalom.size(); i += adat::ElemMeret) {
    const std::string_view Darab = Tartalom.substr(i, adat::ElemMeret);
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
  }
  return "?";
}

// The text of the failure Muvelet throws; "" when it throws none.
template <typename F>
std::string Hibaja(F&& Muvelet) {
  try {
    Muvelet();
  } catch (const adat::TFajlHiba& Hiba) {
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
      adat::FajlmeretKorlatHibakent();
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

  const auto Probal = [&](const std::string& Ide) {
    return teszt::GyermekbenFuttat(
        [&] {
          if (::geteuid() == 0) return std::string("<root>");
          std::string Mod = "-";
          const std::string Szoveg = Hibaja([&] {
            TBiztonsagosFajl Fajl(Ide);
            Mod = ModNeve(Fajl.Mod());
            Ir(Fajl, "uj tartalom");
            Fajl.Befejez();
          });
          return Mod + "|" + Szoveg;
        },
        /*JogokatElhagy=*/true);
  };
  EXPECT_EQ(Probal(Zart + "/irhato.dat"), "helyben|");
  EXPECT_EQ(teszt::FajlOlvas(Zart + "/irhato.dat"), "uj tartalom");
  EXPECT_EQ(Probal(Zart + "/vedett.dat"), "-|Access denied");
  EXPECT_EQ(Probal(Zart + "/uj.dat"), "-|Access denied");
  EXPECT_EQ(Bejegyzesek(Zart), (std::vector<std::string>{"irhato.dat", "vedett.dat"}));
  EXPECT_EQ(teszt::FajlOlvas(Zart + "/vedett.dat"), Regi);
  if (teszt::RootkentFut()) {  // the file is root's, the writer is not
    EXPECT_EQ(Probal(Ragados + "/kozos.dat"), "helyben|");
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

}  // namespace
