/*
 * Pins down the 76-byte stored form of a record and the rules for calling one valid. Records are
 * encoded to a byte string, compared at fixed offsets and decoded again. The parameterised test
 * damages an encoded record, decodes it and asks for the verdict and its description, so decoding
 * has to let bad values through.
 */
#include "data/elem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/cp1250.h"
#include "support/rekordok.h"

namespace {

using data::TElem;
using data::TSzint;
using teszt::W;

// The string gets its full size first because ElemKodol writes straight into its buffer. Zero
// bytes stay part of the result, so expected values containing them need an explicit length.
std::string Kodolt(const TElem& Elem) {
  std::string Bajtok(data::ElemMeret, '\0');
  data::ElemKodol(Elem, reinterpret_cast<unsigned char*>(Bajtok.data()));
  return Bajtok;
}

TEST(ElemTest, RecordLayoutByteByByte) {
  const TElem Elem = teszt::Elem(TSzint::Kar, "TTK", "Bujtor sétány 90.", "8092347", -2);
  const std::string Bajtok = Kodolt(Elem);
  ASSERT_EQ(Bajtok.size(), 76u);
  EXPECT_EQ(Bajtok.substr(0, 4), std::string("\x02\x00\x00\x00", 4));  // Szint, little-endian
  EXPECT_EQ(Bajtok[4], 3);                                             // Nev length
  EXPECT_EQ(Bajtok.substr(5, 3), "TTK");
  EXPECT_EQ(Bajtok.substr(8, 25), std::string(25, '\0'));  // the rest of Nev
  EXPECT_EQ(Bajtok[33], 17);                               // Cim length: "é" is one byte
  EXPECT_EQ(Bajtok.substr(34, 17), W("Bujtor sétány 90."));
  EXPECT_EQ(Bajtok[60], 7);  // Tel length
  EXPECT_EQ(Bajtok.substr(61, 7), "8092347");
  // Tel's nine characters end at byte 69, so these two bytes are filler before Fizu at 72 and must
  // be zero.
  EXPECT_EQ(Bajtok.substr(70, 2), std::string(2, '\0'));
  EXPECT_EQ(Bajtok.substr(72, 4), std::string("\xFE\xFF\xFF\xFF", 4));  // Fizu -2

  const TElem Vissza = data::ElemDekodol(reinterpret_cast<const unsigned char*>(Bajtok.data()));
  EXPECT_EQ(Vissza.Szint, TSzint::Kar);
  EXPECT_EQ(Vissza.Nev.Szoveg(), "TTK");
  EXPECT_EQ(Vissza.Cim.Szoveg(), W("Bujtor sétány 90."));
  EXPECT_EQ(Vissza.Tel.Szoveg(), "8092347");
  EXPECT_EQ(Vissza.Fizu, -2);
}

TEST(ElemTest, SalaryAndLevelAreLittleEndian) {
  TElem Elem;
  // Far above the highest valid level, 4, but four different bytes reveal any wrong order.
  Elem.Szint = static_cast<TSzint>(0x01020304);
  Elem.Fizu = 77000;  // 0x00012CC8
  const std::string Bajtok = Kodolt(Elem);
  EXPECT_EQ(Bajtok.substr(0, 4), "\x04\x03\x02\x01");
  EXPECT_EQ(Bajtok.substr(72, 4), std::string("\xC8\x2C\x01\x00", 4));
}

TEST(ElemTest, StoringALongerTextKeepsItsFirstCharactersUpToTheCapacity) {
  TElem Elem;
  // Each text is longer than its field: 30 against 28, 27 against 26, 10 against 9.
  Elem.Nev.Beallit(std::string(30, 'n'));
  Elem.Cim.Beallit(std::string(27, 'c'));
  Elem.Tel.Beallit("1234567890");
  EXPECT_EQ(Elem.Nev.Hossz, 28);
  EXPECT_EQ(Elem.Nev.Szoveg(), std::string(28, 'n'));
  EXPECT_EQ(Elem.Cim.Szoveg(), std::string(26, 'c'));
  EXPECT_EQ(Elem.Tel.Szoveg(), "123456789");

  Elem.Nev.Beallit("Ady");  // a shorter text later leaves no trace of the longer one
  // 29 bytes are the length byte plus 28 characters: 1 + 3 + 25. The literal is split because "A"
  // and "d" would otherwise be read as further hex digits of the escape.
  EXPECT_EQ(Kodolt(Elem).substr(4, 29), std::string("\x03"
                                                    "Ady") +
                                            std::string(25, '\0'));
}

TEST(ElemTest, EmptyRecordAndLevelLabels) {
  EXPECT_EQ(data::UresElem.Szint, TSzint::Ures);
  EXPECT_EQ(data::UresElem.Nev.Szoveg(), "");
  EXPECT_EQ(data::UresElem.Cim.Szoveg(), "");
  EXPECT_EQ(data::UresElem.Tel.Szoveg(), "");
  EXPECT_EQ(data::UresElem.Fizu, 0);
  EXPECT_EQ(data::SzintJel[0], " ");
  EXPECT_EQ(data::SzintJel[1], "T");
  EXPECT_EQ(data::SzintJel[2], "K");
  EXPECT_EQ(data::SzintJel[3], "E");
  EXPECT_EQ(data::SzintJel[4], "");
}

struct TErvenyessegEset {
  const char* Nev;
  std::size_t Eltolas;  // byte to overwrite in a valid record
  // A std::string, so that the zero bytes of a level value survive.
  std::string Ertek;
  bool Ervenyes;
  const char* Leiras;  // part of the description of an invalid record
};

class ElemErvenyessegTest : public ::testing::TestWithParam<TErvenyessegEset> {};

TEST_P(ElemErvenyessegTest, LevelAboveFourOrLengthBeyondCapacityIsInvalid) {
  const auto& Eset = GetParam();
  std::string Bajtok = Kodolt(teszt::Dolgozo("Vasi Ottó", 26000));
  // Overwrites as many bytes as it inserts, so the record stays 76 long and later fields keep
  // their offsets.
  Bajtok.replace(Eset.Eltolas, Eset.Ertek.size(), Eset.Ertek);
  const TElem Elem = data::ElemDekodol(reinterpret_cast<const unsigned char*>(Bajtok.data()));
  EXPECT_EQ(data::ElemErvenyes(Elem), Eset.Ervenyes);
  if (Eset.Ervenyes) {
    EXPECT_EQ(data::ElemHibaLeiras(Elem), "");
  } else {
    EXPECT_NE(data::ElemHibaLeiras(Elem).find(Eset.Leiras), std::string::npos)
        << data::ElemHibaLeiras(Elem);
  }
}

// Cases sit on both sides of a limit, such as 28 and 29 for Nev. The all-ones values must be read
// as unsigned: taken as -1 they would pass an upper limit. Nev becomes part of the test's name, so
// it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Esetek, ElemErvenyessegTest,
    ::testing::Values(
        TErvenyessegEset{"Ures", 0, std::string("\x04\0\0\0", 4), true, ""},
        TErvenyessegEset{"Szint5", 0, std::string("\x05\0\0\0", 4), false, "szint értéke 5"},
        TErvenyessegEset{"SzintMax", 0, "\xFF\xFF\xFF\xFF", false, "szint értéke 4294967295"},
        TErvenyessegEset{"Nev28", 4, "\x1C", true, ""},
        TErvenyessegEset{"Nev29", 4, "\x1D", false, "név hossza 29 (legfeljebb 28"},
        TErvenyessegEset{"Cim27", 33, "\x1B", false, "cím hossza 27 (legfeljebb 26"},
        TErvenyessegEset{"Tel10", 60, "\x0A", false, "telefonszám hossza 10"},
        TErvenyessegEset{"Nev255", 4, "\xFF", false, "név hossza 255"}),
    [](const auto& Info) { return std::string(Info.param.Nev); });

}  // namespace
