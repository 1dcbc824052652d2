// The import's two forms, its encodings and separators, and its problems:
// each told at its line and column, and nothing written when there is one.
#include "csere/import.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "csere/rekord_cel.h"
#include "data/elem.h"
#include "kimutatas/kimutatas.h"
#include "support/cp1250.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using csere::TImportBeallitas;
using csere::TImportEredmeny;

struct TImport {
  TImportEredmeny Eredmeny;
  bool Keszult = false;    // the target was made
  bool Befejezve = false;  // and completed
  std::string Bajtok;      // what was written, when completed
};

// A target that keeps what was written when it is completed.
class TMasolo final : public csere::TRekordCel {
 public:
  explicit TMasolo(TImport& Import) : Cel(Import) {}
  void Ir(const data::TElem& Elem) override { Bajtok += teszt::Bajtok({Elem}); }
  void Befejez() override {
    Cel.Befejezve = true;
    Cel.Bajtok = Bajtok;
  }

 private:
  TImport& Cel;
  std::string Bajtok;
};

TImport Importal(const std::string& Csv, const TImportBeallitas& Beallitas = {}) {
  TImport Import;
  const csere::TCelKeszito Keszito = [&]() -> std::unique_ptr<csere::TRekordCel> {
    EXPECT_FALSE(Import.Keszult) << "one target only";
    Import.Keszult = true;
    return std::make_unique<TMasolo>(Import);
  };
  csere::TMemoriaBemenet Bemenet(Csv);
  Import.Eredmeny = csere::Importal(Bemenet, Beallitas, Keszito);
  return Import;
}

std::string Problemak(const TImportEredmeny& Eredmeny) {
  std::string Szoveg;
  for (const auto& P : Eredmeny.Problemak) Szoveg += csere::ProblemaSzoveg(P) + "\n";
  return Szoveg;
}

const std::string Fejlec = "szint,nev,cim,tel,fizu\r\n";

// The record form: each row its record, the texts in Windows-1250, the
// formula mark off, a unit's empty salary 0, a salary by the register's rule
// (grouped or not, a minus sign as a typist writes it).
TEST(ImportTest, RecordForm) {
  const auto Import = Importal(Fejlec +
                               "egyetem,ZOVA,Fő tér 1.,1234567,0\r\n"
                               "kar,TTK,,,\r\n"
                               "tanszek,\"Algebra, és más\",,,0\r\n"
                               "dolgozo,'=Nagy Ödön,\"Kövi \"\"dűlő\"\"\",'+36 1,-5\r\n"
                               "dolgozo,Kiss Éva,,,350 000\r\n"
                               "dolgozo,Szabó Ida,,,\u22121\u00A0200\r\n");
  ASSERT_TRUE(Import.Eredmeny.Rendben()) << Problemak(Import.Eredmeny);
  EXPECT_EQ(Import.Eredmeny.Alak, csere::TAlak::Rekordok);
  EXPECT_EQ(Import.Eredmeny.Rekordok, 6u);
  EXPECT_TRUE(Import.Befejezve);
  EXPECT_TRUE(Import.Eredmeny.Irva);
  using data::TSzint;
  EXPECT_EQ(Import.Bajtok,
            teszt::Bajtok({
                teszt::Elem(TSzint::Egyetem, "ZOVA", "Fő tér 1.", "1234567", 0),
                teszt::Elem(TSzint::Kar, "TTK"),
                teszt::Elem(TSzint::Tanszek, "Algebra, és más"),
                teszt::Elem(TSzint::Dolgozo, "=Nagy Ödön", "Kövi \"dűlő\"", "+36 1", -5),
                teszt::Elem(TSzint::Dolgozo, "Kiss Éva", "", "", 350000),
                teszt::Elem(TSzint::Dolgozo, "Szabó Ida", "", "", -1200),
            }));
}

