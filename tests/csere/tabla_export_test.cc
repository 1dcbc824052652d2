// The employee table out: its CSV row by row; a generated register through
// the table and the import back, byte for byte but for what the table cannot
// carry; a file out of the register's order refused with the target left as
// it was; the workbook as openpyxl reads it (the table's formats, the
// "Kimutatás" sheet's formulas and their cached figures, the summary's); and
// LibreOffice, which recalculates the formulas to the same figures and saves
// the table as a CSV that the import takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csere/export.h"
#include "csere/import.h"
#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/hiba.h"
#include "data/veletlen.h"
#include "kimutatas/kimutatas.h"
#include "support/cp1250.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using csere::TExportBeallitas;
using data::TSzint;

TExportBeallitas Tabla(csere::TExportFormatum Formatum = csere::TExportFormatum::Csv) {
  TExportBeallitas Beallitas;
  Beallitas.Alak = csere::TExportAlak::DolgozoiTabla;
  Beallitas.Formatum = Formatum;
  return Beallitas;
}

// The register the table gives back: the units' own address, telephone
// number and salary empty.
std::string TablaNyilvantartasa(const std::string& Adat) {
  std::vector<data::TElem> Elemek = teszt::Rekordok(Adat);
  for (data::TElem& Elem : Elemek) {
    if (Elem.Szint == TSzint::Dolgozo) continue;
    Elem.Cim.Beallit("");
    Elem.Tel.Beallit("");
    Elem.Fizu = 0;
  }
  return teszt::Bajtok(Elemek);
}

// A small register: texts a CSV must quote or mark, a department without
// employees, names with a spreadsheet criterion's wildcards.
std::vector<data::TElem> Kicsi() {
  return {
      teszt::Elem(TSzint::Egyetem, "ZOVA", "Fő tér 1.", "1234567"),
      teszt::Elem(TSzint::Kar, "TTK, BTK", "Kari út 2.", "7654321", 99),
      teszt::Elem(TSzint::Tanszek, "\"Idézet\""),
      teszt::Elem(TSzint::Dolgozo, "=HYPERLINK(1)", "Sor\r\nvég", "+36 1", 287500),
      teszt::Elem(TSzint::Dolgozo, "Apró Éva", "a;b\tc", "0612345", 350000),
      teszt::Elem(TSzint::Tanszek, "Üres"),
      teszt::Elem(TSzint::Kar, "GTK"),
      teszt::Elem(TSzint::Tanszek, "C++ ~ 100%?"),
      teszt::Elem(TSzint::Dolgozo, "Kis Pál", "", "", 420000),
      teszt::Elem(TSzint::Tanszek, "Algebra*"),
      teszt::Elem(TSzint::Dolgozo, "Nagy Ödön", "Fő u. 3.", "2222222", 100000),
      teszt::Elem(TSzint::Tanszek, "Algebra x"),
      teszt::Elem(TSzint::Dolgozo, "Kovács Kata", "Fő u. 4.", "3333333", 200001),
  };
}

// The Kimutatás sheet of Kicsi(), its cells joined by "|".
constexpr std::string_view KicsiKimutatasa =
    "Egyetem|Kar|Tanszék|Létszám|Összeg|Átlag\n"
    "ZOVA|TTK, BTK|\"Idézet\"|2|637500|318750\n"
    "ZOVA|TTK, BTK|Üres|0|0|\n"
    "ZOVA|TTK, BTK|kar összesen|2|637500|318750\n"
    "ZOVA|GTK|C++ ~ 100%?|1|420000|420000\n"
    "ZOVA|GTK|Algebra*|1|100000|100000\n"
    "ZOVA|GTK|Algebra x|1|200001|200001\n"
    "ZOVA|GTK|kar összesen|3|720001|240000\n"
    "ZOVA||egyetem összesen|5|1357501|271500\n";

