#include "listing/lapszerkeszto.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "listing/szoveg.h"
#include "support/cp1250.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"

namespace {

using data::TElem;
using data::TSzint;
using teszt::W;

const std::string Ures = " ";
std::string LapSzam(const std::string& Szam) { return listing::Kozepre(Szam, 77); }

class LapszerkesztoTest : public ::testing::Test {
 protected:
  listing::TLapszerkeszto& Lap(std::int32_t Laphossz) {
    Allapot.Laphossz = Laphossz;
    Tarolt.emplace(Allapot, Kimenet, Szamlalok);
    return *Tarolt;
  }

  data::TFutasAllapot Allapot;
  data::TLapSzamlalok Szamlalok;
  teszt::TSorLista Kimenet;
  std::optional<listing::TLapszerkeszto> Tarolt;
};

TEST_F(LapszerkesztoTest, HeaderLiteral) {
  EXPECT_EQ(listing::FejlecSor(),
            W(" |            név             |           cím            |  tel.   |  fizu.  "));
  EXPECT_EQ(listing::FejlecSor().size(), 77u);
}

TEST_F(LapszerkesztoTest, EmptyPage) {
  auto& Szerkeszto = Lap(20);
  Kimenet.Sorok = {"a previous listing"};
  Szerkeszto.ListaKezdes();
  EXPECT_TRUE(Kimenet.Sorok.empty());
  Szerkeszto.Fejlec();
  Szerkeszto.Lablec();
  std::vector<std::string> Vart = {listing::FejlecSor()};
  Vart.insert(Vart.end(), 18, Ures);
  Vart.push_back(std::string(38, ' ') + "1" + std::string(38, ' '));
  EXPECT_EQ(Kimenet.Sorok, Vart);
  EXPECT_EQ(Szamlalok.SorDb, 1);
  EXPECT_EQ(Szamlalok.LapDb, 1u);
}

TEST_F(LapszerkesztoTest, ElevenRecordsAtPageLength8) {
  auto& Szerkeszto = Lap(8);
  Szerkeszto.ListaKezdes();
  Szerkeszto.Fejlec();
  std::vector<std::string> Sorok;
  for (int i = 1; i <= 11; ++i) {
    const TElem Elem = teszt::Dolgozo("D" + std::to_string(i), 20000);
    Szerkeszto.ElemKiir(Elem, i - 1);
    Sorok.push_back(Kimenet.Sorok.back());
  }
  Szerkeszto.Lablec();
  std::vector<std::string> Vart = {listing::FejlecSor()};
  Vart.insert(Vart.end(), Sorok.begin(), Sorok.begin() + 6);
  Vart.push_back(LapSzam("1"));
  Vart.push_back(listing::FejlecSor());
  Vart.insert(Vart.end(), Sorok.begin() + 6, Sorok.end());
  Vart.push_back(Ures);
  Vart.push_back(LapSzam("2"));
  EXPECT_EQ(Kimenet.Sorok, Vart);
}

TEST_F(LapszerkesztoTest, SixRecordsAtPageLength8FillOnePage) {
  auto& Szerkeszto = Lap(8);
  Szerkeszto.ListaKezdes();
  Szerkeszto.Fejlec();
  for (int i = 0; i < 6; ++i) Szerkeszto.ElemKiir(teszt::Dolgozo("D", 1), i);
  Szerkeszto.Lablec();
  ASSERT_EQ(Kimenet.Sorok.size(), 8u);
  EXPECT_EQ(Kimenet.Sorok[6][0], ' ');
  EXPECT_EQ(Kimenet.Sorok[6].size(), 77u);
  EXPECT_EQ(Kimenet.Sorok[7], LapSzam("1"));
}

struct TSorEset {
  const char* Nev;
  TElem Elem;
  std::string Vart;  // UTF-8
};

class ElemSorTest : public LapszerkesztoTest, public ::testing::WithParamInterface<TSorEset> {};

TEST_P(ElemSorTest, LineLayoutAndSalaryRule) {
  auto& Szerkeszto = Lap(20);
  Szerkeszto.ListaKezdes();
  Szerkeszto.Fejlec();
  Szerkeszto.ElemKiir(GetParam().Elem, 0);
  EXPECT_EQ(teszt::U(Kimenet.Sorok.back()), GetParam().Vart);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, ElemSorTest,
    ::testing::Values(
        TSorEset{"Dolgozo",
                 teszt::Elem(TSzint::Dolgozo, "Vasi Ottó", "Méhi sétány 262.", "7478457", 26000),
                 " |Vasi Ottó                   |Méhi sétány 262.          |7478457  |    26000"},
        TSorEset{"DolgozoNullaFizu", teszt::Elem(TSzint::Dolgozo, "A", "", "", 0),
                 " |A                           |                          |         |        0"},
        TSorEset{"TanszekNullaFizu",
                 teszt::Elem(TSzint::Tanszek, "Algebra", "Gábor krt. 171.", "1980306"),
                 "T|Algebra                     |Gábor krt. 171.           |1980306  |"},
        TSorEset{"KarNegativFizu", teszt::Elem(TSzint::Kar, "TTK", "", "", -5),
                 "K|TTK                         |                          |         |       -5"},
        TSorEset{"Egyetem", teszt::Elem(TSzint::Egyetem, "ZOVA"),
                 "E|ZOVA                        |                          |         |"},
        TSorEset{"UresSzint", teszt::Elem(TSzint::Ures, "", "", "", 7),
                 " |                            |                          |         |        7"},
        TSorEset{"Nev28", teszt::Elem(TSzint::Dolgozo, std::string(28, 'n'), "", "", 1),
                 " |" + std::string(28, 'n') + "|                          |         |        1"},
        TSorEset{
            "TizJegyuFizu", teszt::Elem(TSzint::Dolgozo, "A", "", "", -2147483647 - 1),
            " |A                           |                          |         |-2147483648"}),
    [](const auto& Info) { return std::string(Info.param.Nev); });

TEST_F(LapszerkesztoTest, LineWidths) {
  auto& Szerkeszto = Lap(20);
  Szerkeszto.ListaKezdes();
  Szerkeszto.Fejlec();
  Szerkeszto.ElemKiir(teszt::Dolgozo("Élő Ágota", 77000), 0);
  Szerkeszto.ElemKiir(teszt::Tanszek("Számitástudományi"), 1);
  EXPECT_EQ(Kimenet.Sorok[1].size(), 77u);  // accented letters are one byte each
  EXPECT_EQ(Kimenet.Sorok[2].size(), 68u);
}

TEST_F(LapszerkesztoTest, WideTotalsArePrintedInFull) {
  auto& Szerkeszto = Lap(20);
  Szerkeszto.ListaKezdes();
  Szerkeszto.Fejlec();
  Szerkeszto.ElemKiir(teszt::Tanszek("T"), 5000000000LL, 0);
  EXPECT_EQ(Kimenet.Sorok.back().substr(68), "5000000000");
  Szerkeszto.ElemKiir(teszt::Tanszek("T"), 0, 1);
  EXPECT_EQ(Kimenet.Sorok.back().size(), 68u);
}

TEST_F(LapszerkesztoTest, PagesAreNumberedPast255) {
  auto& Szerkeszto = Lap(8);
  Szerkeszto.ListaKezdes();
  for (int Lap = 0; Lap < 257; ++Lap) {
    Szerkeszto.Fejlec();
    Szerkeszto.Lablec();
  }
  EXPECT_EQ(Kimenet.Sorok.size(), 257u * 8);
  EXPECT_EQ(Kimenet.Sorok[255 * 8 - 1], LapSzam("255"));
  EXPECT_EQ(Kimenet.Sorok[256 * 8 - 1], LapSzam("256"));
  EXPECT_EQ(Kimenet.Sorok.back(), LapSzam("257"));
}

TEST_F(LapszerkesztoTest, RefusesAPageLengthOutsideItsRange) {
  for (const std::int32_t Laphossz : {7, 101, 0, -1}) {
    Allapot.Laphossz = Laphossz;
    EXPECT_THROW(listing::TLapszerkeszto(Allapot, Kimenet, Szamlalok), data::THibasLaphossz)
        << Laphossz;
  }
}

}  // namespace

