// The register's order rule: which records break it, for which reason, and
// how each front end says so (the reading's sentence, the import's rule).
#include "nyilvantartas/sorrend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nyilvantartas/sorrend_szoveg.h"
#include "support/rekordok.h"

namespace {

using nyilvantartas::TEgyetemek;
using nyilvantartas::TSorrendHiba;
using nyilvantartas::TSorrendOk;
using nyilvantartas::TSorrendOr;

const char* OkNeve(TSorrendOk Ok) {
  switch (Ok) {
    case TSorrendOk::Nincs:
      return "-";
    case TSorrendOk::UresSzint:
      return "ures";
    case TSorrendOk::ElsoNemEgyetem:
      return "elso";
    case TSorrendOk::TanszekKarElott:
      return "tanszek";
    case TSorrendOk::DolgozoTanszekElott:
      return "dolgozo";
    case TSorrendOk::MasodikEgyetem:
      return "masodik";
  }
  return "?";
}

// The records (one letter a record, as teszt::Vaz reads them) through one
// rule: every wrong step as "position:reason", from 1.
std::string Hibak(const std::string& Betuk, TEgyetemek Egyetemek = TEgyetemek::Tobb) {
  TSorrendOr Sorrend(Egyetemek);
  std::string Ki;
  std::size_t Hely = 0;
  for (const data::TElem& Elem : teszt::Vaz(Betuk)) {
    ++Hely;
    const TSorrendHiba Hiba = Sorrend.Kovetkezo(Elem.Szint);
    if (!Hiba) continue;
    EXPECT_EQ(Hiba.Szint, Elem.Szint);
    if (!Ki.empty()) Ki += ' ';
    Ki += std::to_string(Hely) + ":" + OkNeve(Hiba.Ok);
  }
  return Ki;
}

TEST(SorrendTest, TheGeneratorsOrderAndWhatTheListingsListInIt) {
  for (const char* Betuk :
       {"", "E", "EKTDDTDKTD", "EKKTT", "EKTDEKTD", "EEKTD", "EKTDDEK", "EKTTDKT"}) {
    EXPECT_EQ(Hibak(Betuk), "") << Betuk;
  }
}

// Each wrong step told once; what follows it is checked as if it had been right.
TEST(SorrendTest, EachWrongStepToldOnce) {
  struct TEset {
    const char* Betuk;
    const char* Hibak;
  };
  const std::vector<TEset> Esetek = {
      {"K", "1:elso"},
      {"D", "1:elso"},
      {"KKT", "1:elso"},     // the faculty then stands as under a university
      {"ET", "2:tanszek"},   // no faculty yet
      {"ED", "2:dolgozo"},   // right after the university
      {"EKD", "3:dolgozo"},  // right after a faculty
      {"EKTDKD", "6:dolgozo"},
      {"EKTDET", "6:tanszek"},  // the next university's departments need its own faculty
      {"ETD", "2:tanszek"},     // the misplaced department's employee is at home there
      {"EDDD", "2:dolgozo"},    // and so are a misplaced employee's fellows
      {"EKTDU", "5:ures"},
      {"EUD", "2:ures 3:dolgozo"},  // a record of level 4 as if it were not there
      {"UE", "1:ures"},
      {"EKDTDKD", "3:dolgozo 7:dolgozo"},
  };
  for (const TEset& Eset : Esetek) EXPECT_EQ(Hibak(Eset.Betuk), Eset.Hibak) << Eset.Betuk;
}

// Where the register holds one university (the import's employee table),
// any other one is wrong.
TEST(SorrendTest, OneUniversityWhereTheRegisterHoldsOne) {
  EXPECT_EQ(Hibak("EKTD", TEgyetemek::Egy), "");
  EXPECT_EQ(Hibak("EKTDEKTDE", TEgyetemek::Egy), "5:masodik 9:masodik");
  EXPECT_EQ(Hibak("EKTDEKTDE"), "");
}

// Each reason in both sentences; the record before it named where it tells.
TEST(SorrendTest, TheReadingsSentenceAndTheImportsRule) {
  struct TEset {
    const char* Betuk;  // the last record breaks the rule
    const char* Olvasas;
    const char* Import;
  };
  const std::vector<TEset> Esetek = {
      {"K", "1. rekord kar, de az első rekord csak egyetem lehet",
       "az első rekord nem egyetem: a nyilvántartás az egyetemmel kezdődik"},
      {"ET", "2. rekord tanszék, de nem kar, tanszék vagy dolgozó után áll, hanem egyetem után",
       "tanszék kar előtt: a tanszék a karában, a kar rekordja után áll"},
      {"ED", "2. rekord dolgozó, de nem tanszék vagy dolgozó után áll, hanem egyetem után",
       "dolgozó közvetlenül az egyetem után: a dolgozó a tanszéke után áll"},
      {"EKTDKD", "6. rekord dolgozó, de nem tanszék vagy dolgozó után áll, hanem kar után",
       "dolgozó közvetlenül kar után: a dolgozó a tanszéke után áll"},
      {"EKTDU", "5. rekord üres szintű (4): ilyen rekord nem kerül adatfájlba",
       "üres szintű (4) rekord: ilyen rekord nem kerül adatfájlba"},
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Betuk);
    TSorrendOr Sorrend;
    TSorrendHiba Hiba;
    const std::vector<data::TElem> Elemek = teszt::Vaz(Eset.Betuk);
    for (const data::TElem& Elem : Elemek) Hiba = Sorrend.Kovetkezo(Elem.Szint);
    ASSERT_TRUE(Hiba);
    EXPECT_EQ(nyilvantartas::OlvasasiSorrendHiba(Elemek.size(), Hiba),
              std::string("Az adatfájl nem szerkeszthető: a(z) ") + Eset.Olvasas +
                  ". A szerkesztő az egyetem, kar, tanszék, dolgozó rendben álló fájlt nyitja "
                  "meg, ahogy a Generál írja.");
    EXPECT_EQ(nyilvantartas::ImportSorrendSzabaly(Hiba), Eset.Import);
  }
  TSorrendOr Egy(TEgyetemek::Egy);
  Egy.Kovetkezo(data::TSzint::Egyetem);
  EXPECT_EQ(nyilvantartas::ImportSorrendSzabaly(Egy.Kovetkezo(data::TSzint::Egyetem)),
            "második egyetem: egy fájlban egy egyetem lehet");
}

}  // namespace