// The summary of the file at Adat (kimutatas/kimutatas.h) as the Kimutatás
// sheet lays it out: each faculty's departments and its total, then the
// university's; for a file of one university.
std::string KimutatasSorai(const std::string& Adat) {
  const kimutatas::TKimutatas K = kimutatas::Kimutatas(Adat);
  std::string Sorok = "Egyetem|Kar|Tanszék|Létszám|Összeg|Átlag\n";
  const auto Sor = [&](std::string_view E, std::string_view Ka, std::string_view T,
                       const kimutatas::TKimutatasEgyseg& Egyseg) {
    const auto Atlag = Egyseg.Atlag();
    Sorok += teszt::U(E) + "|" + teszt::U(Ka) + "|" + teszt::U(T) + "|" +
             std::to_string(Egyseg.Letszam) + "|" + std::to_string(Egyseg.Osszeg) + "|" +
             (Atlag ? std::to_string(*Atlag) : "") + "\n";
  };
  EXPECT_EQ(K.Egyetemek.size(), 1u);
  for (const kimutatas::TKimutatasEgyetem& E : K.Egyetemek) {
    for (std::size_t k = E.KarEleje; k < E.KarVege; ++k) {
      const kimutatas::TKimutatasKar& Ka = K.Karok[k];
      for (std::size_t t = Ka.TanszekEleje; t < Ka.TanszekVege; ++t) {
        Sor(E.Adat.Nev(), Ka.Adat.Nev(), K.Tanszekek[t].Nev(), K.Tanszekek[t]);
      }
      Sor(E.Adat.Nev(), Ka.Adat.Nev(), teszt::W("kar összesen"), Ka.Adat);
    }
    Sor(E.Adat.Nev(), "", teszt::W("egyetem összesen"), E.Adat);
  }
  return Sorok;
}

// Imports Csv into Cel; the problems, if any, as text.
std::string Import(const std::string& Csv, const std::string& Cel) {
  const csere::TImportEredmeny Eredmeny = csere::ImportFajlbol(Csv, Cel, {});
  std::string Problemak;
  for (const csere::TProblema& Problema : Eredmeny.Problemak) {
    Problemak += csere::ProblemaSzoveg(Problema) + "\n";
  }
  EXPECT_TRUE(Eredmeny.Irva) << Problemak;
  return Problemak;
}

class TablaExportTest : public ::testing::Test {
 protected:
  teszt::TIdeiglenesMappa Mappa;
  const std::string Adat = Mappa / "z.dat";
};

TEST_F(TablaExportTest, CsvRowByRow) {
  teszt::FajlIr(Adat, Kicsi());
  const std::string Sorok =
      "Egyetem,Kar,Tanszék,Név,Cím,Telefon,Fizetés\r\n"
      "ZOVA,\"TTK, BTK\",\"\"\"Idézet\"\"\",'=HYPERLINK(1),\"Sor\r\nvég\",'+36 1,287500\r\n"
      "ZOVA,\"TTK, BTK\",\"\"\"Idézet\"\"\",Apró Éva,a;b\tc,0612345,350000\r\n"
      "ZOVA,GTK,C++ ~ 100%?,Kis Pál,,,420000\r\n"
      "ZOVA,GTK,Algebra*,Nagy Ödön,Fő u. 3.,2222222,100000\r\n"
      "ZOVA,GTK,Algebra x,Kovács Kata,Fő u. 4.,3333333,200001\r\n";
  data::TSzovegCel Cel;
  EXPECT_EQ(csere::Exportal(Adat, Tabla(), Cel).Rekordok, Kicsi().size());
  EXPECT_EQ(Cel.Tartalom, "\xEF\xBB\xBF" + Sorok);

  TExportBeallitas Cp1250 = Tabla();
  Cp1250.Kodolas = csere::TCsvKodolas::Cp1250;
  Cp1250.Elvalaszto = ';';
  data::TSzovegCel Cp1250Cel;
  csere::Exportal(Adat, Cp1250, Cp1250Cel);
  EXPECT_EQ(Cp1250Cel.Tartalom.substr(0, Cp1250Cel.Tartalom.find('\n') + 1),
            teszt::W("Egyetem;Kar;Tanszék;Név;Cím;Telefon;Fizetés\r\n"));
  EXPECT_NE(Cp1250Cel.Tartalom.find(teszt::W("ZOVA;TTK, BTK;\"\"\"Idézet\"\"\";Apró Éva;\"a;b\tc\";"
                                             "0612345;350000\r\n")),
            std::string::npos);
}

