// The listings written in place into the text sink's buffer, in its
// encoding, against the same listing handed over line by line and then made
// into text: the same bytes in every style and both encodings, on records of
// random texts (any byte, garbage after each text), levels and salaries,
// across the readers' blocks, and up to the same failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/bajt_cel.h"
#include "data/elem.h"
#include "data/futas_allapot.h"
#include "data/hiba.h"
#include "listing/kimenet.h"
#include "listing/lapszerkeszto.h"
#include "listing/lista_stilusok.h"
#include "listing/pufferelt_kimenet.h"
#include "listing/utf8_atalakito.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"

namespace {

class TGyujto : public data::TBajtCel {
 public:
  void Ir(std::string_view Bajtok) override { Szoveg += Bajtok; }
  std::string Szoveg;
};

// Db records; Ures: how often in 100 a record is of level Ures.
std::string VeletlenRekordok(std::mt19937& Veletlen, std::size_t Db, int Ures) {
  std::uniform_int_distribution<int> Bajt(0, 255);
  std::uniform_int_distribution<int> Szazalek(0, 99);
  std::string Tartalom;
  for (std::size_t i = 0; i < Db; ++i) {
    unsigned char Nyers[data::ElemMeret];
    for (unsigned char& b : Nyers) b = static_cast<unsigned char>(Bajt(Veletlen));
    const int Szint = Szazalek(Veletlen) < Ures ? 4 : Szazalek(Veletlen) % 4;
    Nyers[0] = static_cast<unsigned char>(Szint);
    Nyers[1] = Nyers[2] = Nyers[3] = 0;
    for (const data::TSzovegHely& Hely : data::SzovegHelyek) {
      Nyers[Hely.Hossz] = static_cast<unsigned char>(
          std::uniform_int_distribution<std::size_t>(0, Hely.Kapacitas)(Veletlen));
    }
    if (Szazalek(Veletlen) < 30) Nyers[72] = Nyers[73] = Nyers[74] = Nyers[75] = 0;  // salary 0
    Tartalom.append(reinterpret_cast<const char*>(Nyers), sizeof Nyers);
  }
  return Tartalom;
}

struct TEredmeny {
  std::string Szoveg;
  std::optional<std::string> Hiba;
};

TEredmeny HelybenListaz(const listing::TListaStilus& Stilus, const std::string& Ut,
                        const data::TFutasAllapot& Allapot, const listing::TUtf8Atalakito* Utf8) {
  TGyujto Cel;
  TEredmeny Eredmeny;
  {
    listing::TPuffereltKimenet Kimenet(Cel, Utf8);
    data::TLapSzamlalok Szamlalok;
    try {
      Stilus.Listazo(Ut, Allapot, Kimenet, Szamlalok);
    } catch (const data::THiba& Hiba) {
      Eredmeny.Hiba = Hiba.Szoveg();
    }
    Kimenet.Kiurit();
  }
  Eredmeny.Szoveg = Cel.Szoveg;
  return Eredmeny;
}

TEredmeny SoronkentListaz(const listing::TListaStilus& Stilus, const std::string& Ut,
                          const data::TFutasAllapot& Allapot, const listing::TUtf8Atalakito* Utf8) {
  teszt::TSorLista Kimenet;
  data::TLapSzamlalok Szamlalok;
  TEredmeny Eredmeny;
  try {
    Stilus.Listazo(Ut, Allapot, Kimenet, Szamlalok);
  } catch (const data::THiba& Hiba) {
    Eredmeny.Hiba = Hiba.Szoveg();
  }
  for (const std::string& Sor : Kimenet.Sorok) {
    Eredmeny.Szoveg += (Utf8 != nullptr ? Utf8->Atalakit(Sor) : Sor) + "\n";
  }
  return Eredmeny;
}

TEST(HelybenIrasTest, EveryStyleInEitherEncodingWritesTheLinesItHandsOver) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "a.dat";
  const listing::TUtf8Atalakito Utf8;
  const listing::TUtf8Atalakito* const Atalakitok[] = {&Utf8, nullptr};
  std::mt19937 Veletlen(30);
  struct TEset {
    std::size_t Rekordok;
    int Ures;  // in 100 records
    std::int32_t Laphossz;
  };
  // One record; several pages; more than a block of the readers (4096
  // records); a level Ures here and there, which stops the sum-graded listing.
  for (const TEset& Eset : {TEset{1, 0, 20}, TEset{300, 0, 8}, TEset{9000, 0, 20},
                            TEset{9000, 0, 100}, TEset{5000, 1, 37}}) {
    teszt::FajlIr(Ut, VeletlenRekordok(Veletlen, Eset.Rekordok, Eset.Ures));
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = Eset.Laphossz;
    for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
      for (const listing::TUtf8Atalakito* Atalakito : Atalakitok) {
        SCOPED_TRACE(std::string(Stilus.Kulcsszo) +
                     (Atalakito != nullptr ? " UTF-8 " : " cp1250 ") +
                     std::to_string(Eset.Rekordok) + " records, page length " +
                     std::to_string(Eset.Laphossz));
        const TEredmeny Helyben = HelybenListaz(Stilus, Ut, Allapot, Atalakito);
        const TEredmeny Soronkent = SoronkentListaz(Stilus, Ut, Allapot, Atalakito);
        EXPECT_EQ(Helyben.Hiba, Soronkent.Hiba);
        ASSERT_EQ(Helyben.Szoveg, Soronkent.Szoveg);
        EXPECT_GT(Helyben.Szoveg.size(), std::size_t{77});
      }
    }
  }
}

