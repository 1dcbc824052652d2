#include "data/fajl.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "data/fajl_hiba.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using data::TElem;
using data::TFajlHiba;
using data::TFile;
using data::TMegnyitasMod;

// Counts the entries of Linux's /proc/self/fd. The iterator holds a descriptor of its own while it
// runs, so the number is too high by the same amount in each call: compare two results, do not use
// one alone.
int NyitottLeirok() {
  int Db = 0;
  for ([[maybe_unused]] const auto& Bejegyzes :
       std::filesystem::directory_iterator("/proc/self/fd"))
    ++Db;
  return Db;
}

// The text of the failure the operation throws, or "" when it succeeds.
template <typename F>
std::string Hibaja(F&& Muvelet) {
  // Only TFajlHiba is turned into text; another exception passes through and fails the test.
  try {
    Muvelet();
  } catch (const TFajlHiba& Hiba) {
    return Hiba.what();
  }
  return "";
}

class FajlTest : public ::testing::Test {
 protected:
  std::string Ut(const std::string& Nev = "adat.dat") const { return Mappa / Nev; }

  // Reads the whole file as a reader that tests the end first would.
  std::vector<TElem> MindOlvas(const std::string& Utvonal) {
    TFile Fajl;
    Fajl.Megnyit(Utvonal, TMegnyitasMod::Olvasas);
    std::vector<TElem> Elemek;
    TElem Elem;
    // The end is asked for before each read, since Olvas throws once no whole record is left. An
    // empty file therefore gives an empty vector and no failure.
    while (!Fajl.Vege()) {
      Fajl.Olvas(Elem);
      Elemek.push_back(Elem);
    }
    Fajl.Lezar();
    return Elemek;
  }

  // gtest builds a new fixture object for each test, so the directory is not shared between tests.
  teszt::TIdeiglenesMappa Mappa;
};

TEST_F(FajlTest, WrittenRecordsReadBackInOrder) {
  const auto Elemek = teszt::Vaz("EKTDD");
  {
    TFile Fajl;
    Fajl.Megnyit(Ut(), TMegnyitasMod::Letrehozas);
    for (const auto& Elem : Elemek) Fajl.Ir(Elem);
    // Without this the records would not become the file: a TFile destroyed while still open
    // discards what was written.
    Fajl.Lezar();
  }
  // The raw bytes are compared before reading back, so a mistake made alike in writing and reading
  // cannot cancel out.
  EXPECT_EQ(teszt::FajlOlvas(Ut()), teszt::Bajtok(Elemek));
  const auto Vissza = MindOlvas(Ut());
  ASSERT_EQ(Vissza.size(), 5u);
  // The skeleton's records are named by their letter and their position from 1, so the fifth
  // record of "EKTDD" is "D5".
  EXPECT_EQ(Vissza[4].Nev.Szoveg(), "D5");
}

TEST_F(FajlTest, EndTestCountsWholeRecordsOnly) {
  // 75 is one byte short of a record: 3 * 76 + 75 = 303 bytes still hold three whole records.
  for (const std::size_t Toredek : {0, 1, 40, 75}) {
    SCOPED_TRACE(Toredek);
    teszt::FajlIr(Ut(), teszt::Bajtok(teszt::Vaz("EKT")) + std::string(Toredek, 'x'));
    EXPECT_EQ(MindOlvas(Ut()).size(), 3u);
  }
  // Less than one record: the end is reached before the first read.
  teszt::FajlIr(Ut(), std::string(75, 'x'));
  EXPECT_TRUE(MindOlvas(Ut()).empty());
}

TEST_F(FajlTest, ReadingBeyondTheLastWholeRecordFails) {
  // 2 * 76 + 40 = 192 bytes. After two reads 40 bytes are left, yet Vege is already true and a
  // third read throws instead of handing over part of a record.
  teszt::FajlIr(Ut(), teszt::Bajtok(teszt::Vaz("ED")) + std::string(40, 'x'));
  TFile Fajl;
  Fajl.Megnyit(Ut(), TMegnyitasMod::Olvasas);
  TElem Elem;
  Fajl.Olvas(Elem);
  Fajl.Olvas(Elem);
  EXPECT_TRUE(Fajl.Vege());
  EXPECT_EQ(Hibaja([&] { Fajl.Olvas(Elem); }), "Read past end of file");
}

