// The export's bytes: the CSV row by row, in each encoding and with each
// separator; the XLSX as a spreadsheet reads it back; and its failures and
// cancel, which leave the target as it was.
#include "csere/export.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "csere/bajt_cel.h"
#include "data/hiba.h"
#include "support/cp1250.h"
#include "support/folyamat.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using csere::TExportBeallitas;
using data::TSzint;

class ExportTest : public ::testing::Test {
 protected:
  ExportTest() {
    teszt::FajlIr(Adat,
                  std::vector<data::TElem>{
                      teszt::Elem(TSzint::Egyetem, "ZOVA", "Fő tér 1.", "1234567"),
                      teszt::Elem(TSzint::Kar, "TTK, BTK"),
                      teszt::Elem(TSzint::Tanszek, "\"Idézet\""),
                      teszt::Elem(TSzint::Dolgozo, "=HYPERLINK(1)", "Sor\r\nvég", "+36 1", -5),
                      teszt::Elem(TSzint::Dolgozo, "'apró", "a;b\tc", "@", 2147483647),
                      teszt::Elem(TSzint::Ures, "üres"),
                  });
  }
  std::string Csv(const TExportBeallitas& Beallitas) {
    csere::TSzovegCel Cel;
    EXPECT_EQ(csere::Exportal(Adat, Beallitas, Cel), teszt::Rekordok(Adat).size());
    return Cel.Tartalom;
  }

  teszt::TIdeiglenesMappa Mappa;
  const std::string Adat = Mappa / "z.dat";
};

TEST_F(ExportTest, CsvRowByRow) {
  const std::string Sorok =
      "szint,nev,cim,tel,fizu\r\n"
      "egyetem,ZOVA,Fő tér 1.,1234567,0\r\n"
      "kar,\"TTK, BTK\",,,0\r\n"
      "tanszek,\"\"\"Idézet\"\"\",,,0\r\n"
      "dolgozo,'=HYPERLINK(1),\"Sor\r\nvég\",'+36 1,-5\r\n"
      "dolgozo,'apró,a;b\tc,'@,2147483647\r\n"
      "ures,üres,,,0\r\n";
  EXPECT_EQ(Csv({}), "\xEF\xBB\xBF" + Sorok);

  TExportBeallitas Cp1250;
  Cp1250.Kodolas = csere::TCsvKodolas::Cp1250;
  EXPECT_EQ(Csv(Cp1250), teszt::W(Sorok));

  TExportBeallitas Pontosvesszo;
  Pontosvesszo.Elvalaszto = ';';
  EXPECT_EQ(Csv(Pontosvesszo),
            "\xEF\xBB\xBF"
            "szint;nev;cim;tel;fizu\r\n"
            "egyetem;ZOVA;Fő tér 1.;1234567;0\r\n"
            "kar;TTK, BTK;;;0\r\n"
            "tanszek;\"\"\"Idézet\"\"\";;;0\r\n"
            "dolgozo;'=HYPERLINK(1);\"Sor\r\nvég\";'+36 1;-5\r\n"
            "dolgozo;'apró;\"a;b\tc\";'@;2147483647\r\n"
            "ures;üres;;;0\r\n");
  TExportBeallitas Tab;
  Tab.Elvalaszto = '\t';
  EXPECT_EQ(Csv(Tab).substr(0, 40), "\xEF\xBB\xBFszint\tnev\tcim\ttel\tfizu\r\negyetem\tZOVA\t");
  EXPECT_NE(Csv(Tab).find("dolgozo\t'apró\t\"a;b\tc\"\t'@\t2147483647\r\n"), std::string::npos);
}

// The bytes Windows-1250 leaves undefined come out as the C1 controls of
// their values in UTF-8, and as themselves in Windows-1250.
TEST_F(ExportTest, UndefinedBytes) {
  data::TElem Elem = teszt::Elem(TSzint::Egyetem, "");
  Elem.Nev.Beallit("a\x81z");
  teszt::FajlIr(Adat, std::vector<data::TElem>{Elem});
  EXPECT_NE(Csv({}).find("egyetem,a\xC2\x81z,"), std::string::npos);
  TExportBeallitas Cp1250;
  Cp1250.Kodolas = csere::TCsvKodolas::Cp1250;
  EXPECT_NE(Csv(Cp1250).find("egyetem,a\x81z,"), std::string::npos);
}

