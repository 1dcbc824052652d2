// The line index: every line it makes again is the line the listing wrote,
// for every style, page length and file (hand-made, generated, broken), also
// while the listing is still being written.
#include "listing/sor_index.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "data/fajl_hiba.h"
#include "data/generalas.h"
#include "data/rekord_olvaso.h"
#include "data/veletlen.h"
#include "listing/lapszerkeszto.h"
#include "listing/lista_stilusok.h"
#include "listing/sima_lista.h"
#include "listing/sor_index_kidobo.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"

namespace {

struct TListazas {
  std::vector<std::string> Sorok;  // what the listing wrote
  bool Hibas = false;              // it ended in a failure
};

// Runs the listing into Kimenet; a failure ends it as it ends a command.
bool Listaz(const listing::TListaStilus& Stilus, const std::string& Ut, std::int32_t Laphossz,
            listing::TKimenet& Kimenet) {
  data::TFutasAllapot Allapot;
  data::TLapSzamlalok Szamlalok;
  Allapot.Laphossz = Laphossz;
  try {
    Stilus.Listazo(Ut, Allapot, Kimenet, Szamlalok);
    return false;
  } catch (const data::THiba&) {
    return true;
  }
}

std::vector<std::string> Indexbol(const listing::TSorIndex& Index, const std::string& Ut) {
  std::vector<std::string> Sorok;
  if (Index.SorDb() == 0) return Sorok;
  data::TRekordOlvaso Olvaso(Ut);
  Index.Sorok(0, Index.SorDb(), Olvaso,
              [&](std::uint64_t, std::string_view Sor) { Sorok.emplace_back(Sor); });
  return Sorok;
}

class SorIndexTest : public ::testing::Test {
 protected:
  // Runs of lines from several places, of several lengths, back to back:
  // the lines in order, each ending where Vegek says.
  static void Szakaszok(const listing::TSorIndex& Index, data::TRekordOlvaso& Olvaso,
                        const std::vector<std::string>& Sorok) {
    for (const std::size_t Hossz : {std::size_t{1}, std::size_t{7}, std::size_t{300}}) {
      for (std::size_t Elso = 0; Elso < Sorok.size(); Elso += Hossz) {
        const std::size_t Db = std::min(Hossz, Sorok.size() - Elso);
        std::string Bajtok = "elotte";  // appended to what is there
        std::vector<std::uint32_t> Vegek;
        Index.Szakasz(Elso, Db, Olvaso, Bajtok, Vegek);
        ASSERT_EQ(Vegek.size(), Db);
        std::size_t Kezdet = 6;
        for (std::size_t k = 0; k < Db; ++k) {
          ASSERT_EQ(Bajtok.substr(Kezdet, Vegek[k] - Kezdet), Sorok[Elso + k]) << Elso + k;
          Kezdet = Vegek[k];
        }
        ASSERT_EQ(Kezdet, Bajtok.size());
        ASSERT_EQ(NyersbolSorok(Index, Olvaso, Elso, Db),
                  std::vector<std::string>(Sorok.begin() + static_cast<std::ptrdiff_t>(Elso),
                                           Sorok.begin() + static_cast<std::ptrdiff_t>(Elso + Db)))
            << Elso;
      }
    }
  }
  // The lines of a run given with their records' bytes, made from those.
  static std::vector<std::string> NyersbolSorok(const listing::TSorIndex& Index,
                                                data::TRekordOlvaso& Olvaso, std::size_t Elso,
                                                std::size_t Db) {
    listing::TSorIndex::TNyersSzakasz Szakasz;
    Szakasz.Bajtok = "elozo";  // replaced
    Index.NyersSzakasz(Elso, Db, Olvaso, Szakasz);
    std::vector<std::string> Sorok;
    for (const listing::TSorIndex::TResz& Resz : Szakasz.Reszek) {
      for (std::size_t k = 0; k < Resz.Db; ++k) {
        if (Resz.Rekordok) {
          char Sor[listing::SorKapacitas];
          const unsigned char* Rekord = Szakasz.Nyers.data() + Resz.Kezdet + k * data::ElemMeret;
          Sorok.emplace_back(Sor, listing::NyersSorIr(Rekord, Resz.SajatFizu, Sor));
        } else {
          const std::uint32_t* Vegek = Szakasz.Vegek.data() + Resz.ElsoVeg;
          const std::size_t Kezdet = Resz.Kezdet + (k == 0 ? 0 : Vegek[k - 1]);
          Sorok.push_back(Szakasz.Bajtok.substr(Kezdet, Resz.Kezdet + Vegek[k] - Kezdet));
        }
      }
    }
    return Sorok;
  }
  // The text with a line break after every line: where each line starts,
  // and the line of its first character and of its line break.
  static void Eltolasok(const listing::TSorIndex& Index, data::TRekordOlvaso& Olvaso,
                        const std::vector<std::string>& Sorok) {
    std::uint64_t Kezdet = 0;
    for (std::size_t i = 0; i < Sorok.size(); ++i) {
      ASSERT_EQ(Index.SorKezdete(i, Olvaso), Kezdet) << i;
      ASSERT_EQ(Index.KarakterSora(Kezdet, Olvaso), i) << Kezdet;
      ASSERT_EQ(Index.KarakterSora(Kezdet + Sorok[i].size(), Olvaso), i) << Kezdet;
      Kezdet += Sorok[i].size() + 1;
    }
    EXPECT_EQ(Index.Allas().Karakterek, Kezdet);
  }

