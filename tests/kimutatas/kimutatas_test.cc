#include "kimutatas/kimutatas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/fajl_hiba.h"
#include "data/generalas.h"
#include "data/veletlen.h"
#include "listing/osszegfok_lista.h"
#include "support/cp1250.h"
#include "support/ideiglenes_mappa.h"
#include "support/osszegsorok.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"

namespace {

using data::TElem;
using teszt::TOsszegSor;

class KimutatasTest : public ::testing::Test {
 protected:
  // The sum-graded listing's lines for the file at Ut.
  std::vector<std::string> Lista(std::int32_t Laphossz) {
    data::TFutasAllapot Allapot;
    data::TLapSzamlalok Szamlalok;
    Allapot.Laphossz = Laphossz;
    teszt::TSorLista Kimenet;
    listing::OsszegfokLista(Ut, Allapot, Kimenet, Szamlalok);
    return Kimenet.Sorok;
  }
  // The failure's text; empty when there is none.
  template <typename F>
  std::string Hibaja(F&& Futtatas) {
    try {
      Futtatas();
    } catch (const data::TFajlHiba& Hiba) {
      return Hiba.Szoveg();
    }
    return "";
  }

  // Must stay above Ut: members are initialised in the order they are declared, and Ut is built
  // from this folder.
  teszt::TIdeiglenesMappa Mappa;
  std::string Ut = Mappa / "a.dat";
};

// Every department, faculty and university total (and every department's
// headcount) is what the listing shows, at any page length.
TEST_F(KimutatasTest, GeneratedFilesGiveTheListingsTotalsAtEveryPageLength) {
  data::TVeletlen Veletlen;
  for (const std::int32_t Laphossz : {8, 9, 13, 20, 37, 64, 100}) {
    SCOPED_TRACE(Laphossz);
    data::TFutasAllapot Generalo;
    Generalo.Laphossz = Laphossz;
    data::Generalas(Ut, Generalo, Veletlen);
    const kimutatas::TKimutatas Kimutatas = kimutatas::Kimutatas(Ut);
    const auto Sorok = teszt::KimutatasOsszegSorai(Kimutatas);
    // Lists each file at its own page length and at 8 and 100 as well, so the totals are seen not
    // to depend on the length the file was generated with.
    for (const std::int32_t Listahossz : {8, Laphossz, 100}) {
      EXPECT_EQ(teszt::ListaOsszegSorai(Lista(Listahossz)), Sorok) << "listed at " << Listahossz;
    }
    // The shape of a generated file, and its total as the records add up.
    ASSERT_EQ(Kimutatas.Egyetemek.size(), 1u);
    // An assertion that stops the test, since Karok[1] is indexed below.
    ASSERT_EQ(Kimutatas.Karok.size(), 2u);
    EXPECT_EQ(Kimutatas.Tanszekek.size(), 10u);
    // A second reference that uses neither the summary nor the listing: salaries are added over
    // records of every level, but only employee records count as heads.
    std::int64_t Fizetesek = 0, Dolgozok = 0;
    for (const TElem& Elem : teszt::Rekordok(Ut)) {
      Fizetesek += Elem.Fizu;
      Dolgozok += Elem.Szint == data::TSzint::Dolgozo ? 1 : 0;
    }
    EXPECT_EQ(Kimutatas.Egyetemek[0].Adat.Osszeg, Fizetesek);
    EXPECT_EQ(Kimutatas.Egyetemek[0].Adat.Letszam, Dolgozok);
    EXPECT_EQ(kimutatas::MegjelenitettNev(Kimutatas.Karok[1].Adat, kimutatas::TKimutatasSzint::Kar),
              "BTK");
  }
}

// Hand-made files: the listing groups records by position, and the summary
// follows it. Each case: its records, and the summary as
// "faculty[department:heads:total ...]... university:total".
TEST_F(KimutatasTest, HandMadeFilesGroupAsTheListingDoes) {
  // Walks the units top down through their index ranges, so a wrong range shows up as well as a
  // wrong total. The letters "EKTDD" become "K2[T3:2:40000]:40000 E1:40000;": a name is the
  // record's letter and its position from 1, and each employee earns 20000.
  const auto Rovid = [](const kimutatas::TKimutatas& K) {
    std::string Szoveg;
    // The "-" marks a unit that no record opened, which keeps it apart from one that was opened
    // with an empty name.
    const auto Nev = [](const kimutatas::TKimutatasEgyseg& E) {
      return E.Megnyitott ? teszt::U(E.Nev()) : std::string("-");
    };
    for (const auto& Egyetem : K.Egyetemek) {
      // The ranges are half-open and index one flat vector for the whole file: KarVege is one past
      // the university's last faculty. The department loop below works the same way.
      for (std::size_t k = Egyetem.KarEleje; k < Egyetem.KarVege; ++k) {
        Szoveg += Nev(K.Karok[k].Adat) + "[";
        for (std::size_t t = K.Karok[k].TanszekEleje; t < K.Karok[k].TanszekVege; ++t) {
          const auto& T = K.Tanszekek[t];
          Szoveg += (t > K.Karok[k].TanszekEleje ? " " : "") + Nev(T) + ":" +
                    std::to_string(T.Letszam) + ":" + std::to_string(T.Osszeg);
        }
        Szoveg += "]:" + std::to_string(K.Karok[k].Adat.Osszeg) + " ";
      }
      Szoveg += Nev(Egyetem.Adat) + ":" + std::to_string(Egyetem.Adat.Osszeg) + ";";
    }
    return Szoveg;
  };
  // The closing department record opens nothing, but its salary goes to the department still open:
  // 2 * 20000 + 500 = 40500, with the headcount still 2.
  std::vector<TElem> UtolsoFizetett = teszt::Vaz("EKTDDT");
  UtolsoFizetett.back().Fizu = 500;
  // Totals that a 32-bit sum can't hold: 3 * 2000000000 = 6000000000, plus 2147483647 gives
  // 8147483647 for faculty K. Faculty L holds the lowest salary, -2147483648, which brings the
  // university to 5999999999.
  std::vector<TElem> Nagy = {teszt::Egyetem("E"), teszt::Kar("K"), teszt::Tanszek("T")};
  for (int i = 0; i < 3; ++i)
    Nagy.push_back(teszt::Dolgozo("d" + std::to_string(i), 2'000'000'000));
  Nagy.push_back(teszt::Tanszek("U"));
  Nagy.push_back(teszt::Dolgozo("u", std::numeric_limits<std::int32_t>::max()));
  Nagy.push_back(teszt::Kar("L"));
  Nagy.push_back(teszt::Tanszek("V"));
  Nagy.push_back(teszt::Dolgozo("v", std::numeric_limits<std::int32_t>::min()));

  struct TEset {
    const char* Mi;
    std::vector<TElem> Elemek;
    std::string Vart;
  };
  for (const auto& Eset : {
           TEset{"one department", teszt::Vaz("EKTDD"), "K2[T3:2:40000]:40000 E1:40000;"},
           TEset{"a department without employees", teszt::Vaz("EKTTDD"),
                 "K2[T3:0:0 T4:2:40000]:40000 E1:40000;"},
           // A faculty record takes the next record as its department.
           TEset{"a faculty with no department", teszt::Vaz("EKTDDKKTDD"),
                 "K2[T3:2:40000]:40000 K6[K7:0:0 T8:2:40000]:40000 E1:80000;"},
           // The last record joins its group: its salary counts, it is no employee.
           TEset{"a faculty at the end", teszt::Vaz("EKTDDK"), "K2[T3:2:40000]:40000 E1:40000;"},
           TEset{"a file ending after a department record", teszt::Vaz("EKTDDT"),
                 "K2[T3:2:40000]:40000 E1:40000;"},
           TEset{"a last record with a salary", UtolsoFizetett, "K2[T3:2:40500]:40500 E1:40500;"},
           TEset{"employees before any department", teszt::Vaz("DDTDD"),
                 "-[-:2:40000 T3:2:40000]:80000 -:80000;"},
           TEset{"departments before any faculty", teszt::Vaz("TDDTD"),
                 "-[T1:2:40000 T4:1:20000]:60000 -:60000;"},
           TEset{"one employee", teszt::Vaz("D"), "-[-:1:20000]:20000 -:20000;"},
           TEset{"two universities", teszt::Vaz("EKTDEKTDD"),
                 "K2[T3:1:20000]:20000 E1:20000;K6[T7:2:40000]:40000 E5:40000;"},
           TEset{"totals past 2^31", Nagy,
                 "K[T:3:6000000000 U:1:2147483647]:8147483647 L[V:1:-2147483648]:-2147483648 "
                 "E:5999999999;"},
       }) {
    SCOPED_TRACE(Eset.Mi);
    teszt::FajlIr(Ut, Eset.Elemek);
    const kimutatas::TKimutatas Kimutatas = kimutatas::Kimutatas(Ut);
    EXPECT_EQ(Rovid(Kimutatas), Eset.Vart);
    // The same totals as the listing's sum lines (the headcount too, where the
    // listing's employee lines tell it).
    auto Varhato = teszt::KimutatasOsszegSorai(Kimutatas);
    // Lists the file again from disk, so the summary is checked against the listing and not only
    // against the text written by hand above.
    auto Kapott = teszt::ListaOsszegSorai(Lista(20));
    EXPECT_EQ(Kapott, Varhato);
  }
}

// Random files of every level in any order: whatever the listing makes of
// them, the summary's totals are its sum lines, and a file the listing
// refuses fails here with the same text.
TEST_F(KimutatasTest, RandomFilesAgreeWithTheListing) {
  // A fixed seed makes a failing file come back on the next run with the same standard library.
  // The distributions may give other values on another one, so no exact results are expected here.
  std::mt19937 Veletlen(14);
  // Weights for the letters of "DTKEU" in that order. They add up to 96, so about 62% of the
  // records are employees and about 3% have the empty level, which is rare enough for many files
  // to be readable.
  std::discrete_distribution<int> Betu({60, 15, 10, 8, 3});
  std::uniform_int_distribution<std::int32_t> Fizu(-1000, 2'000'000'000);
  int Sikeres = 0;
  for (int Fajl = 0; Fajl < 300; ++Fajl) {
    std::string Betuk;
    const int Hossz = 1 + static_cast<int>(Veletlen() % 40);
    for (int i = 0; i < Hossz; ++i) Betuk += "DTKEU"[Betu(Veletlen)];
    std::vector<TElem> Elemek = teszt::Vaz(Betuk);
    // Opening records get a salary too, so the sums agree only if both readers add each record to
    // the same unit.
    for (TElem& Elem : Elemek) Elem.Fizu = Fizu(Veletlen);
    teszt::FajlIr(Ut, Elemek);
    SCOPED_TRACE(Betuk);
    std::vector<std::string> Sorok;
    std::optional<kimutatas::TKimutatas> Kimutatas;
    const std::string ListaHiba = Hibaja([&] { Sorok = Lista(8); });
    const std::string Hiba = Hibaja([&] { Kimutatas = kimutatas::Kimutatas(Ut); });
    // Comes before the results are used: when both failed alike, Sorok and Kimutatas were never
    // filled, and the round ends at the next line. Past that, the optional is known to hold a
    // summary.
    ASSERT_EQ(Hiba, ListaHiba);
    if (!Hiba.empty()) continue;
    ++Sikeres;
    // Headcounts aside: the listing cannot tell them from opening records.
    auto Varhato = teszt::KimutatasOsszegSorai(*Kimutatas);
    auto Kapott = teszt::ListaOsszegSorai(Sorok);
    for (auto& Sor : Varhato) Sor.Letszam = 0;
    for (auto& Sor : Kapott) Sor.Letszam = 0;
    ASSERT_EQ(Kapott, Varhato);
  }
  EXPECT_GT(Sikeres, 50);  // the comparison ran on many files, not only failures
}

TEST_F(KimutatasTest, FailsAsTheListingDoesAndReturnsNothing) {
  std::string Hibas = teszt::Bajtok(teszt::Vaz("EKTDDDD"));
  // A record takes 76 bytes and begins with its level, so the sixth starts at byte 5 * 76 = 380.
  Hibas[5 * 76] = 7;  // record 6's level
  struct TEset {
    const char* Mi;
    std::string Tartalom;
    std::string Szoveg;
  };
  // One opening record at the end of a file joins the group before it, as the hand-made cases
  // show. With "KT" at the end a new group has begun, and the reading runs past the end of the
  // file.
  for (const auto& Eset : {
           TEset{"an invalid level", Hibas, "Hibás adat a(z) 6. rekordban: a szint értéke 7"},
           TEset{"an empty-level record opening a group", teszt::Bajtok(teszt::Vaz("EKTDDUDD")),
                 "Hibás adat a(z) 6. rekordban: üres szintű (4) rekord nem kezdhet csoportot"},
           TEset{"a file ending in a group's opening records", teszt::Bajtok(teszt::Vaz("EKTDDKT")),
                 "Read past end of file"},
           TEset{"an empty file", "", "Read past end of file"},
       }) {
    SCOPED_TRACE(Eset.Mi);
    teszt::FajlIr(Ut, Eset.Tartalom);
    const std::string Hiba = Hibaja([&] { kimutatas::Kimutatas(Ut); });
    // Only the start of the message is spelled out; the next check compares the whole of it with
    // the listing's. An empty Hiba, meaning no failure, doesn't match either, as every expected
    // text has characters.
    EXPECT_EQ(Hiba.substr(0, Eset.Szoveg.size()), Eset.Szoveg);
    EXPECT_EQ(Hiba, Hibaja([&] { Lista(20); }));
  }
  EXPECT_EQ(Hibaja([&] { kimutatas::Kimutatas(Mappa / "nincs.dat"); }), "File not found");
}

// With a limit on the units kept: the summary itself while it fits; past it
// nothing, only the counts, and the whole file still read: a failure after
// the limit is told as without it.
TEST_F(KimutatasTest, ALimitedSummaryCountsWhatItDoesNotKeep) {
  // Writes the flat vectors and raw index ranges instead of walking them. The file below gives
  // "T3:20000 T5:40000 T9:20000 T13:0 T14:20000 K2[0,2) K8[2,3) K12[3,5) E1[0,2) E11[2,3) ".
  const auto Rovid = [](const kimutatas::TKimutatas& K) {
    std::string Szoveg;
    for (const auto& T : K.Tanszekek)
      Szoveg += teszt::U(T.Nev()) + ":" + std::to_string(T.Osszeg) + " ";
    for (const auto& Kar : K.Karok) {
      Szoveg += teszt::U(Kar.Adat.Nev()) + "[" + std::to_string(Kar.TanszekEleje) + "," +
                std::to_string(Kar.TanszekVege) + ") ";
    }
    for (const auto& E : K.Egyetemek) {
      Szoveg += teszt::U(E.Adat.Nev()) + "[" + std::to_string(E.KarEleje) + "," +
                std::to_string(E.KarVege) + ") ";
    }
    return Szoveg;
  };
  teszt::FajlIr(Ut, teszt::Vaz("EKTDTDDKTDEKTTD"));  // 5 departments, 3 faculties, 2 universities
  const kimutatas::TKimutatas Teljes = kimutatas::Kimutatas(Ut);
  // The limit covers units of all three levels together, 5 + 3 + 2 = 10 here. 9, 10 and 11 lie
  // around that edge, and a limit equal to the count still gives a summary.
  for (const std::size_t Legfeljebb : {0, 1, 9, 10, 11, 1000}) {
    SCOPED_TRACE(Legfeljebb);
    kimutatas::TKimutatasDb Db;
    const auto Kimutatas = kimutatas::Kimutatas(Ut, Legfeljebb, Db);
    // The counts are complete even at limit 0, where no unit is kept.
    EXPECT_EQ(Db.Tanszekek, 5u);
    EXPECT_EQ(Db.Karok, 3u);
    EXPECT_EQ(Db.Egyetemek, 2u);
    ASSERT_EQ(Kimutatas.has_value(), Legfeljebb >= 10);
    if (Kimutatas) {
      EXPECT_EQ(Rovid(*Kimutatas), Rovid(Teljes));
    }
  }
  std::string Hibas = teszt::Bajtok(teszt::Vaz("EKTDTDTDTDD"));
  // Six units come before this record, so a limit of 1 is passed long before the bad level at byte
  // 760 is reached.
  Hibas[10 * 76] = 9;  // the last record's level
  teszt::FajlIr(Ut, Hibas);
  kimutatas::TKimutatasDb Db;
  EXPECT_EQ(Hibaja([&] { kimutatas::Kimutatas(Ut, 1, Db); }),
            Hibaja([&] { kimutatas::Kimutatas(Ut); }));
  // Without this, the comparison above would also hold if both calls succeeded, as both texts
  // would be empty.
  EXPECT_NE(Hibaja([&] { kimutatas::Kimutatas(Ut); }), "");
}

// Read with a progress: the same summary, told the records read in order of
// the file's records, last of all every record; a stop told at any point
// ends it with data::TMegszakitva at once; a failure is the one without a progress.
TEST_F(KimutatasTest, AProgressHearsOfTheRecordsAndMayStop) {
  std::string Betuk = "EK";
  for (int i = 0; i < 3'000; ++i) Betuk += "TDDDDDDDDDDD";  // 36,002 records
  teszt::FajlIr(Ut, teszt::Vaz(Betuk));
  std::vector<std::pair<std::uint64_t, std::uint64_t>> Hallott;
  const kimutatas::TKimutatas Kimutatas =
      kimutatas::Kimutatas(Ut, [&](std::uint64_t Kesz, std::uint64_t Osszes) {
        Hallott.emplace_back(Kesz, Osszes);
        return true;
      });
  EXPECT_TRUE(teszt::KimutatasOsszegSorai(Kimutatas) ==
              teszt::KimutatasOsszegSorai(kimutatas::Kimutatas(Ut)));
  ASSERT_GE(Hallott.size(), 3u);
  EXPECT_EQ(Hallott.back(), std::make_pair(std::uint64_t{36'002}, std::uint64_t{36'002}));
  for (std::size_t i = 1; i < Hallott.size(); ++i) {
    EXPECT_LT(Hallott[i - 1].first, Hallott[i].first);
    EXPECT_EQ(Hallott[i].second, 36'002u);
  }

  for (const std::size_t Hanyadik : {std::size_t{0}, std::size_t{1}, Hallott.size() - 1}) {
    SCOPED_TRACE(Hanyadik);
    std::size_t Db = 0;
    EXPECT_THROW(
        kimutatas::Kimutatas(Ut, [&](std::uint64_t, std::uint64_t) { return Db++ < Hanyadik; }),
        data::TMegszakitva);
    EXPECT_EQ(Db, Hanyadik + 1);
  }

  std::string Hibas = teszt::Bajtok(teszt::Vaz(Betuk));
  Hibas[30'000 * 76] = 7;
  teszt::FajlIr(Ut, Hibas);
  EXPECT_EQ(
      Hibaja([&] { kimutatas::Kimutatas(Ut, [](std::uint64_t, std::uint64_t) { return true; }); }),
      Hibaja([&] { kimutatas::Kimutatas(Ut); }));
  EXPECT_EQ(Hibaja([&] { kimutatas::Kimutatas(Mappa / "nincs.dat", {}); }), "File not found");
}

TEST(KimutatasAtlag, RoundsToTheNearestAHalfAwayFromZero) {
  struct TEset {
    std::int64_t Osszeg, Letszam;
    std::optional<std::int64_t> Atlag;
  };
  // 5 / 2 = 2.5 goes to 3 and -5 / 2 to -3, while 7 / 3 goes down to 2. No heads means no average,
  // even with a total of 500. In the last case the exact value is 2^62 - 0.5; adding half the
  // headcount to the total before dividing would overflow.
  for (const auto& Eset : {
           TEset{40000, 2, 20000},
           TEset{5, 2, 3},
           TEset{-5, 2, -3},
           TEset{7, 3, 2},
           TEset{8, 3, 3},
           TEset{-8, 3, -3},
           TEset{-7, 3, -2},
           TEset{1, 3, 0},
           TEset{0, 0, std::nullopt},
           TEset{500, 0, std::nullopt},
           TEset{6'442'450'941, 3, 2'147'483'647},  // the largest salaries: no overflow
           TEset{std::numeric_limits<std::int64_t>::max(), 2, std::int64_t{1} << 62},
       }) {
    kimutatas::TKimutatasEgyseg Egyseg;
    Egyseg.Osszeg = Eset.Osszeg;
    Egyseg.Letszam = Eset.Letszam;
    EXPECT_EQ(Egyseg.Atlag(), Eset.Atlag) << Eset.Osszeg << " / " << Eset.Letszam;
  }
}

TEST(KimutatasNev, NamesWhatNoRecordOpened) {
  kimutatas::TKimutatasEgyseg Egyseg;
  EXPECT_EQ(teszt::U(kimutatas::MegjelenitettNev(Egyseg, kimutatas::TKimutatasSzint::Tanszek)),
            "(nincs tanszék)");
  EXPECT_EQ(kimutatas::MegjelenitettNev(Egyseg, kimutatas::TKimutatasSzint::Kar), "(nincs kar)");
  EXPECT_EQ(kimutatas::MegjelenitettNev(Egyseg, kimutatas::TKimutatasSzint::Egyetem),
            "(nincs egyetem)");
  Egyseg.Megnyitott = true;
  EXPECT_EQ(teszt::U(kimutatas::MegjelenitettNev(Egyseg, kimutatas::TKimutatasSzint::Kar)),
            "(névtelen)");
  Egyseg.NevMezo.Beallit("TTK");
  EXPECT_EQ(kimutatas::MegjelenitettNev(Egyseg, kimutatas::TKimutatasSzint::Kar), "TTK");
}

}  // namespace