// The employee table: faculties and departments in the order they first
// appear, each employee under its department in row order, the rows of a
// department anywhere; the summary's totals are each department's sums.
TEST(ImportTest, EmployeeTableWithInterleavedDepartments) {
  const std::string Csv =
      "Kar;Tanszék;Név;Cím;Telefon;Fizetés;Megjegyzés\r\n"
      "TTK;Algebra;A1;;;100;x\r\n"
      "BTK;Angol;B1;;;200;\r\n"
      "TTK;Analízis;C1;;;300;\r\n"
      "TTK;Algebra;A2;;;1 000;\r\n"
      ";;;;;;\r\n"  // a spreadsheet's empty row
      "BTK;Angol;B2;;;2 000;\r\n"
      "BTK;Algebra;D1;;;5;\r\n"  // another faculty's department of the same name
      "TTK;Analízis;C2;;;3 000;\r\n";
  TImportBeallitas Beallitas;
  Beallitas.Egyetem = "Győri Egyetem";
  const auto Import = Importal(Csv, Beallitas);
  ASSERT_TRUE(Import.Eredmeny.Rendben()) << Problemak(Import.Eredmeny);
  EXPECT_EQ(Import.Eredmeny.Alak, csere::TAlak::DolgozoiTabla);
  EXPECT_EQ(Import.Eredmeny.Elvalaszto, ';');
  using data::TSzint;
  const auto D = [](const char* Nev, std::int32_t Fizu) {
    return teszt::Elem(TSzint::Dolgozo, Nev, "", "", Fizu);
  };
  const std::vector<data::TElem> Vart = {
      teszt::Elem(TSzint::Egyetem, "Győri Egyetem"),
      teszt::Elem(TSzint::Kar, "TTK"),
      teszt::Elem(TSzint::Tanszek, "Algebra"),
      D("A1", 100),
      D("A2", 1000),
      teszt::Elem(TSzint::Tanszek, "Analízis"),
      D("C1", 300),
      D("C2", 3000),
      teszt::Elem(TSzint::Kar, "BTK"),
      teszt::Elem(TSzint::Tanszek, "Angol"),
      D("B1", 200),
      D("B2", 2000),
      teszt::Elem(TSzint::Tanszek, "Algebra"),
      D("D1", 5),
  };
  EXPECT_EQ(Import.Bajtok, teszt::Bajtok(Vart));
  EXPECT_EQ(Import.Eredmeny.Rekordok, Vart.size());

  teszt::TIdeiglenesMappa Mappa;
  teszt::FajlIr(Mappa / "t.dat", Import.Bajtok);
  const kimutatas::TKimutatas Kimutatas = kimutatas::Kimutatas(Mappa / "t.dat");
  std::vector<std::int64_t> Osszegek;
  for (const auto& T : Kimutatas.Tanszekek) Osszegek.push_back(T.Osszeg);
  EXPECT_EQ(Osszegek, (std::vector<std::int64_t>{1100, 3300, 2200, 5}));
}

// The university from the egyetem column: repeated or left empty, never another.
TEST(ImportTest, UniversityFromItsColumn) {
  const std::string Fej = "egyetem,kar,tanszek,nev,cim,tel,fizu\n";
  auto Import = Importal(Fej + "ZOVA,K,T,a,,,1\n,K,T,b,,,2\nZOVA,K,T,c,,,3\n");
  ASSERT_TRUE(Import.Eredmeny.Rendben()) << Problemak(Import.Eredmeny);
  EXPECT_EQ(Import.Bajtok.substr(0, data::ElemMeret),
            teszt::Bajtok({teszt::Elem(data::TSzint::Egyetem, "ZOVA")}));

  Import = Importal(Fej + "ZOVA,K,T,a,,,1\nELTE,K,T,b,,,2\n");
  EXPECT_EQ(Problemak(Import.Eredmeny),
            "3. sor, 1. oszlop (egyetem): „ELTE”: második egyetem: egy fájlban egy egyetem "
            "lehet, az eddigi: „ZOVA”\n");
  EXPECT_FALSE(Import.Befejezve);

  // The name a message quotes never acts on a terminal.
  Import = Importal(Fej + "ZO\x1bVA,K,T,a,,,1\nELTE,K,T,b,,,2\n");
  EXPECT_EQ(Import.Eredmeny.Problemak.at(0).Szabaly,
            "második egyetem: egy fájlban egy egyetem lehet, az eddigi: „ZO\\x1bVA”");

  TImportBeallitas Beallitas;
  Beallitas.Egyetem = "ZOVA";
  Import = Importal(Fej + "ZOVA,K,T,a,,,1\nELTE,K,T,b,,,2\n", Beallitas);
  EXPECT_EQ(Import.Eredmeny.ProblemakSzama, 1u) << Problemak(Import.Eredmeny);

  Import = Importal(Fej + ",K,T,a,,,1\n");
  EXPECT_EQ(Problemak(Import.Eredmeny),
            "1. sor, 1. oszlop (egyetem): hiányzik az egyetem neve: az egyetem oszlop minden "
            "cellája üres\n");
}

