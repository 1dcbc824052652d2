/*
 * Checks the generator that writes a whole sample file, a university with its faculties,
 * departments and employees, from a page length and a random source. The fixture generates into a
 * temporary directory and reads the records back, and the tests compare them with known values or
 * with rules that hold for any page length. Reproducibility rests on TVeletlen: a new one starts
 * the same sequence again, while one passed on to a second call continues where it stopped.
 * Several exact values therefore depend on the order and number of draws.
 */
#include "data/generalas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/fajl_hiba.h"
#include "data/max_tanszek.h"
#include "support/cp1250.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using data::TElem;
using data::TSzint;
using teszt::U;

class GeneralasTest : public ::testing::Test {
 protected:
  // Generates with a fresh random source, as the first file after start.
  std::vector<TElem> General(std::int32_t Laphossz, data::TVeletlen& Veletlen,
                             const std::string& Nev = "zova.dat") {
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = Laphossz;
    data::Generalas(Mappa / Nev, Allapot, Veletlen);
    return teszt::Rekordok(Mappa / Nev);
  }
  // Starts from a new random source, so two calls with the same page length give the same bytes.
  // Both write zova.dat, the later over the earlier.
  std::vector<TElem> Friss(std::int32_t Laphossz) {
    data::TVeletlen Veletlen;
    return General(Laphossz, Veletlen);
  }

  // Employee counts of the departments, in file order.
  static std::vector<int> Letszamok(const std::vector<TElem>& Elemek) {
    std::vector<int> Letszam;
    for (const auto& Elem : Elemek) {
      // A department opens a new counter and the employees after it raise the last one: T D D T D
      // gives {2, 1}. An employee ahead of the first department would find no counter, so the file
      // must start with units.
      if (Elem.Szint == TSzint::Tanszek) Letszam.push_back(0);
      if (Elem.Szint == TSzint::Dolgozo) ++Letszam.back();
    }
    return Letszam;
  }

  teszt::TIdeiglenesMappa Mappa;
};

// Puts a record on one line as level|name|address|telephone|salary, with U turning the stored
// texts into UTF-8 to match the literals.
std::string Sor(const TElem& Elem) {
  return std::to_string(static_cast<unsigned>(Elem.Szint)) + "|" + U(Elem.Nev.Szoveg()) + "|" +
         U(Elem.Cim.Szoveg()) + "|" + U(Elem.Tel.Szoveg()) + "|" + std::to_string(Elem.Fizu);
}

TEST_F(GeneralasTest, FirstFileAtPageLength20) {
  data::TVeletlen Veletlen;
  const auto Elemek = General(20, Veletlen);
  ASSERT_EQ(Elemek.size(), 92u);
  // These add up to 79 employees; with the university, two faculties and ten departments that
  // makes the 92 records above.
  EXPECT_EQ(Letszamok(Elemek), (std::vector<int>{6, 10, 8, 11, 5, 8, 10, 5, 13, 3}));
  EXPECT_EQ(Sor(Elemek[0]), "3|ZOVA|Emil sétány 215.|6685846|0");
  EXPECT_EQ(Sor(Elemek[1]), "2|TTK|Bujtor sétány 90.|8092347|0");
  EXPECT_EQ(Sor(Elemek[2]), "1|Informatika Szakmódszertani|Gábor krt. 171.|1980306|0");
  EXPECT_EQ(Sor(Elemek[3]), "0|Vasi Ottó|Méhi sétány 262.|7478457|26000");
  EXPECT_EQ(Sor(Elemek[4]), "0|Bradics Gyula|Kövi dűlő 284.|7514421|62000");
  // Record 24: a wife named after her husband, and an address cut at 19.
  EXPECT_EQ(U(Elemek[23].Nev.Szoveg()), "Horváth Istvánné");
  EXPECT_EQ(U(Elemek[23].Cim.Szoveg()), "Sebestyén sétány 10");
  // Record 27: exactly 19 characters keep the final full stop.
  EXPECT_EQ(U(Elemek[26].Cim.Szoveg()), "Zsuzsanna krt. 167.");
  // One draw more or less would shift whatever is generated after it, so the count catches a
  // change that the few records checked above might miss.
  EXPECT_EQ(Veletlen.Huzasok(), 1344u);
}

TEST_F(GeneralasTest, HierarchyAndUnitNames) {
  const auto Elemek = Friss(20);
  std::vector<std::string> Egysegek;
  for (const auto& Elem : Elemek) {
    if (Elem.Szint != TSzint::Dolgozo) Egysegek.push_back(U(Elem.Nev.Szoveg()));
  }
  EXPECT_EQ(Egysegek, (std::vector<std::string>{
                          "ZOVA", "TTK", "Informatika Szakmódszertani", "Numerikus analizis",
                          "Számitástudományi", "Analizis", "Algebra", "Elméleti fizika", "BTK",
                          "Angol", "Keleti nyelvek", "Hungarológia", "Filozófia"}));
  // The last department has employees too; the file does not end in a bare unit record.
  EXPECT_EQ(Elemek.back().Szint, TSzint::Dolgozo);
}

TEST_F(GeneralasTest, PageLength8GivesTwoEmployeesPerDepartment) {
  const auto Elemek = Friss(8);
  // At page length 8 the upper bound 8 - 6 meets the lower bound 2, so the sizes are no longer
  // random: 13 units + 10 * 2 employees = 33.
  EXPECT_EQ(Elemek.size(), 33u);
  EXPECT_EQ(Letszamok(Elemek), std::vector<int>(10, 2));
}

