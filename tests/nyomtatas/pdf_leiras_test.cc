// What a PDF says of itself, as its strings hold it: the title from the
// file's name and the style, text strings (ASCII as it is, anything else as
// UTF-16BE, broken UTF-8 as U+FFFD), XML text, the dates, the fixed time.
#include "nyomtatas/pdf_leiras.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace std::string_literals;

TEST(PdfLeiras, AListingsTitleIsItsFilesNameAndItsStyle) {
  const nyomtatas::TPdfLeiras Leiras =
      nyomtatas::ListaLeiras(listing::Stilus(listing::TStilus::Osszegfok), "/a/b/tár.dat", 20);
  EXPECT_EQ(Leiras.Cim, "tár.dat – Tanszékenkénti lista összegfokozatokkal");
  EXPECT_EQ(Leiras.Targy, "Tanszékenkénti lista összegfokozatokkal, laponként 20 sor");
}

TEST(PdfLeiras, TextStrings) {
  struct TEset {
    std::string Be, Pdf, Xml;
  };
  const TEset Esetek[] = {
      {"zova.dat", "(zova.dat)", "zova.dat"},
      {"a(b)c\\", "(a\\(b\\)c\\\\)", "a(b)c\\"},
      {"<&>\"", "(<&>\")", "&lt;&amp;&gt;&quot;"},
      {"ő Ű", "(\xFE\xFF\x01\x51\0 \x01\x70)"s, "ő Ű"},
      // A broken byte, a cut character, a control character, a line end.
      {"a\xFF"
       "b\xC5",
       "(\xFE\xFF\0a\xFF\xFD\0b\xFF\xFD)"s, "a\uFFFDb\uFFFD"},
      {"x\x01\ry", "(\xFE\xFF\0x\0\x01\0\\r\0y)"s, "x\uFFFD\uFFFDy"},
  };
  for (const TEset& Eset : Esetek) {
    EXPECT_EQ(nyomtatas::PdfSzoveg(Eset.Be), Eset.Pdf) << Eset.Be;
    EXPECT_EQ(nyomtatas::XmlSzoveg(Eset.Be), Eset.Xml) << Eset.Be;
  }
}

TEST(PdfLeiras, DatesAndTheFixedTime) {
  EXPECT_EQ(nyomtatas::PdfDatum(0), "(D:19700101000000Z)");
  EXPECT_EQ(nyomtatas::PdfDatum(1'798'000'000), "(D:20261223042640Z)");
  EXPECT_EQ(nyomtatas::XmpDatum(1'798'000'000), "2026-12-23T04:26:40Z");
  ::setenv("SOURCE_DATE_EPOCH", "1798000000", 1);
  EXPECT_EQ(nyomtatas::KeszitesIdeje(), 1'798'000'000);
  // Not a number of seconds: now.
  for (const char* Rossz : {"", "12x", "-5"}) {
    ::setenv("SOURCE_DATE_EPOCH", Rossz, 1);
    EXPECT_GT(nyomtatas::KeszitesIdeje(), 1'798'000'000) << Rossz;
  }
  ::unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_GT(nyomtatas::KeszitesIdeje(), 1'798'000'000);
}

}  // namespace
