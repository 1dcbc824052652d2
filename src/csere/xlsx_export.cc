#include "csere/xlsx_export.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "csere/oszlopok.h"
#include "csere/xlsx_szoveg.h"
#include "csere/zip_iro.h"
#include "listing/utf8_atalakito.h"

namespace csere {
namespace {

constexpr std::uint64_t JelentesKoz = 65536;            // records between two reports
constexpr std::size_t SorBlokk = std::size_t{1} << 18;  // rows' bytes compressed at a time

#define XML_FEJ "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
#define FO_NS "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
#define KAPCSOLAT_NS "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
#define TIPUS "application/vnd.openxmlformats-officedocument.spreadsheetml."

constexpr std::string_view Tartalomtipusok = XML_FEJ
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" TIPUS
    "sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" TIPUS
    "worksheet+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" ContentType=\"" TIPUS
    "styles+xml\"/>"
    "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" TIPUS
    "sharedStrings+xml\"/>"
    "</Types>";

constexpr std::string_view CsomagKapcsolatok = XML_FEJ
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"" KAPCSOLAT_NS
    "/officeDocument\" Target=\"xl/workbook.xml\"/>"
    "</Relationships>";

constexpr std::string_view Munkafuzet =
    XML_FEJ "<workbook xmlns=\"" FO_NS "\" xmlns:r=\"" KAPCSOLAT_NS
            "\">"
            "<bookViews><workbookView/></bookViews>"
            "<sheets><sheet name=\"nyilvantartas\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
            "</workbook>";

constexpr std::string_view MunkafuzetKapcsolatok = XML_FEJ
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"" KAPCSOLAT_NS
    "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"" KAPCSOLAT_NS
    "/styles\" Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"" KAPCSOLAT_NS
    "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
    "</Relationships>";

// The cell formats: 0 plain, 1 the header's bold, 2 text ("@": a telephone
// number typed in stays text, its leading zeros kept), 3 the salary in plain
// digits without grouping (a spreadsheet that saves its cells as shown then
// writes "26000", which any import reads, not the "26,000" of an English
// locale).
enum class TStilus : char { Alap = '0', Felkover = '1', Szoveg = '2', Egesz = '3' };
// A telephone number is text, whatever its digits; the name and the
// address are plain.
constexpr TStilus SzovegStilus(nyilvantartas::TMezo Mezo) {
  return Mezo == nyilvantartas::TMezo::Tel ? TStilus::Szoveg : TStilus::Alap;
}
constexpr std::string_view Stilusok = XML_FEJ
    "<styleSheet xmlns=\"" FO_NS
    "\">"
    "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"@\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"0\"/></numFmts>"
    "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
    "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
    "</cellStyleXfs>"
    "<cellXfs count=\"4\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
    "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"165\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

// The worksheet up to its rows: the header row frozen, the columns as wide as
// their fields (each field's capacity and a little, in characters, plus the
// padding a spreadsheet adds), the telephone's column text, the salary's
// plain digits.
constexpr std::string_view LapEleje1 =
    XML_FEJ "<worksheet xmlns=\"" FO_NS "\" xmlns:r=\"" KAPCSOLAT_NS "\"><dimension ref=\"A1:E";
constexpr std::string_view LapEleje2 =
    "\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">"
    "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
    "<selection pane=\"bottomLeft\"/></sheetView></sheetViews>"
    "<sheetFormatPr defaultRowHeight=\"15\"/><cols>"
    "<col min=\"1\" max=\"1\" width=\"10.7109375\" customWidth=\"1\"/>"
    "<col min=\"2\" max=\"2\" width=\"30.7109375\" customWidth=\"1\"/>"
    "<col min=\"3\" max=\"3\" width=\"28.7109375\" customWidth=\"1\"/>"
    "<col min=\"4\" max=\"4\" width=\"12.7109375\" style=\"2\" customWidth=\"1\"/>"
    "<col min=\"5\" max=\"5\" width=\"14.7109375\" style=\"3\" customWidth=\"1\"/>"
    "</cols><sheetData>";
constexpr std::string_view LapVege =
    "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
    "header=\"0.3\" footer=\"0.3\"/></worksheet>";

constexpr std::string_view KozosEleje = XML_FEJ "<sst xmlns=\"" FO_NS "\">";
constexpr std::string_view KozosVege = "</sst>";

#undef XML_FEJ
#undef FO_NS
#undef KAPCSOLAT_NS
#undef TIPUS

void Szam(std::string& Ki, std::uint64_t Ertek) {
  char Jegyek[24];
  Ki.append(Jegyek, std::to_chars(Jegyek, Jegyek + sizeof Jegyek, Ertek).ptr);
}

// The worksheet's rows, gathered and handed to the archive in blocks; the
// texts that go to the shared strings compressed aside as they come.
class TLapIro {
 public:
  explicit TLapIro(TZipIro& Archivum) : Zip(Archivum) {
    KozosTomorito.Ir(KozosEleje, KozosTomoritett);
  }