  // Every style at page lengths 8, 20 and 100: the index gives the listing's
  // lines, one by one and in a run, and as many as the listing wrote before
  // a failure.
  void Osszevet(const std::string& Ut) {
    for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
      for (const std::int32_t Laphossz : {8, 20, 100}) {
        SCOPED_TRACE(std::string(Stilus.Kulcsszo) + " " + std::to_string(Laphossz) + " " + Ut);
        teszt::TSorLista Vart;
        const bool Hibas = Listaz(Stilus, Ut, Laphossz, Vart);
        listing::TSorIndex Index;
        EXPECT_EQ(Listaz(Stilus, Ut, Laphossz, Index), Hibas);
        Index.Kozzetesz();
        ASSERT_EQ(Indexbol(Index, Ut), Vart.Sorok);
        if (Vart.Sorok.empty()) continue;
        // Lines asked for one at a time, from the end backwards.
        data::TRekordOlvaso Olvaso(Ut);
        for (std::size_t i = Vart.Sorok.size(); i-- > 0;) {
          std::string Sor;
          Index.Sor(i, Olvaso, Sor);
          ASSERT_EQ(Sor, Vart.Sorok[i]) << i;
        }
        std::size_t Leghosszabb = 0;
        for (const std::string& Sor : Vart.Sorok) Leghosszabb = std::max(Leghosszabb, Sor.size());
        EXPECT_EQ(Index.Leghosszabb(), Leghosszabb);
        Szakaszok(Index, Olvaso, Vart.Sorok);
        Eltolasok(Index, Olvaso, Vart.Sorok);
      }
    }
  }

  teszt::TIdeiglenesMappa Mappa;
};

TEST_F(SorIndexTest, MakesAgainEveryLineOfHandMadeFiles) {
  // clang-format off
  const char* Vazak[] = {
      "EKTDDKTDDDTD",   // the generator's shape
      "D", "T", "E", "DDD", "TDDTD",
      "EKTDDEKTD",      // a second university
      "DDTDKTD",        // employees before any department
      "EKTDDKT",        // a department without employees at the end
      "EK",             // the file ends inside a group's opening records
      "EKTDUD",         // an empty-level record among employees
      "UKTD",           // an empty-level record where a group begins
  };
  // clang-format on
  for (const char* Vaz : Vazak) {
    const std::string Ut = Mappa / (std::string(Vaz) + ".dat");
    teszt::FajlIr(Ut, teszt::Vaz(Vaz));
    Osszevet(Ut);
  }
}

