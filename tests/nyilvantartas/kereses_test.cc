// Find and filter over the whole register: every field, folded, in file
// order from a place on and around; the rows a filter keeps and its counts.
#include "nyilvantartas/kereses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "support/cp1250.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using nyilvantartas::NincsEgyseg;
using nyilvantartas::TFaHely;

// A fold table as the window makes it, for the letters these tests use:
// upper to lower case, "á" and "Á" to "a", "ő" and "Ő" to "o".
listing::THajtogatas Hajtogatas() {
  listing::THajtogatas Tabla;
  for (std::size_t b = 0; b < Tabla.size(); ++b) Tabla[b] = static_cast<unsigned char>(b);
  for (unsigned char b = 'A'; b <= 'Z'; ++b) Tabla[b] = static_cast<unsigned char>(b - 'A' + 'a');
  for (const char* Ekezetes : {"á", "Á"})
    Tabla[static_cast<unsigned char>(teszt::W(Ekezetes)[0])] = 'a';
  for (const char* Ekezetes : {"ő", "Ő"})
    Tabla[static_cast<unsigned char>(teszt::W(Ekezetes)[0])] = 'o';
  return Tabla;
}

class KeresesTest : public ::testing::Test {
 protected:
  nyilvantartas::TNyilvantartas Beolvas(const std::vector<data::TElem>& Elemek) {
    const std::string Ut = Mappa / "kereses.dat";
    teszt::FajlIr(Ut, Elemek);
    return std::move(nyilvantartas::NyilvantartasBeolvasasa(Ut).Nyilvantartas);
  }
  nyilvantartas::TRekordMinta Minta(const char* Utf8) const {
    return nyilvantartas::TRekordMinta(teszt::W(Utf8), Tabla);
  }
  // The name of the record at Hely, UTF-8.
  static std::string Nev(const nyilvantartas::TNyilvantartas& N, std::optional<TFaHely> Hely) {
    if (!Hely) return "-";
    return teszt::U(std::string(N.Rekordok().Elem(N.Rekord(*Hely)).Nev.Szoveg()));
  }
  listing::THajtogatas Tabla = Hajtogatas();
  teszt::TIdeiglenesMappa Mappa;
};

// E[K[T[Kovács Éva, Kozma Attila] T[Ősz Ödön]] K[Matematika[Nagy Kovács]]]
std::vector<data::TElem> Regiszter() {
  return {teszt::Egyetem("ZOVA"),
          teszt::Kar("TTK"),
          teszt::Tanszek("Fizika"),
          teszt::Dolgozo("Kovács Éva", 350000),
          teszt::Dolgozo("Kozma Attila", -1200),
          teszt::Tanszek("Kémia"),
          teszt::Dolgozo("Ősz Ödön", 20000),
          teszt::Kar("BTK"),
          teszt::Tanszek("Matematika"),
          teszt::Dolgozo("Nagy Kovács", 77000)};
}

TEST_F(KeresesTest, APatternMatchesAnyFieldFolded) {
  const nyilvantartas::TNyilvantartas N = Beolvas(Regiszter());
  const TFaHely Eva = {N.Tagok(N.Tagok(N.Tagok(NincsEgyseg)[0])[0])[0], 0};
  const unsigned char* Rekord = N.Rekordok().Bajtok(N.Rekord(Eva));
  struct TEset {
    const char* Minta;
    bool Illik;
  };
  const std::vector<TEset> Esetek = {
      {"kovacs", true},
      {"KOVÁCS", true},
      {"ács é", false},  // "É" is not folded here
      {"vács", true},
      {"Kövi", true},
      {"7514421", true},  // address, telephone
      {"350000", true},
      {"350 000", true},
      {"350\xC2\xA0"
       "000",
       true},
      {"35", true},
      {"3500000", false},
      {"-350", false},
      {"Kovácsné", false},
      {"", false},
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Minta);
    EXPECT_EQ(Minta(Eset.Minta).Illik(Rekord), Eset.Illik);
  }
  const TFaHely Attila = {Eva.Szulo, 1};
  EXPECT_TRUE(Minta("-1 200").Illik(N.Rekordok().Bajtok(N.Rekord(Attila))));
  EXPECT_TRUE(Minta("1200").Illik(N.Rekordok().Bajtok(N.Rekord(Attila))));
}

