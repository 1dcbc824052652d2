#include "csere/csv_tagolo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using csere::TCsvTagolo;
using csere::TIdezesHiba;

// What the reader handed on, written out: a record as "line:field|field",
// each field with its line when that differs ("5@a"), a problem as
// "!kind@line:column".
struct TNaplo final : csere::TCsvFogado {
  std::vector<std::string> Sorok;
  void Rekord(const csere::TCsvRekord& Rekord) override {
    std::string Sor = std::to_string(Rekord.Sor) + ":";
    for (std::size_t i = 0; i < Rekord.Mezok.size(); ++i) {
      const auto& Mezo = Rekord.Mezok[i];
      if (i > 0) Sor += "|";
      if (Mezo.Sor != Rekord.Sor) Sor += std::to_string(Mezo.Sor) + "@";
      Sor += std::string(Mezo.Szoveg);
      if (Mezo.Hossz != Mezo.Szoveg.size()) Sor += "+" + std::to_string(Mezo.Hossz);
    }
    if (Rekord.MezokSzama != Rekord.Mezok.size()) Sor += "/" + std::to_string(Rekord.MezokSzama);
    Sorok.push_back(Sor);
  }
  void IdezesHiba(TIdezesHiba Hiba, std::uint64_t Sor, std::uint64_t Oszlop) override {
    const char* Nev = Hiba == TIdezesHiba::IdezojelMezoben    ? "mezoben"
                      : Hiba == TIdezesHiba::SzovegIdezetUtan ? "utan"
                                                              : "lezaratlan";
    Sorok.push_back(std::string("!") + Nev + "@" + std::to_string(Sor) + ":" +
                    std::to_string(Oszlop));
  }
};

// Fed whole, and in pieces of every size from one byte: the same.
std::vector<std::string> Olvas(const std::string& Bemenet, char Elvalaszto = ',') {
  TNaplo Egyben;
  {
    TCsvTagolo Tagolo(Elvalaszto, Egyben);
    Tagolo.Etet(Bemenet);
    Tagolo.Vege();
  }
  for (std::size_t Darab = 1; Darab <= 4; ++Darab) {
    TNaplo Darabokban;
    TCsvTagolo Tagolo(Elvalaszto, Darabokban);
    for (std::size_t i = 0; i < Bemenet.size(); i += Darab) Tagolo.Etet(Bemenet.substr(i, Darab));
    Tagolo.Vege();
    EXPECT_EQ(Darabokban.Sorok, Egyben.Sorok) << "in pieces of " << Darab;
  }
  return Egyben.Sorok;
}

struct TEset {
  std::string Bemenet;
  std::vector<std::string> Vart;
};

TEST(CsvTagoloTest, RecordsFieldsAndLines) {
  const std::vector<TEset> Esetek = {
      {"", {}},
      {"a,b\r\nc,d\r\n", {"1:a|b", "2:c|d"}},
      {"a,b\nc,d", {"1:a|b", "2:c|d"}},                        // LF, and no line end at the end
      {"a,b\rc,d\r", {"1:a|b", "2:c|d"}},                      // a lone CR ends a line too
      {"a\r\n\r\nb\n\nc", {"1:a", "2:", "3:b", "4:", "5:c"}},  // a blank line: one empty field
      {"a,,\n,\n", {"1:a||", "2:|"}},                          // empty fields, a last separator
      {"a,b,", {"1:a|b|"}},
      {" a , b \n", {"1: a | b "}},  // spaces are kept
      {"\"a,b\",\"c\"\"d\",\"\"\n", {"1:a,b|c\"d|"}},
      // A quoted field over lines: it and what follows know their lines.
      {"x,\"1\r\n2\n3\r4\",y\nz", {"1:x|1\r\n2\n3\r4|4@y", "5:z"}},
      {"\"a\"\r\n\"b\"\r", {"1:a", "2:b"}},
      {"a;b,c\n", {"1:a;b|c"}},  // another separator is text
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Bemenet);
    EXPECT_EQ(Olvas(Eset.Bemenet), Eset.Vart);
  }
  EXPECT_EQ(Olvas("a;\"b;c\";d\r\n", ';'), (std::vector<std::string>{"1:a|b;c|d"}));
  EXPECT_EQ(Olvas("a\t\"b\tc\"\t,\n", '\t'), (std::vector<std::string>{"1:a|b\tc|,"}));
}