TEST_F(SorIndexTest, MakesAgainEveryLineOfGeneratedAndLargeFiles) {
  data::TVeletlen Veletlen;
  for (const std::int32_t Laphossz : {8, 20, 100}) {
    const std::string Ut = Mappa / ("generalt" + std::to_string(Laphossz) + ".dat");
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = Laphossz;
    data::Generalas(Ut, Allapot, Veletlen);
    Osszevet(Ut);
  }
  // A department longer than any page, and totals beyond 32 bits.
  std::vector<data::TElem> Nagy = teszt::Vaz("EKT");
  for (int i = 0; i < 250; ++i) Nagy.push_back(teszt::Dolgozo("N" + std::to_string(i), 2147483647));
  teszt::FajlIr(Mappa / "nagy.dat", Nagy);
  Osszevet(Mappa / "nagy.dat");
}

TEST_F(SorIndexTest, KeepsTheLinesBeforeAnInvalidRecordOrAFragment) {
  std::string Bajtok = teszt::Bajtok(teszt::Vaz("EKTDDTDDD"));
  std::string Hibas = Bajtok;
  Hibas[6 * 76 + 4] = 29;  // a name one byte longer than its field
  teszt::FajlIr(Mappa / "hibas.dat", Hibas);
  Osszevet(Mappa / "hibas.dat");
  teszt::FajlIr(Mappa / "toredek.dat", Bajtok + std::string(40, 'x'));
  Osszevet(Mappa / "toredek.dat");
  teszt::FajlIr(Mappa / "ures.dat", "");
  Osszevet(Mappa / "ures.dat");
}

TEST_F(SorIndexTest, MakesAgainEveryLineOfTheFuzzCorpus) {
  for (const auto& Bejegyzes : std::filesystem::directory_iterator(ADAT_FUZZ_KORPUSZ)) {
    Osszevet(Bejegyzes.path().string());
  }
}

TEST_F(SorIndexTest, AFileCutShortLaterShowsEmptyRecordsAndNeverFails) {
  const std::string Ut = Mappa / "vagott.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKTDDD"));
  listing::TSorIndex Index;
  Listaz(listing::Stilus(listing::TStilus::Sima), Ut, 20, Index);
  Index.Kozzetesz();
  std::filesystem::resize_file(Ut, 2 * 76);
  const std::vector<std::string> Sorok = Indexbol(Index, Ut);
  ASSERT_EQ(Sorok.size(), 20u);
  // Every record from the third on is gone: each shows as the empty record.
  EXPECT_EQ(Sorok[4], " |                            |                          |         |");
  EXPECT_EQ(Sorok[6], Sorok[4]);
  data::TRekordOlvaso Olvaso(Ut);
  EXPECT_EQ(SorIndexTest::NyersbolSorok(Index, Olvaso, 0, 20), Sorok);
}

