#include "data/max_tanszek.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/fajl_hiba.h"
#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

struct TEset {
  const char* Vaz;  // E university, K faculty, T department, D employee, U empty level
  int Vart;
};

class MaxTanszekTest : public ::testing::TestWithParam<TEset> {
 protected:
  teszt::TIdeiglenesMappa Mappa;
};

TEST_P(MaxTanszekTest, CountsTheLargestDepartment) {
  teszt::FajlIr(Mappa / "a.dat", teszt::Vaz(GetParam().Vaz));
  EXPECT_EQ(data::MaxTanszek(Mappa / "a.dat"), GetParam().Vart);
}

INSTANTIATE_TEST_SUITE_P(
    KisFajlok, MaxTanszekTest,
    ::testing::Values(TEset{"EKT", 0},          // three records
                      TEset{"EKTD", 1},         // one employee
                      TEset{"EKTDDTTDDD", 3},   // an empty department between two
                      TEset{"EKTDDDDKTDD", 4},  // a faculty between departments
                      TEset{"EKTDDDTD", 3},     // last department of one
                      TEset{"EKTDDTDDDDD", 5},  // last department of five
                      TEset{"EKTDDT", 3},       // last record a department, counted ...
                      TEset{"EKTDTDDK", 3},     // ... with the department before it
                      TEset{"EKTDDDTDDD", 3},   // two equal largest
                      TEset{"DDDDDD", 3},       // no hierarchy at all
                      TEset{"EKTDDUDD", 2}));   // an empty-level record ends a run

TEST(MaxTanszekHibaTest, FewerThanThreeRecordsReadPastTheEnd) {
  teszt::TIdeiglenesMappa Mappa;
  for (const std::string& Tartalom :
       {std::string(), teszt::Bajtok(teszt::Vaz("E")), teszt::Bajtok(teszt::Vaz("EK")) + "xyz"}) {
    teszt::FajlIr(Mappa / "a.dat", Tartalom);
    try {
      data::MaxTanszek(Mappa / "a.dat");
      ADD_FAILURE() << "no failure for " << Tartalom.size() << " bytes";
    } catch (const data::TFajlHiba& Hiba) {
      EXPECT_STREQ(Hiba.what(), "Read past end of file");
    }
  }
  EXPECT_THROW(data::MaxTanszek(Mappa / "nincs.dat"), data::TFajlHiba);
}

// --- Holes: parts of a file never written, which read as zero bytes ----------------

// A file of parts: records from a skeleton, or a hole of n zero records.
struct TResz {
  const char* Vaz;  // records, or nullptr for a hole
  std::uint64_t Lyuk;
};

struct TLyukEset {
  const char* Nev;
  std::vector<TResz> Reszek;
  std::int64_t Vart;
};

class LyukTest : public ::testing::TestWithParam<TLyukEset> {
 protected:
  // The parts written as they stand: holes as holes (Ritka), or as zeros.
  void Ir(const std::string& Ut, bool Ritka) {
    std::ofstream Fajl(Ut, std::ios::binary | std::ios::trunc);
    std::uint64_t Hossz = 0;
    for (const TResz& Resz : GetParam().Reszek) {
      const std::uint64_t Bajtok =
          Resz.Vaz ? std::string(Resz.Vaz).size() * data::ElemMeret : Resz.Lyuk * data::ElemMeret;
      if (Resz.Vaz) {
        Fajl.seekp(static_cast<std::streamoff>(Hossz));
        Fajl << teszt::Bajtok(teszt::Vaz(Resz.Vaz));
      } else if (!Ritka) {
        Fajl.seekp(static_cast<std::streamoff>(Hossz));
        Fajl << std::string(Bajtok, '\0');
      }
      Hossz += Bajtok;
    }
    Fajl.close();
    ASSERT_EQ(::truncate(Ut.c_str(), static_cast<off_t>(Hossz)), 0);
  }

  teszt::TIdeiglenesMappa Mappa;
};

// The scan does not read a hole, and counts it as the records it reads as.
TEST_P(LyukTest, AHoleCountsAsTheEmployeesItReadsAs) {
  Ir(Mappa / "ritka.dat", true);
  Ir(Mappa / "suru.dat", false);
  const int Leiro = ::open((Mappa / "ritka.dat").c_str(), O_RDONLY);
  ASSERT_GE(Leiro, 0);
  const off_t ElsoLyuk = ::lseek(Leiro, 0, SEEK_HOLE);
  const off_t Vege = ::lseek(Leiro, 0, SEEK_END);
  ::close(Leiro);
  EXPECT_LT(ElsoLyuk, Vege) << "this file system wrote no hole: the scan's shortcut is not tried";
  EXPECT_EQ(data::MaxTanszek(Mappa / "ritka.dat"), GetParam().Vart);
  EXPECT_EQ(data::MaxTanszek(Mappa / "suru.dat"), GetParam().Vart);
}

// Holes of 100,000 records (7.6 MB that cost no disk) reach past the scan's
// read buffer; a record may straddle a hole's edge.
constexpr std::uint64_t Szazezer = 100'000;