// Next and previous in file order, closed or not, around the ends.
TEST_F(KeresesTest, FindGoesInFileOrderAndAround) {
  const nyilvantartas::TNyilvantartas N = Beolvas(Regiszter());
  const nyilvantartas::TRekordMinta Kov = Minta("kov");
  std::optional<TFaHely> Hely = nyilvantartas::Kereses(N, Kov, std::nullopt, true);
  EXPECT_EQ(Nev(N, Hely), "Kovács Éva");
  Hely = nyilvantartas::Kereses(N, Kov, Hely, true);
  EXPECT_EQ(Nev(N, Hely), "Nagy Kovács");
  Hely = nyilvantartas::Kereses(N, Kov, Hely, true);
  EXPECT_EQ(Nev(N, Hely), "Kovács Éva");  // around the end
  Hely = nyilvantartas::Kereses(N, Kov, Hely, false);
  EXPECT_EQ(Nev(N, Hely), "Nagy Kovács");  // around the top
  Hely = nyilvantartas::Kereses(N, Kov, Hely, false);
  EXPECT_EQ(Nev(N, Hely), "Kovács Éva");
  // From a unit's row on: what is under it comes next.
  const TFaHely Btk = {N.Tagok(NincsEgyseg)[0], 1};
  EXPECT_EQ(Nev(N, nyilvantartas::Kereses(N, Kov, Btk, true)), "Nagy Kovács");
  EXPECT_EQ(Nev(N, nyilvantartas::Kereses(N, Kov, Btk, false)), "Kovács Éva");
  EXPECT_EQ(Nev(N, nyilvantartas::Kereses(N, Minta("matem"), std::nullopt, true)), "Matematika");
  // The only match, from itself: itself.
  const std::optional<TFaHely> Osz = nyilvantartas::Kereses(N, Minta("osz"), std::nullopt, true);
  EXPECT_EQ(Nev(N, Osz), "Ősz Ödön");
  EXPECT_EQ(nyilvantartas::Kereses(N, Minta("osz"), Osz, true), Osz);
  EXPECT_EQ(nyilvantartas::Kereses(N, Minta("osz"), Osz, false), Osz);
  EXPECT_EQ(nyilvantartas::Kereses(N, Minta("xyz"), Osz, true), std::nullopt);
  EXPECT_EQ(nyilvantartas::Kereses(N, Minta(""), std::nullopt, true), std::nullopt);
  // Type-ahead: the start of the name only.
  const nyilvantartas::TRekordMinta Eleje(teszt::W("kov"), Tabla, nyilvantartas::THol::NevElejen);
  Hely = nyilvantartas::Kereses(N, Eleje, std::nullopt, true);
  EXPECT_EQ(Nev(N, Hely), "Kovács Éva");
  EXPECT_EQ(Nev(N, nyilvantartas::Kereses(N, Eleje, Hely, true)),
            "Kovács Éva");  // not "Nagy Kovács"
  const nyilvantartas::TRekordMinta Szam(teszt::W("350"), Tabla, nyilvantartas::THol::NevElejen);
  EXPECT_EQ(nyilvantartas::Kereses(N, Szam, std::nullopt, true), std::nullopt);  // no salary
}

