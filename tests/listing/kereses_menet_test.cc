// Find in a listing's line index: where a search starts and ends, round the
// ends both ways, at the boundaries of its pieces and of its steps' slices,
// against a plain scan of random lines and of random listings in every
// style, shared with its second thread over a long listing (which, with its
// reader, lasts from the first long slice to the answer), and in steps that
// keep their time.
#include "listing/kereses_menet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "data/hiba.h"
#include "data/rekord_olvaso.h"
#include "listing/kereses_hangolas.h"
#include "listing/kereso_minta.h"
#include "listing/lista_stilusok.h"
#include "listing/sor_index.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using listing::TIrany;
using listing::TListaHely;

// Letters whatever their case: the ASCII ones and a few accented ones
// (á, é, ä, č, ď with their capitals); every other byte only itself.
listing::THajtogatas Kisbetus() {
  listing::THajtogatas Hajt;
  for (std::size_t b = 0; b < Hajt.size(); ++b) Hajt[b] = static_cast<unsigned char>(b);
  for (std::size_t b = 'A'; b <= 'Z'; ++b) Hajt[b] = static_cast<unsigned char>(b - 'A' + 'a');
  for (const char* Par : {"\xE1\xC1", "\xE9\xC9", "\xE4\xC4", "\xE8\xC8", "\xEF\xCF"}) {
    Hajt[static_cast<unsigned char>(Par[1])] = static_cast<unsigned char>(Par[0]);
  }
  return Hajt;
}

// The same letters whatever their accent too.
listing::THajtogatas Ekezetlen() {
  listing::THajtogatas Hajt = Kisbetus();
  for (const auto& [Ekezetes, Alap] :
       {std::pair{'\xE1', 'a'}, std::pair{'\xE4', 'a'}, std::pair{'\xE9', 'e'},
        std::pair{'\xE8', 'c'}, std::pair{'\xEF', 'd'}}) {
    for (unsigned char& Cel : Hajt) {
      if (Cel == static_cast<unsigned char>(Ekezetes)) Cel = static_cast<unsigned char>(Alap);
    }
  }
  return Hajt;
}

// A listing in a line index, with a reader of its file (none for lines of
// no file), as find reads it.
class TLista {
 public:
  explicit TLista(const std::vector<std::string>& Sorok) {
    for (const std::string& Sor : Sorok) Index.Hozzafuz(Sor);
    Index.Kozzetesz();
  }
  // The listing of Ut in Stilus; the lines before a failure are kept.
  TLista(const listing::TListaStilus& Stilus, const std::string& Ut, std::int32_t Laphossz)
      : Olvaso(Ut) {
    data::TFutasAllapot Allapot;
    data::TLapSzamlalok Szamlalok;
    Allapot.Laphossz = Laphossz;
    try {
      Stilus.Listazo(Ut, Allapot, Index, Szamlalok);
    } catch (const data::THiba&) {
      // the lines listed before a failure are searched
    }
    Index.Kozzetesz();
  }

  listing::TKeresettLista Keresett() { return {Index, Index.SorDb(), Olvaso}; }
  std::vector<std::string> Sorai() {
    std::vector<std::string> Sorok;
    Index.Sorok(0, Index.SorDb(), Olvaso,
                [&](std::uint64_t, std::string_view Sor) { Sorok.emplace_back(Sor); });
    return Sorok;
  }

 private:
  listing::TSorIndex Index;
  data::TRekordOlvaso Olvaso;
};

std::optional<listing::TTalalat> Keres(TLista& Lista, const std::string& Minta,
                                       const listing::THajtogatas& Hajt, TListaHely Honnan,
                                       TIrany Irany) {
  const listing::TKeresoMinta Kereso(Minta, Hajt, Lista.Keresett());
  return listing::Keres(Lista.Keresett(), Kereso, Honnan, Irany);
}

// Every match of every line, compared byte by byte, in order.
std::vector<TListaHely> Talalatok(const std::vector<std::string>& Sorok, const std::string& Minta,
                                  const listing::THajtogatas& Hajt) {
  std::vector<TListaHely> Helyek;
  for (std::size_t i = 0; i < Sorok.size(); ++i) {
    for (std::size_t j = 0; j + Minta.size() <= Sorok[i].size(); ++j) {
      bool Egyezik = !Minta.empty();
      for (std::size_t t = 0; t < Minta.size() && Egyezik; ++t) {
        Egyezik = Hajt[static_cast<unsigned char>(Sorok[i][j + t])] ==
                  Hajt[static_cast<unsigned char>(Minta[t])];
      }
      if (Egyezik) Helyek.push_back({i, j});
    }
  }
  return Helyek;
}

