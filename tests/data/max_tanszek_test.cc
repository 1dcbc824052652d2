#include "data/max_tanszek.h"

#include <gtest/gtest.h>

#include <string>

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
  EXPECT_EQ(adat::MaxTanszek(Mappa / "a.dat"), GetParam().Vart);
}

INSTANTIATE_TEST_SUITE_P(
    KisFajlok, MaxTanszekTest,
    ::testing::Values(TEset{"EKT", 0},                         // three records
                      TEset{"EKTD", 1},                        // one employee
                      TEset{"EKTDDTTDDD", 3},                  // an empty department between two
                      TEset{"EKTDDDDKTDD", 4},                 // a faculty between departments
                      TEset{"EKTDDDTD", 3},                    // last department of one
                      TEset{"EKTDDTDDDDD", 5},                 // last department of five
                      TEset{"EKTDDT", 3},                      // last record a department, counted ...
                      TEset{"EKTDTDDK", 3},                    // ... with the department before it
                      TEset{"EKTDDDTDDD", 3},                  // two equal largest
                      TEset{"DDDDDD", 3},                      // no hierarchy at all
                      TEset{"EKTDDUDD", 2}));                  // an empty-level record ends a run

TEST(MaxTanszekHibaTest, FewerThanThreeRecordsReadPastTheEnd) {
  teszt::TIdeiglenesMappa Mappa;
  for (const std::string& Tartalom :
       {std::string(), teszt::Bajtok(teszt::Vaz("E")), teszt::Bajtok(teszt::Vaz("EK")) + "xyz"}) {
    teszt::FajlIr(Mappa / "a.dat", Tartalom);
    try {
      adat::MaxTanszek(Mappa / "a.dat");
      ADD_FAILURE() << "no failure for " << Tartalom.size() << " bytes";
    } catch (const adat::TFajlHiba& Hiba) {
      EXPECT_STREQ(Hiba.what(), "Read past end of file");
    }
  }
  EXPECT_THROW(adat::MaxTanszek(Mappa / "nincs.dat"), adat::TFajlHiba);
}

TEST(MaxTanszekGeneraltTest, WorkedExampleAndPageLength8) {
  teszt::TIdeiglenesMappa Mappa;
  adat::TFutasAllapot Allapot;
  adat::TVeletlen Veletlen;
  adat::Generalas(Mappa / "20.dat", Allapot, Veletlen);
  EXPECT_EQ(adat::MaxTanszek(Mappa / "20.dat"), 13);
  Allapot.Laphossz = 8;
  adat::Generalas(Mappa / "8.dat", Allapot, Veletlen);
  EXPECT_EQ(adat::MaxTanszek(Mappa / "8.dat"), 2);
}

}  // namespace
