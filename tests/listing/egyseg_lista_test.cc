// One unit's listing: the units a file holds, the search by path, and each
// style listing the records chosen as if the file held nothing else, every
// line naming its record's place in the whole file.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/fajl.h"
#include "data/fajl_hiba.h"
#include "data/generalas.h"
#include "data/veletlen.h"
#include "listing/egyseg_kereses.h"
#include "listing/egysegek.h"
#include "listing/lista_stilusok.h"
#include "support/ideiglenes_mappa.h"
#include "support/lapok.h"
#include "support/rekordok.h"

namespace {

using Tokenek = std::vector<std::string>;

// Every line with what it is.
class TEredetLista : public listing::TKimenet {
 public:
  void Torol() override {
    Sorok.clear();
    Eredetek.clear();
  }
  void Hozzafuz(std::string_view Sor) override {
    Sorok.emplace_back(Sor);
    Eredetek.emplace_back();
  }
  void EredettelHozzafuz(const listing::TSorEredet& Eredet, std::string_view Sor) override {
    Sorok.emplace_back(Sor);
    Eredetek.push_back(Eredet);
  }
  bool RekordSor(std::size_t i) const {
    return Eredetek[i].Fajta == listing::TSorEredet::TFajta::Rekord ||
           Eredetek[i].Fajta == listing::TSorEredet::TFajta::RekordSzammal;
  }

  std::vector<std::string> Sorok;
  std::vector<listing::TSorEredet> Eredetek;
};

std::vector<listing::TEgyseg> Egysegek(const std::string& Ut) {
  std::vector<listing::TEgyseg> Mind;
  listing::EgysegBejaras(Ut, [&](const listing::TEgyseg& Egyseg) { Mind.push_back(Egyseg); });
  return Mind;
}

bool Benne(const data::TRekordValogatas& Valogatas, std::uint64_t Rekord) {
  for (const auto& T : Valogatas) {
    if (Rekord >= T.Eleje && Rekord < T.Vege) return true;
  }
  return false;
}

class EgysegListaTest : public ::testing::Test {
 protected:
  TEredetLista Listaz(const listing::TListaStilus& Stilus, const std::string& Fajl,
                      std::int32_t Laphossz, const data::TRekordValogatas& Valogatas = {}) {
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = Laphossz;
    Allapot.Valogatas = Valogatas;
    data::TLapSzamlalok Szamlalok;
    TEredetLista Kimenet;
    Stilus.Listazo(Fajl, Allapot, Kimenet, Szamlalok);
    return Kimenet;
  }
  Tokenek Tokenjei(const listing::TListaStilus& Stilus, std::int32_t Laphossz,
                   const data::TRekordValogatas& Valogatas) {
    return teszt::Tokenek(Listaz(Stilus, Ut, Laphossz, Valogatas).Sorok, Laphossz);
  }
  const listing::TEgyseg& Egyseg(const std::string& Ut_, const char* Utvonal) {
    Talalat = listing::EgysegKereses(Ut_, *listing::EgysegUtvonal(Utvonal));
    EXPECT_EQ(Talalat.EgysegekSzama, 1u) << Utvonal;
    return Talalat.Egysegek.at(0);
  }