// The match a search from Honnan must give, of all of them.
std::optional<listing::TTalalat> Valasz(const std::vector<TListaHely>& Helyek, std::size_t Hossz,
                                        TListaHely Honnan, TIrany Irany) {
  if (Helyek.empty()) return std::nullopt;
  TListaHely Hely;
  bool Korbeert = false;
  const auto Utana = std::lower_bound(Helyek.begin(), Helyek.end(), Honnan);
  if (Irany == TIrany::Elore) {
    Korbeert = Utana == Helyek.end();
    Hely = Korbeert ? Helyek.front() : *Utana;
  } else {
    Korbeert = Utana == Helyek.begin();
    Hely = Korbeert ? Helyek.back() : *(Utana - 1);
  }
  return listing::TTalalat{Hely, {Hely.Sor, Hely.Oszlop + Hossz}, Korbeert};
}

// Up to Max random bytes of Betuk.
std::string VeletlenSzo(std::mt19937& Veletlen, const std::string& Betuk, std::size_t Max) {
  std::string Szo(std::uniform_int_distribution<std::size_t>(0, Max)(Veletlen), ' ');
  for (char& c : Szo) {
    c = Betuk[std::uniform_int_distribution<std::size_t>(0, Betuk.size() - 1)(Veletlen)];
  }
  return Szo;
}

void Egyezik(const std::optional<listing::TTalalat>& Kapott,
             const std::optional<listing::TTalalat>& Vart, const std::string& Eset) {
  ASSERT_EQ(Kapott.has_value(), Vart.has_value()) << Eset;
  if (!Vart) return;
  EXPECT_EQ(Kapott->Kezdet, Vart->Kezdet) << Eset;
  EXPECT_EQ(Kapott->Veg, Vart->Veg) << Eset;
  EXPECT_EQ(Kapott->Korbeert, Vart->Korbeert) << Eset;
}

// A search in steps, each step a slice (no time left), to its end.
std::optional<listing::TTalalat> Lepesenkent(TLista& Lista, const listing::TKeresoMinta& Kereso,
                                             TListaHely Honnan, TIrany Irany, int* Lepesek) {
  listing::TKeresesMenet Menet(Lista.Keresett(), Kereso, Honnan, Irany);
  *Lepesek = 1;
  while (!Menet.Halad(std::chrono::nanoseconds(0))) ++*Lepesek;
  return Menet.Talalat();
}

// The listing the table of cases searches (Windows-1250 bytes).
const std::vector<std::string> Kis = {
    "Kov\xE1"
    "cs P\xE9ter",  // 0  Kovács Péter
    "kovacs",       // 1
    "",             // 2
    "abc",          // 3  "cd" runs on into the next line: no match
    "defg",         // 4
};

struct TEset {
  const char* Nev;
  std::string Minta;
  TListaHely Honnan;
  TIrany Irany;
  std::optional<TListaHely> Vart;
  bool Korbeert = false;
};

const TEset Esetek[] = {
    {"letters whatever their case", "KOVACS", {0, 0}, TIrany::Elore, TListaHely{1, 0}},
    {"a match may start where the search does", "ovacs", {1, 1}, TIrany::Elore, TListaHely{1, 1}},
    {"after an empty line", "DEF", {2, 0}, TIrany::Elore, TListaHely{4, 0}},
    {"from past a line's end", "defg", {3, 9}, TIrany::Elore, TListaHely{4, 0}},
    {"at a line's end", "fg", {0, 0}, TIrany::Elore, TListaHely{4, 2}},
    {"forward wraps to the top", "kov", {3, 0}, TIrany::Elore, TListaHely{0, 0}, true},
    {"forward wraps onto the only match", "abc", {3, 1}, TIrany::Elore, TListaHely{3, 0}, true},
    {"backward: the one before", "kov", {1, 3}, TIrany::Hatra, TListaHely{1, 0}},
    {"backward: strictly before", "kov", {1, 0}, TIrany::Hatra, TListaHely{0, 0}},
    {"backward wraps to the end", "kov", {0, 0}, TIrany::Hatra, TListaHely{1, 0}, true},
    {"backward wraps onto the only match", "defg", {4, 0}, TIrany::Hatra, TListaHely{4, 0}, true},
    {"from past the last line", "abc", {5, 0}, TIrany::Elore, TListaHely{3, 0}, true},
    {"no match", "xyz", {3, 1}, TIrany::Elore, std::nullopt},
    {"no match backward", "xyz", {3, 1}, TIrany::Hatra, std::nullopt},
    {"not across a line end", "cd", {0, 0}, TIrany::Elore, std::nullopt},
    {"not across an empty line", "sabc", {0, 0}, TIrany::Elore, std::nullopt},
    {"longer than any line", "kovacs peter 1", {0, 0}, TIrany::Elore, std::nullopt},
    {"an empty pattern matches nothing", "", {0, 0}, TIrany::Elore, std::nullopt},
};