namespace {

// A record's line as the layout tells it, column by column.
std::string Egyszeruen(const data::TElem& Elem, std::int64_t Fizu) {
  const auto Balra = [](std::string_view Szoveg, std::size_t Szelesseg) {
    std::string Oszlop(Szoveg);
    if (Oszlop.size() < Szelesseg) Oszlop.resize(Szelesseg, ' ');
    return Oszlop;
  };
  const auto Szint = static_cast<std::uint32_t>(Elem.Szint);
  std::string Sor = Balra(Szint < data::SzintekSzama ? data::SzintJel[Szint] : "", 1) + "|" +
                    Balra(Elem.Nev.Szoveg(), 28) + "|" + Balra(Elem.Cim.Szoveg(), 26) + "|" +
                    Balra(Elem.Tel.Szoveg(), 9) + "|";
  if (Elem.Szint == TSzint::Dolgozo || Fizu != 0) {
    const std::string Szam = std::to_string(Fizu);
    Sor += std::string(Szam.size() < 9 ? 9 - Szam.size() : 0, ' ') + Szam;
  }
  return Sor;
}

// Records of random bytes (any level, lengths past their fields, any salary)
// made into lines from their file bytes: the decoded record's line, as the
// layout tells it column by column, its figure written by FizuIr. Find
// looks into the records' bytes on the strength of that layout.
TEST(NyersSorTest, ARecordsLineFromItsFileBytesFollowsTheLayout) {
  std::mt19937 Veletlen(76);
  std::uniform_int_distribution<int> Bajt(0, 255);
  for (int Kor = 0; Kor < 2000; ++Kor) {
    std::array<unsigned char, data::ElemMeret> Nyers{};
    for (unsigned char& b : Nyers) b = static_cast<unsigned char>(Bajt(Veletlen));
    if (Kor % 2 == 0) {  // a level up to 9: the valid ones and some beyond
      Nyers[0] = static_cast<unsigned char>(Kor % 10);
      Nyers[1] = Nyers[2] = Nyers[3] = 0;
    }
    const data::TElem Elem = data::ElemDekodol(Nyers.data());
    const std::int64_t Fizu = Kor % 3 != 0 ? Elem.Fizu : 0;
    char Sor[listing::SorKapacitas];
    const std::string Kapott(Sor, listing::NyersSorIr(Nyers.data(), Kor % 3 != 0, Sor));
    ASSERT_EQ(Kapott, Egyszeruen(Elem, Fizu)) << "round " << Kor;
    char Szam[listing::FizuKapacitas];
    const std::string Figura(Szam, listing::FizuIr(Elem, Fizu, Szam));
    ASSERT_EQ(
        Kapott.substr(std::min<std::size_t>(Kapott.size(), 68)),
        std::string(Figura.empty() || Figura.size() >= 9 ? 0 : 9 - Figura.size(), ' ') + Figura);
  }
}

}  // namespace