TEST_F(FajlTest, CreatingEmptiesAnExistingFile) {
  teszt::FajlIr(Ut(), teszt::Vaz("EKTDDD"));
  TFile Fajl;
  Fajl.Megnyit(Ut(), TMegnyitasMod::Letrehozas);
  Fajl.Ir(teszt::Egyetem());
  Fajl.Lezar();
  // The old six records took 456 bytes; a file merely overwritten from its start would still have
  // that size.
  EXPECT_EQ(std::filesystem::file_size(Ut()), 76u);
}

TEST_F(FajlTest, InvalidRecordFailsNamingItsPosition) {
  std::string Bajtok = teszt::Bajtok(teszt::Vaz("EKTDD"));
  Bajtok[3 * 76] = 7;  // level of the fourth record
  teszt::FajlIr(Ut(), Bajtok);
  TFile Fajl;
  Fajl.Megnyit(Ut(), TMegnyitasMod::Olvasas);
  TElem Elem;
  for (int i = 0; i < 3; ++i) Fajl.Olvas(Elem);
  EXPECT_EQ(Hibaja([&] { Fajl.Olvas(Elem); }),
            "Hibás adat a(z) 4. rekordban: a szint értéke 7 (legfeljebb 4 lehet)");
}

// Many records at once: the file's bytes, each record checked; an invalid
// one ends a read before it and fails the next, so that a reader meets
// every failure in file order. After a record read one by one too (the
// buffer's bytes first), and the fragment left at the end.
TEST_F(FajlTest, ManyRecordsAtOnceAsOneByOne) {
  std::string Bajtok = teszt::Bajtok(teszt::Vaz("EKTDDDDD"));
  Bajtok[5 * 76 + 4] = 29;  // the name length of the sixth record
  teszt::FajlIr(Ut(), Bajtok + "xyz");
  TFile Fajl;
  Fajl.Megnyit(Ut(), TMegnyitasMod::Olvasas);
  TElem Elem;
  Fajl.Olvas(Elem);
  std::string Cel(8 * 76, '\0');
  auto* const Hova = reinterpret_cast<unsigned char*>(Cel.data());
  EXPECT_EQ(Fajl.Olvas(Hova, 2), 2u);
  EXPECT_EQ(Fajl.Olvas(Hova + 2 * 76, 6), 2u);  // stops before the sixth
  EXPECT_EQ(Cel.substr(0, 4 * 76), Bajtok.substr(76, 4 * 76));
  EXPECT_EQ(Fajl.Hely(), 5u);
  EXPECT_EQ(Hibaja([&] { Fajl.Olvas(Hova, 3); }),
            "Hibás adat a(z) 6. rekordban: a név hossza 29 (legfeljebb 28 lehet)");

  Bajtok[5 * 76 + 4] = 2;
  teszt::FajlIr(Ut(), Bajtok + "xyz");
  Fajl.Megnyit(Ut(), TMegnyitasMod::Olvasas);
  EXPECT_EQ(Fajl.Olvas(Hova, 8), 8u);
  EXPECT_EQ(Cel, Bajtok);
  EXPECT_EQ(Fajl.Olvas(Hova, 8), 0u);  // at the end
  EXPECT_EQ(Fajl.ToredekBajtjai(), "xyz");
  Fajl.Lezar();
}

