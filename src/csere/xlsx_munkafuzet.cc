#include "csere/xlsx_munkafuzet.h"

#include <charconv>

#include "csere/xlsx_szoveg.h"

namespace csere {
namespace {

#define XML_FEJ "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
#define FO_NS "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
#define KAPCSOLAT_NS "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
#define CSOMAG_KAPCSOLAT_NS "http://schemas.openxmlformats.org/package/2006/relationships"
#define TIPUS "application/vnd.openxmlformats-officedocument.spreadsheetml."

constexpr std::string_view TartalomtipusokEleje = XML_FEJ
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" TIPUS "sheet.main+xml\"/>";
constexpr std::string_view TartalomtipusokVege =
    "<Override PartName=\"/xl/styles.xml\" ContentType=\"" TIPUS
    "styles+xml\"/>"
    "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" TIPUS
    "sharedStrings+xml\"/>"
    "</Types>";

constexpr std::string_view CsomagKapcsolatok =
    XML_FEJ "<Relationships xmlns=\"" CSOMAG_KAPCSOLAT_NS
            "\">"
            "<Relationship Id=\"rId1\" Type=\"" KAPCSOLAT_NS
            "/officeDocument\" Target=\"xl/workbook.xml\"/>"
            "</Relationships>";

constexpr std::string_view MunkafuzetEleje =
    XML_FEJ "<workbook xmlns=\"" FO_NS "\" xmlns:r=\"" KAPCSOLAT_NS
            "\">"
            "<bookViews><workbookView/></bookViews><sheets>";

constexpr std::string_view KapcsolatokEleje =
    XML_FEJ "<Relationships xmlns=\"" CSOMAG_KAPCSOLAT_NS "\">";
constexpr std::string_view LapKapcsolat = "\" Type=\"" KAPCSOLAT_NS "/worksheet\" Target=\"";
constexpr std::string_view StilusKapcsolat = "\" Type=\"" KAPCSOLAT_NS "/styles\" Target=\"";
constexpr std::string_view KozosKapcsolat = "\" Type=\"" KAPCSOLAT_NS "/sharedStrings\" Target=\"";

// The cell formats, in TStilus's order: plain, bold, text, plain digits,
// Hungarian grouping, bold with that grouping.
constexpr std::string_view Stilusok = XML_FEJ
    "<styleSheet xmlns=\"" FO_NS
    "\">"
    "<numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"@\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"0\"/>"
    "<numFmt numFmtId=\"166\" formatCode=\"[$-40E]#,##0\"/></numFmts>"
    "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
    "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
    "</cellStyleXfs>"
    "<cellXfs count=\"6\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
    "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"165\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"166\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"166\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\" applyFont=\"1\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

constexpr std::string_view KozosEleje = XML_FEJ "<sst xmlns=\"" FO_NS "\">";
constexpr std::string_view KozosVege = "</sst>";

#undef XML_FEJ
#undef FO_NS
#undef KAPCSOLAT_NS
#undef CSOMAG_KAPCSOLAT_NS
#undef TIPUS

void Szam(std::string& Ki, std::uint64_t Ertek) {
  char Jegyek[24];
  Ki.append(Jegyek, std::to_chars(Jegyek, Jegyek + sizeof Jegyek, Ertek).ptr);
}

void ElojelesSzam(std::string& Ki, std::int64_t Ertek) {
  char Jegyek[24];
  Ki.append(Jegyek, std::to_chars(Jegyek, Jegyek + sizeof Jegyek, Ertek).ptr);
}

// A relationship of the workbook's: rIdN, its type's text and its target.
void Kapcsolat(std::string& Ki, std::uint64_t Azonosito, std::string_view Tipus,
               std::string_view Cel) {
  Ki += "<Relationship Id=\"rId";
  Szam(Ki, Azonosito);
  (Ki += Tipus) += Cel;
  Ki += "\"/>";
}

}  // namespace

void MunkafuzetReszei(TZipIro& Zip, std::initializer_list<std::string_view> Lapok,
                      std::string_view DefinialtNevek) {
  std::string Tipusok(TartalomtipusokEleje);
  std::string Munkafuzet(MunkafuzetEleje);
  std::string Kapcsolatok(KapcsolatokEleje);
  std::uint64_t n = 0;
  for (const std::string_view Nev : Lapok) {
    const std::string Tag = "worksheets/sheet" + std::to_string(++n) + ".xml";
    Tipusok += "<Override PartName=\"/xl/" + Tag +
               "\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml."
               "worksheet+xml\"/>";
    Munkafuzet += "<sheet name=\"";
    XmlSzoveg(Nev, Munkafuzet);
    Munkafuzet += "\" sheetId=\"";
    Szam(Munkafuzet, n);
    Munkafuzet += "\" r:id=\"rId";
    Szam(Munkafuzet, n);
    Munkafuzet += "\"/>";
    Kapcsolat(Kapcsolatok, n, LapKapcsolat, Tag);
  }
  Tipusok += TartalomtipusokVege;
  Munkafuzet += "</sheets>";
  if (!DefinialtNevek.empty())
    ((Munkafuzet += "<definedNames>") += DefinialtNevek) += "</definedNames>";
  Munkafuzet += "</workbook>";
  Kapcsolat(Kapcsolatok, n + 1, StilusKapcsolat, "styles.xml");
  Kapcsolat(Kapcsolatok, n + 2, KozosKapcsolat, "sharedStrings.xml");
  Kapcsolatok += "</Relationships>";

  Zip.Tag("[Content_Types].xml", Tipusok);
  Zip.Tag("_rels/.rels", CsomagKapcsolatok);
  Zip.Tag("xl/workbook.xml", Munkafuzet);
  Zip.Tag("xl/_rels/workbook.xml.rels", Kapcsolatok);
  Zip.Tag("xl/styles.xml", Stilusok);
}

void XmlSzoveg(std::string_view Szoveg, std::string& Ki) {
  for (const char c : Szoveg) {
    switch (c) {
      case '&':
        Ki += "&amp;";
        break;
      case '<':
        Ki += "&lt;";
        break;
      case '>':
        Ki += "&gt;";
        break;
      default:
        Ki += c;
    }
  }
}

TMunkafuzetIro::TMunkafuzetIro(TZipIro& Archivum) : Zip(Archivum), Kozosek(KozosEleje) {}

void TMunkafuzetIro::MunkalapKezd(unsigned Sorszam, int Szint) {
  Zip.Kezd("xl/worksheets/sheet" + std::to_string(Sorszam) + ".xml", Szint);
}

void TMunkafuzetIro::MunkalapZar() {
  Kiurit();
  Zip.Zar();
}

void TMunkafuzetIro::SorKezd(std::uint64_t Sorszam) {
  Sor = Sorszam;
  Sorok += "<row r=\"";
  Szam(Sorok, Sor);
  Sorok += "\">";
}

void TMunkafuzetIro::SorZar() {
  Sorok += "</row>";
  if (Sorok.size() >= ZipBlokk) Kiurit();
}

void TMunkafuzetIro::Szoveg(char Oszlop, TStilus Stilus, std::string_view Utf8) {
  if (Utf8.empty()) return;
  Elem.clear();
  if (XlsxSzoveg(Utf8, Elem)) {
    // The shared strings need not be different ones: each such text its own.
    KozosCella(Oszlop, Stilus, KozosElem());
  } else {
    CellaKezd(Oszlop, Stilus);
    Sorok += " t=\"inlineStr\"><is>";
    Sorok += Elem;
    Sorok += "</is></c>";
  }
}

std::uint64_t TMunkafuzetIro::Kozos(std::string_view Utf8) {
  Elem.clear();
  XlsxSzoveg(Utf8, Elem);
  return KozosElem();
}

void TMunkafuzetIro::KozosCella(char Oszlop, TStilus Stilus, std::uint64_t Index) {
  CellaKezd(Oszlop, Stilus);
  Sorok += " t=\"s\"><v>";
  Szam(Sorok, Index);
  Sorok += "</v></c>";
}

std::uint64_t TMunkafuzetIro::KozosElem() {
  ((Kozosek += "<si>") += Elem) += "</si>";
  if (Kozosek.size() >= ZipBlokk) {
    KozosTomorito.Ir(Kozosek, KozosTomoritett);
    Kozosek.clear();
  }
  return KozosDb++;
}

void TMunkafuzetIro::Egesz(char Oszlop, TStilus Stilus, std::int64_t Ertek) {
  CellaKezd(Oszlop, Stilus);
  Sorok += "><v>";
  ElojelesSzam(Sorok, Ertek);
  Sorok += "</v></c>";
}

void TMunkafuzetIro::Keplet(char Oszlop, TStilus Stilus, std::string_view Xml, std::int64_t Ertek) {
  CellaKezd(Oszlop, Stilus);
  ((Sorok += "><f>") += Xml) += "</f><v>";
  ElojelesSzam(Sorok, Ertek);
  Sorok += "</v></c>";
}

void TMunkafuzetIro::SzovegesKeplet(char Oszlop, TStilus Stilus, std::string_view Xml,
                                    std::string_view Utf8) {
  CellaKezd(Oszlop, Stilus);
  ((Sorok += " t=\"str\"><f>") += Xml) += "</f><v>";
  XmlSzoveg(Utf8, Sorok);
  Sorok += "</v></c>";
}

void TMunkafuzetIro::Befejez() {
  Kozosek += KozosVege;
  KozosTomorito.Ir(Kozosek, KozosTomoritett);
  KozosTomorito.Lezar(KozosTomoritett);
  Zip.Tag("xl/sharedStrings.xml", KozosTomorito, KozosTomoritett);
}

void TMunkafuzetIro::Kiurit() { Zip.Atad(Sorok); }

void TMunkafuzetIro::CellaKezd(char Oszlop, TStilus Stilus) {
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

}  // namespace csere