// Through the table and back: the register again, its units' own address,
// telephone number and salary empty, byte for byte; and its table again.
TEST_F(TablaExportTest, AGeneratedRegisterComesBack) {
  data::TVeletlen Veletlen;
  for (const std::int32_t Laphossz : {8, 20, 100}) {
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = Laphossz;
    data::Generalas(Adat, Allapot, Veletlen);
    for (const auto Kodolas : {csere::TCsvKodolas::Utf8, csere::TCsvKodolas::Cp1250}) {
      for (const char Elvalaszto : {',', ';', '\t'}) {
        SCOPED_TRACE(std::to_string(Laphossz) + " " + Elvalaszto +
                     (Kodolas == csere::TCsvKodolas::Utf8 ? " UTF-8" : " Windows-1250"));
        TExportBeallitas Ki = Tabla();
        Ki.Kodolas = Kodolas;
        Ki.Elvalaszto = Elvalaszto;
        csere::ExportFajlba(Adat, Mappa / "t.csv", Ki);
        EXPECT_EQ(Import(Mappa / "t.csv", Mappa / "vissza.dat"), "");
        EXPECT_TRUE(teszt::FajlOlvas(Mappa / "vissza.dat") == TablaNyilvantartasa(Adat));
        csere::ExportFajlba(Mappa / "vissza.dat", Mappa / "ujra.csv", Ki);
        EXPECT_TRUE(teszt::FajlOlvas(Mappa / "ujra.csv") == teszt::FajlOlvas(Mappa / "t.csv"));
      }
    }
  }
}

// A record out of the register's order has no row: the export names it, in
// either format, and leaves the target as it was.
TEST_F(TablaExportTest, AFileOutOfOrderIsRefused) {
  teszt::FajlIr(Adat, std::vector<data::TElem>{teszt::Egyetem(), teszt::Dolgozo("Kis Pál", 1)});
  for (const auto Formatum : {csere::TExportFormatum::Csv, csere::TExportFormatum::Xlsx}) {
    const std::string Cel = Mappa / "ki";
    teszt::FajlIr(Cel, "regi");
    try {
      csere::ExportFajlba(Adat, Cel, Tabla(Formatum));
      ADD_FAILURE() << "exported";
    } catch (const data::THiba& Hiba) {
      EXPECT_NE(std::string(Hiba.what()).find("a(z) 2. rekord"), std::string::npos) << Hiba.what();
    }
    EXPECT_EQ(teszt::FajlOlvas(Cel), "regi");
  }
}

// A file the summary cannot read (here one that ends inside a group's
// opening records, and an empty one) has no workbook, whose second sheet is
// the summary's: it fails as the summary does, the target as it was; its
// CSV is made.
TEST_F(TablaExportTest, WhereTheSummaryFailsTheWorkbookDoesToo) {
  for (const std::vector<data::TElem>& Elemek :
       {std::vector<data::TElem>{}, std::vector<data::TElem>{teszt::Egyetem(), teszt::Kar("K")}}) {
    SCOPED_TRACE(Elemek.size());
    teszt::FajlIr(Adat, Elemek);
    std::string Kimutatas;
    try {
      kimutatas::Kimutatas(Adat);
    } catch (const std::exception& Hiba) {
      Kimutatas = Hiba.what();
    }
    ASSERT_NE(Kimutatas, "");
    const std::string Cel = Mappa / "ki";
    teszt::FajlIr(Cel, "regi");
    try {
      csere::ExportFajlba(Adat, Cel, Tabla(csere::TExportFormatum::Xlsx));
      ADD_FAILURE() << "exported";
    } catch (const std::exception& Hiba) {
      EXPECT_EQ(Hiba.what(), Kimutatas);
    }
    EXPECT_EQ(teszt::FajlOlvas(Cel), "regi");
    csere::ExportFajlba(Adat, Cel, Tabla());
    EXPECT_EQ(teszt::FajlOlvas(Cel),
              "\xEF\xBB\xBF"
              "Egyetem,Kar,Tanszék,Név,Cím,Telefon,Fizetés\r\n");
  }
}

