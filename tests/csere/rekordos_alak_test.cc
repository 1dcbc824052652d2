// The record form takes back every file the listings list in hierarchy
// order (several universities in a row, no record at all) and every byte a
// record can hold; a level is one of its words and nothing else; a file's
// mark, its width and its length are each told as one clear problem.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "csere/export.h"
#include "csere/import.h"
#include "csere/rekord_cel.h"
#include "data/elem.h"
#include "support/cp1250.h"
#include "support/rekordok.h"

namespace {

using csere::TBeKodolas;
using csere::TImportBeallitas;
using data::TSzint;

struct TImport {
  csere::TImportEredmeny Eredmeny;
  std::string Bajtok;  // the data file, when completed
  bool Kesz = false;
  std::string Problemak;  // one a line
};

// A target that hands over what was written when it is completed.
class TMasolo final : public csere::TRekordCel {
 public:
  explicit TMasolo(TImport& Import) : Cel(Import) {}
  void Ir(const data::TElem& Elem) override { Bajtok += teszt::Bajtok({Elem}); }
  void Befejez() override {
    Cel.Kesz = true;
    Cel.Bajtok = Bajtok;
  }

 private:
  TImport& Cel;
  std::string Bajtok;
};

TImport Importal(const std::string& Csv, const TImportBeallitas& Beallitas = {}) {
  TImport Import;
  csere::TMemoriaBemenet Bemenet(Csv);
  Import.Eredmeny =
      csere::Importal(Bemenet, Beallitas, [&] { return std::make_unique<TMasolo>(Import); });
  for (const auto& P : Import.Eredmeny.Problemak)
    Import.Problemak += csere::ProblemaSzoveg(P) + "\n";
  return Import;
}

TImportBeallitas Kodolassal(TBeKodolas Kodolas) {
  TImportBeallitas Beallitas;
  Beallitas.Kodolas = Kodolas;
  return Beallitas;
}

const std::string Fejlec = "szint,nev,cim,tel,fizu\r\n";

// Files in hierarchy order, as the generator, `cat a.dat b.dat`, a file of
// many records cut anywhere and the editor's save leave them: each read back
// record for record.
TEST(RekordosAlakTest, TakesEveryFileInHierarchyOrder) {
  const std::vector<std::pair<const char*, std::string>> Esetek = {
      {"two universities one after another", "EKTDDKTDEKTDD"},
      {"a university without faculties, then another", "EEKTD"},
      {"cut after a faculty", "EKTDDEK"},
      {"cut after a university", "EKTDE"},
      {"a university only", "E"},
      {"no record at all", ""},
  };
  for (const auto& [Miert, Betuk] : Esetek) {
    SCOPED_TRACE(Miert);
    const std::vector<data::TElem> Elemek = teszt::Vaz(Betuk);
    std::string Csv = Fejlec;
    for (const data::TElem& Elem : Elemek) {
      csere::CsvSor(Elem, ',', Csv);
      Csv += "\r\n";
    }
    const TImport Import = Importal(Csv);
    EXPECT_EQ(Import.Problemak, "");
    EXPECT_TRUE(Import.Kesz);
    EXPECT_TRUE(Import.Eredmeny.Irva);
    EXPECT_EQ(Import.Eredmeny.Rekordok, Elemek.size());
    EXPECT_EQ(Import.Bajtok, teszt::Bajtok(Elemek));
  }
  // Each university's departments need a faculty of their own.
  const TImport Import = Importal(Fejlec +
                                  "egyetem,A,,,0\r\nkar,K,,,0\r\ntanszek,T,,,0\r\n"
                                  "egyetem,B,,,0\r\ntanszek,U,,,0\r\ndolgozo,d,,,1\r\n");
  EXPECT_EQ(Import.Problemak,
            "6. sor, 1. oszlop (szint): „tanszek”: tanszék kar előtt: a tanszék a karában, a kar "
            "rekordja után áll\n");
  EXPECT_FALSE(Import.Kesz);
}

struct TSzintEset {
  const char* Miert;
  std::string Cella;  // the level cell's bytes
  TBeKodolas Kodolas;
  bool Dolgozo;  // read as an employee; otherwise an unknown level
};

// A level is one of its words, whatever its case and accents, and nothing
// else: no character of the cell is dropped before it is matched.
TEST(RekordosAlakTest, ALevelIsOneOfItsWordsAndNothingElse) {
  const std::vector<TSzintEset> Esetek = {
      {"the export's word", "dolgozo", TBeKodolas::Auto, true},
      {"accented, UTF-8", "Dolgozó", TBeKodolas::Utf8, true},
      {"capitals and accents, Windows-1250", teszt::W("DOLGOZÓ"), TBeKodolas::Cp1250, true},
      {"an emoji after it", "dolgozó😀", TBeKodolas::Utf8, false},
      {"a sign after it", "dolgozo~", TBeKodolas::Utf8, false},
      {"a digit after it", "dolgozo2", TBeKodolas::Auto, false},
      {"a space before it", " dolgozo", TBeKodolas::Auto, false},
      {"a space inside", "dol gozo", TBeKodolas::Auto, false},
      {"a byte that is no UTF-8 inside", "dolg\x81ozo", TBeKodolas::Utf8, false},
      {"an undefined byte inside, Windows-1250", "dolg\x81ozo", TBeKodolas::Cp1250, false},
      {"a Windows-1250 letter read as UTF-8", "dolgozo\xE1", TBeKodolas::Utf8, false},
      {"a letter of another word", "dolgoza", TBeKodolas::Auto, false},
      {"the empty level's word", "ures", TBeKodolas::Auto, false},
      {"nothing", "", TBeKodolas::Auto, false},
  };
  const std::string Eleje = Fejlec + "egyetem,Z,,,0\r\nkar,K,,,0\r\ntanszek,T,,,0\r\n";
  for (const TSzintEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Miert);
    const TImport Import = Importal(Eleje + Eset.Cella + ",a,,,1\r\n", Kodolassal(Eset.Kodolas));
    if (Eset.Dolgozo) {
      EXPECT_EQ(Import.Problemak, "");
      EXPECT_EQ(Import.Bajtok.substr(3 * data::ElemMeret),
                teszt::Bajtok({teszt::Elem(TSzint::Dolgozo, "a", "", "", 1)}));
    } else {
      ASSERT_EQ(Import.Eredmeny.Problemak.size(), 1u) << Import.Problemak;
      EXPECT_EQ(Import.Eredmeny.Problemak[0].Sor, 5u);
      EXPECT_EQ(Import.Eredmeny.Problemak[0].Szabaly,
                "ismeretlen szint (egyetem, kar, tanszek vagy dolgozo lehet)");
      EXPECT_FALSE(Import.Kesz);
    }
  }
  // The same characters in a name are problems of their own (the sign is a
  // character of the code page: a name may hold it).
  const std::string Dolgozo = Eleje + "dolgozo,";
  EXPECT_EQ(Importal(Dolgozo + "Kiss😀,,,1\r\n", Kodolassal(TBeKodolas::Utf8)).Problemak,
            "5. sor, 2. oszlop (nev): „Kiss😀”: a(z) „😀” (U+01F600) karakter nem fér el a "
            "Windows-1250 kódlapon\n");
  EXPECT_EQ(Importal(Dolgozo + "Kiss\xE1,,,1\r\n", Kodolassal(TBeKodolas::Utf8)).Problemak,
            "5. sor, 2. oszlop (nev): „Kiss\\xe1”: érvénytelen UTF-8 bájt: 0xE1\n");
  EXPECT_EQ(Importal(Dolgozo + "Kiss~,,,1\r\n", Kodolassal(TBeKodolas::Utf8)).Problemak, "");
}