// A file changed in place after a reader has read it (a department's name
// overwritten, shown in the sum lines too; the file cut short): every run of
// lines shows what the file holds now, as a reader opened afresh does, and
// a single line does once the reader forgets.
TEST_F(SorIndexTest, ARunShowsWhatAFileChangedInPlaceHoldsNow) {
  const std::string Ut = Mappa / "helyben.dat";
  std::vector<data::TElem> Elemek = teszt::Vaz("EKTDDTDDD");
  teszt::FajlIr(Ut, Elemek);
  listing::TSorIndex Index;
  ASSERT_FALSE(Listaz(listing::Stilus(listing::TStilus::Osszegfok), Ut, 20, Index));
  Index.Kozzetesz();
  const std::uint64_t n = Index.SorDb();
  // Readers that have read every line, each keeping what it read.
  std::vector<data::TRekordOlvaso> Olvasok;
  for (int k = 0; k < 4; ++k) {
    Olvasok.emplace_back(Ut);
    std::string Sor;
    for (std::uint64_t i = 0; i < n; ++i) Index.Sor(i, Olvasok.back(), Sor);
  }
  const std::vector<std::string> Regi = Indexbol(Index, Ut);

  {
    std::fstream Fajl(Ut, std::ios::in | std::ios::out | std::ios::binary);
    Fajl.seekp(2 * 76);
    const std::string Uj = teszt::Bajtok({teszt::Tanszek("Atnevezett")});
    Fajl.write(Uj.data(), static_cast<std::streamsize>(Uj.size()));
  }
  std::filesystem::resize_file(Ut, 7 * 76);
  const std::vector<std::string> Most = Indexbol(Index, Ut);  // a reader opened now
  ASSERT_NE(Most, Regi);

  std::vector<std::string> Sorokkal;
  Index.Sorok(0, n, Olvasok[0],
              [&](std::uint64_t, std::string_view Sor) { Sorokkal.emplace_back(Sor); });
  EXPECT_EQ(Sorokkal, Most);
  std::string Bajtok;
  std::vector<std::uint32_t> Vegek;
  Index.Szakasz(0, n, Olvasok[1], Bajtok, Vegek);
  std::vector<std::string> Szakasszal;
  for (std::size_t k = 0; k < Vegek.size(); ++k) {
    const std::size_t Kezdet = k == 0 ? 0 : Vegek[k - 1];
    Szakasszal.push_back(Bajtok.substr(Kezdet, Vegek[k] - Kezdet));
  }
  EXPECT_EQ(Szakasszal, Most);
  EXPECT_EQ(NyersbolSorok(Index, Olvasok[2], 0, n), Most);
  Olvasok[3].Elfelejt();
  for (std::uint64_t i = 0; i < n; ++i) {
    std::string Sor;
    Index.Sor(i, Olvasok[3], Sor);
    EXPECT_EQ(Sor, Most[i]) << i;
  }
}

// The process's resident memory, from /proc/self/status, in bytes.
std::size_t Rezidens() {
  std::ifstream Allapot("/proc/self/status");
  std::string Sor;
  while (std::getline(Allapot, Sor)) {
    if (Sor.rfind("VmRSS:", 0) == 0) return std::stoul(Sor.substr(6)) * 1024;
  }
  return 0;
}

// An index of a line a run, Db lines: sum lines of no record, each with its
// own figure (the line kept is made again from those).
std::shared_ptr<listing::TSorIndex> OsszegSorok(std::uint64_t Db) {
  auto Index = std::make_shared<listing::TSorIndex>();
  for (std::uint64_t i = 0; i < Db; ++i) {
    Index->EredettelHozzafuz(
        {listing::TSorEredet::TFajta::RekordSzammal, i, static_cast<std::int64_t>(i) + 1}, "x");
  }
  Index->Kozzetesz();
  return Index;
}

// An index gone gives its memory back to the system at once, whatever the
// allocator keeps: a big listing replaced or cleared leaves nothing behind.
// An index let go of through the releaser goes too, on its thread, once its
// last share is dropped; a share still held keeps it readable.
TEST_F(SorIndexTest, AnIndexGoneGivesItsMemoryBack) {
  constexpr std::uint64_t Sorok = 3'000'000;  // 48 MB of runs
  constexpr std::size_t Tures = std::size_t{8} << 20;
  const std::size_t Elotte = Rezidens();
  {
    const std::shared_ptr<listing::TSorIndex> Index = OsszegSorok(Sorok);
    ASSERT_GE(Index->Foglalas(), 16 * Sorok);
    EXPECT_GE(Rezidens(), Elotte + 16 * Sorok - Tures);
  }
  EXPECT_LE(Rezidens(), Elotte + Tures);

  std::shared_ptr<listing::TSorIndex> Megtartott = OsszegSorok(Sorok);
  {
    listing::TIndexKidobo Kidobo;
    Kidobo.Kidob(OsszegSorok(Sorok));
    Kidobo.Kidob(Megtartott);  // another share is still held
  }                            // waits for the release
  EXPECT_LE(Rezidens(), Elotte + 16 * Sorok + Tures);
  data::TRekordOlvaso Olvaso;
  std::string Sor;
  Megtartott->Sor(Sorok - 1, Olvaso, Sor);
  EXPECT_TRUE(Sor.ends_with(" " + std::to_string(Sorok))) << Sor;  // the last line's figure
  Megtartott.reset();
  EXPECT_LE(Rezidens(), Elotte + Tures);
}