// The workbook as openpyxl reads it.
TEST_F(TablaExportTest, XlsxReadsBackWithOpenpyxl) {
  teszt::FajlIr(Adat, Kicsi());
  const std::string Cel = Mappa / "t.xlsx";
  csere::ExportFajlba(Adat, Cel, Tabla(csere::TExportFormatum::Xlsx));
  const auto Eredmeny = teszt::ProgramFuttat(
      {"/usr/bin/python3", "-c",
       "import sys, openpyxl\n"
       "wb = openpyxl.load_workbook(sys.argv[1])\n"
       "ws, k = wb['Dolgozók'], wb['Kimutatás']\n"
       "print(wb.sheetnames, ws.freeze_panes, ws.auto_filter.ref, k.freeze_panes)\n"
       "print(*(ws.cell(2, c).number_format for c in range(1, 8)))\n"
       "for r in ws.iter_rows(values_only=True):\n"
       "  print('|'.join('' if v is None else type(v).__name__ + ':' + str(v) for v in r))\n"
       "print(k['D2'].value)\n"
       "print(k['E5'].value, k['E5'].number_format)\n"
       "for r in openpyxl.load_workbook(sys.argv[1], data_only=True)['Kimutatás']"
       ".iter_rows(values_only=True):\n"
       "  print('|'.join('' if v is None else str(v) for v in r))\n",
       Cel});
  ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki,
            "['Dolgozók', 'Kimutatás'] A2 A1:G6 A2\n"
            "General General General General General @ [$-40E]#,##0\n"
            "str:Egyetem|str:Kar|str:Tanszék|str:Név|str:Cím|str:Telefon|str:Fizetés\n"
            "str:ZOVA|str:TTK, BTK|str:\"Idézet\"|str:=HYPERLINK(1)|str:Sor\r\nvég|str:+36 "
            "1|int:287500\n"
            "str:ZOVA|str:TTK, BTK|str:\"Idézet\"|str:Apró Éva|str:a;b\tc|str:0612345|int:350000\n"
            "str:ZOVA|str:GTK|str:C++ ~ 100%?|str:Kis Pál|||int:420000\n"
            "str:ZOVA|str:GTK|str:Algebra*|str:Nagy Ödön|str:Fő u. 3.|str:2222222|int:100000\n"
            "str:ZOVA|str:GTK|str:Algebra x|str:Kovács Kata|str:Fő u. 4.|str:3333333|int:200001\n"
            "=COUNTIFS('Dolgozók'!$A$2:$A$6,\"=\"&$A2,'Dolgozók'!$B$2:$B$6,\"=\"&$B2,"
            "'Dolgozók'!$C$2:$C$6,\"=\"&$C2)\n"
            "=SUMIFS('Dolgozók'!$G$2:$G$6,'Dolgozók'!$A$2:$A$6,\"=\"&$A5,'Dolgozók'!$B$2:$B$6,"
            "\"=\"&$B5,'Dolgozók'!$C$2:$C$6,\"=\"&SUBSTITUTE(SUBSTITUTE(SUBSTITUTE($C5,\"~\","
            "\"~~\"),\"*\",\"~*\"),\"?\",\"~?\")) [$-40E]#,##0\n" +
                std::string(KicsiKimutatasa));
}