TEST_F(FajlTest, AWholePathIsUsedEvenBeyond255Bytes) {
  std::filesystem::path Mely = Mappa.Ut();
  // Six names of 60 characters and their separators add 366 bytes to the path, while each single
  // name stays below the file system's usual limit of 255.
  for (int i = 0; i < 6; ++i) Mely /= std::string(60, static_cast<char>('a' + i));
  std::filesystem::create_directories(Mely);
  const std::string Hosszu = (Mely / "adat.dat").string();
  ASSERT_GT(Hosszu.size(), 255u);
  TFile Fajl;
  Fajl.Megnyit(Hosszu, TMegnyitasMod::Letrehozas);
  Fajl.Ir(teszt::Egyetem());
  Fajl.Lezar();
  EXPECT_EQ(MindOlvas(Hosszu).size(), 1u);
}

TEST_F(FajlTest, OpeningFailuresHaveTheirTexts) {
  std::filesystem::create_directory(Ut("mappa"));
  teszt::FajlIr(Ut("fajl"), teszt::Vaz("E"));
  ASSERT_EQ(::mkfifo(Ut("cso").c_str(), 0644), 0);
  // The link points to itself, so resolving it ends in ELOOP.
  std::filesystem::create_symlink("hurok", Ut("hurok"));
  struct TEset {
    std::string Utvonal;
    TMegnyitasMod Mod;
    const char* Szoveg;
  };
  // A missing file and a missing directory are the same ENOENT to the system but have different
  // texts here, so the path must be looked at as well as the number. Creation has no "File not
  // found" row, since there a missing last name is the normal case.
  const std::vector<TEset> Esetek = {
      {Ut("nincs.dat"), TMegnyitasMod::Olvasas, "File not found"},
      {Ut("nincs/adat.dat"), TMegnyitasMod::Olvasas,
       "Invalid filename (No such file or directory)"},
      {Ut("nincs/adat.dat"), TMegnyitasMod::Letrehozas,
       "Invalid filename (No such file or directory)"},
      {Ut("fajl/adat.dat"), TMegnyitasMod::Olvasas, "Invalid filename (Not a directory)"},
      {Ut("fajl/adat.dat"), TMegnyitasMod::Letrehozas, "Invalid filename (Not a directory)"},
      {Ut(std::string(300, 'n')), TMegnyitasMod::Letrehozas,
       "Invalid filename (File name too long)"},
      {Ut("hurok"), TMegnyitasMod::Olvasas, "Invalid filename (Too many levels of symbolic links)"},
      {Ut("hurok"), TMegnyitasMod::Letrehozas,
       "Invalid filename (Too many levels of symbolic links)"},
      {Ut("mappa"), TMegnyitasMod::Olvasas, "Access denied"},
      {Ut("mappa"), TMegnyitasMod::Letrehozas, "Access denied"},
      {Ut("cso"), TMegnyitasMod::Olvasas, "Access denied"},  // a named pipe: no waiting
      {"/dev/null", TMegnyitasMod::Olvasas, "Access denied"},
  };
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Eset.Utvonal);
    TFile Fajl;
    EXPECT_EQ(Hibaja([&] { Fajl.Megnyit(Eset.Utvonal, Eset.Mod); }), Eset.Szoveg);
    // After a failed opening the object must not count as open, whichever step refused the path.
    EXPECT_FALSE(Fajl.Nyitva());
  }
}

// ... followed by the system's reason, in English whatever the locale.
TEST_F(FajlTest, OtherFailuresCarryTheirNumberInAtLeastThreeDigitsAndTheReason) {
  EXPECT_EQ(data::RendszerHibaSzoveg(ENOSPC, Ut()),
            "Unknown Run-Time error : 028 (No space left on device)");
  EXPECT_EQ(data::RendszerHibaSzoveg(EIO, Ut()),
            "Unknown Run-Time error : 005 (Input/output error)");
  EXPECT_EQ(data::RendszerHibaSzoveg(EFBIG, Ut()), "Unknown Run-Time error : 027 (File too large)");
  // A number the system has no text for gets no bracketed reason, and the padding to three digits
  // does not cut a longer number.
  EXPECT_EQ(data::RendszerHibaSzoveg(1234, Ut()), "Unknown Run-Time error : 1234");
  EXPECT_EQ(data::IsmeretlenHibaSzoveg(1234), "Unknown Run-Time error : 1234");

  // On Linux /dev/full opens normally and fails writes with ENOSPC. Megnyit stands outside Hibaja
  // because it has to succeed; the expected error belongs to Ir.
  TFile Tele;
  Tele.Megnyit("/dev/full", TMegnyitasMod::Letrehozas);
  EXPECT_EQ(Hibaja([&] { Tele.Ir(teszt::Egyetem()); }),
            "Unknown Run-Time error : 028 (No space left on device)");
}

