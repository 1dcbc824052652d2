// The export's bytes: the CSV row by row, in each encoding and with each
// separator; the XLSX as a spreadsheet reads it back; and its failures and
// cancel, which leave the target as it was.
#include "csere/export.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/bajt_cel.h"
#include "data/biztonsagos_iras.h"
#include "data/hiba.h"
#include "support/cp1250.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using namespace std::string_view_literals;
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
    data::TSzovegCel Cel;
    EXPECT_EQ(csere::Exportal(Adat, Beallitas, Cel).Rekordok, teszt::Rekordok(Adat).size());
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
// number, the header row frozen, the columns wide enough.
TEST_F(ExportTest, XlsxReadsBackWithOpenpyxl) {
  TExportBeallitas Xlsx;
  Xlsx.Formatum = csere::TExportFormatum::Xlsx;
  const std::string Cel = Mappa / "z.xlsx";
  EXPECT_EQ(csere::ExportFajlba(Adat, Cel, Xlsx).Rekordok, 6u);

  const auto Eredmeny = teszt::ProgramFuttat(
      {"/usr/bin/python3", "-c",
       "import sys, openpyxl\n"
       "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
       "print(ws.title, ws.freeze_panes, ws.max_row, ws.max_column)\n"
       "print(*(round(ws.column_dimensions[c].width) for c in 'ABCDE'))\n"
       "print(*(ws.cell(2, c).number_format for c in range(1, 6)))\n"
       "for r in ws.iter_rows(values_only=True):\n"
       "  print('|'.join('None' if v is None else type(v).__name__ + ':' + str(v) for v in r))\n",
       Cel});
  ASSERT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Ki,
            "nyilvantartas A2 7 5\n"
            "11 31 29 13 15\n"
            "General General General @ 0\n"
            "str:szint|str:nev|str:cim|str:tel|str:fizu\n"
            "str:egyetem|str:ZOVA|str:Fő tér 1.|str:1234567|int:0\n"
            "str:kar|str:TTK, BTK|None|None|int:0\n"
            "str:tanszek|str:\"Idézet\"|None|None|int:0\n"
            "str:dolgozo|str:=HYPERLINK(1)|str:Sor\r\nvég|str:+36 1|int:-5\n"
            "str:dolgozo|str:'apró|str:a;b\tc|str:@|int:2147483647\n"
            "str:ures|str:üres|None|None|int:0\n");
}

// --- XLSX texts: every character read back ----------------------------------

// Python: mutat(v) shows a cell's value as a line, None or the text with every
// character that does not print itself (controls, separators but the space)
// and the backslash as \uHHHH; libreoffice(v) is a text as LibreOffice keeps
// it in a cell, which makes its line ends LFs once it holds one (a CR LF or
// LF CR one LF, a CR alone a LF); a CR in a text without a LF stays.
constexpr const char* Mutat =
    "import sys, csv, re, openpyxl\n"
    "def mutat(v):\n"
    "  if v is None: return 'None'\n"
    "  return ''.join(c if c.isprintable() and c != '\\\\' else '\\\\u%04x' % ord(c) for c in v)\n"
    "def libreoffice(v):\n"
    "  if '\\n' not in v: return v\n"
    "  return re.sub('\\r\\n|\\n\\r|\\r', '\\n', v)\n"
    "def pontos(v): return v\n";
// The rows as openpyxl reads them.
constexpr const char* OpenpyxlSorai =
    "sorok = openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True)\n";
// The rows of a UTF-8 CSV as Python's csv module reads them.
constexpr const char* CsvSorai =
    "sorok = csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''))\n";

// A name as the record holds it (the Windows-1250 bytes of a UTF-8 text), and
// as it reads back (Mutat): exactly, as the record form's CSV holds it, and in
// openpyxl. openpyxl reads a cell's text as the XML holds it, without the
// standard's escapes (but for "_x005F_" in the shared strings): a control
// character XML cannot hold shows as its escape, and "x005F_" is taken out
// of a shared string wherever it stands. LibreOffice reads every text exactly,
// but for the line ends of one that holds a LF (Mutat's libreoffice).
struct TSzovegEset {
  std::string_view Nev;
  const char* Pontos;
  const char* Openpyxl;
};

