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
    Tarolt.emplace(Allapot, Kimenet);
    return *Tarolt;
  }

  data::TFutasAllapot Allapot;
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
  EXPECT_EQ(Allapot.SorDb, 1);
  EXPECT_EQ(Allapot.LapDb, 1u);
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
    EXPECT_THROW(listing::TLapszerkeszto(Allapot, Kimenet), data::THibasLaphossz) << Laphossz;
  }
}

}  // namespace

namespace {

// Records of random bytes (any level, lengths past their fields, any salary)
// made into lines from their file bytes: the same line as the decoded
// record's, and every byte of it is a frame byte or one of the record's
// texts. Find relies on that to skip the records that cannot hold a letter.
TEST(KeretBajtokTest, ARecordsLineHoldsFrameBytesAndItsTextsOnly) {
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
    const bool SajatFizu = Kor % 3 != 0;
    char Sor[listing::SorKapacitas];
    const std::string Kapott(Sor, listing::NyersSorIr(Nyers.data(), SajatFizu, Sor));
    char Vart[listing::SorKapacitas];
    ASSERT_EQ(Kapott, std::string(Vart, listing::ElemSorIr(Elem, SajatFizu ? Elem.Fizu : 0, Vart)));
    const std::string Szovegek =
        std::string(Elem.Nev.Szoveg()) + std::string(Elem.Cim.Szoveg()) + std::string(Elem.Tel.Szoveg());
    for (const char c : Kapott) {
      ASSERT_TRUE(listing::KeretBajtok()[static_cast<unsigned char>(c)] ||
                  Szovegek.find(c) != std::string::npos)
          << "byte " << int{static_cast<unsigned char>(c)} << " in round " << Kor;
    }
  }
  EXPECT_FALSE(listing::KeretBajtok()['a']);
  EXPECT_FALSE(listing::KeretBajtok()[0xE1]);  // á
}

}  // namespace