// Records written are the new file only once it is closed: before that the
// old file is whole, and a file given up (a failed command) leaves it so.
TEST_F(FajlTest, WritingReplacesTheFileOnlyWhenClosed) {
  const std::string Regi = teszt::Bajtok(teszt::Vaz("EKTDDD"));
  teszt::FajlIr(Ut(), Regi);
  {
    // This object leaves its scope without Lezar, as when an exception ends a command halfway. Its
    // destructor must give up the new records, not put them in place.
    TFile Fajl;
    Fajl.Megnyit(Ut(), TMegnyitasMod::Letrehozas);
    Fajl.Ir(teszt::Egyetem());
    EXPECT_EQ(teszt::FajlOlvas(Ut()), Regi);
  }
  EXPECT_EQ(teszt::FajlOlvas(Ut()), Regi);
  // The directory is listed as well, so a working file left behind by the abandoned write would
  // fail the test.
  EXPECT_EQ(teszt::Bejegyzesek(Mappa.Ut()), std::vector<std::string>{"adat.dat"});
  TFile Fajl;
  Fajl.Megnyit(Ut(), TMegnyitasMod::Letrehozas);
  Fajl.Ir(teszt::Egyetem());
  Fajl.Lezar();
  EXPECT_EQ(teszt::FajlOlvas(Ut()), teszt::Bajtok({teszt::Egyetem()}));
  EXPECT_FALSE(Fajl.Nyitva());
}

// Permissions are checked with root's privileges dropped: root reads and
// writes every file, so the test would prove nothing as root.
TEST_F(FajlTest, ReadingNeedsReadAccessOnlyAndWritingNeedsWriteAccess) {
  teszt::FajlIr(Ut("csak_olvashato.dat"), teszt::Vaz("EKTD"));
  ::chmod(Ut("csak_olvashato.dat").c_str(), 0444);
  teszt::FajlIr(Ut("titkos.dat"), teszt::Vaz("EKTD"));
  ::chmod(Ut("titkos.dat").c_str(), 0600);

  const auto Kiprobal = [&](const std::string& Utvonal, TMegnyitasMod Mod) {
    // The rights are dropped in the child alone; the parent may still need root's for the later
    // cases and the cleanup.
    return teszt::GyermekbenFuttat(
        [&] {
          // If the rights were not dropped after all, this text matches no expectation, so the
          // test fails instead of passing without having proved anything.
          if (::geteuid() == 0) return std::string("<root>");
          const std::string Szoveg = Hibaja([&] {
            TFile Fajl;
            Fajl.Megnyit(Utvonal, Mod);
            if (Mod == TMegnyitasMod::Olvasas) {
              TElem Elem;
              while (!Fajl.Vege()) Fajl.Olvas(Elem);
            }
            // Closing is inside Hibaja too, because putting the new file in place can fail as late
            // as this.
            Fajl.Lezar();
          });
          return Szoveg.empty() ? std::string("OK") : Szoveg;
        },
        /*JogokatElhagy=*/true);
  };
  EXPECT_EQ(Kiprobal(Ut("csak_olvashato.dat"), TMegnyitasMod::Olvasas), "OK");
  EXPECT_EQ(Kiprobal(Ut("csak_olvashato.dat"), TMegnyitasMod::Letrehozas), "Access denied");
  // When not started by root, the child owns the file and mode 0600 lets it read, so the refusal
  // can be expected only under root.
  if (teszt::RootkentFut()) {  // the file is root's, the child is not
    EXPECT_EQ(Kiprobal(Ut("titkos.dat"), TMegnyitasMod::Olvasas), "Access denied");
  }
}

