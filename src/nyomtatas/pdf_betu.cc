#include "nyomtatas/pdf_betu.h"

#include <cmath>
#include <map>
#include <string>

namespace nyomtatas {
namespace {

// A font unit in thousandths of an em, as a PDF's font dictionaries give it.
std::string Ezrelek(const TTrueTypeBetu& Betu, int Ertek) {
  std::string Szoveg;
  SzamIr(Szoveg, static_cast<double>(std::lround(Ertek * 1000.0 / Betu.EmEgyseg())));
  return Szoveg;
}

void Hex4(std::string& Cel, unsigned Ertek) {
  static constexpr char Jegyek[] = "0123456789ABCDEF";
  for (int Eltolas = 12; Eltolas >= 0; Eltolas -= 4) Cel += Jegyek[(Ertek >> Eltolas) & 15];
}

// Jelkep -> character, each glyph once: a character's own glyph reads back as
// it, the stand-in's glyph as the stand-in.
std::string ToUnicode(const TJelTabla& Jelek) {
  std::map<std::uint16_t, char32_t> Vissza;
  for (unsigned b = 0; b < 256; ++b) {
    const TJel& Jel = Jelek[static_cast<unsigned char>(b)];
    if (Jel.Sajat) Vissza.emplace(Jel.Jelkep, Jel.Unikod);
  }
  for (unsigned b = 0; b < 256; ++b) {
    const TJel& Jel = Jelek[static_cast<unsigned char>(b)];
    if (!Jel.Sajat) Vissza.emplace(Jel.Jelkep, Jelek.Helyettesito());
  }
  std::string Cmap =
      "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
      "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
  auto Hol = Vissza.begin();
  while (Hol != Vissza.end()) {
    std::string Blokk;
    std::uint64_t Db = 0;
    for (; Hol != Vissza.end() && Db < 100; ++Hol, ++Db) {  // at most 100 a block
      Blokk += '<';
      Hex4(Blokk, Hol->first);
      Blokk += "><";
      Hex4(Blokk, static_cast<unsigned>(Hol->second));
      Blokk += ">\n";
    }
    SzamIr(Cmap, Db);
    Cmap += " beginbfchar\n" + Blokk + "endbfchar\n";
  }
  Cmap += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
  return Cmap;
}

}  // namespace

std::uint32_t PdfBetuIras(TPdfIro& Iro, const TTrueTypeBetu& Betu, const TJelTabla& Jelek) {
  const std::uint32_t Type0 = Iro.UjObjektum();
  const std::uint32_t CidBetu = Iro.UjObjektum();
  const std::uint32_t Leiras = Iro.UjObjektum();
  const std::uint32_t Fajl = Iro.UjObjektum();
  const std::uint32_t Unikod = Iro.UjObjektum();
  const std::string Nev = Betu.Nev();

  Iro.Objektum(Type0, "<</Type/Font/Subtype/Type0/BaseFont/" + Nev +
                          "/Encoding/Identity-H/DescendantFonts[" + Hivatkozas(CidBetu) +
                          "]/ToUnicode " + Hivatkozas(Unikod) + ">>");

  std::string Cella;
  SzamIr(Cella, std::uint64_t(static_cast<unsigned>(Jelek.CellaEzrelek())));
  Iro.Objektum(
      CidBetu,
      "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + Nev +
          "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
          Hivatkozas(Leiras) + "/DW " + Cella + "/CIDToGIDMap/Identity>>");

  // Flags 33: fixed pitch, nonsymbolic.
  Iro.Objektum(Leiras, "<</Type/FontDescriptor/FontName/" + Nev + "/Flags 33/FontBBox[" +
                           Ezrelek(Betu, Betu.XMin()) + " " + Ezrelek(Betu, Betu.YMin()) + " " +
                           Ezrelek(Betu, Betu.XMax()) + " " + Ezrelek(Betu, Betu.YMax()) +
                           "]/ItalicAngle 0/Ascent " + Ezrelek(Betu, Betu.Emelkedes()) +
                           "/Descent " + Ezrelek(Betu, Betu.Sullyedes()) + "/CapHeight " +
                           Ezrelek(Betu, Betu.Emelkedes()) + "/StemV 80/FontFile2 " +
                           Hivatkozas(Fajl) + ">>");

  std::string Hossz = "/Length1 ";
  SzamIr(Hossz, std::uint64_t{Betu.Adat().size()});
  Iro.Folyam(Fajl, Hossz, Betu.Adat());
  Iro.Folyam(Unikod, "", ToUnicode(Jelek));
  return Type0;
}

}  // namespace nyomtatas