TEST(KeresesTest, FindsTheMatchAskedFor) {
  TLista Lista(Kis);
  for (const TEset& Eset : Esetek) {
    const auto Talalat = Keres(Lista, Eset.Minta, Kisbetus(), Eset.Honnan, Eset.Irany);
    ASSERT_EQ(Talalat.has_value(), Eset.Vart.has_value()) << Eset.Nev;
    if (!Talalat) continue;
    EXPECT_EQ(Talalat->Kezdet, *Eset.Vart) << Eset.Nev;
    EXPECT_EQ(Talalat->Veg, (TListaHely{Eset.Vart->Sor, Eset.Vart->Oszlop + Eset.Minta.size()}))
        << Eset.Nev;
    EXPECT_EQ(Talalat->Korbeert, Eset.Korbeert) << Eset.Nev;
  }
}

TEST(KeresesTest, AnEmptyListingHasNoMatch) {
  TLista Ures({});
  EXPECT_FALSE(Keres(Ures, "a", Kisbetus(), {0, 0}, TIrany::Elore));
  EXPECT_FALSE(Keres(Ures, "a", Kisbetus(), {0, 0}, TIrany::Hatra));
}

// A listing of several pieces: matches in a piece's first and last lines
// are found from either side, and the bytes that meet where one piece ends
// and the next begins are no match.
TEST(KeresesTest, PieceBoundaries) {
  constexpr std::size_t Masodik = listing::KeresesSzakaszSorai;
  constexpr std::size_t Harmadik = 2 * listing::KeresesSzakaszSorai;
  const std::string Kitolto(77, '.');
  std::vector<std::string> Sorok(Harmadik + 1000, Kitolto);
  Sorok[Masodik] = "elso" + Kitolto.substr(4);
  Sorok[Harmadik - 1] = Kitolto.substr(4) + "utol";
  Sorok[Harmadik] = "sojel" + Kitolto.substr(5);
  TLista Lista(Sorok);
  const auto Hol = [&](const char* Minta, TListaHely Honnan, TIrany Irany) {
    const auto T = Keres(Lista, Minta, Kisbetus(), Honnan, Irany);
    return T ? static_cast<long long>(T->Kezdet.Sor) : -1LL;
  };
  const auto Sor = [](std::size_t i) { return static_cast<long long>(i); };
  EXPECT_EQ(Hol("elso", {0, 0}, TIrany::Elore), Sor(Masodik));
  EXPECT_EQ(Hol("elso", {Sorok.size(), 0}, TIrany::Hatra), Sor(Masodik));
  EXPECT_EQ(Hol("utol", {0, 0}, TIrany::Elore), Sor(Harmadik - 1));
  EXPECT_EQ(Hol("utol", {Harmadik, 0}, TIrany::Hatra), Sor(Harmadik - 1));
  EXPECT_EQ(Hol("utol", {Harmadik - 1, 74}, TIrany::Hatra), Sor(Harmadik - 1));
  EXPECT_EQ(Hol("utol", {Harmadik - 1, 73}, TIrany::Hatra), Sor(Harmadik - 1));  // wraps round
  EXPECT_EQ(Hol("sojel", {Masodik, 1}, TIrany::Elore), Sor(Harmadik));
  EXPECT_EQ(Hol("utolsojel", {0, 0}, TIrany::Elore), -1LL);
  EXPECT_EQ(Hol("lsoj", {0, 0}, TIrany::Hatra), -1LL);
}

