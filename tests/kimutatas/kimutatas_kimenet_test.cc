// The summary's writer: its numbers, its names as the window shows them, its
// blocks.
#include "kimutatas/kimutatas_kimenet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "kimutatas/kimutatas_rajz.h"

namespace {

// The numbers where a digit more begins, and the extremes.
std::vector<std::int64_t> Hatarok() {
  std::vector<std::int64_t> Szamok = {0, std::numeric_limits<std::int64_t>::min(),
                                      std::numeric_limits<std::int64_t>::max(),
                                      std::numeric_limits<std::int64_t>::min() + 1};
  for (std::int64_t Hatvany = 1; Hatvany <= std::numeric_limits<std::int64_t>::max() / 10;
       Hatvany *= 10) {
    for (const std::int64_t Szam : {Hatvany - 1, Hatvany, Hatvany + 1, 10 * Hatvany - 1}) {
      Szamok.push_back(Szam);
      Szamok.push_back(-Szam);
    }
  }
  std::mt19937_64 Veletlen(5);
  for (int i = 0; i < 10'000; ++i) {
    Szamok.push_back(static_cast<std::int64_t>(Veletlen()) >> (Veletlen() % 64));
  }
  return Szamok;
}

// Groups of three digits apart by a no-break space, the plain way.
std::string Csoportositva(std::int64_t Szam) {
  const std::string Jegyek = std::to_string(Szam);
  const std::size_t Elojel = Szam < 0 ? 1 : 0;
  std::string Eredmeny = Jegyek.substr(0, Elojel);
  for (std::size_t i = Elojel; i < Jegyek.size(); ++i) {
    if (i > Elojel && (Jegyek.size() - i) % 3 == 0) Eredmeny += '\xA0';
    Eredmeny += Jegyek[i];
  }
  return Eredmeny;
}

TEST(KimutatasKimenet, NumbersInPlainAndGroupedDigits) {
  for (const std::int64_t Szam : Hatarok()) {
    SCOPED_TRACE(Szam);
    char Puffer[kimutatas::EgeszHossz];
    EXPECT_EQ(std::string(Puffer, kimutatas::EgeszIde(Puffer, Szam)), std::to_string(Szam));
    EXPECT_EQ(kimutatas::Tagolt(Szam), Csoportositva(Szam));
    const std::uint64_t Abszolut =
        Szam < 0 ? 0 - static_cast<std::uint64_t>(Szam) : static_cast<std::uint64_t>(Szam);
    EXPECT_EQ(kimutatas::Jegyszam(Abszolut), std::to_string(Abszolut).size());
  }
  EXPECT_EQ(kimutatas::Jegyszam(std::numeric_limits<std::uint64_t>::max()), 20u);
  EXPECT_EQ(kimutatas::Tagolt(std::numeric_limits<std::int64_t>::min()).size(), 26u);
}

// Every byte as the window shows it: a control character (0x00-0x1F, 0x7F)
// as U+FFFD, every other as the UTF-8 converter gives it; wherever it stands
// in a run of ASCII that is copied eight bytes at a time.
TEST(KimutatasKimenet, NamesShowAsTheWindowShowsThem) {
  const listing::TUtf8Atalakito Utf8;
  data::TSzovegCel Kimenet;
  kimutatas::TKimutatasIro Iro(Kimenet, Utf8);
  for (int Bajt = 0; Bajt < 256; ++Bajt) {
    const char Jel = static_cast<char>(Bajt);
    const std::string Varhato =
        Bajt < 0x20 || Bajt == 0x7F ? "\uFFFD" : Utf8.Atalakit(std::string(1, Jel));
    for (std::size_t Hely = 0; Hely < 17; ++Hely) {
      std::string Szoveg(17, 'a');
      Szoveg[Hely] = Jel;
      std::string Cel(3 * Szoveg.size(), '\0');
      Cel.resize(static_cast<std::size_t>(Iro.LathatoIde(Szoveg, Cel.data()) - Cel.data()));
      EXPECT_EQ(Cel, std::string(Hely, 'a') + Varhato + std::string(16 - Hely, 'a'))
          << Bajt << " at " << Hely;
    }
  }
}

// Pieces are gathered into blocks of BlokkMeret bytes; a piece larger than a
// block gets a block of its own; Kiurit hands on the rest, and nothing when
// nothing is left.
TEST(KimutatasKimenet, PiecesGoOutInBlocks) {
  struct TBlokkok : data::TBajtCel {
    void Ir(std::string_view Bajtok) override { Blokkok.emplace_back(Bajtok); }
    std::vector<std::string> Blokkok;
  } Kimenet;
  const listing::TUtf8Atalakito Utf8;
  kimutatas::TKimutatasIro Iro(Kimenet, Utf8);
  const std::string Darab(1000, 'x');
  std::string Mind;
  for (std::size_t i = 0; i < 2 * kimutatas::TKimutatasIro::BlokkMeret / Darab.size(); ++i) {
    Iro.Nyers(Darab);
    Mind += Darab;
  }
  const std::string Nagy(kimutatas::TKimutatasIro::BlokkMeret + 5, 'y');
  Iro.Nyers(Nagy);
  Mind += Nagy;
  Iro.Szam(-42);
  Mind += "-42";
  Iro.Kiurit();
  Iro.Kiurit();
  std::string Egyben;
  for (const auto& Blokk : Kimenet.Blokkok) {
    EXPECT_FALSE(Blokk.empty());
    EXPECT_TRUE(Blokk.size() <= kimutatas::TKimutatasIro::BlokkMeret || Blokk.front() == 'y');
    Egyben += Blokk;
  }
  EXPECT_EQ(Egyben, Mind);
  EXPECT_GE(Kimenet.Blokkok.size(), 3u);
}

}  // namespace