constexpr TSzovegEset SzovegEsetek[] = {
    {"a\rb", R"(a\u000db)", R"(a\u000db)"},
    {"a\tb\nc", R"(a\u0009b\u000ac)", R"(a\u0009b\u000ac)"},
    {"Sor\r\nvég", R"(Sor\u000d\u000avég)", R"(Sor\u000d\u000avég)"},
    {"vég\r", R"(vég\u000d)", R"(vég\u000d)"},
    {" \tszóköz ", R"( \u0009szóköz )", R"( \u0009szóköz )"},
    {"DEL\x7F", R"(DEL\u007f)", R"(DEL\u007f)"},
    {"ESC\x1B[31m\x01", R"(ESC\u001b[31m\u0001)", R"(ESC_x001B_[31m_x0001_)"},
    {"NUL\x00?"sv, R"(NUL\u0000?)", R"(NUL_x0000_?)"},
    {"\x1F\x0B\x0C\x0E", R"(\u001f\u000b\u000c\u000e)", R"(_x001F__x000B__x000C__x000E_)"},
    // What would read as an escape is protected: its "_" as "_x005F_".
    {"_x000D_", R"(_x000D_)", R"(_x000D_)"},
    {"a_x0041_b_X00fF_", R"(a_x0041_b_X00fF_)", R"(a_x0041_b_X00fF_)"},
    {"_x0041_x0042_", R"(_x0041_x0042_)", R"(_x0041_x0042_)"},
    {"_x0041\x01", R"(_x0041\u0001)", R"(_x0041_x0001_)"},
    {"_x005F_", R"(_x005F_)", R"(_)"},
    {"_x1F_ _xa_ _x1\x01", R"(_x1F_ _xa_ _x1\u0001)", R"(_x1F_ _xa_ _x1_x0001_)"},
    // Nothing to protect.
    {"_x00g0_ _x12345_ _x_ x005F_", R"(_x00g0_ _x12345_ _x_ x005F_)",
     R"(_x00g0_ _x12345_ _x_ x005F_)"},
    {"&amp; <b> \"'\\", R"(&amp; <b> "'\u005c)", R"(&amp; <b> "'\u005c)"},
    {"Őrült ű, ő: „idéz”", R"(Őrült ű, ő: „idéz”)", R"(Őrült ű, ő: „idéz”)"},
};

class XlsxSzovegTest : public ExportTest {
 protected:
  // The cases as the names of employees, exported as an XLSX and as the
  // record form's CSV.
  XlsxSzovegTest() {
    std::vector<data::TElem> Elemek;
    for (const TSzovegEset& Eset : SzovegEsetek) {
      data::TElem Elem = teszt::Dolgozo("", 1);
      const std::string Nev = teszt::W(Eset.Nev);
      Elem.Nev.Beallit(Nev);
      EXPECT_EQ(Elem.Nev.Szoveg(), Nev) << Eset.Pontos;
      Elemek.push_back(Elem);
    }
    teszt::FajlIr(Adat, Elemek);
    TExportBeallitas Xlsx;
    Xlsx.Formatum = csere::TExportFormatum::Xlsx;
    csere::ExportFajlba(Adat, Munkafuzet, Xlsx);
    csere::ExportFajlba(Adat, RekordosAlak, {});
  }
  // Each row's second cell (Mutat), one a line, the rows read by Sorai; with
  // Atalakitas, as that function of Mutat's makes it.
  static std::string Masodik(const char* Sorai, const std::string& Fajl,
                             const std::string& Atalakitas = "pontos") {
    const auto Eredmeny = teszt::ProgramFuttat(
        {"/usr/bin/python3", "-c",
         std::string(Mutat) + Sorai + "for r in sorok: print(mutat(" + Atalakitas + "(r[1])))\n",
         Fajl});
    EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
    return Eredmeny.Ki;
  }
  // The header's "nev" and a column of the cases, one a line.
  static std::string Vart(const char* TSzovegEset::*Oszlop) {
    std::string Sorok = "nev\n";
    for (const TSzovegEset& Eset : SzovegEsetek) (Sorok += Eset.*Oszlop) += '\n';
    return Sorok;
  }

  const std::string Munkafuzet = Mappa / "nevek.xlsx";
  const std::string RekordosAlak = Mappa / "nevek.csv";
};

TEST_F(XlsxSzovegTest, TheRecordFormHoldsEachTextExactly) {
  EXPECT_EQ(Masodik(CsvSorai, RekordosAlak), Vart(&TSzovegEset::Pontos));
}

TEST_F(XlsxSzovegTest, OpenpyxlReadsEachText) {
  EXPECT_EQ(Masodik(OpenpyxlSorai, Munkafuzet), Vart(&TSzovegEset::Openpyxl));
}