// Lines of a few letters that fold into each other, searched from random
// places both ways: the same answer as a plain scan.
TEST(KeresesTest, RandomLinesAsAPlainScan) {
  std::mt19937 Veletlen(12);
  // a A á Á ä, space, b B, an undefined byte, c C č Č, d ď
  const std::string Betuk =
      "aA\xE1\xC1\xE4 bB\x81"
      "cC\xE8\xC8"
      "d\xEF";
  const auto Szo = [&](std::size_t Max) { return VeletlenSzo(Veletlen, Betuk, Max); };
  for (int Kor = 0; Kor < 40; ++Kor) {
    std::vector<std::string> Sorok;
    for (int i = 0; i < 60; ++i) Sorok.push_back(Szo(40));
    TLista Lista(Sorok);
    for (int k = 0; k < 50; ++k) {
      std::string Minta = Szo(4);
      if (Minta.empty()) Minta = "a";
      const listing::THajtogatas Hajt = k % 2 == 1 ? Ekezetlen() : Kisbetus();
      const TListaHely Honnan{std::uniform_int_distribution<std::size_t>(0, Sorok.size())(Veletlen),
                              std::uniform_int_distribution<std::size_t>(0, 45)(Veletlen)};
      const TIrany Irany = k % 3 == 0 ? TIrany::Hatra : TIrany::Elore;
      Egyezik(Keres(Lista, Minta, Hajt, Honnan, Irany),
              Valasz(Talalatok(Sorok, Minta, Hajt), Minta.size(), Honnan, Irany),
              "\"" + Minta + "\"");
    }
  }
}

// Listings of random records in every style, searched from random places
// both ways: the same answer as a plain scan of their lines. The records'
// texts are made of letters, of the bytes a line's frame has too (bars,
// blanks, digits, the levels' marks) and of accented letters, so that a
// search looks into the records' bytes for some patterns and makes every
// line for others; the first file is long enough for several pieces.
TEST(KeresesTest, RandomListingsInEveryStyleAsAPlainScan) {
  teszt::TIdeiglenesMappa Mappa;
  std::mt19937 Veletlen(20);
  const std::string Betuk =
      "aA\xE1\xC1"
      "e |1-9TkK";
  const auto Szoveg = [&](std::size_t Max) { return VeletlenSzo(Veletlen, Betuk, Max); };
  for (int Kor = 0; Kor < 4; ++Kor) {
    std::vector<data::TElem> Elemek;
    const int Db = Kor == 0 ? 6000 : 300;
    for (int i = 0; i < Db; ++i) {
      data::TElem Elem;  // the texts are Windows-1250 bytes already
      Elem.Szint =
          static_cast<data::TSzint>(std::discrete_distribution<int>({20, 3, 1, 1, 1})(Veletlen));
      Elem.Nev.Beallit(Szoveg(28));
      Elem.Cim.Beallit(Szoveg(26));
      Elem.Tel.Beallit(Szoveg(9));
      Elem.Fizu = std::uniform_int_distribution<int>(-30, 99999)(Veletlen);
      Elemek.push_back(Elem);
    }
    const std::string Ut = Mappa / ("veletlen" + std::to_string(Kor) + ".dat");
    teszt::FajlIr(Ut, Elemek);
    for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
      TLista Lista(Stilus, Ut, Kor % 2 == 0 ? 20 : 8);
      const std::vector<std::string> Sorok = Lista.Sorai();
      for (int k = 0; k < (Kor == 0 ? 8 : 40); ++k) {
        std::string Minta = Szoveg(4);
        if (Minta.empty()) Minta = "a";
        const listing::THajtogatas Hajt = k % 2 == 1 ? Ekezetlen() : Kisbetus();
        const TListaHely Honnan{
            std::uniform_int_distribution<std::size_t>(0, Sorok.size())(Veletlen),
            std::uniform_int_distribution<std::size_t>(0, 80)(Veletlen)};
        const TIrany Irany = k % 3 == 0 ? TIrany::Hatra : TIrany::Elore;
        Egyezik(Keres(Lista, Minta, Hajt, Honnan, Irany),
                Valasz(Talalatok(Sorok, Minta, Hajt), Minta.size(), Honnan, Irany),
                std::string(Stilus.Kulcsszo) + " \"" + Minta + "\" round " + std::to_string(Kor));
      }
    }
  }
}