// The Kimutatás sheet's cached figures are the summary's, for a generated
// register too.
TEST_F(TablaExportTest, TheCachedFiguresAreTheSummarys) {
  data::TVeletlen Veletlen;
  data::TFutasAllapot Allapot;
  data::Generalas(Adat, Allapot, Veletlen);
  const std::string Cel = Mappa / "t.xlsx";
  csere::ExportFajlba(Adat, Cel, Tabla(csere::TExportFormatum::Xlsx));
  const auto Eredmeny = teszt::ProgramFuttat(
      {"/usr/bin/python3", "-c",
       "import sys, openpyxl\n"
       "for r in openpyxl.load_workbook(sys.argv[1], data_only=True)['Kimutatás']"
       ".iter_rows(values_only=True):\n"
       "  print('|'.join('' if v is None else str(v) for v in r))\n",
       Cel});
  ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki, KimutatasSorai(Adat));
}

// --- LibreOffice ---------------------------------------------------------------

// LibreOffice (Calc without a window, its own profile in Mappa/lo, set to
// recalculate every workbook it loads) saves sheet Lap (from 1) of the
// workbook Xlsx as a UTF-8 CSV, the cells as shown or as their values: the
// CSV's path; empty when LibreOffice is not installed.
std::string LibreOfficeCsv(const teszt::TIdeiglenesMappa& Mappa, const std::string& Xlsx, int Lap,
                           bool Mutatott) {
  if (teszt::ProgramFuttat({"/bin/sh", "-c", "command -v soffice"}).Kod != 0) return {};
  const auto Mentes = teszt::ProgramFuttat(
      {"/bin/sh", "-c",
       "cd \"$0\" && mkdir -p lo/user && "
       "printf '%s\\n' '<?xml version=\"1.0\" encoding=\"UTF-8\"?>' "
       "'<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\">' "
       "'<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\">"
       "<prop oor:name=\"OOXMLRecalcMode\" oor:op=\"fuse\"><value>0</value></prop></item>' "
       "'</oor:items>' > lo/user/registrymodifications.xcu && "
       "HOME=\"$PWD/lo\" soffice --headless \"-env:UserInstallation=file://$PWD/lo\" "
       "--convert-to \"csv:Text - txt - csv "
       "(StarCalc):44,34,76,1,,0,false,true,$2,false,false,$3\" "
       "--outdir lo \"$1\"",
       Mappa.Ut().string(), Xlsx, Mutatott ? "true" : "false", std::to_string(Lap)});
  EXPECT_EQ(Mentes.Kod, 0) << Mentes.Ki << Mentes.Hiba;
  const std::string Lapnev = Lap == 1 ? "Dolgozók" : "Kimutatás";
  return Mappa / ("lo/" + Xlsx.substr(0, Xlsx.rfind('.')) + "-" + Lapnev + ".csv");
}

// The CSV's rows, the cells joined by "|" (python's csv reads it).
std::string CsvCellak(const std::string& Csv) {
  const auto Eredmeny = teszt::ProgramFuttat(
      {"/usr/bin/python3", "-c",
       "import sys, csv\n"
       "for r in csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline='')):\n"
       "  print('|'.join(r))\n",
       Csv});
  EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  return Eredmeny.Ki;
}

// A copy of the workbook Xlsx (in Mappa) with every formula's cached value
// 0, so that only a recalculation gives the figures: its name.
std::string GyorsitotlanMasolat(const teszt::TIdeiglenesMappa& Mappa, const std::string& Xlsx) {
  const std::string Masolat = "nulla-" + Xlsx;
  const auto Eredmeny =
      teszt::ProgramFuttat({"/usr/bin/python3", "-c",
                            "import sys, re, zipfile\n"
                            "be = zipfile.ZipFile(sys.argv[1])\n"
                            "with zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED) as ki:\n"
                            "  for tag in be.infolist():\n"
                            "    d = be.read(tag.filename)\n"
                            "    if tag.filename.startswith('xl/worksheets/'):\n"
                            "      d = re.sub(rb'</f><v>[^<]*</v>', rb'</f><v>0</v>', d)\n"
                            "    ki.writestr(tag, d)\n",
                            Mappa / Xlsx, Mappa / Masolat});
  EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  return Masolat;
}