TEST_F(GeneralasTest, PageLength100) {
  const auto Elemek = Friss(100);
  EXPECT_EQ(Elemek.size(), 362u);
  EXPECT_EQ(data::MaxTanszek(Mappa / "zova.dat"), 59);
}

// Every page length: departments within 2 .. Laphossz-6, well-formed texts;
// the generator tells the largest department it wrote, as the scan finds it.
TEST_F(GeneralasTest, EveryPageLengthStaysWithinItsBounds) {
  // 8 and 100 are the smallest and largest page lengths Generalas accepts; 7 and 101 are refused
  // in a test below.
  for (std::int32_t Laphossz = 8; Laphossz <= 100; ++Laphossz) {
    SCOPED_TRACE(Laphossz);
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = Laphossz;
    data::TVeletlen Veletlen;
    const std::int64_t Legnagyobb = data::Generalas(Mappa / "zova.dat", Allapot, Veletlen);
    const auto Elemek = teszt::Rekordok(Mappa / "zova.dat");
    const auto Letszam = Letszamok(Elemek);
    // The largest department is found in three ways that must agree: the generator's return value,
    // a recount of the decoded records, and the scan of the file.
    EXPECT_EQ(Legnagyobb, *std::max_element(Letszam.begin(), Letszam.end()));
    EXPECT_EQ(Legnagyobb, data::MaxTanszek(Mappa / "zova.dat"));
    ASSERT_EQ(Letszam.size(), 10u);
    EXPECT_GE(*std::min_element(Letszam.begin(), Letszam.end()), 2);
    EXPECT_LE(*std::max_element(Letszam.begin(), Letszam.end()), Laphossz - 6);
    for (const auto& Elem : Elemek) {
      ASSERT_EQ(Elem.Tel.Hossz, 7);
      ASSERT_NE(Elem.Tel.Betuk[0], '0');
      ASSERT_LE(Elem.Cim.Hossz, 19);
      // 27 is the length of the longest unit name, "Informatika Szakmódszertani", at one byte per
      // character; employee names stop at 19.
      ASSERT_LE(Elem.Nev.Hossz, Elem.Szint == TSzint::Dolgozo ? 19 : 27);
      if (Elem.Szint == TSzint::Dolgozo) {
        // Salaries go from 20000 in steps of 3000, so 77000 is 20000 + 19 * 3000 and the remainder
        // by 3000 is 2000 throughout.
        ASSERT_TRUE(Elem.Fizu >= 20000 && Elem.Fizu <= 77000 && Elem.Fizu % 3000 == 20000 % 3000);
      } else {
        ASSERT_EQ(Elem.Fizu, 0);
      }
    }
  }
}

TEST_F(GeneralasTest, ASecondFileContinuesTheStreamAndARestartRepeatsIt) {
  data::TVeletlen Veletlen;
  const auto Elso = General(20, Veletlen, "elso.dat");
  const auto Masodik = General(20, Veletlen, "masodik.dat");
  EXPECT_NE(teszt::Bajtok(Elso), teszt::Bajtok(Masodik));
  // Friss stands for a restart of the program: its new source must repeat the first file, not the
  // second.
  EXPECT_EQ(teszt::Bajtok(Friss(20)), teszt::Bajtok(Elso));
}

TEST_F(GeneralasTest, WritesZerosWhereBytesCarryNoInformation) {
  // The lambda is called on the spot, so the file is generated before FajlOlvas receives its path.
  const std::string Bajtok = teszt::FajlOlvas([&] {
    Friss(20);
    return Mappa / "zova.dat";
  }());
  for (std::size_t Eleje = 0; Eleje < Bajtok.size(); Eleje += 76) {
    ASSERT_EQ(Bajtok.substr(Eleje + 1, 3), std::string(3, '\0'));  // Szint's high bytes
    ASSERT_EQ(Bajtok.substr(Eleje + 70, 2), std::string(2, '\0'));
    const auto Hossz = static_cast<unsigned char>(Bajtok[Eleje + 60]);
    // Tel's text starts at byte 61 and has room for 9. With 7 digits the bytes 68 and 69 are
    // unused and must be zero, not leftovers from memory.
    ASSERT_EQ(Bajtok.substr(Eleje + 61 + Hossz, 9 - Hossz), std::string(9 - Hossz, '\0'));
  }
}

TEST_F(GeneralasTest, RefusesAPageLengthOutsideItsRange) {
  data::TVeletlen Veletlen;
  data::TFutasAllapot Allapot;
  // 7 and 101 lie just outside the accepted range; zero and a negative number must be refused in
  // the same way.
  for (const std::int32_t Laphossz : {7, 101, 0, -5}) {
    Allapot.Laphossz = Laphossz;
    EXPECT_THROW(data::Generalas(Mappa / "x.dat", Allapot, Veletlen), data::THibasLaphossz);
  }
  // The refusal comes before the first draw, so a rejected page length does not change the file
  // generated next from the same source.
  EXPECT_EQ(Veletlen.Huzasok(), 0u);
}

TEST_F(GeneralasTest, AFailedCreationReportsItsText) {
  data::TVeletlen Veletlen;
  data::TFutasAllapot Allapot;
  try {
    // Allapot keeps its default page length, which is accepted, so the failure comes from the
    // missing directory.
    data::Generalas(Mappa / "nincs/zova.dat", Allapot, Veletlen);
    FAIL() << "no failure";
  } catch (const data::TFajlHiba& Hiba) {
    EXPECT_STREQ(Hiba.what(), "Invalid filename (No such file or directory)");
  }
}

}  // namespace
