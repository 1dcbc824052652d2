// A text as an XLSX cell holds it: the XML written for a table of texts, and
// random texts read back as the two ways spreadsheets decode the standard's
// escapes read them (the standard's own, as Excel reads: "_x" and exactly four
// hex digits, any character; LibreOffice's: "_x" and one to four hex digits,
// a control character or "_" only).
#include "csere/xlsx_szoveg.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

struct TEset {
  std::string_view Szoveg;
  const char* Xml;
  bool Kozos;  // a "_" escaped: the text goes to the shared strings
};

constexpr TEset Esetek[] = {
    {"", "<t></t>", false},
    {"Kovács Ödön", "<t>Kovács Ödön</t>", false},
    {"a&b<c>d\"e'", "<t>a&amp;b&lt;c&gt;d\"e'</t>", false},
    {"a\rb\nc\td", "<t>a&#13;b\nc\td</t>", false},
    {" a", "<t xml:space=\"preserve\"> a</t>", false},
    {"a\t", "<t xml:space=\"preserve\">a\t</t>", false},
    {"\r", "<t xml:space=\"preserve\">&#13;</t>", false},
    {"\x00\x01\x1B\x1F\x7F"sv, "<t>_x0000__x0001__x001B__x001F_\x7F</t>", false},
    {"\xC2\x81", "<t>\xC2\x81</t>", false},  // a C1 control, as XML 1.0 holds it
    {"_x000D_", "<t>_x005F_x000D_</t>", true},
    {"_X000d_", "<t>_x005F_X000d_</t>", true},
    {"_x1_", "<t>_x005F_x1_</t>", true},
    {"_x0041\x01", "<t>_x005F_x0041_x0001_</t>", true},
    {"_x0041_x0042_", "<t>_x005F_x0041_x005F_x0042_</t>", true},
    {"_x00411_ _x_ _xg_ x0041_ _x0041", "<t>_x00411_ _x_ _xg_ x0041_ _x0041</t>", false},
    {"_x0041\r", "<t xml:space=\"preserve\">_x0041&#13;</t>", false},
};

TEST(XlsxCellaSzovegTest, TheXmlOfEachText) {
  for (const TEset& Eset : Esetek) {
    std::string Xml = "elotte";
    EXPECT_EQ(csere::XlsxSzoveg(Eset.Szoveg, Xml), Eset.Kozos) << Eset.Xml;
    EXPECT_EQ(Xml, "elotte" + std::string(Eset.Xml));
  }
}

constexpr bool Hexa(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// What a reader makes of a <t> element: XML's entities and character
// references, then "_xH..._" escapes of Legalabb to 4 hex digits, each
// decoded when Dekodol says so of its character.
template <typename TDekodol>
std::string Olvas(std::string_view Xml, std::size_t Legalabb, TDekodol Dekodol) {
  Xml.remove_prefix(Xml.find('>') + 1);
  Xml.remove_suffix(4);  // </t>
  std::string Szoveg;
  for (std::size_t i = 0; i < Xml.size();) {
    bool Talalt = false;
    for (const auto& [Entitas, Jel] : {std::pair{"&amp;"sv, '&'}, std::pair{"&lt;"sv, '<'},
                                       std::pair{"&gt;"sv, '>'}, std::pair{"&#13;"sv, '\r'}}) {
      if (Xml.substr(i).starts_with(Entitas)) {
        Szoveg += Jel;
        i += Entitas.size();
        Talalt = true;
        break;
      }
    }
    if (!Talalt) Szoveg += Xml[i++];
  }
  std::string Olvasott;
  for (std::size_t i = 0; i < Szoveg.size();) {
    std::size_t Vege = i + 2;
    while (Szoveg.substr(i, 2) == "_x" && Vege < Szoveg.size() && Vege < i + 6 &&
           Hexa(Szoveg[Vege])) {
      ++Vege;
    }
    if (Szoveg.substr(i, 2) == "_x" && Vege - i - 2 >= Legalabb && Vege < Szoveg.size() &&
        Szoveg[Vege] == '_') {
      const auto Jel = std::stoul(Szoveg.substr(i + 2, Vege - i - 2), nullptr, 16);
      if (Dekodol(Jel)) {
        Olvasott += static_cast<char>(Jel);  // the texts' escapes are all ASCII
        i = Vege + 1;
        continue;
      }
    }
    Olvasott += Szoveg[i++];
  }
  return Olvasott;
}

std::string Excelkent(std::string_view Xml) {
  return Olvas(Xml, 4, [](unsigned long) { return true; });
}
std::string LibreOfficekent(std::string_view Xml) {
  return Olvas(Xml, 1, [](unsigned long Jel) { return Jel < 0x20 || Jel == '_'; });
}

// Texts of the characters that matter most ("_", "x", hex digits, control
// characters, XML's own) read back exactly both ways, and what is written
// is XML 1.0: no control character but TAB and LF, no CR.
TEST(XlsxCellaSzovegTest, RandomTextsReadBackExactly) {
  constexpr std::string_view Betuk =
      "__________xxxxxX0001fFaA9g\r\n\t\x01\x1F\x00\x7F&<> \xC3\xA9"sv;
  std::mt19937 Motor(25);
  std::uniform_int_distribution<std::size_t> Hossz(0, 28), Betu(0, Betuk.size() - 1);
  for (int Kor = 0; Kor < 20000; ++Kor) {
    std::string Szoveg;
    for (std::size_t n = Hossz(Motor); n > 0; --n) {
      const char c = Betuk[Betu(Motor)];
      Szoveg += c;
      if (c == '\xC3') Szoveg += '\xA9';  // é whole
    }
    std::string Xml;
    csere::XlsxSzoveg(Szoveg, Xml);
    ASSERT_EQ(Excelkent(Xml), Szoveg) << Xml;
    ASSERT_EQ(LibreOfficekent(Xml), Szoveg) << Xml;
    for (const char c : Xml) {
      ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') << Xml;
    }
  }
}

}  // namespace