// An invalid record past the first block: the lines of the records before
// it are written, then it fails naming it, in place as line by line.
TEST(HelybenIrasTest, AnInvalidRecordPastABlockFailsAfterTheLinesBeforeIt) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "a.dat";
  std::mt19937 Veletlen(31);
  std::string Tartalom = VeletlenRekordok(Veletlen, 6000, 0);
  Tartalom[5000 * data::ElemMeret] = 7;  // record 5001's level
  teszt::FajlIr(Ut, Tartalom);
  data::TFutasAllapot Allapot;
  Allapot.Laphossz = 20;
  const listing::TUtf8Atalakito Utf8;
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    SCOPED_TRACE(Stilus.Kulcsszo);
    const TEredmeny Helyben = HelybenListaz(Stilus, Ut, Allapot, &Utf8);
    const TEredmeny Soronkent = SoronkentListaz(Stilus, Ut, Allapot, &Utf8);
    ASSERT_TRUE(Helyben.Hiba.has_value());
    EXPECT_NE(Helyben.Hiba->find("5001"), std::string::npos) << *Helyben.Hiba;
    EXPECT_EQ(Helyben.Hiba, Soronkent.Hiba);
    EXPECT_EQ(Helyben.Szoveg, Soronkent.Szoveg);
  }
}

// Groups of every size up to past the group buffer's, each record named
// after its place, straddling the reader's blocks (4096 records) at every
// offset: the department listing shows each record once, in file order,
// with its own line, whatever block it was read in and however long its
// group waited for the page.
TEST(HelybenIrasTest, GroupsAcrossTheReadersBlocksShowEveryRecordInOrder) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "a.dat";
  std::vector<data::TElem> Elemek = {teszt::Egyetem(), teszt::Kar("K")};
  for (std::size_t Csoport = 0; Elemek.size() < 20'000; ++Csoport) {
    const std::size_t Tagok = Csoport % 7 == 3 ? 150 + Csoport % 50 : Csoport % 61;
    Elemek.push_back(teszt::Tanszek("T" + std::to_string(Elemek.size())));
    for (std::size_t i = 0; i < Tagok; ++i) {
      Elemek.push_back(teszt::Dolgozo("D" + std::to_string(Elemek.size()),
                                      static_cast<std::int32_t>(Elemek.size())));
    }
  }
  teszt::FajlIr(Ut, Elemek);
  for (const std::int32_t Laphossz : {8, 20, 100}) {
    SCOPED_TRACE(Laphossz);
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = Laphossz;
    const TEredmeny Helyben =
        HelybenListaz(listing::Stilus(listing::TStilus::Tanszekenkent), Ut, Allapot, nullptr);
    ASSERT_FALSE(Helyben.Hiba.has_value());
    std::vector<std::string> Rekordsorok;
    std::size_t Eleje = 0;
    for (std::size_t Vege; (Vege = Helyben.Szoveg.find('\n', Eleje)) != std::string::npos;
         Eleje = Vege + 1) {
      const std::string Sor = Helyben.Szoveg.substr(Eleje, Vege - Eleje);
      if (Sor.size() > 1 && Sor[1] == '|' && Sor != listing::FejlecSor())
        Rekordsorok.push_back(Sor);
    }
    ASSERT_EQ(Rekordsorok.size(), Elemek.size());
    for (std::size_t i = 0; i < Elemek.size(); ++i) {
      char Sor[listing::SorKapacitas];
      ASSERT_EQ(Rekordsorok[i],
                std::string(Sor, listing::ElemSorIr(Elemek[i], Elemek[i].Fizu, Sor)))
          << "record " << i;
    }
  }
}

