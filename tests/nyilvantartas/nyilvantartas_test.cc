// The register without a window: reading a data file with its checks, the
// bytes a save writes, and the hierarchy's changes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/fajl_hiba.h"
#include "nyilvantartas/nyilvantartas_mentes.h"
#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "nyilvantartas/nyilvantartas_segito.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using nyilvantartas::NyilvantartasBeolvasasa;
using nyilvantartas::NyilvantartasMentese;
using nyilvantartas::TBeolvasottNyilvantartas;

class NyilvantartasTest : public ::testing::Test {
 protected:
  // The failure's text, UTF-8, of reading Ut; empty when it reads.
  static std::string Hiba(const std::string& Ut) {
    try {
      NyilvantartasBeolvasasa(Ut);
    } catch (const data::THiba& H) {
      return H.Szoveg();
    }
    return {};
  }

  teszt::TIdeiglenesMappa Mappa;
};

// Every file in the generator's order reads into its tree, and an unedited
// register saves to the very same bytes.
TEST_F(NyilvantartasTest, EveryFileInTheGeneratorsOrderReadsIntoItsTree) {
  struct TEset {
    const char* Miert;
    const char* Vaz;
    const char* Alak;
  };
  const std::vector<TEset> Esetek = {
      {"empty file", "", ""},
      {"a university alone", "E", "E1"},
      {"the generator's shape", "EKTDDTDKTD", "E1[K2[T3[D4 D5] T6[D7]] K8[T9[D10]]]"},
      {"empty units", "EKKTT", "E1[K2 K3[T4 T5]]"},
      {"generated files one after the other", "EKTDEKTD", "E1[K2[T3[D4]]] E5[K6[T7[D8]]]"},
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Miert);
    const std::string Ut = Mappa / "be.dat";
    teszt::FajlIr(Ut, teszt::Vaz(Eset.Vaz));
    const TBeolvasottNyilvantartas B = NyilvantartasBeolvasasa(Ut);
    EXPECT_EQ(teszt::Alak(B.Nyilvantartas), Eset.Alak);
    EXPECT_EQ(B.Nyilvantartas.RekordDb(), std::strlen(Eset.Vaz));
    EXPECT_EQ(teszt::Mentett(B.Nyilvantartas), teszt::FajlOlvas(Ut));
    EXPECT_TRUE(B.Allapot == nyilvantartas::FajlAllapot(Ut));
  }
}

// A file out of that order is refused with the record and the reason.
TEST_F(NyilvantartasTest, AFileOutOfOrderIsRefusedWithTheRecordAndTheReason) {
  struct TEset {
    const char* Vaz;
    const char* Ok;
  };
  const std::vector<TEset> Esetek = {
      {"K", "1. rekord kar, de az első rekord csak egyetem lehet"},
      {"D", "1. rekord dolgozó, de az első rekord csak egyetem lehet"},
      {"ET", "2. rekord tanszék, de nem kar, tanszék vagy dolgozó után áll, hanem egyetem után"},
      {"ED", "2. rekord dolgozó, de nem tanszék vagy dolgozó után áll, hanem egyetem után"},
      {"EKTDKD", "6. rekord dolgozó, de nem tanszék vagy dolgozó után áll, hanem kar után"},
      {"EKTDEKTDET",
       "10. rekord tanszék, de nem kar, tanszék vagy dolgozó után áll, hanem egyetem után"},
      {"EKTDU", "5. rekord üres szintű (4): ilyen rekord nem kerül adatfájlba"},
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Vaz);
    const std::string Ut = Mappa / "sorrend.dat";
    teszt::FajlIr(Ut, teszt::Vaz(Eset.Vaz));
    EXPECT_EQ(Hiba(Ut), std::string("Az adatfájl nem szerkeszthető: a(z) ") + Eset.Ok +
                            ". A szerkesztő az egyetem, kar, tanszék, dolgozó rendben álló "
                            "fájlt nyitja meg, ahogy a Generál írja.");
  }
}

