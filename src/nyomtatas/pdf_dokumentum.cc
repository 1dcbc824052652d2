#include "nyomtatas/pdf_dokumentum.h"

#include <string_view>
#include <utility>

#include "nyomtatas/nyomtatas_hiba.h"
#include "nyomtatas/pdf_betu.h"

namespace nyomtatas {
namespace {

constexpr std::size_t CsoportMeret = 256;  // sheets under one node of the page tree

}  // namespace

TPdfDokumentum::TPdfDokumentum(data::TBajtCel& Cel, const TLapTerv& Terv, const TTrueTypeBetu& Betu,
                               const TJelTabla& Jelek, TPdfLeiras Leiras, unsigned Szalak)
    : Iro(Cel, Szalak), FTerv(Terv), FLeiras(std::move(Leiras)) {
  Katalogus = Iro.UjObjektum();
  Gyoker = Iro.UjObjektum();
  Eroforrasok = Iro.UjObjektum();
  SzerkezetGyoker = Iro.UjObjektum();
  Dokumentum = Iro.UjObjektum();
  SzuloFa = Iro.UjObjektum();
  const std::uint32_t BetuSzam = PdfBetuIras(Iro, Betu, Jelek);
  Iro.Objektum(Eroforrasok, "<</Font<</F1 " + Hivatkozas(BetuSzam) + ">>>>");
  CsoportLapjai.reserve(CsoportMeret);
  CsoportElemei.reserve(CsoportMeret);
}

// BT, the font at the plan's size, the stretch (when there is one), the line
// pitch, the first line's baseline (PDF's y runs upwards from the sheet's
// foot), and the beginning of the sheet's marked content: a stream of its
// own that every page of as many columns begins with (a page's contents are
// its streams one after the other).
void TPdfDokumentum::Szovegfej(std::size_t Oszlopok) {
  const TRacs Racs = FTerv.Racs(Oszlopok);
  Fej = "BT\n/F1 ";
  SzamIr(Fej, Racs.Betumeret);
  Fej += " Tf\n";
  if (Racs.Nyujtas != 1) {
    SzamIr(Fej, 100 * Racs.Nyujtas);
    Fej += " Tz\n";
  }
  SzamIr(Fej, Racs.Sorkoz);
  Fej += " TL\n";
  SzamIr(Fej, Racs.X(0));
  Fej += ' ';
  SzamIr(Fej, FTerv.Papir().Magassag - Racs.Y(0));
  Fej += " Td\n/P<</MCID 0>>BDC\n";
  FejOszlopok = Oszlopok;
  FejFolyam = Iro.UjObjektum();
  Iro.Folyam(FejFolyam, "", Fej);
}

void TPdfDokumentum::KeretBeallitas(TLapKeret Uj) {
  Keret = std::move(Uj);
  KeretHely = KeretHelye(FTerv);
}

// One line of the frame, a text object of its own in the frame's font and no
// stretch, marked as what it is (Header, Footer); the graphics state as it
// was after it.
void TPdfDokumentum::KeretSor(std::string& Cel, double Alapvonal, std::string_view Fajta,
                              const std::string& Sor) const {
  Cel += "q\nBT\n/F1 ";
  SzamIr(Cel, KeretHely.Betumeret);
  Cel += " Tf\n100 Tz\n";
  SzamIr(Cel, KeretHely.Bal);
  Cel += ' ';
  SzamIr(Cel, FTerv.Papir().Magassag - Alapvonal);
  Cel += " Td\n/Artifact<</Type/Pagination/Subtype/";
  Cel += Fajta;
  Cel += ">>BDC\n(";
  Kodolo.Kodol(Sor, Cel);
  Cel += ")Tj\nEMC\nET\nQ\n";
}

void TPdfDokumentum::Lap(const TLap& Lap) {
  const std::size_t Oszlopok = Lap.Oszlopok();
  if (Oszlopok != FejOszlopok) Szovegfej(Oszlopok);
  if (CsoportLapjai.empty()) {
    Csoport = {Iro.UjObjektum(), Iro.UjObjektum(), Iro.UjObjektum()};
    CsoportSzulei.clear();
  }
  const std::uint32_t Oldal = Iro.UjObjektum();
  const std::uint32_t Folyam = Iro.UjObjektum();
  const std::uint32_t Elem = Iro.UjObjektum();

  // The sheet's lines, the rest of the marked-content sequence of its P, in
  // reading order: "'" moves to the next line and shows it, T* only moves.
  Tartalom.clear();
  bool Elso = true;
  for (const std::string& Sor : Lap.Sorok) {
    if (Sor.empty()) {
      if (!Elso) Tartalom += "T*\n";
    } else {
      Tartalom += '(';
      Kodolo.Kodol(Sor, Tartalom);
      Tartalom += Elso ? ")Tj\n" : ")'\n";
    }
    Elso = false;
  }
  Tartalom += "EMC\nET\n";

  std::string Tartalmak = "/Contents[";
  if (Keret) {
    // The header is the same on every sheet: one stream they all begin with.
    if (FejlecFolyam == 0) {
      FejlecFolyam = Iro.UjObjektum();
      std::string Fejlec;
      KeretSor(Fejlec, KeretHely.FejAlapvonal, "Header", FejSor(*Keret, KeretHely.Oszlopok));
      Iro.Folyam(FejlecFolyam, "", Fejlec);
    }
    KeretSor(Tartalom, KeretHely.LabAlapvonal, "Footer",
             LabSor(*Keret, LapDb + 1, KeretHely.Oszlopok));
    Tartalmak += Hivatkozas(FejlecFolyam) + ' ';
  }
  Iro.Folyam(Folyam, "", Tartalom);
  std::string Oldalszoveg = "<</Type/Page/Parent " + Hivatkozas(Csoport.Lapok) + Tartalmak +
                            Hivatkozas(FejFolyam) + ' ' + Hivatkozas(Folyam) + "]/StructParents ";
  SzamIr(Oldalszoveg, LapDb);
  Oldalszoveg += ">>";
  Iro.Objektum(Oldal, Oldalszoveg);
  Iro.Objektum(Elem, "<</Type/StructElem/S/P/P " + Hivatkozas(Csoport.Resz) + "/Pg " +
                         Hivatkozas(Oldal) + "/K 0>>");
  if (!CsoportSzulei.empty()) CsoportSzulei += ' ';
  SzamIr(CsoportSzulei, LapDb);
  CsoportSzulei += '[' + Hivatkozas(Elem) + ']';

  CsoportLapjai.push_back(Oldal);
  CsoportElemei.push_back(Elem);
  ++LapDb;
  if (CsoportLapjai.size() == CsoportMeret) CsoportLezarasa();
}

void TPdfDokumentum::CsoportLezarasa() {
  if (CsoportLapjai.empty()) return;
  std::string Szoveg = "<</Type/Pages/Parent " + Hivatkozas(Gyoker) + "/Count ";
  SzamIr(Szoveg, std::uint64_t{CsoportLapjai.size()});
  Szoveg += "/Kids" + Hivatkozasok(CsoportLapjai) + ">>";
  Iro.Objektum(Csoport.Lapok, Szoveg);
  Iro.Objektum(Csoport.Resz, "<</Type/StructElem/S/Part/P " + Hivatkozas(Dokumentum) + "/K" +
                                 Hivatkozasok(CsoportElemei) + ">>");
  std::string Level = "<</Limits[";
  SzamIr(Level, LapDb - CsoportLapjai.size());
  Level += ' ';
  SzamIr(Level, LapDb - 1);
  Level += "]/Nums[" + CsoportSzulei + "]>>";
  Iro.Objektum(Csoport.Szulok, Level);
  Csoportok.push_back(Csoport);
  CsoportLapjai.clear();
  CsoportElemei.clear();
  CsoportSzulei.clear();
}

void TPdfDokumentum::Metaadatok(std::uint32_t Szam) {
  const std::string Datum = XmpDatum(FLeiras.Ido);
  const std::string Program = XmlSzoveg(Keszito());
  std::string Xmp =
      "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
      "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
      "<rdf:Description rdf:about=\"\"\n"
      " xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
      " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
      " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"\n"
      " xmlns:pdfuaid=\"http://www.aiim.org/pdfua/ns/id/\">\n"
      "<dc:format>application/pdf</dc:format>\n"
      "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
      XmlSzoveg(FLeiras.Cim) +
      "</rdf:li></rdf:Alt></dc:title>\n"
      "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
      XmlSzoveg(FLeiras.Targy) +
      "</rdf:li></rdf:Alt></dc:description>\n"
      "<dc:language><rdf:Bag><rdf:li>hu-HU</rdf:li></rdf:Bag></dc:language>\n"
      "<xmp:CreateDate>" +
      Datum + "</xmp:CreateDate>\n<xmp:ModifyDate>" + Datum +
      "</xmp:ModifyDate>\n<xmp:CreatorTool>" + Program + "</xmp:CreatorTool>\n<pdf:Producer>" +
      Program +
      "</pdf:Producer>\n"
      "<pdfuaid:part>1</pdfuaid:part>\n"
      "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"r\"?>";
  Iro.NyersFolyam(Szam, "/Type/Metadata/Subtype/XML", Xmp);
}

void TPdfDokumentum::Lezar() {
  // A document of no page is not a PDF readers accept.
  if (LapDb == 0) {
    throw TNyomtatasHiba("A listának nincs egyetlen lapja sem: nem készült PDF");
  }
  CsoportLezarasa();
  std::vector<std::uint32_t> Lapcsoportok;
  std::vector<std::uint32_t> Reszek;
  std::vector<std::uint32_t> Levelek;
  for (const TCsoport& Egy : Csoportok) {
    Lapcsoportok.push_back(Egy.Lapok);
    Reszek.push_back(Egy.Resz);
    Levelek.push_back(Egy.Szulok);
  }
  const TPapir& Papir = FTerv.Papir();
  std::string Szoveg = "<</Type/Pages/Count ";
  SzamIr(Szoveg, LapDb);
  Szoveg += "/MediaBox[0 0 ";
  SzamIr(Szoveg, Papir.Szelesseg);
  Szoveg += ' ';
  SzamIr(Szoveg, Papir.Magassag);
  Szoveg += "]/Resources " + Hivatkozas(Eroforrasok) + "/Kids" + Hivatkozasok(Lapcsoportok) + ">>";
  Iro.Objektum(Gyoker, Szoveg);

  Iro.Objektum(Dokumentum, "<</Type/StructElem/S/Document/P " + Hivatkozas(SzerkezetGyoker) + "/T" +
                               PdfSzoveg(FLeiras.Cim) + "/K" + Hivatkozasok(Reszek) + ">>");
  Iro.Objektum(SzuloFa, "<</Kids" + Hivatkozasok(Levelek) + ">>");
  std::string Gyokerszoveg = "<</Type/StructTreeRoot/K " + Hivatkozas(Dokumentum) + "/ParentTree " +
                             Hivatkozas(SzuloFa) + "/ParentTreeNextKey ";
  SzamIr(Gyokerszoveg, LapDb);
  Iro.Objektum(SzerkezetGyoker, Gyokerszoveg + ">>");

  const std::uint32_t Metaadat = Iro.UjObjektum();
  Iro.Objektum(Katalogus, "<</Type/Catalog/Pages " + Hivatkozas(Gyoker) + "/StructTreeRoot " +
                              Hivatkozas(SzerkezetGyoker) +
                              "/MarkInfo<</Marked true>>/Lang(hu-HU)"
                              "/ViewerPreferences<</DisplayDocTitle true>>/Metadata " +
                              Hivatkozas(Metaadat) + ">>");
  const std::uint32_t Info = Iro.UjObjektum();
  Iro.Objektum(Info, InfoSzotar(FLeiras));
  Metaadatok(Metaadat);
  Iro.Lezar(Katalogus, Info);
}

}  // namespace nyomtatas