// The window reads the index while a worker writes it: whatever a reader
// gets of the published lines is the listing's line.
TEST_F(SorIndexTest, ReadersGetFinishedLinesWhileTheListingIsWritten) {
  const std::string Ut = Mappa / "kozben.dat";
  std::vector<data::TElem> Elemek = teszt::Vaz("EKT");
  for (int i = 0; i < 30000; ++i) {
    Elemek.push_back(i % 9 == 0 ? teszt::Tanszek("T" + std::to_string(i))
                                : teszt::Dolgozo("D" + std::to_string(i), i));
  }
  teszt::FajlIr(Ut, Elemek);
  teszt::TSorLista Vart;
  const listing::TListaStilus& Stilus = listing::Stilus(listing::TStilus::Osszegfok);
  ASSERT_FALSE(Listaz(Stilus, Ut, 20, Vart));
  std::vector<std::uint64_t> Kezdetek;  // each line's first character
  std::uint64_t Karakter = 0;
  for (const std::string& Sor : Vart.Sorok) {
    Kezdetek.push_back(Karakter);
    Karakter += Sor.size() + 1;
  }

  listing::TSorIndex Index;
  std::atomic<bool> Kesz = false;
  std::thread Iro([&] {
    Listaz(Stilus, Ut, 20, Index);
    Index.Kozzetesz();
    Kesz = true;
  });
  data::TRekordOlvaso Olvaso(Ut);
  std::mt19937 Kocka(7);
  std::size_t Olvasott = 0;
  std::uint64_t Latott = 0;
  while (!Kesz || Latott < Index.SorDb()) {
    const std::uint64_t Db = Index.SorDb();
    ASSERT_GE(Db, Latott);  // lines are only ever added
    Latott = Db;
    if (Db == 0) continue;
    const std::uint64_t i = std::uniform_int_distribution<std::uint64_t>(0, Db - 1)(Kocka);
    std::string Sor;
    Index.Sor(i, Olvaso, Sor);
    ASSERT_EQ(Sor, Vart.Sorok[i]) << i;
    ASSERT_EQ(Index.SorKezdete(i, Olvaso), Kezdetek[i]) << i;
    ASSERT_EQ(Index.KarakterSora(Kezdetek[i], Olvaso), i);
    ++Olvasott;
  }
  Iro.join();
  EXPECT_GT(Olvasott, 0u);
  EXPECT_EQ(Index.SorDb(), Vart.Sorok.size());
}

// A writer adding a run a line, through more pieces than the first tables
// that find them hold, while a reader reads every published line it can:
// each is the line written, wherever its piece is, however many pieces
// came after it (no reader ever meets a moved or a freed piece, which the
// sanitizer would report).
TEST_F(SorIndexTest, AReaderFindsEveryPublishedPieceWhileTheWriterAddsMore) {
  constexpr std::uint64_t Sorok = 250'000;  // some 62 pieces: tables 0 to 5
  const auto Sora = [](std::uint64_t i) {
    char Sor[listing::SorKapacitas];
    return std::string(Sor, listing::ElemSorIr(data::UresElem, static_cast<std::int64_t>(i), Sor));
  };
  listing::TSorIndex Index;
  std::atomic<bool> Kesz = false;
  std::thread Iro([&] {
    for (std::uint64_t i = 0; i < Sorok; ++i) {
      Index.EredettelHozzafuz({listing::TSorEredet::TFajta::RekordSzammal, listing::NincsRekord,
                               static_cast<std::int64_t>(i)},
                              Sora(i));
      if (i % 997 == 0) Index.Kozzetesz();
    }
    Index.Kozzetesz();
    Kesz = true;
  });
  data::TRekordOlvaso Olvaso;
  std::mt19937 Kocka(11);
  std::uint64_t Latott = 0;
  std::size_t Olvasott = 0;
  while (!Kesz || Latott < Index.SorDb()) {
    const std::uint64_t Db = Index.SorDb();
    ASSERT_GE(Db, Latott);
    Latott = Db;
    if (Db == 0) continue;
    // The newest line, and one anywhere before it.
    for (const std::uint64_t i :
         {Db - 1, std::uniform_int_distribution<std::uint64_t>(0, Db - 1)(Kocka)}) {
      std::string Sor;
      Index.Sor(i, Olvaso, Sor);
      ASSERT_EQ(Sor, Sora(i)) << i;
      ++Olvasott;
    }
  }
  Iro.join();
  EXPECT_GT(Olvasott, 0u);
  ASSERT_EQ(Index.SorDb(), Sorok);
  std::string Bajtok;
  std::vector<std::uint32_t> Vegek;
  Index.Szakasz(0, Sorok, Olvaso, Bajtok, Vegek);
  std::string Vart;
  for (std::uint64_t i = 0; i < Sorok; ++i) Vart += Sora(i);
  EXPECT_EQ(Bajtok, Vart);
}

