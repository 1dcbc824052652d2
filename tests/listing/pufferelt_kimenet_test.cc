// A listing as text into a byte sink: the lines whole, each with its line
// end, in blocks of at most a mebibyte; what a failed write took is gone.
#include "listing/pufferelt_kimenet.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/bajt_cel.h"
#include "listing/utf8_atalakito.h"

namespace {

constexpr std::size_t Blokk = std::size_t{1} << 20;

// The blocks the sink is handed; it fails while Hibas is set.
class TBlokkok : public data::TBajtCel {
 public:
  void Ir(std::string_view Bajtok) override {
    if (Hibas) throw std::runtime_error("tele");
    if (!Bajtok.empty()) Blokkok.emplace_back(Bajtok);
  }
  std::string Egyben() const {
    std::string Szoveg;
    for (const std::string& B : Blokkok) Szoveg += B;
    return Szoveg;
  }
  std::vector<std::string> Blokkok;
  bool Hibas = false;
};

// Nothing goes before a block is full; every block but the last is as full
// as whole lines make it; together they are the lines, each ended by "\n",
// as the raw bytes or in UTF-8.
TEST(PuffereltKimenetTest, LinesGoOutWholeInBlocks) {
  const listing::TUtf8Atalakito Utf8;
  const std::string Sor(99, 'x');
  const std::string Ekezetes = "v\xE9g";  // vég
  const listing::TUtf8Atalakito* const Atalakitok[] = {&Utf8, nullptr};
  for (const listing::TUtf8Atalakito* Atalakito : Atalakitok) {
    SCOPED_TRACE(Atalakito != nullptr ? "UTF-8" : "Windows-1250");
    TBlokkok Cel;
    listing::TPuffereltKimenet Kimenet(Cel, Atalakito);
    std::string Vart;
    for (int i = 0; i < 30'000; ++i) {
      Kimenet.Hozzafuz(Sor);
      Vart += Sor + "\n";
    }
    Kimenet.Torol();  // written text is not taken back
    Kimenet.Hozzafuz(Ekezetes);
    Vart += (Atalakito != nullptr ? std::string("v\xC3\xA9g") : Ekezetes) + "\n";
    EXPECT_EQ(Cel.Blokkok.size(), 2u);
    Kimenet.Kiurit();
    ASSERT_EQ(Cel.Blokkok.size(), 3u);
    for (const std::string& B : Cel.Blokkok) {
      EXPECT_LE(B.size(), Blokk);
      EXPECT_EQ(B.back(), '\n');
    }
    EXPECT_GT(Cel.Blokkok.front().size() + Sor.size() * 3 + 1, Blokk);
    EXPECT_EQ(Cel.Egyben(), Vart);
  }
}

// A line longer than a block goes whole: what was gathered before it goes
// first, and the line opens a block of its own.
TEST(PuffereltKimenetTest, ALineLongerThanABlockGoesWhole) {
  TBlokkok Cel;
  listing::TPuffereltKimenet Kimenet(Cel, nullptr);
  const std::string Hosszu(Blokk + 10, 'h');
  Kimenet.Hozzafuz("elotte");
  Kimenet.Hozzafuz(Hosszu);
  Kimenet.Hozzafuz("utana");
  Kimenet.Kiurit();
  EXPECT_EQ(Cel.Blokkok, (std::vector<std::string>{"elotte\n", Hosszu + "\nutana\n"}));
}

// What a failed write was handed is dropped: the next write goes on with
// what comes after it, and a flush after a failure writes nothing twice.
TEST(PuffereltKimenetTest, AFailedWriteDropsItsBytes) {
  TBlokkok Cel;
  listing::TPuffereltKimenet Kimenet(Cel, nullptr);
  Kimenet.Hozzafuz("elveszett");
  Cel.Hibas = true;
  EXPECT_THROW(Kimenet.Kiurit(), std::runtime_error);
  Cel.Hibas = false;
  Kimenet.Kiurit();
  Kimenet.Hozzafuz("megmaradt");
  Kimenet.Kiurit();
  EXPECT_EQ(Cel.Egyben(), "megmaradt\n");
}

}  // namespace