// A line and what it shows, as a sink that keeps a listing's lines by
// their records receives them.
class TEredetLista : public listing::TKimenet {
 public:
  void Torol() override { Sorok.clear(); }
  void Hozzafuz(std::string_view Sor) override { EredettelHozzafuz({}, Sor); }
  void EredettelHozzafuz(const listing::TSorEredet& Eredet, std::string_view Sor) override {
    Sorok.emplace_back(Eredet, std::string(Sor));
  }
  std::vector<std::pair<listing::TSorEredet, std::string>> Sorok;
};

// A choice of many short runs, read a few records at a time: each style
// lists the same text as of a file holding the chosen records alone, in
// place and line by line, groups waiting across many reads; and every
// record line names the record of the whole file that it shows.
TEST(HelybenIrasTest, AChoiceOfShortRunsListsAsTheRecordsAlone) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Egesz = Mappa / "egesz.dat";
  const std::string Valasztott = Mappa / "valasztott.dat";
  std::vector<data::TElem> Elemek = {teszt::Egyetem(), teszt::Kar("K")};
  for (std::size_t Csoport = 0; Elemek.size() < 30'000; ++Csoport) {
    Elemek.push_back(teszt::Tanszek("T" + std::to_string(Elemek.size())));
    for (std::size_t i = 0; i < Csoport % 40; ++i) {
      Elemek.push_back(teszt::Dolgozo("D" + std::to_string(Elemek.size()),
                                      static_cast<std::int32_t>(Elemek.size())));
    }
  }
  data::TRekordValogatas Valogatas;
  std::vector<data::TElem> Valasztottak;
  for (std::uint64_t Eleje = 0, Hossz = 1; Eleje < Elemek.size(); Eleje += Hossz + 1 + Hossz % 3) {
    Hossz = 1 + Eleje % 7;
    const std::uint64_t Vege = std::min<std::uint64_t>(Eleje + Hossz, Elemek.size());
    Valogatas.push_back({Eleje, Vege});
    Valasztottak.insert(Valasztottak.end(), Elemek.begin() + static_cast<std::ptrdiff_t>(Eleje),
                        Elemek.begin() + static_cast<std::ptrdiff_t>(Vege));
  }
  teszt::FajlIr(Egesz, Elemek);
  teszt::FajlIr(Valasztott, Valasztottak);
  const listing::TUtf8Atalakito Utf8;
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    SCOPED_TRACE(Stilus.Kulcsszo);
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = 20;
    const TEredmeny Alone = HelybenListaz(Stilus, Valasztott, Allapot, &Utf8);
    ASSERT_FALSE(Alone.Hiba.has_value()) << *Alone.Hiba;
    Allapot.Valogatas = Valogatas;
    const TEredmeny Helyben = HelybenListaz(Stilus, Egesz, Allapot, &Utf8);
    EXPECT_EQ(Helyben.Hiba, Alone.Hiba);
    EXPECT_EQ(Helyben.Szoveg, Alone.Szoveg);
    EXPECT_EQ(SoronkentListaz(Stilus, Egesz, Allapot, &Utf8).Szoveg, Alone.Szoveg);
    TEredetLista Kimenet;
    data::TLapSzamlalok Szamlalok;
    Stilus.Listazo(Egesz, Allapot, Kimenet, Szamlalok);
    std::size_t Rekordsorok = 0;
    for (const auto& [Eredet, Sor] : Kimenet.Sorok) {
      using TFajta = listing::TSorEredet::TFajta;
      if ((Eredet.Fajta != TFajta::Rekord && Eredet.Fajta != TFajta::RekordSzammal) ||
          Eredet.Rekord == listing::NincsRekord) {
        continue;
      }
      ASSERT_LT(Eredet.Rekord, Elemek.size());
      const data::TElem& Elem = Elemek[Eredet.Rekord];
      char Szoveg[listing::SorKapacitas];
      ASSERT_EQ(Sor, std::string(Szoveg, listing::ElemSorIr(Elem, Eredet.Szam, Szoveg)))
          << "record " << Eredet.Rekord;
      if (Eredet.Fajta == TFajta::Rekord) {
        EXPECT_EQ(Eredet.Szam, Elem.Fizu);
      }
      ++Rekordsorok;
    }
    EXPECT_GE(Rekordsorok, Valasztottak.size());
  }
}

}  // namespace