// The existence test before generating: anything at the path exists, whatever
// its permissions; it opens nothing, so a pipe does not hold it. As "nobody"
// (root may open every file, and the old test opened the file).
TEST_F(FajlTest, AnythingAtThePathExists) {
  for (const auto& [Nev, Mod] : {std::pair{"csak_irhato.dat", 0222}, std::pair{"zart.dat", 0000},
                                 std::pair{"csak_olvashato.dat", 0444}}) {
    teszt::FajlIr(Ut(Nev), teszt::Vaz("EKTD"));
    ASSERT_EQ(::chmod(Ut(Nev).c_str(), static_cast<mode_t>(Mod)), 0);
  }
  ASSERT_EQ(::mkfifo(Ut("cso").c_str(), 0644), 0);
  // sehol.dat is never created. The link counts as existing all the same, so the test must look at
  // the link itself and not follow it.
  std::filesystem::create_symlink("sehol.dat", Ut("lelog.dat"));
  const std::string Eredmeny = teszt::GyermekbenFuttat(
      [&] {
        if (::geteuid() == 0) return std::string("<root>");
        std::string Szoveg;
        for (const std::string Nev : {"csak_irhato.dat", "zart.dat", "csak_olvashato.dat", "cso",
                                      "lelog.dat", "", "nincs.dat", "nincs/a.dat"}) {
          // The child can return only a string, so the answers are joined into one line; a wrong
          // one shows up beside its file name.
          Szoveg += (data::Letezik(Ut(Nev)) ? "+" : "-") + Nev + " ";
        }
        return Szoveg;
      },
      /*JogokatElhagy=*/true);
  EXPECT_EQ(Eredmeny,
            "+csak_irhato.dat +zart.dat +csak_olvashato.dat +cso +lelog.dat + -nincs.dat "
            "-nincs/a.dat ");
}

TEST_F(FajlTest, TooManyOpenFiles) {
  teszt::FajlIr(Ut(), teszt::Vaz("E"));
  // Run in a child because the lowered limit and the used-up descriptors would upset the tests
  // that follow.
  const std::string Szoveg = teszt::GyermekbenFuttat([&] {
    // A low limit, and every descriptor under it taken.
    const rlimit Korlat{64, 64};
    ::setrlimit(RLIMIT_NOFILE, &Korlat);
    std::vector<int> Foglalt;
    // dup takes the lowest free descriptor until it returns -1 at the limit of 64, so the opening
    // below finds none left.
    for (int Leiro; (Leiro = ::dup(0)) >= 0;) Foglalt.push_back(Leiro);
    try {
      TFile Fajl;
      Fajl.Megnyit(Ut(), TMegnyitasMod::Olvasas);
      return std::string("opened");
    } catch (const TFajlHiba& Hiba) {
      // The sanitizers need descriptors of their own to inspect the failure.
      for (const int Leiro : Foglalt) ::close(Leiro);
      return std::string(Hiba.what());
    }
  });
  EXPECT_EQ(Szoveg, "Too many open files");
}

TEST_F(FajlTest, AFailedCommandLeavesNoFileOpen) {
  teszt::FajlIr(Ut(), teszt::Vaz("ED"));
  const int Elotte = NyitottLeirok();
  EXPECT_EQ(Hibaja([&] {
              TFile Fajl;
              Fajl.Megnyit(Ut(), TMegnyitasMod::Olvasas);
              TElem Elem;
              // The file has two records, so the third read throws with the file open. Lezar is
              // never reached; only the destructor, run as the exception leaves the lambda, can
              // release the descriptor.
              for (int i = 0; i < 3; ++i) Fajl.Olvas(Elem);
            }),
            "Read past end of file");
  EXPECT_EQ(NyitottLeirok(), Elotte);
}

}  // namespace
