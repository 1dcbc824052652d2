#include "nyomtatas/pdf_betu.h"

#include <cmath>
#include <string>
#include <vector>

#include "nyomtatas/betu_reszhalmaz.h"

namespace nyomtatas {
namespace {

// A font unit in thousandths of an em, as a PDF's font dictionaries give it.
std::string Ezrelek(const TTrueTypeBetu& Betu, int Ertek) {
  std::string Szoveg;
  SzamIr(Szoveg, static_cast<double>(std::lround(Ertek * 1000.0 / Betu.EmEgyseg())));
  return Szoveg;
}

void Hex(std::string& Cel, unsigned Ertek, int Jegyek) {
  static constexpr char Szamjegyek[] = "0123456789ABCDEF";
  for (int Eltolas = 4 * (Jegyek - 1); Eltolas >= 0; Eltolas -= 4) {
    Cel += Szamjegyek[(Ertek >> Eltolas) & 15];
  }
}

constexpr std::string_view CmapEleje =
    "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n";
constexpr std::string_view CmapVege =
    "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
constexpr std::string_view Bajtkodok = "1 begincodespacerange\n<00><FF>\nendcodespacerange\n";

// The encoding: one byte a code, code b is CID b.
std::string Kodolas() {
  std::string Cmap(CmapEleje);
  Cmap +=
      "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>def\n"
      "/CMapName/Bajtkod-H def\n/CMapType 1 def\n";
  Cmap += Bajtkodok;
  Cmap += "1 begincidrange\n<00><FF>0\nendcidrange\n";
  Cmap += CmapVege;
  return Cmap;
}

// Code b -> the byte's character, 100 a block at most.
std::string ToUnicode(const TJelTabla& Jelek) {
  std::string Cmap(CmapEleje);
  Cmap +=
      "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
      "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n";
  Cmap += Bajtkodok;
  for (unsigned Eleje = 0; Eleje < 256; Eleje += 100) {
    const unsigned Vege = std::min(Eleje + 100, 256u);
    SzamIr(Cmap, std::uint64_t{Vege - Eleje});
    Cmap += " beginbfchar\n";
    for (unsigned b = Eleje; b < Vege; ++b) {
      Cmap += '<';
      Hex(Cmap, b, 2);
      Cmap += "><";
      Hex(Cmap, static_cast<unsigned>(Jelek[static_cast<unsigned char>(b)].Unikod), 4);
      Cmap += ">\n";
    }
    Cmap += "endbfchar\n";
  }
  Cmap += CmapVege;
  return Cmap;
}

// A subset's name begins with six capitals of its own, here from its glyphs.
std::string Cimke(const std::vector<std::uint16_t>& Jelkepek) {
  std::uint32_t Hasito = 2166136261u;
  for (const std::uint16_t g : Jelkepek) Hasito = (Hasito ^ g) * 16777619u;
  std::string Eredmeny;
  for (int i = 0; i < 6; ++i, Hasito /= 26) Eredmeny += static_cast<char>('A' + Hasito % 26);
  return Eredmeny + '+';
}

}  // namespace

std::uint32_t PdfBetuIras(TPdfIro& Iro, const TTrueTypeBetu& Betu, const TJelTabla& Jelek) {
  const std::uint32_t Type0 = Iro.UjObjektum();
  const std::uint32_t CidBetu = Iro.UjObjektum();
  const std::uint32_t Leiras = Iro.UjObjektum();
  const std::uint32_t Fajl = Iro.UjObjektum();
  const std::uint32_t Unikod = Iro.UjObjektum();
  const std::uint32_t Kodok = Iro.UjObjektum();
  const std::uint32_t Jelkepterkep = Iro.UjObjektum();

  std::vector<std::uint16_t> Jelkepek;
  std::string Terkep;  // CID -> glyph, two bytes each
  for (unsigned b = 0; b < 256; ++b) {
    const std::uint16_t g = Jelek[static_cast<unsigned char>(b)].Jelkep;
    Jelkepek.push_back(g);
    Terkep += static_cast<char>(g >> 8);
    Terkep += static_cast<char>(g & 0xFF);
  }
  const std::string Nev = Cimke(Jelkepek) + Betu.Nev();

  Iro.Objektum(Type0, "<</Type/Font/Subtype/Type0/BaseFont/" + Nev + "/Encoding " +
                          Hivatkozas(Kodok) + "/DescendantFonts[" + Hivatkozas(CidBetu) +
                          "]/ToUnicode " + Hivatkozas(Unikod) + ">>");

  std::string Cella;
  SzamIr(Cella, std::uint64_t(static_cast<unsigned>(Jelek.CellaEzrelek())));
  Iro.Objektum(
      CidBetu,
      "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + Nev +
          "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
          Hivatkozas(Leiras) + "/DW " + Cella + "/CIDToGIDMap " + Hivatkozas(Jelkepterkep) + ">>");

  // Flags 33: fixed pitch, nonsymbolic.
  Iro.Objektum(Leiras, "<</Type/FontDescriptor/FontName/" + Nev + "/Flags 33/FontBBox[" +
                           Ezrelek(Betu, Betu.XMin()) + " " + Ezrelek(Betu, Betu.YMin()) + " " +
                           Ezrelek(Betu, Betu.XMax()) + " " + Ezrelek(Betu, Betu.YMax()) +
                           "]/ItalicAngle 0/Ascent " + Ezrelek(Betu, Betu.Emelkedes()) +
                           "/Descent " + Ezrelek(Betu, Betu.Sullyedes()) + "/CapHeight " +
                           Ezrelek(Betu, Betu.Emelkedes()) + "/StemV 80/FontFile2 " +
                           Hivatkozas(Fajl) + ">>");

  const std::string Reszhalmaz = BetuReszhalmaz(Betu, Jelkepek);
  std::string Hossz = "/Length1 ";
  SzamIr(Hossz, std::uint64_t{Reszhalmaz.size()});
  Iro.Folyam(Fajl, Hossz, Reszhalmaz);
  Iro.Folyam(Unikod, "", ToUnicode(Jelek));
  Iro.Folyam(Kodok,
             "/Type/CMap/CMapName/Bajtkod-H/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)"
             "/Supplement 0>>",
             Kodolas());
  Iro.Folyam(Jelkepterkep, "", Terkep);
  return Type0;
}

}  // namespace nyomtatas