// Malformed quoting is told at its line and column, and read on.
TEST(CsvTagoloTest, MalformedQuoting) {
  const std::vector<TEset> Esetek = {
      {"ab\"c,d\n", {"!mezoben@1:1", "1:ab\"c|d"}},
      {"x\ny,\"ab\"c,d\n", {"1:x", "!utan@2:2", "2:y|abc|d"}},
      {"\"a\"\"b\" ,c\n", {"!utan@1:1", "1:a\"b |c"}},
      // Never closed: told where it opens; its record is dropped.
      {"a\nb,\"c\nd,e\n", {"1:a", "!lezaratlan@2:2"}},
      {"\"", {"!lezaratlan@1:1"}},
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Bemenet);
    EXPECT_EQ(Olvas(Eset.Bemenet), Eset.Vart);
  }
}

// A field longer than the limit is kept cut, its length counted; fields
// beyond the count are counted only.
TEST(CsvTagoloTest, LimitsKeepMemoryFlat) {
  const std::string Hosszu(TCsvTagolo::MezoKorlat + 10, 'x');
  auto Sorok = Olvas("a," + Hosszu + ",b\n");
  ASSERT_EQ(Sorok.size(), 1u);
  EXPECT_EQ(Sorok[0], "1:a|" + std::string(TCsvTagolo::MezoKorlat, 'x') + "+" +
                          std::to_string(Hosszu.size()) + "|b");

  std::string Sok;
  for (std::size_t i = 0; i < TCsvTagolo::MezoSzamKorlat + 5; ++i) Sok += "y,";
  TNaplo Naplo;
  TCsvTagolo Tagolo(',', Naplo);
  Tagolo.Etet(Sok + "\n");
  Tagolo.Vege();
  ASSERT_EQ(Naplo.Sorok.size(), 1u);
  EXPECT_TRUE(Naplo.Sorok[0].ends_with("/" + std::to_string(TCsvTagolo::MezoSzamKorlat + 6)))
      << Naplo.Sorok[0].substr(Naplo.Sorok[0].size() - 20);
}

}  // namespace

// Told which fields matter, the reader keeps only their bytes, the others'
// lengths counted; and a record whose kept fields would pass the record's
// limit says that it lost bytes, on either of the reader's two paths.
TEST(CsvTagoloTest, KeptFieldsAndTheRecordsLimit) {
  const std::string Hosszu(TCsvTagolo::MezoKorlat, 'x');
  std::string Sor;
  for (int i = 0; i < 70; ++i) Sor += Hosszu + ",";  // 70 * 4096 bytes: past 256 KiB
  for (const std::string& Vege : {std::string("a,b\n"), std::string("\"a\",b\n")}) {
    SCOPED_TRACE(Vege);
    struct TLevagott final : csere::TCsvFogado {
      std::vector<std::pair<std::string, bool>> Sorok;  // the last field, and whether cut
      void Rekord(const csere::TCsvRekord& Rekord) override {
        Sorok.emplace_back(std::string(Rekord.Mezok.back().Szoveg) + "+" +
                               std::to_string(Rekord.Mezok.front().Szoveg.size()),
                           Rekord.Levagva);
      }
      void IdezesHiba(TIdezesHiba, std::uint64_t, std::uint64_t) override {}
    } Fogado;
    TCsvTagolo Tagolo(',', Fogado);
    Tagolo.Etet(Sor + Vege);
    std::vector<bool> Tartott(72);
    Tartott[0] = Tartott[71] = true;
    Tagolo.Megtart(Tartott);
    Tagolo.Etet(Sor + Vege);
    Tagolo.Vege();
    ASSERT_EQ(Fogado.Sorok.size(), 2u);
    EXPECT_EQ(Fogado.Sorok[0], std::make_pair(std::string("+4096"), true));
    EXPECT_EQ(Fogado.Sorok[1], std::make_pair(std::string("b+4096"), false));
  }
}