// What the index takes is counted from its first line on, whether or not
// it is published yet, and grows with every piece and every line kept as
// text; a cleared index takes nothing.
TEST_F(SorIndexTest, CountsEveryByteItTakes) {
  listing::TSorIndex Index;
  EXPECT_EQ(Index.Foglalas(), 0u);
  const std::string Szoveg(300, 's');
  Index.Hozzafuz(Szoveg);  // kept as text
  Index.EredettelHozzafuz({listing::TSorEredet::TFajta::Fejlec}, listing::FejlecSor());
  const std::size_t Elso = Index.Foglalas();
  EXPECT_GE(Elso, 16 * 4096 + Szoveg.size());  // a piece, and the text
  std::size_t Elozo = Elso;
  for (int Darab = 0; Darab < 3; ++Darab) {
    for (int i = 0; i < 4032; ++i) {
      Index.EredettelHozzafuz({listing::TSorEredet::TFajta::Lapszam, listing::NincsRekord, i % 2},
                              i % 2 == 0 ? "0" : "1");
    }
    Index.Hozzafuz(std::string(1000, 'x'));
    const std::size_t Most = Index.Foglalas();
    EXPECT_GE(Most, Elozo + 16 * 4096 + 1000) << Darab;
    Elozo = Most;
  }
  Index.Torol();
  EXPECT_EQ(Index.Foglalas(), 0u);
}

// Asked to stop, the writer ends the listing at its next line with
// data::TMegszakitva; what was published stays readable. Asked before the listing
// begins, it writes nothing.
TEST_F(SorIndexTest, StopsTheListingAtItsNextLine) {
  const std::string Ut = Mappa / "megallitott.dat";
  std::vector<data::TElem> Elemek = teszt::Vaz("EKT");
  for (int i = 0; i < 500; ++i) Elemek.push_back(teszt::Dolgozo("D" + std::to_string(i), i));
  teszt::FajlIr(Ut, Elemek);
  teszt::TSorLista Vart;
  ASSERT_FALSE(Listaz(listing::Stilus(listing::TStilus::Sima), Ut, 20, Vart));

  // A sink that asks the index to stop once the listing has written 50 lines.
  class TMegallito : public listing::TKimenet {
   public:
    explicit TMegallito(listing::TSorIndex& Cel) : Index(Cel) {}
    void Torol() override { Index.Torol(); }
    void Hozzafuz(std::string_view Sor) override { Index.Hozzafuz(Sor); }
    void EredettelHozzafuz(const listing::TSorEredet& Eredet, std::string_view Sor) override {
      if (++Db == 50) Index.Leallit();
      Index.EredettelHozzafuz(Eredet, Sor);
    }
    listing::TSorIndex& Index;
    int Db = 0;
  };
  listing::TSorIndex Index;
  TMegallito Megallito(Index);
  data::TFutasAllapot Allapot;
  data::TLapSzamlalok Szamlalok;
  EXPECT_THROW(listing::SimaLista(Ut, Allapot, Megallito, Szamlalok), data::TMegszakitva);
  EXPECT_EQ(Megallito.Db, 50);
  EXPECT_TRUE(Index.LeallitasKert());
  Index.Kozzetesz();
  ASSERT_EQ(Index.SorDb(), 49u);
  EXPECT_EQ(Indexbol(Index, Ut),
            std::vector<std::string>(Vart.Sorok.begin(), Vart.Sorok.begin() + 49));

  listing::TSorIndex Elore;
  Elore.Leallit();
  EXPECT_THROW(listing::SimaLista(Ut, Allapot, Elore, Szamlalok), data::TMegszakitva);
  EXPECT_EQ(Elore.SorDb(), 0u);
}