// From every row, each way, for patterns of few and of many matches: the
// match is the one a plain look along the file's rows gives.
TEST_F(KeresesTest, FindFromEveryRowIsWhatALookAlongTheRowsGives) {
  std::vector<data::TElem> Elemek = Regiszter();
  Elemek.push_back(teszt::Egyetem("Második"));  // a second university, an empty faculty
  Elemek.push_back(teszt::Kar("Üres kar"));
  Elemek.push_back(teszt::Kar("KTK"));
  Elemek.push_back(teszt::Tanszek("Kovácsolás"));
  Elemek.push_back(teszt::Dolgozo("Vass Kovács", 1));
  const nyilvantartas::TNyilvantartas N = Beolvas(Elemek);
  std::vector<TFaHely> Sorok;  // every row in file order
  for (std::uint32_t e = 0; e < N.Tagok(NincsEgyseg).size(); ++e) {
    Sorok.push_back({NincsEgyseg, e});
    const nyilvantartas::TEgysegSzam Egyetem = N.Tagok(NincsEgyseg)[e];
    for (std::uint32_t k = 0; k < N.Tagok(Egyetem).size(); ++k) {
      Sorok.push_back({Egyetem, k});
      const nyilvantartas::TEgysegSzam Kar = N.Tagok(Egyetem)[k];
      for (std::uint32_t t = 0; t < N.Tagok(Kar).size(); ++t) {
        Sorok.push_back({Kar, t});
        const nyilvantartas::TEgysegSzam Tanszek = N.Tagok(Kar)[t];
        for (std::uint32_t d = 0; d < N.Tagok(Tanszek).size(); ++d) Sorok.push_back({Tanszek, d});
      }
    }
  }
  ASSERT_EQ(Sorok.size(), Elemek.size());
  for (const char* Szoveg : {"kov", "a", "matem", "second", "xyz", "1"}) {
    const nyilvantartas::TRekordMinta M = Minta(Szoveg);
    std::vector<bool> Illik;
    for (const TFaHely Hely : Sorok) Illik.push_back(M.Illik(N.Rekordok().Bajtok(N.Rekord(Hely))));
    for (std::size_t i = 0; i < Sorok.size(); ++i) {
      for (const bool Elore : {true, false}) {
        SCOPED_TRACE(std::string(Szoveg) + " from row " + std::to_string(i) +
                     (Elore ? " on" : " back"));
        std::optional<TFaHely> Vart;
        for (std::size_t j = 1; j <= Sorok.size() && !Vart; ++j) {
          const std::size_t k =
              Elore ? (i + j) % Sorok.size() : (i + Sorok.size() - j) % Sorok.size();
          if (Illik[k]) Vart = Sorok[k];
        }
        EXPECT_EQ(nyilvantartas::Kereses(N, M, Sorok[i], Elore), Vart);
      }
    }
  }
}

// A filter keeps the matching employees with their units, the matching
// units, and counts the employees under each unit.
TEST_F(KeresesTest, AFilterKeepsTheMatchesWithTheirUnits) {
  const nyilvantartas::TNyilvantartas N = Beolvas(Regiszter());
  const nyilvantartas::TEgysegSzam E = N.Tagok(NincsEgyseg)[0];
  const nyilvantartas::TEgysegSzam Ttk = N.Tagok(E)[0];
  const nyilvantartas::TEgysegSzam Btk = N.Tagok(E)[1];
  const nyilvantartas::TEgysegSzam Fizika = N.Tagok(Ttk)[0];
  const nyilvantartas::TEgysegSzam Kemia = N.Tagok(Ttk)[1];
  const nyilvantartas::TEgysegSzam Matek = N.Tagok(Btk)[0];

  nyilvantartas::TSzures Sz = nyilvantartas::Szures(N, Minta("kov"));
  EXPECT_EQ(Sz.Egyetemek, std::vector<std::uint32_t>{0});
  EXPECT_EQ(Sz.Alatta(E), (std::vector<std::uint32_t>{0, 1}));
  EXPECT_EQ(Sz.Alatta(Ttk), std::vector<std::uint32_t>{0});  // Kémia has none
  EXPECT_EQ(Sz.Alatta(Fizika), std::vector<std::uint32_t>{0});
  EXPECT_EQ(Sz.Alatta(Kemia), std::vector<std::uint32_t>{});
  EXPECT_EQ(Sz.Alatta(Matek), std::vector<std::uint32_t>{0});
  EXPECT_EQ(Sz.Talalatok[E], 2u);
  EXPECT_EQ(Sz.Talalatok[Ttk], 1u);
  EXPECT_EQ(Sz.Dolgozok, 2u);
  EXPECT_EQ(Sz.Egysegek, 0u);

  // A unit that matches itself stays, with only its matching employees.
  Sz = nyilvantartas::Szures(N, Minta("kémia"));
  EXPECT_EQ(Sz.Alatta(Ttk), std::vector<std::uint32_t>{1});
  EXPECT_EQ(Sz.Alatta(Kemia), std::vector<std::uint32_t>{});
  EXPECT_EQ(Sz.Alatta(E), std::vector<std::uint32_t>{0});
  EXPECT_EQ(Sz.Dolgozok, 0u);
  EXPECT_EQ(Sz.Egysegek, 1u);

  Sz = nyilvantartas::Szures(N, Minta("nincs ilyen"));
  EXPECT_TRUE(Sz.Egyetemek.empty());
  EXPECT_TRUE(Sz.Alatta(E).empty());
}

}  // namespace
