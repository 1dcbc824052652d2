// The register's columns: each field's capacity, bytes and name; a text set
// only whole, where it fits, never into another field.
#include "nyilvantartas/mezok.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nyilvantartas::TMezo;

data::TElem PeldaElem() {
  data::TElem Elem;
  Elem.Nev.Beallit("Kiss Anna");
  Elem.Cim.Beallit("Szeged");
  Elem.Tel.Beallit("0612345");
  Elem.Fizu = 250000;
  return Elem;
}

TEST(MezokTest, EachFieldItsCapacityBytesAndName) {
  const struct {
    TMezo Mezo;
    std::size_t Kapacitas;
    std::string Szoveg;
    std::string Nev;
  } Esetek[] = {
      {TMezo::Nev, 28, "Kiss Anna", "a név"},
      {TMezo::Cim, 26, "Szeged", "a cím"},
      {TMezo::Tel, 9, "0612345", "a telefonszám"},
      {TMezo::Fizu, 0, "", "a fizetés"},
  };
  const data::TElem Elem = PeldaElem();
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Eset.Nev);
    EXPECT_EQ(nyilvantartas::Kapacitas(Eset.Mezo), Eset.Kapacitas);
    EXPECT_EQ(nyilvantartas::Szovege(Elem, Eset.Mezo), Eset.Szoveg);
    EXPECT_EQ(nyilvantartas::MezoNeve(Eset.Mezo), Eset.Nev);
  }
  const auto Szovegek = nyilvantartas::Szovegei(Elem);
  EXPECT_EQ(
      std::string(Szovegek[0]) + "|" + std::string(Szovegek[1]) + "|" + std::string(Szovegek[2]),
      "Kiss Anna|Szeged|0612345");
}

TEST(MezokTest, ATextIsSetWholeWhereItFits) {
  for (const TMezo Mezo : nyilvantartas::SzovegMezok) {
    SCOPED_TRACE(static_cast<int>(Mezo));
    const std::size_t Kapacitas = nyilvantartas::Kapacitas(Mezo);
    data::TElem Elem = PeldaElem();
    const std::string Teli(Kapacitas, 'x');
    ASSERT_TRUE(nyilvantartas::SzovegBeallitasa(Elem, Mezo, Teli));
    EXPECT_EQ(nyilvantartas::Szovege(Elem, Mezo), Teli);
    // One more does not fit: nothing changes.
    EXPECT_FALSE(nyilvantartas::SzovegBeallitasa(Elem, Mezo, Teli + "y"));
    EXPECT_EQ(nyilvantartas::Szovege(Elem, Mezo), Teli);
    // The other fields are as they were.
    for (const TMezo Masik : nyilvantartas::SzovegMezok) {
      if (Masik != Mezo) {
        EXPECT_EQ(nyilvantartas::Szovege(Elem, Masik), nyilvantartas::Szovege(PeldaElem(), Masik));
      }
    }
    EXPECT_EQ(Elem.Fizu, 250000);
    ASSERT_TRUE(nyilvantartas::SzovegBeallitasa(Elem, Mezo, ""));
    EXPECT_EQ(nyilvantartas::Szovege(Elem, Mezo), "");
  }
  data::TElem Elem = PeldaElem();
  EXPECT_FALSE(nyilvantartas::SzovegBeallitasa(Elem, TMezo::Fizu, "1"));
  EXPECT_EQ(Elem.Fizu, 250000);
}

}  // namespace
