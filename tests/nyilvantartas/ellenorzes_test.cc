// The salary checks: what is marked, what is not, and the list in file order.
#include "nyilvantartas/ellenorzes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using nyilvantartas::TFizetesGyanu;

class EllenorzesTest : public ::testing::Test {
 protected:
  // One department of these salaries, read as the editor reads it.
  nyilvantartas::TNyilvantartas Tanszek(const std::vector<std::int32_t>& Fizetesek) {
    std::vector<data::TElem> Elemek = {teszt::Egyetem("E"), teszt::Kar("K"), teszt::Tanszek("T")};
    for (std::size_t i = 0; i < Fizetesek.size(); ++i) {
      Elemek.push_back(teszt::Dolgozo("D" + std::to_string(i), Fizetesek[i]));
    }
    const std::string Ut = Mappa / "ellenorzes.dat";
    teszt::FajlIr(Ut, Elemek);
    return std::move(nyilvantartas::NyilvantartasBeolvasasa(Ut).Nyilvantartas);
  }
  static nyilvantartas::TEgysegSzam ElsoTanszek(const nyilvantartas::TNyilvantartas& N) {
    return N.Tagok(N.Tagok(N.Tagok(nyilvantartas::NincsEgyseg)[0])[0])[0];
  }
  teszt::TIdeiglenesMappa Mappa;
};

TEST_F(EllenorzesTest, ASalaryIsMarkedWhenNoneOrFarOffItsDepartment) {
  struct TEset {
    const char* Miert;
    std::vector<std::int32_t> Fizetesek;  // the first one is checked
    TFizetesGyanu Vart;
  };
  const std::vector<TEset> Esetek = {
      {"an ordinary salary", {350000, 300000, 400000}, TFizetesGyanu::Nincs},
      {"negative", {-5000, 300000, 400000}, TFizetesGyanu::NemPozitiv},
      {"zero", {0, 300000, 400000}, TFizetesGyanu::NemPozitiv},
      {"negative alone in its department", {-1}, TFizetesGyanu::NemPozitiv},
      {"a digit too many", {3500000, 300000, 400000}, TFizetesGyanu::Tul},
      {"a digit too few", {35000, 300000, 400000}, TFizetesGyanu::Alul},
      {"five times the others is still fine", {1750000, 300000, 400000}, TFizetesGyanu::Nincs},
      {"one other says too little", {3500000, 350000}, TFizetesGyanu::Nincs},
      {"the generator's widest spread", {77000, 20000, 20000}, TFizetesGyanu::Nincs},
      {"the others' salaries are none", {350000, 0, -10}, TFizetesGyanu::Nincs},
      {"the largest salary among the largest",
       {2147483647, 2147483647, 2147483647},
       TFizetesGyanu::Nincs},
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Miert);
    const nyilvantartas::TNyilvantartas N = Tanszek(Eset.Fizetesek);
    EXPECT_EQ(nyilvantartas::FizetesGyanu(N, {ElsoTanszek(N), 0}), Eset.Vart);
  }
}

TEST_F(EllenorzesTest, TheListIsInFileOrderAndSaysWhy) {
  const nyilvantartas::TNyilvantartas N = Tanszek({300000, -5000, 350000, 3500000, 0, 320000});
  const nyilvantartas::TEgysegSzam T = ElsoTanszek(N);
  const nyilvantartas::TEllenorzes Osszes = nyilvantartas::Ellenorzes(N, 10);
  ASSERT_EQ(Osszes.Osszes, 3u);
  ASSERT_EQ(Osszes.Figyelmeztetesek.size(), 3u);
  EXPECT_EQ(Osszes.Figyelmeztetesek[0].Hely, (nyilvantartas::TFaHely{T, 1}));
  EXPECT_EQ(Osszes.Figyelmeztetesek[1].Hely, (nyilvantartas::TFaHely{T, 3}));
  EXPECT_EQ(Osszes.Figyelmeztetesek[2].Hely, (nyilvantartas::TFaHely{T, 4}));
  EXPECT_EQ(nyilvantartas::GyanuSzovege(N, {T, 1}, TFizetesGyanu::NemPozitiv),
            "a fizetés negatív (-5 000)");
  EXPECT_EQ(nyilvantartas::GyanuSzovege(N, {T, 4}, TFizetesGyanu::NemPozitiv), "a fizetés nulla");
  EXPECT_EQ(nyilvantartas::GyanuSzovege(N, {T, 3}, TFizetesGyanu::Tul),
            "a fizetés (3 500 000) több mint ötszöröse a tanszék többi dolgozója átlagának "
            "(193 000)");
  const nyilvantartas::TEllenorzes Elso = nyilvantartas::Ellenorzes(N, 1);
  EXPECT_EQ(Elso.Osszes, 3u);
  EXPECT_EQ(Elso.Figyelmeztetesek.size(), 1u);
}

}  // namespace