// The five bytes Windows-1250 leaves undefined: in the record form each comes
// back as itself, from its C1 control in UTF-8 or as the byte in
// Windows-1250; elsewhere (an employee table) each of them is named.
TEST(RekordosAlakTest, UndefinedBytesComeBackInTheRecordForm) {
  const std::string Bajtok = "\x81\x83\x88\x90\x98";
  const std::string C1 = "\xC2\x81\xC2\x83\xC2\x88\xC2\x90\xC2\x98";
  data::TElem Vart = teszt::Elem(TSzint::Egyetem, "");
  Vart.Nev.Beallit("a" + Bajtok);
  Vart.Cim.Beallit(Bajtok);
  Vart.Tel.Beallit("\x98");
  for (const auto& [Csv, Kodolas] : std::vector<std::pair<std::string, TBeKodolas>>{
           {"\xEF\xBB\xBF" + Fejlec + "egyetem,a" + C1 + "," + C1 + ",\xC2\x98,0\r\n",
            TBeKodolas::Auto},
           {Fejlec + "egyetem,a" + C1 + "," + C1 + ",\xC2\x98,0\r\n", TBeKodolas::Utf8},
           {Fejlec + "egyetem,a" + Bajtok + "," + Bajtok + ",\x98,0\r\n", TBeKodolas::Cp1250},
           {Fejlec + "egyetem,a" + Bajtok + "," + Bajtok + ",\x98,0\r\n", TBeKodolas::Auto},
       }) {
    SCOPED_TRACE(Csv);
    const TImport Import = Importal(Csv, Kodolassal(Kodolas));
    EXPECT_EQ(Import.Problemak, "");
    EXPECT_EQ(Import.Bajtok, teszt::Bajtok({Vart}));
  }

  const std::string Tabla = "egyetem,kar,tanszek,nev,cim,tel,fizu\r\nZ,K,T,";
  EXPECT_EQ(
      Importal(Tabla + "a\x98\x90\x88\x83\x81,,,1\r\n", Kodolassal(TBeKodolas::Cp1250)).Problemak,
      "2. sor, 4. oszlop (nev): „a\\x98\\x90\\x88\\x83\\x81”: a Windows-1250 kódlapon "
      "karaktert nem jelölő bájt: 0x98, 0x90, 0x88, 0x83, 0x81\n");
  EXPECT_EQ(Importal(Tabla + "a\xC2\x81,,,1\r\n", Kodolassal(TBeKodolas::Utf8)).Problemak,
            "2. sor, 4. oszlop (nev): „a\\x81”: a(z) U+0081 karakter nem fér el a Windows-1250 "
            "kódlapon\n");
  // Of many different bytes that are no UTF-8, the first eight and how many more.
  EXPECT_EQ(Importal(Tabla + "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9,,,1\r\n",
                     Kodolassal(TBeKodolas::Utf8))
                .Eredmeny.Problemak.at(0)
                .Szabaly,
            "érvénytelen UTF-8 bájt: 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7 és még 2 "
            "másik");
}