  teszt::TIdeiglenesMappa Mappa;
  std::string Ut = Mappa / "a.dat";
  listing::TEgysegTalalat Talalat;
};

// University 1, faculty A (2) with departments 3 and 6, faculty B (9) with 10.
constexpr const char* Vaz = "EKTDDTDDKTDDD";

TEST_F(EgysegListaTest, UnitsAndTheRecordsTheirListingsRead) {
  teszt::FajlIr(Ut, teszt::Vaz(Vaz));
  struct TVart {
    data::TSzint Szint;
    std::string Nev;
    std::string KarNev;
    data::TRekordValogatas Rekordok;
  };
  const std::vector<TVart> Vart = {
      {data::TSzint::Tanszek, "T3", "K2", {{0, 5}}},
      {data::TSzint::Tanszek, "T6", "K2", {{0, 2}, {5, 8}}},
      {data::TSzint::Kar, "K2", "", {{0, 8}}},
      {data::TSzint::Tanszek, "T10", "K9", {{0, 1}, {8, 13}}},
      {data::TSzint::Kar, "K9", "", {{0, 1}, {8, 13}}},
  };
  const auto Mind = Egysegek(Ut);
  ASSERT_EQ(Mind.size(), Vart.size());
  for (std::size_t i = 0; i < Vart.size(); ++i) {
    EXPECT_EQ(Mind[i].Szint, Vart[i].Szint) << i;
    EXPECT_EQ(Mind[i].Nev, Vart[i].Nev) << i;
    EXPECT_EQ(Mind[i].KarNev, Vart[i].KarNev) << i;
    EXPECT_EQ(Mind[i].Rekordok, Vart[i].Rekordok) << i;
  }
}

// What must hold of each style: the unit's listing is the style's listing of
// a file that holds the unit's records alone (so its pages are numbered from
// 1, headers and fill where that listing has them), each line naming the
// record of the whole file it shows; and its record lines are the lines of
// the full listing that show those records, in order, but for the sum
// lines of the levels above a department (they sum its records only; see
// the next test).
TEST_F(EgysegListaTest, EachStyleListsTheUnitAsAFileOfItsRecordsAlone) {
  // A generated file: every unit of it, at two page lengths.
  data::TFutasAllapot Generalo;
  data::TVeletlen Veletlen;
  data::Generalas(Ut, Generalo, Veletlen);
  const std::vector<data::TElem> Rekordok = teszt::Rekordok(Ut);
  const std::string Kulon = Mappa / "egyseg.dat";
  const auto Mind = Egysegek(Ut);
  ASSERT_EQ(Mind.size(), 12u);  // two faculties, ten departments
  for (const listing::TEgyseg& Egyseg : Mind) {
    std::vector<data::TElem> Sajat;
    std::vector<std::uint64_t> Hely;  // the record of the whole file each stands for
    for (const auto& T : Egyseg.Rekordok) {
      for (std::uint64_t r = T.Eleje; r < T.Vege; ++r) {
        Sajat.push_back(Rekordok[r]);
        Hely.push_back(r);
      }
    }
    teszt::FajlIr(Kulon, Sajat);
    for (const std::int32_t Laphossz : {8, 20}) {
      for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
        SCOPED_TRACE(std::string(Stilus.Kulcsszo) + " " + Egyseg.Nev + " " +
                     std::to_string(Laphossz));
        const TEredetLista Egysege = Listaz(Stilus, Ut, Laphossz, Egyseg.Rekordok);
        const TEredetLista Onallo = Listaz(Stilus, Kulon, Laphossz);
        ASSERT_EQ(Egysege.Sorok, Onallo.Sorok);
        for (std::size_t i = 0; i < Egysege.Sorok.size(); ++i) {
          if (!Egysege.RekordSor(i)) continue;
          ASSERT_EQ(Egysege.Eredetek[i].Rekord, Hely.at(Onallo.Eredetek[i].Rekord)) << i;
        }
        // The lines of the full listing that show these records.
        const TEredetLista Teljes = Listaz(Stilus, Ut, Laphossz);
        std::vector<std::string> Vart, Kapott;
        for (std::size_t i = 0; i < Teljes.Sorok.size(); ++i) {
          if (Teljes.RekordSor(i) && Benne(Egyseg.Rekordok, Teljes.Eredetek[i].Rekord)) {
            Vart.push_back(Teljes.Sorok[i]);
          }
        }
        for (std::size_t i = 0; i < Egysege.Sorok.size(); ++i) {
          if (Egysege.RekordSor(i)) Kapott.push_back(Egysege.Sorok[i]);
        }
        if (Stilus.Stilus != listing::TStilus::Osszegfok) {
          EXPECT_EQ(Kapott, Vart);
          continue;
        }
        // The sum lines of the faculty and the university: where the full
        // listing has them (after their last department), and always at the
        // unit's end, with the unit's total.
        std::vector<std::string> VartOsszegNelkul, KapottOsszegNelkul;
        for (const auto* Par : {&Vart, &Kapott}) {
          auto& Cel = Par == &Vart ? VartOsszegNelkul : KapottOsszegNelkul;
          for (const std::string& Sor : *Par) {
            if ((Sor[0] == 'K' || Sor[0] == 'E') && Sor.size() > 68) continue;
            Cel.push_back(Sor);
          }
        }
        EXPECT_EQ(KapottOsszegNelkul, VartOsszegNelkul);
        ASSERT_GE(Kapott.size(), 2u);
        EXPECT_EQ(Kapott.back().substr(68), Kapott[Kapott.size() - 2].substr(68));
        EXPECT_EQ(Kapott.back()[0], 'E');
      }
    }
  }
}