// The workbook Xlsx (in Mappa) as LibreOffice (Calc without a window) saves
// it as a UTF-8 CSV: the CSV's path; empty when LibreOffice is not installed.
std::string LibreOfficeCsv(const teszt::TIdeiglenesMappa& Mappa, const std::string& Xlsx) {
  if (teszt::ProgramFuttat({"/bin/sh", "-c", "command -v soffice"}).Kod != 0) return {};
  const auto Mentes =
      teszt::ProgramFuttat({"/bin/sh", "-c",
                            "cd \"$0\" && mkdir -p lo && HOME=\"$PWD/lo\" soffice --headless "
                            "\"-env:UserInstallation=file://$PWD/lo\" --convert-to "
                            "'csv:Text - txt - csv (StarCalc):44,34,76,1' --outdir lo \"$1\"",
                            Mappa.Ut().string(), Xlsx});
  EXPECT_EQ(Mentes.Kod, 0) << Mentes.Ki << Mentes.Hiba;
  return Mappa / ("lo/" + Xlsx.substr(0, Xlsx.rfind('.')) + ".csv");
}

constexpr const char* NincsLibreOffice =
    "LibreOffice (soffice, libreoffice-calc-nogui) is not installed";

TEST_F(XlsxSzovegTest, LibreOfficeReadsEachTextExactly) {
  const std::string Csv = LibreOfficeCsv(Mappa, "nevek.xlsx");
  if (Csv.empty()) GTEST_SKIP() << NincsLibreOffice;
  EXPECT_EQ(Masodik(CsvSorai, Csv), Masodik(CsvSorai, RekordosAlak, "libreoffice"));
}

// Every byte a text can hold, 0x00 to 0xFF in the names of ten employees,
// reads back from the XLSX as the record form's CSV holds it: in openpyxl
// once the standard's "_xHHHH_" is decoded, in LibreOffice as it keeps a
// cell's line ends.
class XlsxBajtTest : public ExportTest {
 protected:
  XlsxBajtTest() {
    std::vector<data::TElem> Elemek;
    for (unsigned Eleje = 0; Eleje < 256; Eleje += data::TElem{}.Nev.Kapacitas) {
      std::string Nev;
      for (unsigned b = Eleje; b < std::min(256u, Eleje + 28); ++b) Nev += static_cast<char>(b);
      Elemek.push_back(teszt::Dolgozo("", 1));
      Elemek.back().Nev.Beallit(Nev);
    }
    teszt::FajlIr(Adat, Elemek);
    TExportBeallitas Xlsx;
    Xlsx.Formatum = csere::TExportFormatum::Xlsx;
    csere::ExportFajlba(Adat, Mappa / "bajtok.xlsx", Xlsx);
    csere::ExportFajlba(Adat, RekordosAlak, {});
  }
  // The rows' names as Sorai reads them from Fajl (the standard's escapes
  // decoded when Dekodol), against the record form's as Atalakitas (a
  // function of Mutat's) makes them.
  std::string Elteresek(const char* Sorai, const std::string& Fajl, bool Dekodol,
                        const std::string& Atalakitas) const {
    const auto Eredmeny = teszt::ProgramFuttat(
        {"/usr/bin/python3", "-c",
         std::string(Mutat) + Sorai +
             "olvasott = [r[1] for r in sorok]\n"
             "sys.argv[1] = sys.argv[2]\n" +
             CsvSorai + "pontos = [" + Atalakitas +
             "(r[1]) for r in sorok]\n"
             "if sys.argv[3] == 'igen':\n"
             "  olvasott = [re.sub('_x([0-9A-F]{4})_', lambda m: chr(int(m[1], 16)), v) for v "
             "in olvasott]\n"
             "print(len(pontos), 'sor')\n"
             "for o, p in zip(olvasott, pontos):\n"
             "  if o != p: print(mutat(o), '!=', mutat(p))\n",
         Fajl, RekordosAlak, Dekodol ? "igen" : "nem"});
    EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
    return Eredmeny.Ki;
  }
  const std::string RekordosAlak = Mappa / "bajtok.csv";
};

TEST_F(XlsxBajtTest, OpenpyxlReadsEveryByteOnceDecoded) {
  EXPECT_EQ(Elteresek(OpenpyxlSorai, Mappa / "bajtok.xlsx", true, "pontos"), "11 sor\n");
}

