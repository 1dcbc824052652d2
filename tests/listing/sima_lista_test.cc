// The two plain listings: SimaLista and MaskentLista.
#include "listing/sima_lista.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/fajl_hiba.h"
#include "listing/lapszerkeszto.h"
#include "listing/maskent_lista.h"
#include "listing/szoveg.h"
#include "support/cp1250.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"

// The expected listings keep their hand layout: one page a line.
// clang-format off

namespace {

using Listazo = std::function<void(const std::string&, const data::TFutasAllapot&, listing::TKimenet&,
                                   data::TLapSzamlalok&)>;

// The text of n records D1..Dn on pages of L lines: full pages, then one page
// with the rest, blank fill and its number.
std::vector<std::string> VartLapok(int n, int L) {
  std::vector<std::string> Sorok;
  int Sor = 0;
  int Lap = 0;
  const auto Zar = [&] {
    for (; Sor < L - 1; ++Sor) Sorok.push_back(" ");
    Sorok.push_back(listing::Kozepre(std::to_string(Lap), 77));
  };
  for (int i = 1; i <= n; ++i) {
    if (Sor == 0 || Sor == L - 1) {
      if (Sor != 0) Zar();
      Sorok.push_back(listing::FejlecSor());
      Sor = 1;
      ++Lap;
    }
    const std::string Nev = "D" + std::to_string(i);
    const std::string Cim = teszt::W("Kövi dűlő 284.");
    Sorok.push_back(" |" + Nev + std::string(28 - Nev.size(), ' ') + "|" + Cim +
                    std::string(26 - Cim.size(), ' ') + "|7514421  |    20000");
    ++Sor;
  }
  if (Lap > 0) Zar();
  return Sorok;
}

std::vector<std::string> Utf8(const std::vector<std::string>& Sorok);

class PlainListingTest : public ::testing::TestWithParam<const char*> {
 protected:
  Listazo Lista() const {
    return std::string(GetParam()) == "Sima" ? Listazo(listing::SimaLista) : Listazo(listing::MaskentLista);
  }
  bool Sima() const { return std::string(GetParam()) == "Sima"; }

  std::vector<std::string> Listaz(const std::string& Tartalom, std::int32_t Laphossz) {
    teszt::FajlIr(Ut, Tartalom);
    Allapot.Laphossz = Laphossz;
    Lista()(Ut, Allapot, Kimenet, Szamlalok);
    return Utf8(Kimenet.Sorok);
  }
  static std::string Dolgozok(int n) { return teszt::Bajtok(teszt::Vaz(std::string(static_cast<std::size_t>(n), 'D'))); }