// An invalid record gives the listings' own text; the first failure in file
// order is told, an invalid record's or a misplaced one's, wherever the
// reading's pieces begin.
TEST_F(NyilvantartasTest, AnInvalidRecordGivesTheListingsText) {
  struct TEset {
    std::size_t Eltolas;
    char Bajt;
    const char* Szoveg;
  };
  const std::vector<TEset> Esetek = {
      {0, 7, "Hibás adat a(z) 3. rekordban: a szint értéke 7 (legfeljebb 4 lehet)"},
      {4, 29, "Hibás adat a(z) 3. rekordban: a név hossza 29 (legfeljebb 28 lehet)"},
      {60, 10, "Hibás adat a(z) 3. rekordban: a telefonszám hossza 10 (legfeljebb 9 lehet)"},
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Szoveg);
    std::string Tartalom = teszt::Bajtok(teszt::Vaz("EKTD"));
    Tartalom[2 * data::ElemMeret + Eset.Eltolas] = Eset.Bajt;
    const std::string Ut = Mappa / "hibas.dat";
    teszt::FajlIr(Ut, Tartalom);
    EXPECT_EQ(Hiba(Ut), Eset.Szoveg);
  }
  // Far into a big file: a misplaced record before an invalid one, and after it.
  std::vector<data::TElem> Elemek = teszt::Vaz("EKT");
  Elemek.resize(40000, teszt::Dolgozo("d", 1));
  std::string Tartalom = teszt::Bajtok(Elemek);
  Tartalom[30000 * data::ElemMeret] = 2;  // a faculty among employees: in order
  Tartalom[30001 * data::ElemMeret] = 0;
  Tartalom[35000 * data::ElemMeret] = 9;
  const std::string Ut = Mappa / "nagy.dat";
  teszt::FajlIr(Ut, Tartalom);
  EXPECT_TRUE(Hiba(Ut).starts_with("Az adatfájl nem szerkeszthető: a(z) 30002. rekord dolgozó, "))
      << Hiba(Ut);
  Tartalom[30001 * data::ElemMeret] = 1;
  teszt::FajlIr(Ut, Tartalom);
  EXPECT_EQ(Hiba(Ut), "Hibás adat a(z) 35001. rekordban: a szint értéke 9 (legfeljebb 4 lehet)");
}

TEST_F(NyilvantartasTest, FileFailuresHaveTheListingsTexts) {
  EXPECT_EQ(Hiba(Mappa / "nincs.dat"), std::string(data::FajlNemTalalhato));
  // (the system's reason may follow in brackets)
  EXPECT_TRUE(Hiba(Mappa / "nincs/ilyen.dat").starts_with(data::ErvenytelenFajlnev));
  EXPECT_EQ(Hiba(Mappa.Ut().string()), std::string(data::HozzaferesMegtagadva));  // a folder
  const std::string Cso = Mappa / "cso";
  ASSERT_EQ(::mkfifo(Cso.c_str(), 0600), 0);
  EXPECT_EQ(Hiba(Cso), std::string(data::HozzaferesMegtagadva));  // refused at once, not waited on
}

// Bytes the records do not use, and bytes after the last whole record, come
// back as they were.
TEST_F(NyilvantartasTest, UnusedAndTrailingBytesComeBackAsTheyWere) {
  std::string Tartalom = teszt::Bajtok(teszt::Vaz("EKTDD"));
  for (std::size_t i = 0; i < 5; ++i) {
    char* R = Tartalom.data() + i * data::ElemMeret;
    std::memset(R + 4 + 1 + R[4], 0x5A, 28 - static_cast<std::size_t>(R[4]));  // after the name
    R[70] = '\x7F';
    R[71] = '\x81';
  }
  Tartalom += std::string("\x01\x02\x03 tail", 8);
  const std::string Ut = Mappa / "bajtok.dat";
  teszt::FajlIr(Ut, Tartalom);
  const TBeolvasottNyilvantartas B = NyilvantartasBeolvasasa(Ut);
  EXPECT_EQ(B.Nyilvantartas.RekordDb(), 5u);
  EXPECT_EQ(B.Nyilvantartas.Maradek(), std::string("\x01\x02\x03 tail", 8));
  EXPECT_EQ(teszt::Mentett(B.Nyilvantartas), Tartalom);
  const std::string Cel = Mappa / "bajtok2.dat";
  NyilvantartasMentese(B.Nyilvantartas, Cel);
  EXPECT_EQ(teszt::FajlOlvas(Cel), Tartalom);
}

// A save that fails leaves the old file as it was.
TEST_F(NyilvantartasTest, AFailedSaveLeavesTheOldFile) {
  const std::string Ut = Mappa / "regi.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKTD"));
  const TBeolvasottNyilvantartas B = NyilvantartasBeolvasasa(Ut);
  EXPECT_THROW(NyilvantartasMentese(B.Nyilvantartas, Mappa / "nincs/uj.dat"), data::TFajlHiba);
  const nyilvantartas::TFajlAllapot Allapot = NyilvantartasMentese(B.Nyilvantartas, Ut);
  EXPECT_TRUE(Allapot == nyilvantartas::FajlAllapot(Ut));
  EXPECT_EQ(teszt::FajlOlvas(Ut), teszt::Bajtok(teszt::Vaz("EKTD")));
}