// The records of a listing long enough that a search is shared by two
// threads: Dolgozok employees. No text holds the faculty mark's letter but
// two names.
std::string HosszuFajl(const teszt::TIdeiglenesMappa& Mappa, int Dolgozok = 150'000) {
  using data::TSzint;
  std::vector<data::TElem> Elemek = {teszt::Elem(TSzint::Egyetem, "ZOVA", "Fo ter 1."),
                                     teszt::Elem(TSzint::Kar, "Bolcseszet", "Fo ter 2."),
                                     teszt::Elem(TSzint::Tanszek, "Algebra", "Fo ter 3.")};
  for (int i = 0; i < Dolgozok; ++i) {
    std::string Nev = "D" + std::to_string(i);
    if (i == 20000 || i == 120000) Nev = "Kettes " + Nev;
    if (i == 130000) Nev = "Csak " + Nev;
    Elemek.push_back(teszt::Elem(TSzint::Dolgozo, Nev, "Fo ter 4.", "1234567", 7 * i + 3));
  }
  const std::string Ut = Mappa / "hosszu.dat";
  teszt::FajlIr(Ut, Elemek);
  return Ut;
}

// The match of either half is found both ways, the first half's first
// forwards and the second half's last backwards, as a plain scan finds
// them; and a match only a salary's figure or a level's mark holds. A
// search in steps gives the same answers.
TEST(KeresesTest, ALongListingSharedWithTheSecondThread) {
  teszt::TIdeiglenesMappa Mappa;
  TLista Lista(listing::Stilus(listing::TStilus::Sima), HosszuFajl(Mappa), 20);
  const std::vector<std::string> Sorok = Lista.Sorai();
  ASSERT_GT(Sorok.size(), 2 * listing::KetSzalonSzakaszok * listing::KeresesSzakaszSorai);
  const std::size_t Kozep = Sorok.size() / 2;
  // A salary no text holds (7 * 60000 + 3), and the faculty's mark.
  for (const std::string Minta : {"kettes", "csak", "| 2500", "420003", "k|", "nincs ilyen"}) {
    const std::vector<TListaHely> Helyek = Talalatok(Sorok, Minta, Kisbetus());
    const listing::TKeresoMinta Kereso(Minta, Kisbetus(), Lista.Keresett());
    for (const TListaHely Honnan :
         {TListaHely{0, 0}, TListaHely{Kozep, 0}, TListaHely{Sorok.size(), 0}}) {
      for (const TIrany Irany : {TIrany::Elore, TIrany::Hatra}) {
        const auto Vart = Valasz(Helyek, Minta.size(), Honnan, Irany);
        Egyezik(listing::Keres(Lista.Keresett(), Kereso, Honnan, Irany), Vart, Minta);
        int Lepesek = 0;
        Egyezik(Lepesenkent(Lista, Kereso, Honnan, Irany, &Lepesek), Vart, Minta + " in steps");
        if (!Vart) {
          EXPECT_GT(Lepesek, 1) << Minta;
        }
      }
    }
  }
}

// The descriptors the process holds.
std::size_t NyitottLeirok() {
  std::size_t Db = 0;
  for ([[maybe_unused]] const auto& Bejegyzes :
       std::filesystem::directory_iterator("/proc/self/fd")) {
    ++Db;
  }
  return Db;
}