constexpr const char* NincsLibreOffice =
    "LibreOffice (soffice, libreoffice-calc-nogui) is not installed";

// Recalculated by LibreOffice from nothing cached, the formulas give the
// figures: by hand for names with the criteria's wildcards and for empty
// names, the summary's for a generated register.
TEST_F(TablaExportTest, LibreOfficeRecalculatesTheSameFigures) {
  teszt::FajlIr(Adat, Kicsi());
  csere::ExportFajlba(Adat, Mappa / "kicsi.xlsx", Tabla(csere::TExportFormatum::Xlsx));
  const std::string Kicsi =
      LibreOfficeCsv(Mappa, GyorsitotlanMasolat(Mappa, "kicsi.xlsx"), 2, false);
  if (Kicsi.empty()) GTEST_SKIP() << NincsLibreOffice;
  EXPECT_EQ(CsvCellak(Kicsi), KicsiKimutatasa);

  // Empty names: their cells stay empty, and "=" takes the empty ones.
  teszt::FajlIr(
      Adat, std::vector<data::TElem>{teszt::Egyetem("Z"), teszt::Kar(""), teszt::Tanszek(""),
                                     teszt::Dolgozo("D", 5), teszt::Dolgozo("E", 7),
                                     teszt::Tanszek("X"), teszt::Dolgozo("F", 11), teszt::Kar("K"),
                                     teszt::Tanszek(""), teszt::Dolgozo("G", 13)});
  csere::ExportFajlba(Adat, Mappa / "uresek.xlsx", Tabla(csere::TExportFormatum::Xlsx));
  EXPECT_EQ(CsvCellak(LibreOfficeCsv(Mappa, GyorsitotlanMasolat(Mappa, "uresek.xlsx"), 2, false)),
            "Egyetem|Kar|Tanszék|Létszám|Összeg|Átlag\n"
            "Z|||2|12|6\n"
            "Z||X|1|11|11\n"
            "Z||kar összesen|3|23|8\n"
            "Z|K||1|13|13\n"
            "Z|K|kar összesen|1|13|13\n"
            "Z||egyetem összesen|4|36|9\n");

  data::TVeletlen Veletlen;
  data::TFutasAllapot Allapot;
  data::Generalas(Adat, Allapot, Veletlen);
  csere::ExportFajlba(Adat, Mappa / "gen.xlsx", Tabla(csere::TExportFormatum::Xlsx));
  EXPECT_EQ(CsvCellak(LibreOfficeCsv(Mappa, GyorsitotlanMasolat(Mappa, "gen.xlsx"), 2, false)),
            KimutatasSorai(Adat));
}

// The table saved by LibreOffice as a CSV, its cells as shown (the salary
// grouped, "287 500"), imports to the register the table's own CSV gives.
TEST_F(TablaExportTest, LibreOfficesCsvImports) {
  data::TVeletlen Veletlen;
  data::TFutasAllapot Allapot;
  data::Generalas(Adat, Allapot, Veletlen);
  csere::ExportFajlba(Adat, Mappa / "gen.xlsx", Tabla(csere::TExportFormatum::Xlsx));
  const std::string Csv = LibreOfficeCsv(Mappa, "gen.xlsx", 1, true);
  if (Csv.empty()) GTEST_SKIP() << NincsLibreOffice;
  EXPECT_NE(teszt::FajlOlvas(Csv).find("\xC2\xA0"), std::string::npos) << "no grouped salary";
  EXPECT_EQ(Import(Csv, Mappa / "lo.dat"), "");
  EXPECT_TRUE(teszt::FajlOlvas(Mappa / "lo.dat") == TablaNyilvantartasa(Adat));
}

}  // namespace
