#include "listing/csv_mezo.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct TEset {
  std::string_view Szoveg;
  std::string_view Mezo;  // as written with a ',' separator
};

// clang-format off
constexpr TEset Esetek[] = {
    {"Kov\xE1" "cs Anna", "Kov\xE1" "cs Anna"},
    {"", ""},
    {"a,b", "\"a,b\""},
    {"say \"hi\"", "\"say \"\"hi\"\"\""},
    {"ket\nsor", "\"ket\nsor\""},
    {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
    {"+36 1 234", "'+36 1 234"},
    {"-5", "'-5"},
    {"@SUM(A1)", "'@SUM(A1)"},
    {"\tx", "'\tx"},
    {"\rx", "\"'\rx\""},
    {"'Brien", "'Brien"},      // a plain apostrophe is no mark
    {"'=1", "''=1"},           // a text that looks marked is marked again
    {"''-", "'''-"},
    {"'", "'"},
    {"a=b", "a=b"},
};
// clang-format on

TEST(CsvMezo, WritesEachFieldAsASpreadsheetReadsItAndReadsItBack) {
  for (const TEset& Eset : Esetek) {
    std::string Sor;
    listing::CsvSzovegMezo(Sor, Eset.Szoveg);
    EXPECT_EQ(Sor, Eset.Mezo) << Eset.Szoveg;
    // Unquoted, the field is the text with its mark; the mark comes off again.
    std::string Jelolt;
    if (listing::KepletnekLatszik(Eset.Szoveg)) Jelolt = "'";
    Jelolt += Eset.Szoveg;
    EXPECT_EQ(listing::KepletJelNelkul(Jelolt), Eset.Szoveg) << Eset.Szoveg;
  }
}

TEST(CsvMezo, QuotesForTheSeparatorInUse) {
  std::string Sor;
  listing::CsvSzovegMezo(Sor, "a;b", ';');
  listing::CsvSzovegMezo(Sor += ';', "a,b", ';');
  EXPECT_EQ(Sor, "\"a;b\";a,b");
}

TEST(CsvMezo, TakesNoMarkOffATextThatWasNeverMarked) {
  for (const std::string_view Mezo : {"'Brien", "'", "''", "'abc", "x'=1"}) {
    EXPECT_EQ(listing::KepletJelNelkul(Mezo), Mezo);
  }
}

}  // namespace