// UTF-8 with or without its mark, Windows-1250, and each separator: told
// apart by themselves, or as given.
TEST(ImportTest, EncodingsAndSeparators) {
  const std::string Sorok = "szint;nev;cim;tel;fizu\r\negyetem;Győr;Árpád út 1.;1;0\r\n";
  const std::string Vart =
      teszt::Bajtok({teszt::Elem(data::TSzint::Egyetem, "Győr", "Árpád út 1.", "1")});
  struct TEset {
    std::string Csv;
    TImportBeallitas Beallitas;
    bool Utf8;
    char Elvalaszto;
  };
  TImportBeallitas Cp1250;
  Cp1250.Kodolas = csere::TBeKodolas::Cp1250;
  TImportBeallitas Vesszo;
  Vesszo.Elvalaszto = ',';
  const auto Tabbal = [](std::string Szoveg) {
    for (char& c : Szoveg) c = c == ';' ? '\t' : c;
    return Szoveg;
  };
  const std::vector<TEset> Esetek = {
      {"\xEF\xBB\xBF" + Sorok, {}, true, ';'}, {Sorok, {}, true, ';'},
      {teszt::W(Sorok), {}, false, ';'},       {Tabbal(teszt::W(Sorok)), {}, false, '\t'},
      {teszt::W(Sorok), Cp1250, false, ';'},
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Csv);
    const auto Import = Importal(Eset.Csv, Eset.Beallitas);
    EXPECT_TRUE(Import.Eredmeny.Rendben()) << Problemak(Import.Eredmeny);
    EXPECT_EQ(Import.Eredmeny.Utf8, Eset.Utf8);
    EXPECT_EQ(Import.Eredmeny.Elvalaszto, Eset.Elvalaszto);
    EXPECT_EQ(Import.Bajtok, Vart);
  }
  // A separator given overrides the header's: ";" is then text.
  EXPECT_EQ(Importal(Sorok, Vesszo).Eredmeny.Problemak.at(0).Szabaly.substr(0, 24),
            "a fejlécből nem derül");
  // UTF-8 said of a Windows-1250 file: its bytes are no UTF-8.
  TImportBeallitas Utf8;
  Utf8.Kodolas = csere::TBeKodolas::Utf8;
  EXPECT_EQ(Problemak(Importal(teszt::W(Sorok), Utf8).Eredmeny),
            "2. sor, 2. oszlop (nev): „Gy\\xf5r”: érvénytelen UTF-8 bájt: 0xF5\n"
            "2. sor, 3. oszlop (cim): „\\xc1rp\\xe1d \\xfat 1.”: érvénytelen UTF-8 bájt: 0xC1, "
            "0xE1, 0xFA\n");
}

struct TRosszEset {
  const char* Miert;
  std::string Csv;
  std::string Vart;  // the problems, one a line
};

