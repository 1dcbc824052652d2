// The import dialog's preview: it finds what the import finds (encoding,
// separator, form) and shows the first rows as text.
#include "csere/elonezet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csere/import.h"

namespace {

using Sorok = std::vector<std::vector<std::string>>;

csere::TElonezet Elonezet(const std::string& Csv,
                          csere::TBeKodolas Kodolas = csere::TBeKodolas::Auto,
                          char Elvalaszto = '\0', std::size_t MaxSor = 10) {
  csere::TMemoriaBemenet Bemenet(Csv);
  return csere::Elonezet(Bemenet, Kodolas, Elvalaszto, MaxSor);
}

struct TEset {
  const char* Nev;
  std::string Csv;
  csere::TBeKodolas Kodolas;
  char Elvalaszto;
};

// Whatever the choices, the preview reads the file as the import does.
TEST(Elonezet, AzImportKodolasatElvalasztojatEsAlakjatTalaljaMeg) {
  const std::string Tabla =
      "Kar;Tansz\xE9k;N\xE9v;C\xEDm;Tel;Fizet\xE9s\r\nTTK;Fizika;\xC1gi;Pest;1;2\r\n";
  const std::string Utf8Tabla =
      "\xEF\xBB\xBF"
      "egyetem,kar,tanszek,nev,cim,tel,fizu\nELTE,TTK,Fizika,\xC3\x81gi,Pest,1,2\n";
  const std::string Rekordos = "szint\tnev\tcim\ttel\tfizu\negyetem\tELTE\t\t\t0\n";
  const std::vector<TEset> Esetek = {
      {"Windows-1250, pontosvesszo", Tabla, csere::TBeKodolas::Auto, '\0'},
      {"UTF-8 BOM-mal, vesszo", Utf8Tabla, csere::TBeKodolas::Auto, '\0'},
      {"tab", Rekordos, csere::TBeKodolas::Auto, '\0'},
      {"UTF-8-kent eroltetve", Tabla, csere::TBeKodolas::Utf8, '\0'},
      {"Windows-1250-kent eroltetve", Utf8Tabla, csere::TBeKodolas::Cp1250, '\0'},
      {"rossz elvalaszto", Tabla, csere::TBeKodolas::Auto, ','},
      {"csak ures sorok", "\n\n", csere::TBeKodolas::Auto, '\0'},
      {"ismeretlen fejlec", "a;b\n1;2\n", csere::TBeKodolas::Auto, '\0'},
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Nev);
    csere::TImportBeallitas Beallitas;
    Beallitas.Kodolas = Eset.Kodolas;
    Beallitas.Elvalaszto = Eset.Elvalaszto;
    csere::TMemoriaBemenet Bemenet(Eset.Csv);
    const csere::TImportEredmeny Import = csere::Importal(Bemenet, Beallitas);
    const csere::TElonezet E = Elonezet(Eset.Csv, Eset.Kodolas, Eset.Elvalaszto);
    EXPECT_EQ(E.Utf8, Import.Utf8);
    EXPECT_EQ(E.Elvalaszto, Import.Elvalaszto);
    EXPECT_EQ(E.Alak, Import.Alak);
  }
}

TEST(Elonezet, ASorokSzovegkentAFejleccelEsAzEgyetemOszlop) {
  const csere::TElonezet E = Elonezet(
      "Kar;Tansz\xE9k;N\xE9v;C\xEDm;Tel;Fizet\xE9s\r\n\r\n;;;;;\r\nTTK;\"Fi;zika\";\xC1gi;Pest;1;"
      "2\r\n");
  EXPECT_FALSE(E.Utf8);
  EXPECT_EQ(E.Elvalaszto, ';');
  EXPECT_EQ(E.Alak, csere::TAlak::DolgozoiTabla);
  EXPECT_FALSE(E.EgyetemOszlop);
  // Blank rows left out, as the import leaves them; quotes undone.
  EXPECT_EQ(E.Sorok,
            (Sorok{{"Kar", "Tansz\xC3\xA9k", "N\xC3\xA9v", "C\xC3\xADm", "Tel", "Fizet\xC3\xA9s"},
                   {"TTK", "Fi;zika", "\xC3\x81gi", "Pest", "1", "2"}}));
  EXPECT_FALSE(E.Tobb);

  EXPECT_TRUE(Elonezet("Egyetem,Kar,Tanszek,Nev,Cim,Tel,Fizu\n").EgyetemOszlop);
}

TEST(Elonezet, LegfeljebbMaxSorSorEsAHosszuCellaVagva) {
  std::string Csv = "szint,nev,cim,tel,fizu\r\n";
  for (int i = 0; i < 1000; ++i) Csv += "dolgozo,\"a\nb\",c,d," + std::to_string(i) + "\r\n";
  Csv += "egyetem," + std::string(100, 'x') + ",,,0\r\n";
  csere::TElonezet E = Elonezet(Csv, csere::TBeKodolas::Auto, '\0', 3);
  ASSERT_EQ(E.Sorok.size(), 4u);
  EXPECT_TRUE(E.Tobb);
  EXPECT_EQ(E.Sorok[3], (std::vector<std::string>{"dolgozo", "a\\nb", "c", "d", "2"}));

  E = Elonezet(Csv, csere::TBeKodolas::Auto, '\0', 2000);
  EXPECT_FALSE(E.Tobb);
  ASSERT_EQ(E.Sorok.size(), 1002u);
  EXPECT_EQ(E.Sorok.back()[1], std::string(40, 'x') + "\xE2\x80\xA6");
}

// What the import refuses by the file's mark alone is said, and no row is read.
TEST(Elonezet, AzElutasitottJeloluFajlNemAdSort) {
  const struct {
    std::string Csv;
    csere::TBeKodolas Kodolas;
    const char* Eleje;
  } Esetek[] = {
      {std::string("\xFF\xFEk\0a\0r\0", 8), csere::TBeKodolas::Auto, "UTF-16 kódolású fájl"},
      {std::string("\xFF\xFE\0\0k\0\0\0", 8), csere::TBeKodolas::Auto, "UTF-32 kódolású fájl"},
      {"\xEF\xBB\xBFszint,nev,cim,tel,fizu\n", csere::TBeKodolas::Cp1250,
       "a fájl UTF-8 bájtsorrend-jellel (EF BB BF) kezdődik"},
  };
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Eset.Eleje);
    const csere::TElonezet E = Elonezet(Eset.Csv, Eset.Kodolas);
    EXPECT_TRUE(E.Elutasitas.starts_with(Eset.Eleje)) << E.Elutasitas;
    EXPECT_TRUE(E.Sorok.empty());
  }
  EXPECT_EQ(Elonezet("\xEF\xBB\xBFszint\n").Elutasitas, "");
}

// A guess that could have gone the other way is said, as the import says it.
TEST(Elonezet, AKetertelmuKodolastJelzi) {
  const std::string Ketertelmu = "szint,nev,cim,tel,fizu\negyetem,Kiss \xC3\xA1,,,0\n";
  EXPECT_TRUE(Elonezet(Ketertelmu).Ketertelmu);
  EXPECT_TRUE(Elonezet(Ketertelmu).Utf8);
  EXPECT_FALSE(Elonezet(Ketertelmu, csere::TBeKodolas::Utf8).Ketertelmu);
  EXPECT_FALSE(Elonezet("\xEF\xBB\xBF" + Ketertelmu).Ketertelmu);
}

}  // namespace