  teszt::TIdeiglenesMappa Mappa;
  std::string Ut = Mappa / "a.dat";
  data::TFutasAllapot Allapot;
  data::TLapSzamlalok Szamlalok;  // as the listing leaves them
  teszt::TSorLista Kimenet;
};

std::vector<std::string> Utf8(const std::vector<std::string>& Sorok) {
  std::vector<std::string> Eredmeny;
  for (const auto& Sor : Sorok) Eredmeny.push_back(teszt::U(Sor));
  return Eredmeny;
}

TEST_P(PlainListingTest, PagesForFileSizes) {
  struct TEset {
    int n;
    int L;
  };
  for (const TEset Eset : {TEset{1, 20}, TEset{18, 20}, TEset{19, 20}, TEset{36, 20}, TEset{37, 20},
                           TEset{6, 8}, TEset{7, 8}, TEset{13, 8}, TEset{250, 100}, TEset{98, 100}}) {
    SCOPED_TRACE(std::to_string(Eset.n) + " records at " + std::to_string(Eset.L));
    const auto Sorok = Listaz(Dolgozok(Eset.n), Eset.L);
    EXPECT_EQ(Sorok, Utf8(VartLapok(Eset.n, Eset.L)));
  }
}

TEST_P(PlainListingTest, TrailingFragmentIsIgnored) {
  EXPECT_EQ(Listaz(Dolgozok(5) + std::string(40, 'x'), 20), Utf8(VartLapok(5, 20)));
}

TEST_P(PlainListingTest, EmptyFile) {
  for (const std::string& Tartalom : {std::string(), std::string(75, 'x')}) {
    const auto Sorok = Listaz(Tartalom, 20);
    if (Sima()) {
      // One page: the header, 18 blank lines and page number 1.
      ASSERT_EQ(Sorok.size(), 20u);
      EXPECT_EQ(Sorok.front(), teszt::U(listing::FejlecSor()));
      EXPECT_EQ(Sorok[18], " ");
      EXPECT_EQ(Sorok.back()[38], '1');
      EXPECT_EQ(Szamlalok.LapDb, 1u);
      EXPECT_EQ(Szamlalok.SorDb, 1);
    } else {
      EXPECT_TRUE(Sorok.empty());
      EXPECT_EQ(Szamlalok.LapDb, 0u);
      EXPECT_EQ(Szamlalok.SorDb, 0);
    }
  }
}

TEST_P(PlainListingTest, RecordsOfAnyLevelInAnyOrder) {
  const auto Sorok = Listaz(teszt::Bajtok(teszt::Vaz("DDTEKUD")), 20);
  std::string Jelek;
  for (std::size_t i = 1; i <= 7; ++i) Jelek += Sorok[i][0];
  EXPECT_EQ(Jelek, "  TEK  ");
}

TEST_P(PlainListingTest, MissingFileKeepsThePreviousListing) {
  Kimenet.Sorok = {"previous"};
  Szamlalok.SorDb = 5;
  Szamlalok.LapDb = 3;
  Allapot.Laphossz = 20;
  EXPECT_THROW(Lista()(Mappa / "nincs.dat", Allapot, Kimenet, Szamlalok), data::TFajlHiba);
  EXPECT_EQ(Kimenet.Sorok, std::vector<std::string>{"previous"});
  EXPECT_EQ(Szamlalok.SorDb, 5);
  EXPECT_EQ(Szamlalok.LapDb, 3u);
}

TEST_P(PlainListingTest, InvalidRecordEndsTheListingKeepingWhatWasWritten) {
  std::string Tartalom = Dolgozok(10);
  Tartalom[7 * 76] = 9;  // the eighth record's level
  teszt::FajlIr(Ut, Tartalom);
  Allapot.Laphossz = 8;  // six records a page
  EXPECT_THROW(Lista()(Ut, Allapot, Kimenet, Szamlalok), data::TFajlHiba);
  const auto Teljes = VartLapok(10, 8);
  // SimaLista has printed records 1..7; MaskentLista only the complete first page.
  const std::size_t Db = Sima() ? 8 + 2 : 8;
  EXPECT_EQ(Utf8(Kimenet.Sorok), Utf8(std::vector<std::string>(Teljes.begin(), Teljes.begin() + Db)));
}

TEST_P(PlainListingTest, AReadOnlyListingNeverChangesTheFile) {
  const std::string Tartalom = Dolgozok(30);
  Listaz(Tartalom, 20);
  EXPECT_EQ(teszt::FajlOlvas(Ut), Tartalom);
}

INSTANTIATE_TEST_SUITE_P(Stilusok, PlainListingTest, ::testing::Values("Sima", "Maskent"),
                         [](const auto& Info) { return std::string(Info.param); });

TEST(PlainListingsAgreeTest, SameTextForEveryNonEmptyFile) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "a.dat";
  for (const std::int32_t Laphossz : {8, 9, 20, 100}) {
    for (int n = 1; n <= 3 * (Laphossz - 2) + 1; n += (n < 20 ? 1 : 7)) {
      teszt::FajlIr(Ut, teszt::Vaz(std::string(static_cast<std::size_t>(n), 'D')));
      data::TFutasAllapot Allapot;
      Allapot.Laphossz = Laphossz;
      data::TLapSzamlalok Szamlalok;
      teszt::TSorLista Sima, Maskent;
      listing::SimaLista(Ut, Allapot, Sima, Szamlalok);
      listing::MaskentLista(Ut, Allapot, Maskent, Szamlalok);
      ASSERT_EQ(Sima.Sorok, Maskent.Sorok) << n << " records at " << Laphossz;
    }
  }
}

}  // namespace
// clang-format on