// A mostly UTF-8 file with one Windows-1250 row is read as UTF-8: the stray
// bytes are told at their line and column, nothing else is blamed.
TEST(RekordosAlakTest, AStrayWindows1250RowInAUtf8File) {
  std::string Csv = Fejlec + "egyetem,Győr,,,0\r\nkar,Kar,,,0\r\ntanszek,Tanszék,,,0\r\n";
  for (int i = 5; i <= 60; ++i) {
    Csv += i == 41 ? teszt::W("dolgozo,Kovács Ábel,,,1\r\n") : "dolgozo,Kovács Ábel,,,1\r\n";
  }
  const TImport Import = Importal(Csv);
  EXPECT_TRUE(Import.Eredmeny.Utf8);
  EXPECT_FALSE(Import.Eredmeny.Ketertelmu);
  EXPECT_EQ(
      Import.Problemak,
      "41. sor, 2. oszlop (nev): „Kov\\xe1cs \\xc1bel”: érvénytelen UTF-8 bájt: 0xE1, 0xC1\n");
  // Windows-1250 chosen, it reads as Windows-1250 (its UTF-8 rows turned into other letters).
  EXPECT_EQ(Importal(Csv, Kodolassal(TBeKodolas::Cp1250)).Problemak, "");
}

// Auto's guess said where it could have gone the other way: a file without
// a mark that is valid UTF-8 and whose bytes are Windows-1250 text too (a
// Windows-1250 export of "Kiss Ăˇ", "MÂ" and a no-break space).
TEST(RekordosAlakTest, AGuessThatCouldGoEitherWayIsSaid) {
  const std::string Cp1250 =
      teszt::W("szint,nev,cim,tel,fizu\r\negyetem,Kiss Ăˇ,,,0\r\nkar,MÂ") + "\xA0" + ",,,0\r\n";
  TImport Import = Importal(Cp1250);
  EXPECT_TRUE(Import.Eredmeny.Utf8);
  EXPECT_TRUE(Import.Eredmeny.Ketertelmu);
  EXPECT_EQ(Import.Bajtok, teszt::Bajtok({teszt::Elem(TSzint::Egyetem, "Kiss á"),
                                          teszt::Elem(TSzint::Kar, "M\u00A0")}));
  // The other choice is the exact one.
  Import = Importal(Cp1250, Kodolassal(TBeKodolas::Cp1250));
  EXPECT_FALSE(Import.Eredmeny.Ketertelmu);
  EXPECT_EQ(Import.Bajtok, teszt::Bajtok({teszt::Elem(TSzint::Egyetem, "Kiss Ăˇ"),
                                          teszt::Elem(TSzint::Kar, "MÂ\u00A0")}));
}