// A table of broken files: every problem at its line and column, and no file.
TEST(ImportTest, BrokenFilesTellEveryProblem) {
  const std::string E = "egyetem,ZOVA,,,0\r\n";
  const std::string KT = "kar,TTK,,,0\r\ntanszek,Algebra,,,0\r\n";
  const std::string HR = "kar,tanszek,nev,cim,tel,fizu\r\n";
  const std::vector<TRosszEset> Esetek = {
      {"empty", "", "1. sor: üres fájl: nincs benne fejléc\n"},
      {"blank lines only", "\r\n\r\n", "1. sor: üres fájl: nincs benne fejléc\n"},
      {"missing columns", "szint,név,fizu\r\negyetem,Z,0\r\n",
       "1. sor: hiányzik a(z) cim oszlop (fejléce lehet: cím, címe, lakcím, lakcíme, "
       "postacím, lakhely)\n"
       "1. sor: hiányzik a(z) tel oszlop (fejléce lehet: tel, telefon, telefonszám, "
       "telefonszáma, telszám)\n"},
      {"no form", "nev,cim\r\nx,y\r\n",
       "1. sor: a fejlécből nem derül ki, milyen a fájl: a rekordos alakhoz szint, a dolgozói "
       "táblázathoz kar és tanszek oszlop kell\n"},
      {"a column twice", "szint,nev,cim,tel,fizu,Név\r\n" + E,
       "1. sor, 6. oszlop (Név): „Név”: a(z) nev oszlop másodszor: a(z) 2. oszlop már az\n"},
      {"long texts",
       Fejlec + E + KT + "dolgozo,Jaszovszkyné Bukovszky Gyöngyvér,Rövid,1234567890,1\r\n",
       "5. sor, 2. oszlop (nev): „Jaszovszkyné Bukovszky Gyöngyvér”: a név 32 karakter, "
       "legfeljebb 28 fér el\n"
       "5. sor, 4. oszlop (tel): „1234567890”: a telefonszám 10 karakter, legfeljebb 9 fér el\n"},
      {"characters Windows-1250 has not", Fejlec + E + KT + "dolgozo,Kovács Õrs,Šibenik ŵ,,1\r\n",
       "5. sor, 2. oszlop (nev): „Kovács Õrs”: a(z) „Õ” (U+00D5) karakter nem fér el a "
       "Windows-1250 kódlapon\n"
       "5. sor, 3. oszlop (cim): „Šibenik ŵ”: a(z) „ŵ” (U+0175) karakter nem fér el a "
       "Windows-1250 kódlapon\n"},
      {"salaries",
       Fejlec + E + KT + "dolgozo,a,,,12a\r\ndolgozo,b,,,2147483648\r\ndolgozo,c,,,\r\n",
       "5. sor, 5. oszlop (fizu): „12a”: a fizetés nem egész szám (például 350000, 350 000 vagy "
       "350 000 Ft)\n"
       "6. sor, 5. oszlop (fizu): „2147483648”: a fizetés nem fér el 32 biten (-2147483648 és "
       "2147483647 között lehet)\n"
       "7. sor, 5. oszlop (fizu): hiányzik a fizetés\n"},
      {"unknown level", Fejlec + E + "fakultas,TTK,,,0\r\n",
       "3. sor, 1. oszlop (szint): „fakultas”: ismeretlen szint (egyetem, kar, tanszek vagy "
       "dolgozo lehet)\n"},
      {"employee after a faculty", Fejlec + E + "kar,TTK,,,0\r\ndolgozo,a,,,1\r\ndolgozo,b,,,1\r\n",
       "4. sor, 1. oszlop (szint): „dolgozo”: dolgozó közvetlenül kar után: a dolgozó a "
       "tanszéke után áll\n"},
      {"employee after the university", Fejlec + E + "dolgozo,a,,,1\r\n",
       "3. sor, 1. oszlop (szint): „dolgozo”: dolgozó közvetlenül az egyetem után: a dolgozó a "
       "tanszéke után áll\n"},
      {"department before a faculty", Fejlec + E + "tanszek,Algebra,,,0\r\ndolgozo,a,,,1\r\n",
       "3. sor, 1. oszlop (szint): „tanszek”: tanszék kar előtt: a tanszék a karában, a kar "
       "rekordja után áll\n"},
      {"university not first", Fejlec + KT + E,
       "2. sor, 1. oszlop (szint): „kar”: az első rekord nem egyetem: a nyilvántartás az "
       "egyetemmel kezdődik\n"},
      {"a second university's department before its faculty",
       Fejlec + E + KT + E + "tanszek,B,,,0\r\n",
       "6. sor, 1. oszlop (szint): „tanszek”: tanszék kar előtt: a tanszék a karában, a kar "
       "rekordja után áll\n"},
      {"malformed quoting", Fejlec + E + "kar,T\"TK,,,0\r\nkar,\"B\"TK,,,0\r\nkar,\"BTK,,,0\r\n",
       "3. sor, 2. oszlop (nev): idézőjel idézőjel nélküli mezőben: az ilyen mezőt idézőjelek "
       "közé kell tenni, idézőjeleit megkettőzve\n"
       "4. sor, 2. oszlop (nev): a záró idézőjel után csak elválasztó vagy sorvég állhat\n"
       "5. sor, 2. oszlop (nev): a mező idézőjele nincs lezárva a fájl végéig\n"},
      {"a row of other width", Fejlec + E + "kar,TTK,,\r\nkar,BTK,,,0,x\r\ntanszek,A,,,0\r\n",
       "3. sor: a sorban 4 mező van, a fejlécben 5\n"
       "4. sor: a sorban 6 mező van, a fejlécben 5\n"},
      {"a quoted field over lines counts its lines",
       Fejlec + E + KT + "dolgozo,\"Két\r\nsoros\",,,1\r\ndolgozo,x,,,y\r\n",
       "7. sor, 5. oszlop (fizu): „y”: a fizetés nem egész szám (például 350000, 350 000 vagy 350 "
       "000 Ft)\n"},
      {"UTF-16", "\xFF\xFEs\0z\0",
       "1. sor: UTF-16 kódolású fájl: mentse CSV-ként UTF-8 vagy "
       "Windows-1250 kódolással\n"},
      {"table without university", HR + "K,T,a,,,1\r\n",
       "1. sor: hiányzik az egyetem neve: a táblázatnak nincs egyetem oszlopa, és külön sem "
       "adták meg\n"},
      {"table without faculty or department", "egyetem," + HR + "Z,,T,a,,,1\r\nZ,K,,b,,,1\r\n",
       "2. sor, 2. oszlop (kar): hiányzik a kar neve\n"
       "3. sor, 3. oszlop (tanszek): hiányzik a tanszék neve\n"},
      {"table without rows", "egyetem," + HR, "1. sor: a fejléc után nincs dolgozó\n"},
      {"table without a column", "egyetem,kar,nev,cim,tel,fizu\r\nZ,K,a,,,1\r\n",
       "1. sor: hiányzik a(z) tanszek oszlop (fejléce lehet: tanszék, tanszéke, tanszék neve, "
       "osztály, szervezeti egység)\n"},
  };
  for (const TRosszEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Miert);
    const auto Import = Importal(Eset.Csv);
    EXPECT_EQ(Problemak(Import.Eredmeny), Eset.Vart);
    EXPECT_EQ(Import.Eredmeny.ProblemakSzama, Import.Eredmeny.Problemak.size());
    EXPECT_FALSE(Import.Befejezve);
    EXPECT_FALSE(Import.Eredmeny.Irva);
  }
}