// Rows taken out and put back: places, record counts and file order follow.
TEST_F(NyilvantartasTest, RowsTakenOutAndPutBack) {
  const std::string Ut = Mappa / "valtozas.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKTDDTDKTD"));
  nyilvantartas::TNyilvantartas N = std::move(NyilvantartasBeolvasasa(Ut).Nyilvantartas);
  const nyilvantartas::TEgysegSzam Egyetem = N.Tagok(nyilvantartas::NincsEgyseg)[0];
  const nyilvantartas::TEgysegSzam K2 = N.Tagok(Egyetem)[0];
  const nyilvantartas::TEgysegSzam T3 = N.Tagok(K2)[0];

  const std::vector<std::uint32_t> Kar = N.Kivesz(Egyetem, 0, 1);  // K2 and its 5 records
  EXPECT_EQ(teszt::Alak(N), "E1[K8[T9[D10]]]");
  EXPECT_EQ(N.RekordDb(), 4u);
  EXPECT_FALSE(N.Elo(T3));
  N.Beszur(Egyetem, 1, Kar);  // after K8
  EXPECT_EQ(teszt::Alak(N), "E1[K8[T9[D10]] K2[T3[D4 D5] T6[D7]]]");
  EXPECT_EQ(N.RekordDb(), 10u);
  EXPECT_TRUE(N.Elo(T3));

  const std::vector<std::uint32_t> Dolgozo = N.Kivesz(T3, 0, 1);  // D4
  N.Beszur(T3, 1, Dolgozo);
  N.Atrendez(T3, {N.Tagok(T3)[1], N.Tagok(T3)[0]});
  EXPECT_EQ(teszt::Alak(N), "E1[K8[T9[D10]] K2[T3[D4 D5] T6[D7]]]");
  const std::vector<data::TElem> Elemek = teszt::Vaz("EKTDDTDKTD");
  EXPECT_EQ(teszt::Mentett(N),
            teszt::Bajtok({Elemek[0], Elemek[7], Elemek[8], Elemek[9], Elemek[1], Elemek[2],
                           Elemek[3], Elemek[4], Elemek[5], Elemek[6]}));
}

// A row's record in the bytes a save writes, for every row at every level,
// after a faculty has moved: its place in file order, not its record's
// number from the reading.
TEST_F(NyilvantartasTest, ARowsFilePlaceIsWhereTheSaveWritesIt) {
  const std::string Ut = Mappa / "sorszam.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKTDDTDKTDEKTD"));
  nyilvantartas::TNyilvantartas N = std::move(NyilvantartasBeolvasasa(Ut).Nyilvantartas);
  const nyilvantartas::TEgysegSzam Egyetem = N.Tagok(nyilvantartas::NincsEgyseg)[0];
  N.Beszur(Egyetem, 1, N.Kivesz(Egyetem, 0, 1));  // K2 after K8
  ASSERT_EQ(teszt::Alak(N), "E1[K8[T9[D10]] K2[T3[D4 D5] T6[D7]]] E11[K12[T13[D14]]]");
  const std::string Bajtok = teszt::Mentett(N);
  std::size_t Sorok = 0;
  const auto Bejar = [&](auto&& Onmaga, nyilvantartas::TEgysegSzam Szulo) -> void {
    for (std::uint32_t Sor = 0; Sor < N.Tagok(Szulo).size(); ++Sor) {
      const nyilvantartas::TFaHely Hely{Szulo, Sor};
      const std::uint64_t Hol = nyilvantartas::FajlSorszam(N, Hely);
      ASSERT_LT(Hol, N.RekordDb());
      EXPECT_EQ(0, std::memcmp(Bajtok.data() + Hol * data::ElemMeret,
                               N.Rekordok().Bajtok(N.Rekord(Hely)), data::ElemMeret))
          << teszt::Alak(N) << " row " << Sor << " under " << Szulo;
      ++Sorok;
      if (const nyilvantartas::TEgysegSzam Egyseg = N.EgysegAt(Hely);
          Egyseg != nyilvantartas::NincsEgyseg)
        Onmaga(Onmaga, Egyseg);
    }
  };
  Bejar(Bejar, nyilvantartas::NincsEgyseg);
  EXPECT_EQ(Sorok, N.RekordDb());
}

}  // namespace