// What the file's mark alone says, before any row; one problem each.
TEST(RekordosAlakTest, AMarkIsNamed) {
  const struct {
    const char* Miert;
    std::string Csv;
    TBeKodolas Kodolas;
    const char* Szabaly;
  } Esetek[] = {
      {"a UTF-8 mark read as Windows-1250", "\xEF\xBB\xBF" + Fejlec + "egyetem,Z,,,0\r\n",
       TBeKodolas::Cp1250,
       "a fájl UTF-8 bájtsorrend-jellel (EF BB BF) kezdődik, nem Windows-1250 kódolású: olvassa "
       "UTF-8-ként vagy a kódolás felismerésével"},
      {"UTF-32LE", std::string("\xFF\xFE\0\0s\0\0\0", 8), TBeKodolas::Auto,
       "UTF-32 kódolású fájl: mentse CSV-ként UTF-8 vagy Windows-1250 kódolással"},
      {"UTF-32BE", std::string("\0\0\xFE\xFF\0\0\0s", 8), TBeKodolas::Utf8,
       "UTF-32 kódolású fájl: mentse CSV-ként UTF-8 vagy Windows-1250 kódolással"},
      {"UTF-16BE", std::string("\xFE\xFF\0s", 4), TBeKodolas::Cp1250,
       "UTF-16 kódolású fájl: mentse CSV-ként UTF-8 vagy Windows-1250 kódolással"},
  };
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Eset.Miert);
    const TImport Import = Importal(Eset.Csv, Kodolassal(Eset.Kodolas));
    EXPECT_EQ(Import.Problemak, std::string("1. sor: ") + Eset.Szabaly + "\n");
    EXPECT_FALSE(Import.Kesz);
  }
}

// Columns and rows of any width: a header beyond the columns the reader keeps
// is one named problem; a row's other cells, however long, are never read for
// its known ones.
TEST(RekordosAlakTest, WideHeadersAndLongRows) {
  const auto Mezok = [](std::size_t Db, const std::string& Szoveg) {
    std::string Sor;
    for (std::size_t i = 0; i < Db; ++i) Sor += Szoveg + ",";
    return Sor;
  };
  // Known columns after 4,096 others.
  TImport Import = Importal(Mezok(4100, "x") + "szint,nev,cim,tel,fizu\r\n" + Mezok(4100, "") +
                            "egyetem,Z,,,0\r\n");
  EXPECT_EQ(Import.Problemak,
            "1. sor: a fejlécben 4105 oszlop van: az import legfeljebb 4096 oszlopot olvas\n");
  EXPECT_EQ(Import.Eredmeny.ProblemakSzama, 1u);

  // A row of 300 KiB whose known cells come after its long ones.
  const std::string Hosszu(3000, 'y');
  Import = Importal(Mezok(100, "m") + "szint,nev,cim,tel,fizu\r\n" + Mezok(100, Hosszu) +
                    "egyetem,Zova,,,0\r\n" + Mezok(100, "\"" + Hosszu + "\"") + "kar,K,,,0\r\n");
  EXPECT_EQ(Import.Problemak, "");
  EXPECT_EQ(Import.Bajtok,
            teszt::Bajtok({teszt::Elem(TSzint::Egyetem, "Zova"), teszt::Elem(TSzint::Kar, "K")}));

  // A header over 256 KiB: one problem at its line.
  Import = Importal(Mezok(100, Hosszu) + "szint,nev,cim,tel,fizu\r\negyetem,Z,,,0\r\n");
  ASSERT_EQ(Import.Eredmeny.Problemak.size(), 1u) << Import.Problemak;
  EXPECT_EQ(Import.Problemak,
            "1. sor: a sor mezői együtt 300018 bájtosak: az import egy sorból 262144 bájtot "
            "olvas, ennél hosszabb sor nem lehet\n");
}

// A ";" header over "," rows: the rows' width is told, once for the rows of
// one width, and nothing about the rows being missing.
TEST(RekordosAlakTest, AHeaderOfAnotherSeparator) {
  const TImport Import = Importal(
      "szint;nev;cim;tel;fizu\r\negyetem,Z,,,0\r\nkar,K,,,0\r\ntanszek,T,,,0\r\n"
      "dolgozo,a,,,1\r\n");
  EXPECT_EQ(Import.Problemak, "4 sor: 2–5: a sorban 1 mező van, a fejlécben 5\n");
}

// A university's name given apart has no place in the record form, which
// names its own: said, and nothing written. The name's own faults are told
// as a cell's are.
TEST(RekordosAlakTest, AUniversityNameGivenApart) {
  TImportBeallitas Beallitas;
  Beallitas.Egyetem = "MASIK";
  TImport Import = Importal(Fejlec + "egyetem,Z,,,0\r\n", Beallitas);
  EXPECT_TRUE(Import.Eredmeny.EgyetemFelesleges);
  EXPECT_EQ(Import.Problemak,
            "a megadott egyetemnév: „MASIK”: a rekordos alak (szint oszloppal) maga adja az "
            "egyetem nevét: külön egyetemnév a dolgozói táblázathoz való\n");
  EXPECT_FALSE(Import.Kesz);

  Beallitas.Egyetem = "Z\x81";
  Import = Importal("kar,tanszek,nev,cim,tel,fizu\r\nK,T,a,,,1\r\n", Beallitas);
  EXPECT_FALSE(Import.Eredmeny.EgyetemFelesleges);
  EXPECT_EQ(Import.Problemak, "a megadott egyetemnév: „Z\\x81”: érvénytelen UTF-8 bájt: 0x81\n");
}

}  // namespace