// Every problem is counted, the first hundred different ones listed.
TEST(ImportTest, ProblemsAreCappedAndCounted) {
  std::string Csv = Fejlec + "egyetem,Z,,,0\r\nkar,K,,,0\r\ntanszek,T,,,0\r\n";
  for (int i = 0; i < 250; ++i) Csv += "dolgozo,x,,,nem" + std::to_string(i) + "\r\n";
  const auto Import = Importal(Csv);
  EXPECT_EQ(Import.Eredmeny.ProblemakSzama, 250u);
  ASSERT_EQ(Import.Eredmeny.Problemak.size(), 100u);
  EXPECT_EQ(Import.Eredmeny.Problemak.back().Sor, 104u);
}

// The same value breaking the same rule in one column is one problem with its
// lines, consecutive ones as ranges; another value, rule or column is another.
// Those grouped count every line, also past the listed ones.
TEST(ImportTest, RepeatedProblemsGrouped) {
  std::string Csv = "Egyetem;Kar;Tanszék;Név;Cím;Telefon;Fizetés\r\n";
  const std::string Hosszu = "Elméleti és Alkalmazott Informatikai Tanszék";
  for (int i = 2; i <= 9; ++i) Csv += "E;TTK;" + Hosszu + ";Név " + std::to_string(i) + ";;;1\r\n";
  Csv += "E;TTK;Kémia;Vegyész;;;1\r\n";       // 10
  Csv += "E;TTK;" + Hosszu + ";Tíz;;;1\r\n";  // 11: the same again after a gap
  Csv += "E;TTK;Kémia;a;;;543,000\r\n";       // 12
  Csv += "E;TTK;Kémia;b;;;543,000\r\n";       // 13
  Csv += "E;TTK;Kémia;c;;;612,500\r\n";       // 14: another value
  Csv += "E;TTK;Kémia;d;;\r\n";               // 15
  Csv += "E;TTK;Kémia;e;;\r\n";               // 16
  Csv += "E;TTK;Kémia;f;;;543,000\r\n";       // 17
  TImportBeallitas Beallitas;
  Beallitas.ProblemaKorlat = 3;
  const auto Import = Importal(Csv, Beallitas);
  EXPECT_EQ(Problemak(Import.Eredmeny),
            "9 sor: 2–9, 11, 3. oszlop (Tanszék): „" + Hosszu +
                "”: a tanszék neve 44 karakter, legfeljebb 28 fér el\n"
                "3 sor: 12–13, 17, 7. oszlop (Fizetés): „543,000”: a fizetésben vessző választja "
                "el az ezreseket, ahogy angolul írják: 543 000 forint; magyarul szóköz választja "
                "el őket (543 000) vagy semmi (543000)\n"
                "14. sor, 7. oszlop (Fizetés): „612,500”: a fizetésben vessző választja el az "
                "ezreseket, ahogy angolul írják: 612 500 forint; magyarul szóköz választja el "
                "őket (612 500) vagy semmi (612500)\n");
  // The short rows, a fourth problem, are counted only.
  EXPECT_EQ(Import.Eredmeny.ProblemakSzama, 15u);
  EXPECT_EQ(csere::ListazottSorok(Import.Eredmeny.Problemak), 13u);
  EXPECT_EQ(Import.Eredmeny.Problemak[0].Sorok,
            (std::vector<csere::TSorTartomany>{{2, 9}, {11, 11}}));
  EXPECT_EQ(Import.Eredmeny.Problemak[0].Sor, 2u);
}