TEST_F(EgysegListaTest, SumGradedListingOfOneUnitSumsItsRecordsOnly) {
  std::vector<data::TElem> Fajl = teszt::Vaz(Vaz);
  // Salaries: T3 20000 + 23000, T6 26000 + 29000, T10 1000 + 2000 + 3000.
  const std::int32_t Fizuk[] = {0, 0, 0, 20000, 23000, 0, 26000, 29000, 0, 0, 1000, 2000, 3000};
  for (std::size_t i = 0; i < Fajl.size(); ++i) Fajl[i].Fizu = Fizuk[i];
  teszt::FajlIr(Ut, Fajl);
  const auto& Osszegfok = listing::Stilus(listing::TStilus::Osszegfok);
  // clang-format off
  EXPECT_EQ(Tokenjei(Osszegfok, 12, Egyseg(Ut, "K2/T6").Rekordok),
            (Tokenek{"E1", "K2", "T6", "D7:26000", "D8:29000",
                     "T6:55000", "K2:55000", "E1:55000", "_", "_", "|1"}));
  EXPECT_EQ(Tokenjei(Osszegfok, 12, Egyseg(Ut, "K2").Rekordok),
            (Tokenek{"E1", "K2", "T3", "D4:20000", "D5:23000", "T3:43000", "_", "_", "_", "_", "|1",
                     "T6", "D7:26000", "D8:29000", "T6:55000", "K2:98000", "E1:98000",
                     "_", "_", "_", "_", "|2"}));
  EXPECT_EQ(Tokenjei(Osszegfok, 12, Egyseg(Ut, "K9/T10").Rekordok),
            (Tokenek{"E1", "K9", "T10", "D11:1000", "D12:2000", "D13:3000",
                     "T10:6000", "K9:6000", "E1:6000", "_", "|1"}));
  // clang-format on
}

TEST_F(EgysegListaTest, PathsAndTheSearch) {
  // A department before any university or faculty; faculty "A/B" beside
  // faculty "A" with its department "B"; two departments "C" in faculty "A".
  teszt::FajlIr(
      Ut, {teszt::Tanszek("X"), teszt::Dolgozo("x", 1), teszt::Egyetem(), teszt::Kar("A/B"),
           teszt::Tanszek("C"), teszt::Dolgozo("c", 1), teszt::Kar("A"), teszt::Tanszek("B"),
           teszt::Dolgozo("b", 1), teszt::Tanszek("C"), teszt::Dolgozo("c", 1), teszt::Tanszek("C"),
           teszt::Dolgozo("c", 1)});
  using TJeloltek = listing::TEgysegTalalat::TJeloltek;
  struct TEset {
    const char* Utvonal;
    std::uint64_t Talalatok;
    std::vector<std::uint64_t> Rekordok;  // of the units found, or else of the candidates
    TJeloltek Fajta = TJeloltek::Karok;
  };
  for (const TEset& Eset : {
           TEset{"A/B", 1, {7}},                              // faculty A's department B
           TEset{"A\\/B", 1, {3}},                            // the faculty named "A/B"
           TEset{"A\\/B/C", 1, {4}},                          // its department
           TEset{"A/C", 2, {9, 11}},                          // two of that name
           TEset{"/X", 1, {0}},                               // before any faculty
           TEset{"a", 0, {3, 6}},                             // case counts: the faculties offered
           TEset{"A/c", 0, {7, 9}, TJeloltek::KarTanszekei},  // A's departments, each path once
           TEset{"C", 0, {4, 9}, TJeloltek::AzonosNevuTanszek},
           TEset{"#10", 1, {9}},    // by its record
           TEset{"#9", 0, {3, 6}},  // an employee's record: the faculties
           TEset{"A/", 0, {7, 9}, TJeloltek::KarTanszekei},
       }) {
    SCOPED_TRACE(Eset.Utvonal);
    const auto Utvonal = listing::EgysegUtvonal(Eset.Utvonal);
    ASSERT_TRUE(Utvonal);
    const listing::TEgysegTalalat T = listing::EgysegKereses(Ut, *Utvonal);
    EXPECT_EQ(T.EgysegekSzama, Eset.Talalatok);
    std::vector<std::uint64_t> Rekordok;
    for (const auto& E : Eset.Talalatok > 0 ? T.Egysegek : T.Jeloltek) Rekordok.push_back(E.Rekord);
    EXPECT_EQ(Rekordok, Eset.Rekordok);
    if (Eset.Talalatok == 0 && Eset.Fajta != TJeloltek::Karok) {
      EXPECT_EQ(T.Fajta, Eset.Fajta);
    }
  }
  // A path reads back as written; more than two parts are none.
  for (const listing::TEgyseg& E : Egysegek(Ut)) {
    const auto Vissza = listing::EgysegUtvonal(listing::UtvonalSzovege(E));
    ASSERT_TRUE(Vissza);
    EXPECT_EQ(Vissza->Tanszek ? *Vissza->Tanszek : Vissza->Kar, E.Nev);
  }
  EXPECT_EQ(listing::UtvonalSzovege(Egysegek(Ut)[1]), "A\\/B/C");
  EXPECT_FALSE(listing::EgysegUtvonal("A/B/C"));
  EXPECT_EQ(listing::EgysegUtvonal("A\\\\/B")->Kar, "A\\");
  EXPECT_EQ(listing::EgysegUtvonal("A\\x")->Kar, "A\\x");
  EXPECT_EQ(listing::EgysegUtvonal("\\#12")->Kar, "#12");
  EXPECT_EQ(listing::EgysegUtvonal("#12a")->Kar, "#12a");
  EXPECT_EQ(listing::EgysegUtvonal("#12")->Rekord, 11u);
}

