// A register's figures: each unit's headcount and salary total, kept current
// through every change, in 64 bits; the figures of a set of rows.
#include "nyilvantartas/szamok.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "nyilvantartas/nyilvantartas_segito.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using nyilvantartas::NincsEgyseg;
using nyilvantartas::TEgysegSzam;
using nyilvantartas::TNyilvantartas;
using nyilvantartas::TSzamok;

// The figures counted afresh from the tree, the way one would by hand.
TSzamok Ujraszamolva(const TNyilvantartas& N, TEgysegSzam Egyseg) {
  TSzamok Szamok;
  const nyilvantartas::TEgyseg& E = N.Egyseg(Egyseg);
  for (const std::uint32_t Tag : E.Tagok) {
    if (E.Szint == data::TSzint::Tanszek) {
      Szamok += TSzamok{1, N.Rekordok().Elem(Tag).Fizu};
    } else {
      Szamok += Ujraszamolva(N, Tag);
    }
  }
  return Szamok;
}

// Every unit's kept figures are what a recount gives.
void Egyeznek(const TNyilvantartas& N) {
  for (TEgysegSzam e = 0; e < N.EgysegDb(); ++e) {
    SCOPED_TRACE("unit " + std::to_string(e));
    const TSzamok Vart = Ujraszamolva(N, e);
    EXPECT_EQ(N.Szamok(e).Letszam, Vart.Letszam);
    EXPECT_EQ(N.Szamok(e).Osszeg, Vart.Osszeg);
  }
}

class SzamokTest : public ::testing::Test {
 protected:
  TNyilvantartas Beolvas(const std::vector<data::TElem>& Elemek) {
    const std::string Ut = Mappa / "szamok.dat";
    teszt::FajlIr(Ut, Elemek);
    return std::move(nyilvantartas::NyilvantartasBeolvasasa(Ut).Nyilvantartas);
  }
  teszt::TIdeiglenesMappa Mappa;
};

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// E[K[T[a b] T[c]] K[T[d]]] with salaries that overflow 32 bits together,
// a negative one, and a unit's own salary that is no part of any total.
std::vector<data::TElem> Minta() {
  data::TElem Kar = teszt::Kar("K2");
  Kar.Fizu = 5000;  // its own field
  return {teszt::Egyetem("E1"),       Kar,
          teszt::Tanszek("T3"),       teszt::Dolgozo("a", Max),
          teszt::Dolgozo("b", Max),   teszt::Tanszek("T6"),
          teszt::Dolgozo("c", -5000), teszt::Kar("K8"),
          teszt::Tanszek("T9"),       teszt::Dolgozo("d", 350000)};
}

TEST_F(SzamokTest, AUnitsFiguresAreItsEmployeesInSixtyFourBits) {
  const TNyilvantartas N = Beolvas(Minta());
  const TEgysegSzam E1 = N.Tagok(NincsEgyseg)[0];
  const TEgysegSzam K2 = N.Tagok(E1)[0];
  EXPECT_EQ(N.Szamok(E1), (TSzamok{4, 2LL * Max - 5000 + 350000}));
  EXPECT_EQ(N.Szamok(K2), (TSzamok{3, 2LL * Max - 5000}));
  EXPECT_EQ(N.Szamok(N.Tagok(K2)[0]), (TSzamok{2, 2LL * Max}));
  Egyeznek(N);
}

// Salaries typed, rows taken out and put back elsewhere, units made: the
// kept figures follow each step, also of units not placed meanwhile.
TEST_F(SzamokTest, FiguresFollowEveryChange) {
  TNyilvantartas N = Beolvas(Minta());
  const TEgysegSzam E1 = N.Tagok(NincsEgyseg)[0];
  const TEgysegSzam K2 = N.Tagok(E1)[0];
  const TEgysegSzam K8 = N.Tagok(E1)[1];
  const TEgysegSzam T3 = N.Tagok(K2)[0];
  ASSERT_EQ(N.Szamok(E1).Letszam, 4u);  // counted from here on

  data::TElem Uj = N.Rekordok().Elem(N.Rekord({T3, 0}));
  Uj.Fizu = -1;
  N.RekordBeallitasa({T3, 0}, nyilvantartas::Kodolt(Uj));
  Egyeznek(N);
  // A unit's own salary changes no total.
  data::TElem KarElem = N.Rekordok().Elem(N.Rekord({E1, 0}));
  KarElem.Fizu = 77;
  N.RekordBeallitasa({E1, 0}, nyilvantartas::Kodolt(KarElem));
  Egyeznek(N);

  const std::vector<std::uint32_t> Tanszek = N.Kivesz(K2, 0, 1);  // T3 to K8
  Egyeznek(N);
  // T3 is placed nowhere: a change in it still counts in it, and comes
  // with it when it is placed again.
  Uj.Fizu = 1000;
  N.RekordBeallitasa({T3, 1}, nyilvantartas::Kodolt(Uj));
  N.Beszur(K8, 1, Tanszek);
  Egyeznek(N);

  const TEgysegSzam UjTanszek = N.UjEgyseg(
      data::TSzint::Tanszek, N.Rekordok().Hozzaad(nyilvantartas::Kodolt(teszt::Tanszek("Új"))));
  const std::uint32_t UjDolgozo =
      N.Rekordok().Hozzaad(nyilvantartas::Kodolt(teszt::Dolgozo("e", 20000)));
  N.Beszur(UjTanszek, 0, std::vector<std::uint32_t>{UjDolgozo});
  N.Beszur(K2, 0, std::vector<std::uint32_t>{UjTanszek});
  Egyeznek(N);
  const std::vector<std::uint32_t> Kar = N.Kivesz(E1, 0, 2);
  EXPECT_EQ(N.Szamok(E1), TSzamok{});
  N.Beszur(E1, 0, Kar);
  Egyeznek(N);
}

// A selection's figures count each employee once, and its levels count
// what a row holds.
TEST_F(SzamokTest, RowsFiguresCountEachEmployeeOnce) {
  const TNyilvantartas N = Beolvas(Minta());
  const TEgysegSzam E1 = N.Tagok(NincsEgyseg)[0];
  const TEgysegSzam K2 = N.Tagok(E1)[0];
  const TEgysegSzam T3 = N.Tagok(K2)[0];
  const TEgysegSzam T6 = N.Tagok(K2)[1];
  const std::vector<nyilvantartas::TFaHely> Sorok = {{T3, 1}, {K2, 0}, {T6, 0}, {E1, 1}};
  EXPECT_EQ(nyilvantartas::SorokSzamai(N, Sorok), (TSzamok{4, 2LL * Max - 5000 + 350000}));
  const std::vector<nyilvantartas::TFaHely> Dolgozok = {{T3, 1}, {T6, 0}};
  EXPECT_EQ(nyilvantartas::SorokSzamai(N, Dolgozok), (TSzamok{2, Max - 5000LL}));
  EXPECT_EQ(nyilvantartas::SorokSzamai(N, {}), TSzamok{});
  EXPECT_EQ(nyilvantartas::SzintenkentAlatta(N, {NincsEgyseg, 0}),
            (nyilvantartas::TSzintenkent{4, 3, 2, 1}));
  EXPECT_EQ(nyilvantartas::SzintenkentAlatta(N, {E1, 0}),
            (nyilvantartas::TSzintenkent{3, 2, 1, 0}));
  EXPECT_EQ(nyilvantartas::SzintenkentAlatta(N, {T3, 0}),
            (nyilvantartas::TSzintenkent{1, 0, 0, 0}));
}

}  // namespace