  void SorKezd(std::uint64_t Sorszam) {
    Sor = Sorszam;
    Sorok += "<row r=\"";
    Szam(Sorok, Sor);
    Sorok += "\">";
  }
  void SorZar() {
    Sorok += "</row>";
    if (Sorok.size() >= SorBlokk) Kiurit();
  }
  // A text cell of column Oszlop ('A'...); an empty text leaves the cell
  // empty.
  void Szoveg(char Oszlop, TStilus Stilus, std::string_view Utf8) {
    if (Utf8.empty()) return;
    Elem.clear();
    const bool Kozos = XlsxSzoveg(Utf8, Elem);
    CellaKezd(Oszlop, Stilus);
    if (Kozos) {
      // The shared strings need not be different ones: each such text its own.
      Sorok += " t=\"s\"><v>";
      Szam(Sorok, KozosDb++);
      Sorok += "</v></c>";
      for (const std::string_view Resz :
           {std::string_view("<si>"), std::string_view(Elem), std::string_view("</si>")}) {
        KozosTomorito.Ir(Resz, KozosTomoritett);
      }
    } else {
      Sorok += " t=\"inlineStr\"><is>";
      Sorok += Elem;
      Sorok += "</is></c>";
    }
  }
  void Egesz(char Oszlop, TStilus Stilus, std::int64_t Ertek) {
    CellaKezd(Oszlop, Stilus);
    Sorok += "><v>";
    char Jegyek[24];
    Sorok.append(Jegyek, std::to_chars(Jegyek, Jegyek + sizeof Jegyek, Ertek).ptr);
    Sorok += "</v></c>";
  }
  void Nyers(std::string_view Xml) { Sorok += Xml; }
  void Kiurit() {
    Zip.Ir(Sorok);
    Sorok.clear();
  }
  // The shared strings' member, after the worksheet's.
  void KozosLezarasa() {
    KozosTomorito.Ir(KozosVege, KozosTomoritett);
    KozosTomorito.Lezar(KozosTomoritett);
    Zip.Tag("xl/sharedStrings.xml", KozosTomorito, KozosTomoritett);
  }

 private:
  void CellaKezd(char Oszlop, TStilus Stilus) {
    Sorok += "<c r=\"";
    Sorok += Oszlop;
    Szam(Sorok, Sor);
    Sorok += '"';
    if (Stilus != TStilus::Alap) {
      Sorok += " s=\"";
      Sorok += static_cast<char>(Stilus);
      Sorok += '"';
    }
  }

  TZipIro& Zip;
  std::string Sorok;
  std::string Elem;
  std::uint64_t Sor = 0;
  TZipTomorito KozosTomorito;
  std::string KozosTomoritett;
  std::uint64_t KozosDb = 0;
};

}  // namespace

void XlsxExport(data::TFile& Fajl, std::uint64_t Rekordok, data::TBajtCel& Cel,
                const data::TFolyamat& Folyamat, TDefinialatlanGyujto& Definialatlanok) {
  const listing::TUtf8Atalakito Utf8 = CsereUtf8Atalakito();
  TZipIro Zip(Cel);
  Zip.Tag("[Content_Types].xml", Tartalomtipusok);
  Zip.Tag("_rels/.rels", CsomagKapcsolatok);
  Zip.Tag("xl/workbook.xml", Munkafuzet);
  Zip.Tag("xl/_rels/workbook.xml.rels", MunkafuzetKapcsolatok);
  Zip.Tag("xl/styles.xml", Stilusok);

  Zip.Kezd("xl/worksheets/sheet1.xml");
  TLapIro Lap(Zip);
  Lap.Nyers(LapEleje1);
  std::string Meret;
  Szam(Meret, Fajl.Rekordok() + 1);
  Lap.Nyers(Meret);
  Lap.Nyers(LapEleje2);
  // The export's columns from A on.
  Lap.SorKezd(1);
  char Betu = 'A';
  for (const TOszlop Oszlop : ExportOszlopok)
    Lap.Szoveg(Betu++, TStilus::Felkover, OszlopSzo(Oszlop));
  Lap.SorZar();

  // A field's UTF-8: at most 3 bytes a byte of its 255.
  std::array<char, 3 * 255> Puffer;
  const auto Mezo = [&](std::string_view Cp1250) {
    return std::string_view(
        Puffer.data(),
        static_cast<std::size_t>(Utf8.Atalakit(Cp1250, Puffer.data()) - Puffer.data()));
  };
  data::TElem Elem;
  std::uint64_t Db = 0;
  while (!Fajl.Vege()) {
    Fajl.Olvas(Elem);
    ++Db;
    Lap.SorKezd(Db + 1);
    Lap.Szoveg('A', TStilus::Alap, SzintSzo(static_cast<unsigned>(Elem.Szint)));
    Betu = 'B';
    for (const nyilvantartas::TMezo SzovegMezo : nyilvantartas::SzovegMezok) {
      Lap.Szoveg(Betu++, SzovegStilus(SzovegMezo), Mezo(nyilvantartas::Szovege(Elem, SzovegMezo)));
    }
    Lap.Egesz(Betu, TStilus::Egesz, Elem.Fizu);
    Lap.SorZar();
    Definialatlanok.Rekord(Elem, Db);
    if (Db % JelentesKoz == 0) data::Jelent(Folyamat, Db, Rekordok);
  }
  Lap.Nyers(LapVege);
  Lap.Kiurit();
  Zip.Zar();
  Lap.KozosLezarasa();
  Zip.Befejez();
  data::Jelent(Folyamat, Db, Rekordok);
}

}  // namespace csere