TEST_F(XlsxBajtTest, LibreOfficeReadsEveryByte) {
  const std::string Csv = LibreOfficeCsv(Mappa, "bajtok.xlsx");
  if (Csv.empty()) GTEST_SKIP() << NincsLibreOffice;
  EXPECT_EQ(Elteresek(CsvSorai, Csv, false, "libreoffice"), "11 sor\n");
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
    EXPECT_EQ(Hiba.Szoveg(),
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
                 data::TMegszakitva);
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

// A write that fails midway (a file-size limit, a full disk) fails the export
// with the system's reason, naming the target, as every output does; the old
// file stays as it was and nothing is left beside it. Each case runs in a
// child: its own limit, its own small disk (a tmpfs, root only).
struct TIrasKudarc {
  const char* Nev;
  csere::TExportFormatum Formatum;
  bool TeleLemez;  // else a size limit
  const char* Hiba;
};

void PrintTo(const TIrasKudarc& Eset, std::ostream* Ki) { *Ki << Eset.Nev; }

class IrasKudarcTest : public ::testing::TestWithParam<TIrasKudarc> {
 protected:
  teszt::TIdeiglenesMappa Mappa;
};

TEST_P(IrasKudarcTest, FailsWithTheReasonAndLeavesTheOldFile) {
  const TIrasKudarc& Eset = GetParam();
  const std::string Lemez = Mappa / "lemez";
  std::filesystem::create_directory(Lemez);
  const std::string Eredmeny = teszt::GyermekbenFuttat([&] {
    if (Eset.TeleLemez && !teszt::KisLemezCsatolasa(Lemez, "64k"))
      return std::string("<nincs lemez>");
    // A few thousand records: a workbook of some 40 KB, a CSV of some 200 KB.
    std::vector<data::TElem> Elemek = {teszt::Egyetem()};
    for (int i = 0; i < 3000; ++i)
      Elemek.push_back(teszt::Dolgozo("Vasi Ottó " + std::to_string(i), i));
    const std::string Adat = Mappa / "z.dat";
    teszt::FajlIr(Adat, Elemek);
    const std::string Cel = Lemez + "/ki";
    teszt::FajlIr(Cel, "regi");
    if (Eset.TeleLemez) {
      // 4 KB for the old file, 44 KB more: 16 KB are left for the new one.
      teszt::FajlIr(Lemez + "/toltelek", std::string(44 * 1024, 'x'));
    } else {
      data::FajlmeretKorlatHibakent();
      const rlimit Korlat{16384, 16384};
      ::setrlimit(RLIMIT_FSIZE, &Korlat);
    }
    TExportBeallitas Beallitas;
    Beallitas.Formatum = Eset.Formatum;
    std::string Szoveg = "<exportalta>";
    try {
      csere::ExportFajlba(Adat, Cel, Beallitas);
    } catch (const data::THiba& Hiba) {
      Szoveg = Hiba.Utvonal() + ": " + Hiba.Szoveg();
    }
    std::string Maradt;
    for (const std::string& Nev : teszt::Bejegyzesek(Lemez)) Maradt += " " + Nev;
    return Szoveg + "|" + teszt::FajlOlvas(Cel) + "|" + Maradt;
  });
  if (Eredmeny == "<nincs lemez>") GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
  EXPECT_EQ(Eredmeny,
            Lemez + "/ki: " + Eset.Hiba + "|regi| ki" + (Eset.TeleLemez ? " toltelek" : ""));
}

constexpr const char* MeretKorlat = "Unknown Run-Time error : 027 (File too large)";
constexpr const char* TeleLemez = "Unknown Run-Time error : 028 (No space left on device)";

INSTANTIATE_TEST_SUITE_P(
    Kudarcok, IrasKudarcTest,
    ::testing::Values(
        TIrasKudarc{"XlsxUnderASizeLimit", csere::TExportFormatum::Xlsx, false, MeretKorlat},
        TIrasKudarc{"XlsxOnAFullDisk", csere::TExportFormatum::Xlsx, true, TeleLemez},
        TIrasKudarc{"CsvUnderASizeLimit", csere::TExportFormatum::Csv, false, MeretKorlat},
        TIrasKudarc{"CsvOnAFullDisk", csere::TExportFormatum::Csv, true, TeleLemez}),
    [](const ::testing::TestParamInfo<TIrasKudarc>& Info) { return std::string(Info.param.Nev); });

}  // namespace