// Salaries as HR files write them are read as whole forints; a fraction and
// an English thousands comma are told with what they were read as.
TEST(ImportTest, SalariesAsHrFilesWriteThem) {
  std::string Csv = "Egyetem;Kar;Tanszék;Név;Cím;Telefon;Fizetés\r\n";
  const std::vector<std::pair<std::string, std::int32_t>> Jok = {
      {"876 500", 876500},     {"350 000 Ft", 350000}, {"350 000,-", 350000},
      {"350 000,00", 350000},  {"412000 HUF", 412000}, {"\"1 200,- Ft\"", 1200},
      {"98 000,00 Ft", 98000},
  };
  for (const auto& [Szoveg, Ertek] : Jok) Csv += "E;TTK;Kémia;x;;;" + Szoveg + "\r\n";
  const auto Import = Importal(Csv);
  ASSERT_TRUE(Import.Eredmeny.Rendben()) << Problemak(Import.Eredmeny);
  using data::TSzint;
  std::vector<data::TElem> Vart = {teszt::Elem(TSzint::Egyetem, "E"),
                                   teszt::Elem(TSzint::Kar, "TTK"),
                                   teszt::Elem(TSzint::Tanszek, "Kémia")};
  for (const auto& Jo : Jok) Vart.push_back(teszt::Elem(TSzint::Dolgozo, "x", "", "", Jo.second));
  EXPECT_EQ(Import.Bajtok, teszt::Bajtok(Vart));

  const auto Rossz =
      Importal("Egyetem;Kar;Tanszék;Név;Cím;Telefon;Fizetés\r\nE;TTK;Kémia;x;;;350 000,50\r\n");
  EXPECT_EQ(Problemak(Rossz.Eredmeny),
            "2. sor, 7. oszlop (Fizetés): „350 000,50”: a fizetés tört szám: 350 000,50 forint; "
            "csak egész forint lehet (például 350 000 vagy 350 000,00)\n");
}