// A search of many steps, each starting with a slice long enough to be
// shared: the second thread and its reader of the file (one descriptor
// more) are there from its first step to its last, the same at every step,
// and gone with the answer.
TEST(KeresesTest, TheSecondThreadAndItsReaderLastTheWholeSearch) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one processor: no second thread";
  teszt::TIdeiglenesMappa Mappa;
  TLista Lista(listing::Stilus(listing::TStilus::Sima), HosszuFajl(Mappa, 400'000), 20);
  const listing::TKeresoMinta Kereso("nincs ilyen", Kisbetus(), Lista.Keresett());
  const std::size_t Elotte = NyitottLeirok();
  listing::TKeresesMenet Menet(Lista.Keresett(), Kereso, {0, 0}, TIrany::Elore);
  EXPECT_FALSE(Menet.KetSzalon());
  // A clock of a nanosecond a line searched, and steps whose first slice
  // (half the step's time at that pace) is as short as a shared one.
  const std::uint64_t Szeleten = listing::KetSzalonSzakaszok * listing::KeresesSzakaszSorai;
  const listing::TKeresesMenet::TOra Ora = [&] {
    return listing::TKeresesMenet::TIdopont(std::chrono::nanoseconds(Menet.Atnezett()));
  };
  int Lepesek = 0;
  bool Kesz = false;
  while (!Kesz) {
    Kesz = Menet.Halad(
        Ora() + std::chrono::nanoseconds(2 * (Szeleten + listing::KeresesSzakaszSorai)), Ora);
    ++Lepesek;
    if (Kesz) break;
    EXPECT_TRUE(Menet.KetSzalon()) << "step " << Lepesek;
    EXPECT_EQ(NyitottLeirok(), Elotte + 1) << "step " << Lepesek;
  }
  EXPECT_GT(Lepesek, 2);
  EXPECT_FALSE(Menet.Talalat());
  EXPECT_FALSE(Menet.KetSzalon());
  EXPECT_EQ(NyitottLeirok(), Elotte);
}

// Matches on the lines where the slices of a search in steps meet (a step
// with no time left searches one piece), found from each side both ways,
// whole and in steps.
TEST(KeresesTest, SliceBoundaries) {
  constexpr std::size_t Hatar = 32 * listing::KeresesSzakaszSorai;
  std::vector<std::string> Sorok(Hatar + 3, "x");
  Sorok[Hatar - 1] = "a1";
  Sorok[Hatar] = "a2";
  Sorok[Hatar + 1] = "a3";
  TLista Lista(Sorok);
  const std::vector<TListaHely> Helyek = Talalatok(Sorok, "a", Kisbetus());
  const listing::TKeresoMinta Kereso("a", Kisbetus(), Lista.Keresett());
  for (const TListaHely Honnan :
       {TListaHely{0, 0}, TListaHely{Hatar - 1, 1}, TListaHely{Hatar, 0}, TListaHely{Hatar, 1},
        TListaHely{Hatar + 1, 0}, TListaHely{Sorok.size(), 0}}) {
    for (const TIrany Irany : {TIrany::Elore, TIrany::Hatra}) {
      const auto Vart = Valasz(Helyek, 1, Honnan, Irany);
      int Lepesek = 0;
      Egyezik(listing::Keres(Lista.Keresett(), Kereso, Honnan, Irany), Vart, "whole");
      Egyezik(Lepesenkent(Lista, Kereso, Honnan, Irany, &Lepesek), Vart, "in steps");
    }
  }
}

// A search in steps on a clock that moves with the lines it has searched,
// twice as slowly in the second half of the search as in the first: every
// step ends by its deadline, gets on by a piece at least, and leaves less
// than two pieces' time unused unless the search ends in it; the answer is
// the one found at once.
TEST(KeresesTest, StepsKeepTheirTime) {
  constexpr std::size_t SzakaszSorai = listing::KeresesSzakaszSorai;
  std::vector<std::string> Sorok(40 * SzakaszSorai, "x");
  Sorok[5'000] = "itt";  // found round the end forward
  TLista Lista(Sorok);
  using namespace std::chrono_literals;
  for (const char* Minta : {"itt", "sehol"}) {
    for (const TIrany Irany : {TIrany::Elore, TIrany::Hatra}) {
      const listing::TKeresoMinta Kereso(Minta, Kisbetus(), Lista.Keresett());
      const TListaHely Honnan{100'000, 0};
      const auto Vart = listing::Keres(Lista.Keresett(), Kereso, Honnan, Irany);
      listing::TKeresesMenet Menet(Lista.Keresett(), Kereso, Honnan, Irany);
      const auto Ido = [&] {
        const std::uint64_t n = Menet.Atnezett();
        const std::uint64_t Fele = Sorok.size() / 2;
        return std::chrono::nanoseconds(100 * std::min(n, Fele) + 200 * (n - std::min(n, Fele)));
      };
      const listing::TKeresesMenet::TOra Ora = [&] {
        return listing::TKeresesMenet::TIdopont(Ido());
      };
      constexpr auto Keret = 2ms;
      constexpr auto KetSzakasz = std::chrono::nanoseconds(2 * 200 * SzakaszSorai);
      bool Kesz = false;
      int Lepesek = 0;
      while (!Kesz) {
        const std::uint64_t Elotte = Menet.Atnezett();
        const listing::TKeresesMenet::TIdopont Hatarido = Ora() + Keret;
        Kesz = Menet.Halad(Hatarido, Ora);
        ++Lepesek;
        EXPECT_LE(Ora(), Hatarido) << "step " << Lepesek;
        if (!Kesz) {
          EXPECT_GE(Menet.Atnezett(), Elotte + SzakaszSorai);
          EXPECT_GT(Ora() + KetSzakasz, Hatarido);
        }
      }
      EXPECT_GT(Lepesek, 2);
      Egyezik(Menet.Talalat(), Vart, Minta);
    }
  }
}

}  // namespace