INSTANTIATE_TEST_SUITE_P(
    Lyukak, LyukTest,
    ::testing::Values(
        TLyukEset{"HoleToTheEnd", {{"EKTDD", 0}, {nullptr, Szazezer}}, 2 + Szazezer},
        TLyukEset{
            "HoleThenADepartment", {{"EKTD", 0}, {nullptr, Szazezer}, {"TDDD", 0}}, 1 + Szazezer},
        TLyukEset{
            "LargerDepartmentAfterTheHole",
            {{"EKTD", 0}, {nullptr, 2 * Szazezer}, {"TDD", 0}, {nullptr, 3 * Szazezer}, {"KTD", 0}},
            3 * Szazezer + 2},
        TLyukEset{
            "HoleAfterAUnitRecord", {{"EKT", 0}, {nullptr, Szazezer}, {"KTDDD", 0}}, Szazezer},
        TLyukEset{"HoleEndedByAnEmptyLevel",
                  {{"EKTDD", 0}, {nullptr, Szazezer}, {"UDDD", 0}},
                  2 + Szazezer}),
    [](const ::testing::TestParamInfo<TLyukEset>& Info) { return std::string(Info.param.Nev); });

// A department of more than 2^31 employees: (2^31 + 8) records, all but three
// a hole; 163 GB that cost nothing. A 32-bit count would wrap.
TEST(MaxTanszekNagyTest, CountsPast2To31) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "nagy.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKT"));
  ASSERT_EQ(::truncate(Ut.c_str(), static_cast<off_t>(((std::int64_t{1} << 31) + 8) * 76)), 0);
  EXPECT_EQ(data::MaxTanszek(Ut), 2147483653);
}

// --- Progress: what the window shows while it scans a big file -------------------

struct TJelentes {
  std::uint64_t Kesz;
  std::uint64_t Osszes;
};

// Records a scan's reports of its progress.
std::vector<TJelentes> Jelentesek(const std::string& Ut, std::int64_t& Eredmeny) {
  std::vector<TJelentes> Latott;
  Eredmeny = data::MaxTanszek(Ut, [&Latott](std::uint64_t Kesz, std::uint64_t Osszes) {
    Latott.push_back({Kesz, Osszes});
    return true;
  });
  return Latott;
}

// The first report comes with the file open, before a record is read; then
// one every block of records, whatever the records are: a long department,
// or records that are no employees at all. The count is the one without reports.
TEST(MaxTanszekFolyamatTest, ReportsFromTheStartAndEveryBlock) {
  teszt::TIdeiglenesMappa Mappa;
  constexpr std::uint64_t Rekordok = 200'003;
  for (const char Szint : {'D', 'T'}) {
    SCOPED_TRACE(Szint);
    const std::string Ut = Mappa / "a.dat";
    teszt::FajlIr(Ut, teszt::Vaz("EKT" + std::string(Rekordok - 3, Szint)));
    std::int64_t Eredmeny = -1;
    const std::vector<TJelentes> Latott = Jelentesek(Ut, Eredmeny);
    EXPECT_EQ(Eredmeny, data::MaxTanszek(Ut));
    ASSERT_GE(Latott.size(), std::size_t{2});
    EXPECT_EQ(Latott.front().Kesz, 0u);
    for (std::size_t i = 0; i < Latott.size(); ++i) {
      EXPECT_EQ(Latott[i].Osszes, Rekordok);
      if (i > 0) {
        EXPECT_GT(Latott[i].Kesz, Latott[i - 1].Kesz);
      }
      const std::uint64_t Kovetkezo = i + 1 < Latott.size() ? Latott[i + 1].Kesz : Rekordok;
      EXPECT_LE(Kovetkezo - Latott[i].Kesz, std::uint64_t{1} << 15) << "a report missed at " << i;
    }
  }
}

// A cancel ends the scan at once, and the file is closed.
TEST(MaxTanszekFolyamatTest, ACancelEndsTheScanAndClosesTheFile) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "a.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKT" + std::string(100'000, 'D')));
  const auto Leirok = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
  };
  const auto Elotte = Leirok();
  std::uint64_t Utolso = 0;
  EXPECT_THROW(data::MaxTanszek(Ut,
                                [&Utolso](std::uint64_t Kesz, std::uint64_t) {
                                  Utolso = Kesz;
                                  return Kesz == 0;
                                }),
               data::TMegszakitva);
  EXPECT_EQ(Utolso, std::uint64_t{1} << 15);
  EXPECT_EQ(Leirok(), Elotte);
}

TEST(MaxTanszekGeneraltTest, WorkedExampleAndPageLength8) {
  teszt::TIdeiglenesMappa Mappa;
  data::TFutasAllapot Allapot;
  data::TVeletlen Veletlen;
  data::Generalas(Mappa / "20.dat", Allapot, Veletlen);
  EXPECT_EQ(data::MaxTanszek(Mappa / "20.dat"), 13);
  Allapot.Laphossz = 8;
  data::Generalas(Mappa / "8.dat", Allapot, Veletlen);
  EXPECT_EQ(data::MaxTanszek(Mappa / "8.dat"), 2);
}

// A generated file needs no longer page than the one it was made at: its
// largest department is at most Laphossz - MinLaphossz + 2.
TEST(SzuksegesLaphosszTest, AGeneratedFileFitsItsOwnPage) {
  EXPECT_EQ(data::SzuksegesLaphossz(14), 20);
  EXPECT_EQ(data::SzuksegesLaphossz(15), 21);
  EXPECT_EQ(data::SzuksegesLaphossz(94), data::MaxLaphossz);
  EXPECT_EQ(data::SzuksegesLaphossz(0), data::MinLaphossz - 2);
  teszt::TIdeiglenesMappa Mappa;
  data::TVeletlen Veletlen;
  for (const std::int32_t Laphossz : {8, 20, 100}) {
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = Laphossz;
    data::Generalas(Mappa / "a.dat", Allapot, Veletlen);
    EXPECT_LE(data::SzuksegesLaphossz(data::MaxTanszek(Mappa / "a.dat")), Laphossz) << Laphossz;
  }
}

}  // namespace