// The university's name given apart is checked like a cell.
TEST(ImportTest, UniversityGivenApart) {
  TImportBeallitas Beallitas;
  Beallitas.Egyetem = "Eötvös Loránd Tudományegyetem Budapest";
  auto Import = Importal("kar,tanszek,nev,cim,tel,fizu\nK,T,a,,,1\n", Beallitas);
  EXPECT_EQ(Problemak(Import.Eredmeny),
            "a megadott egyetemnév: „Eötvös Loránd Tudományegyetem Budapest”: az egyetem neve 38 "
            "karakter, legfeljebb 28 fér el\n");
  Beallitas.Egyetem = "Õ";
  Import = Importal("kar,tanszek,nev,cim,tel,fizu\nK,T,a,,,1\n", Beallitas);
  EXPECT_EQ(Problemak(Import.Eredmeny),
            "a megadott egyetemnév: „Õ”: a(z) „Õ” (U+00D5) karakter nem fér el a Windows-1250 "
            "kódlapon\n");
}

// Through the safe writer: a problem, a failure or a cancel leaves the target
// as it was, and nothing beside it.
TEST(ImportTest, TargetUntouchedUnlessWhole) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Cel = Mappa / "cel.dat";
  teszt::FajlIr(Cel, "regi tartalom");
  teszt::FajlIr(Mappa / "jo.csv", Fejlec + "egyetem,Z,,,0\r\nkar,K,,,0\r\n");
  teszt::FajlIr(Mappa / "rossz.csv", Fejlec + "egyetem,Z,,,0\r\nkar,K,,,0\r\nkar,x,,,y\r\n");
  const std::vector<std::string> Nevek = {"cel.dat", "jo.csv", "rossz.csv"};

  auto Eredmeny = csere::ImportFajlbol(Mappa / "rossz.csv", Cel, {});
  EXPECT_FALSE(Eredmeny.Rendben());
  EXPECT_EQ(teszt::FajlOlvas(Cel), "regi tartalom");
  EXPECT_EQ(teszt::Bejegyzesek(Mappa.Ut()), Nevek);

  EXPECT_THROW(csere::ImportFajlbol(Mappa / "jo.csv", Cel, {},
                                    [](std::uint64_t, std::uint64_t) { return false; }),
               data::TMegszakitva);
  EXPECT_EQ(teszt::FajlOlvas(Cel), "regi tartalom");
  EXPECT_EQ(teszt::Bejegyzesek(Mappa.Ut()), Nevek);

  // A check writes nothing.
  Eredmeny = csere::ImportFajlbol(Mappa / "jo.csv", "", {});
  EXPECT_TRUE(Eredmeny.Rendben());
  EXPECT_FALSE(Eredmeny.Irva);
  EXPECT_EQ(teszt::FajlOlvas(Cel), "regi tartalom");

  std::vector<std::uint64_t> Jelentesek;
  Eredmeny = csere::ImportFajlbol(Mappa / "jo.csv", Cel, {},
                                  [&](std::uint64_t Kesz, std::uint64_t Osszes) {
                                    Jelentesek.push_back(Kesz);
                                    EXPECT_EQ(Osszes, teszt::FajlOlvas(Mappa / "jo.csv").size());
                                    return true;
                                  });
  EXPECT_TRUE(Eredmeny.Irva);
  EXPECT_FALSE(Jelentesek.empty());
  EXPECT_EQ(teszt::Rekordok(Cel).size(), 2u);
  EXPECT_EQ(teszt::Bejegyzesek(Mappa.Ut()), Nevek);

  EXPECT_THROW(csere::ImportFajlbol(Mappa / "nincs.csv", Cel, {}), data::THiba);
}

}  // namespace