TEST_F(EgysegListaTest, ManyCandidatesAreCountedNotAllKept) {
  std::vector<data::TElem> Fajl = {teszt::Egyetem()};
  for (int i = 0; i < 30; ++i) {
    Fajl.push_back(teszt::Kar("K" + std::to_string(i)));
    Fajl.push_back(teszt::Tanszek("T"));
    Fajl.push_back(teszt::Dolgozo("d", 1));
  }
  teszt::FajlIr(Ut, Fajl);
  const auto Nincs = listing::EgysegKereses(Ut, *listing::EgysegUtvonal("X"));
  EXPECT_EQ(Nincs.JeloltekSzama, 30u);
  EXPECT_EQ(Nincs.Jeloltek.size(), listing::TEgysegTalalat::Korlat);
  EXPECT_EQ(Nincs.Jeloltek.front().Nev, "K0");
}

TEST_F(EgysegListaTest, TheWalkTellsItsProgressAndStopsWhenAsked) {
  std::vector<data::TElem> Fajl = {teszt::Egyetem(), teszt::Kar("K"), teszt::Tanszek("T")};
  Fajl.resize(40000, teszt::Dolgozo("d", 1));
  teszt::FajlIr(Ut, Fajl);
  std::vector<std::uint64_t> Jelentesek;
  std::size_t Egysegei = 0;
  listing::EgysegBejaras(
      Ut, [&](const listing::TEgyseg&) { ++Egysegei; },
      [&](std::uint64_t Kesz, std::uint64_t Osszes) {
        EXPECT_EQ(Osszes, 40000u);
        Jelentesek.push_back(Kesz);
        return true;
      });
  EXPECT_EQ(Egysegei, 2u);
  EXPECT_GE(Jelentesek.size(), 3u);
  EXPECT_EQ(Jelentesek.back(), 40000u);
  EXPECT_THROW(listing::EgysegBejaras(
                   Ut, [&](const listing::TEgyseg&) { ADD_FAILURE() << "a unit after the stop"; },
                   [](std::uint64_t Kesz, std::uint64_t) { return Kesz == 0; }),
               data::TMegszakitva);
}

TEST_F(EgysegListaTest, TheWalksFailuresAreTheSumGradedListings) {
  teszt::FajlIr(Ut, teszt::Vaz("EK"));  // ends inside the university's opening records
  EXPECT_THROW(Egysegek(Ut), data::TFajlHiba);
  EXPECT_THROW(Egysegek(Mappa / "nincs.dat"), data::TFajlHiba);
}

}  // namespace