// Read back with Debian's Python and openpyxl: the same values, the salary a
// number, the header row frozen, the columns wide enough. (A CR is stored as
// Excel's escape _x000D_, which Excel and LibreOffice read as CR and openpyxl
// leaves as it is.)
TEST_F(ExportTest, XlsxReadsBackWithOpenpyxl) {
  data::TElem Vezerlo = teszt::Elem(TSzint::Dolgozo, "", "", "", 7);
  Vezerlo.Nev.Beallit("a\x01z");
  auto Elemek = teszt::Rekordok(Adat);
  Elemek.push_back(Vezerlo);
  teszt::FajlIr(Adat, Elemek);
  TExportBeallitas Xlsx;
  Xlsx.Formatum = csere::TExportFormatum::Xlsx;
  const std::string Cel = Mappa / "z.xlsx";
  EXPECT_EQ(csere::ExportFajlba(Adat, Cel, Xlsx), 7u);

  const auto Eredmeny = teszt::ProgramFuttat(
      {"/usr/bin/python3", "-c",
       "import sys, openpyxl\n"
       "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
       "print(ws.freeze_panes, ws.max_row, ws.max_column)\n"
       "print(*(round(ws.column_dimensions[c].width) for c in 'ABCDE'))\n"
       "for r in ws.iter_rows(values_only=True):\n"
       "  print('|'.join('None' if v is None else type(v).__name__ + ':' + str(v) for v in r))\n",
       Cel});
  ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki,
            "A2 8 5\n"
            "11 31 29 13 15\n"
            "str:szint|str:nev|str:cim|str:tel|str:fizu\n"
            "str:egyetem|str:ZOVA|str:Fő tér 1.|str:1234567|int:0\n"
            "str:kar|str:TTK, BTK|None|None|int:0\n"
            "str:tanszek|str:\"Idézet\"|None|None|int:0\n"
            "str:dolgozo|str:=HYPERLINK(1)|str:Sor_x000D_\nvég|str:+36 1|int:-5\n"
            "str:dolgozo|str:'apró|str:a;b\tc|str:@|int:2147483647\n"
            "str:ures|str:üres|None|None|int:0\n"
            "str:dolgozo|str:a\uFFFDz|None|None|int:7\n");
}

// More records than a worksheet holds: refused before anything is written.
TEST_F(ExportTest, XlsxTooManyRecords) {
  {
    const int Leiro = ::open(Adat.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(Leiro, 0);
    // A sparse file: its holes read as employees with empty texts.
    ASSERT_EQ(::ftruncate(Leiro, static_cast<off_t>((csere::XlsxMaxRekord + 1) * data::ElemMeret)),
              0);
    ::close(Leiro);
  }
  const std::string Cel = Mappa / "z.xlsx";
  teszt::FajlIr(Cel, "regi");
  TExportBeallitas Xlsx;
  Xlsx.Formatum = csere::TExportFormatum::Xlsx;
  try {
    csere::ExportFajlba(Adat, Cel, Xlsx);
    ADD_FAILURE() << "exported";
  } catch (const data::THiba& Hiba) {
    EXPECT_EQ(teszt::U(Hiba.Cp1250()),
              "egy XLSX-munkalapra legfeljebb 1048575 rekord fér, a fájlban 1048576 van: "
              "exportálja CSV-be");
  }
  EXPECT_EQ(teszt::FajlOlvas(Cel), "regi");
}

// A cancel or a failure midway leaves the target as it was, and nothing beside it.
TEST_F(ExportTest, CancelAndFailureLeaveTheTarget) {
  std::vector<data::TElem> Sok(200000, teszt::Dolgozo("Vasi Ottó", 26000));
  teszt::FajlIr(Adat, Sok);
  const std::string Cel = Mappa / "z.csv";
  teszt::FajlIr(Cel, "regi");
  for (const auto Formatum : {csere::TExportFormatum::Csv, csere::TExportFormatum::Xlsx}) {
    TExportBeallitas Beallitas;
    Beallitas.Formatum = Formatum;
    std::vector<std::uint64_t> Jelentesek;
    EXPECT_THROW(csere::ExportFajlba(Adat, Cel, Beallitas,
                                     [&](std::uint64_t Kesz, std::uint64_t Osszes) {
                                       EXPECT_EQ(Osszes, 200000u);
                                       Jelentesek.push_back(Kesz);
                                       return Kesz < 100000;
                                     }),
                 csere::TMegszakitva);
    EXPECT_EQ(Jelentesek, (std::vector<std::uint64_t>{65536, 131072}));
    EXPECT_EQ(teszt::FajlOlvas(Cel), "regi");
    EXPECT_EQ(teszt::Bejegyzesek(Mappa.Ut()), (std::vector<std::string>{"z.csv", "z.dat"}));
  }

  // An invalid record: the data file's failure, naming it.
  data::TElem Rossz = teszt::Dolgozo("x", 1);
  Rossz.Nev.Hossz = 29;
  Sok.resize(3);
  Sok.push_back(Rossz);
  teszt::FajlIr(Adat, Sok);
  EXPECT_THROW(csere::ExportFajlba(Adat, Cel, {}), data::THiba);
  EXPECT_EQ(teszt::FajlOlvas(Cel), "regi");
  EXPECT_THROW(csere::ExportFajlba(Mappa / "nincs.dat", Cel, {}), data::THiba);
  EXPECT_EQ(teszt::Bejegyzesek(Mappa.Ut()), (std::vector<std::string>{"z.csv", "z.dat"}));
}

}  // namespace