// The records listed so far, for a progress: every record the published
// lines show, whatever the style; none before the first page is published.
TEST_F(SorIndexTest, TellsTheRecordsItsPublishedLinesShow) {
  const std::string Ut = Mappa / "haladas.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKTDDDKTDDTDDD"));
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    listing::TSorIndex Index;
    ASSERT_FALSE(Listaz(Stilus, Ut, 8, Index)) << Stilus.Kulcsszo;
    EXPECT_EQ(Index.Allas().Rekordok, 14u) << Stilus.Kulcsszo;
  }
  listing::TSorIndex Index;
  Index.EredettelHozzafuz({listing::TSorEredet::TFajta::Rekord, 3, 0}, "x");
  EXPECT_EQ(Index.Allas().Rekordok, 0u);
  Index.Kozzetesz();
  EXPECT_EQ(Index.Allas().Rekordok, 4u);
}

// Lines that say nothing of where they come from, and lines the index
// cannot make again as told (a line longer than any record's, a record
// beyond any file), are kept as they are, with their offsets.
TEST_F(SorIndexTest, KeepsLinesItCannotMakeAgainAsTheyAre) {
  const std::string Ut = Mappa / "harom.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKT"));
  listing::TSorIndex Index;
  const std::string Hosszu(300, 'h');
  Index.Hozzafuz("egy");
  Index.Hozzafuz("");
  Index.EredettelHozzafuz({listing::TSorEredet::TFajta::RekordSzammal, 1, 12}, Hosszu);
  Index.EredettelHozzafuz({listing::TSorEredet::TFajta::Rekord, listing::NincsRekord, 0}, "nincs");
  Index.EredettelHozzafuz({listing::TSorEredet::TFajta::Lapszam, listing::NincsRekord, -1}, "-1");
  Index.Kozzetesz();
  const std::vector<std::string> Vart = {"egy", "", Hosszu, "nincs", "-1"};
  EXPECT_EQ(Indexbol(Index, Ut), Vart);
  data::TRekordOlvaso Olvaso(Ut);
  Eltolasok(Index, Olvaso, Vart);
  Szakaszok(Index, Olvaso, Vart);
}

// A line costs at most 16 bytes whatever the style: the window keeps a
// hundred-million-record listing in the memory a text of it would need for
// a few million.
TEST_F(SorIndexTest, ALineCostsAtMostSixteenBytes) {
  const std::string Ut = Mappa / "sok.dat";
  data::TVeletlen Veletlen;
  data::TFutasAllapot Allapot;
  std::vector<data::TElem> Elemek;
  // Small departments, as many as records allow: the most sum lines a record.
  Elemek = teszt::Vaz("EK");
  for (int i = 0; i < 60000; ++i)
    Elemek.push_back(i % 3 == 0 ? teszt::Tanszek("T") : teszt::Dolgozo("D", 1));
  teszt::FajlIr(Ut, Elemek);
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    for (const std::int32_t Laphossz : {8, 100}) {
      listing::TSorIndex Index;
      ASSERT_FALSE(Listaz(Stilus, Ut, Laphossz, Index));
      Index.Kozzetesz();
      EXPECT_LE(Index.Foglalas(), 16 * Index.SorDb() + sizeof(void*) * 4096)
          << Stilus.Kulcsszo << " " << Laphossz;
    }
  }
}

}  // namespace
