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
constexpr std::string_view Kodter =
    "2 begincodespacerange\n<00><FA>\n<FB00><FFFF>\nendcodespacerange\n";

// The codes' first bytes, and the CIDs they begin at (see pdf_betu.h).
constexpr unsigned Kozotte = 0xFB, Egyedul = 0xFC, Sorozat = 0xFD, Utana = 0xFE, Elotte = 0xFF;
// A run of spaces a code at most: readers take a ToUnicode entry of up to
// some 64 characters.
constexpr unsigned LegtobbSzokoz = 60;

// The encoding: the codes of pdf_betu.h to CIDs 0-1279.
std::string Kodolas() {
  std::string Cmap(CmapEleje);
  Cmap +=
      "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>def\n"
      "/CMapName/Bajtkod-H def\n/CMapType 1 def\n";
  Cmap += Kodter;
  Cmap +=
      "6 begincidrange\n<00><FA>0\n<FCFB><FCFF>251\n<FD00><FDFF>256\n<FE00><FEFF>512\n"
      "<FF00><FFFF>768\n<FB00><FBFF>1024\nendcidrange\n";
  Cmap += CmapVege;
  return Cmap;
}

// Each code -> its characters, 100 a block at most.
std::string ToUnicode(const TJelTabla& Jelek) {
  const auto Jel = [&Jelek](unsigned b) {
    std::string Szoveg;
    Hex(Szoveg, static_cast<unsigned>(Jelek[static_cast<unsigned char>(b)].Unikod), 4);
    return Szoveg;
  };
  std::vector<std::string> Sorok;
  for (unsigned b = 0; b < Kozotte; ++b) {
    std::string Sor = "<";
    Hex(Sor, b, 2);
    Sorok.push_back(Sor + "><" + Jel(b) + ">\n");
  }
  const auto Ketbajtos = [](unsigned Elso, unsigned Masodik) {
    std::string Sor = "<";
    Hex(Sor, Elso, 2);
    Hex(Sor, Masodik, 2);
    return Sor + "><";
  };
  for (unsigned b = Kozotte; b < 256; ++b) Sorok.push_back(Ketbajtos(Egyedul, b) + Jel(b) + ">\n");
  for (unsigned k = 1; k <= LegtobbSzokoz; ++k) {
    std::string Sor = Ketbajtos(Sorozat, k);
    for (unsigned i = 0; i < k; ++i) Sor += "0020";
    Sorok.push_back(Sor + ">\n");
  }
  for (unsigned b = 0; b < 256; ++b) Sorok.push_back(Ketbajtos(Utana, b) + Jel(b) + "0020>\n");
  for (unsigned b = 0; b < 256; ++b)
    Sorok.push_back(Ketbajtos(Elotte, b) + "0020" + Jel(b) + ">\n");
  for (unsigned b = 0; b < 256; ++b) {
    Sorok.push_back(Ketbajtos(Kozotte, b) + "0020" + Jel(b) + "0020>\n");
  }

  std::string Cmap(CmapEleje);
  Cmap +=
      "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
      "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n";
  Cmap += Kodter;
  for (std::size_t Eleje = 0; Eleje < Sorok.size(); Eleje += 100) {
    const std::size_t Vege = std::min(Eleje + 100, Sorok.size());
    SzamIr(Cmap, std::uint64_t{Vege - Eleje});
    Cmap += " beginbfchar\n";
    for (std::size_t i = Eleje; i < Vege; ++i) Cmap += Sorok[i];
    Cmap += "endbfchar\n";
  }
  Cmap += CmapVege;
  return Cmap;
}

// A byte in a literal string, escaped where a string needs it ("\r" would
// read as a line end).
std::string Szovegbajt(unsigned char Bajt) {
  const char c = static_cast<char>(Bajt);
  if (c == '(' || c == ')' || c == '\\') return std::string{'\\', c};
  if (c == '\r') return "\\r";
  return std::string(1, c);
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

  // CID -> glyph, two bytes each: the bytes, the runs of spaces, a byte
  // before a space, a byte after one and a byte between two (both moved a
  // cell: the glyphs added).
  std::vector<std::uint16_t> Jelkepek;
  for (unsigned b = 0; b < 256; ++b)
    Jelkepek.push_back(Jelek[static_cast<unsigned char>(b)].Jelkep);
  const std::uint16_t Szokoz = Jelek[static_cast<unsigned char>(' ')].Jelkep;
  std::string Terkep;
  const auto Terkepre = [&Terkep](unsigned g) {
    Terkep += static_cast<char>((g >> 8) & 0xFF);
    Terkep += static_cast<char>(g & 0xFF);
  };
  for (const std::uint16_t g : Jelkepek) Terkepre(g);
  for (unsigned k = 0; k < 256; ++k) Terkepre(Szokoz);
  for (const std::uint16_t g : Jelkepek) Terkepre(g);
  for (unsigned b = 0; b < 256; ++b) Terkepre(Betu.JelkepSzam() + b);
  for (unsigned b = 0; b < 256; ++b) Terkepre(Betu.JelkepSzam() + b);
  const std::string Nev = Cimke(Jelkepek) + Betu.Nev();

  Iro.Objektum(Type0, "<</Type/Font/Subtype/Type0/BaseFont/" + Nev + "/Encoding " +
                          Hivatkozas(Kodok) + "/DescendantFonts[" + Hivatkozas(CidBetu) +
                          "]/ToUnicode " + Hivatkozas(Unikod) + ">>");

  const auto Cella = static_cast<std::uint64_t>(static_cast<unsigned>(Jelek.CellaEzrelek()));
  std::string Szelessegek = "/DW ";
  SzamIr(Szelessegek, Cella);
  Szelessegek += "/W[256[0";
  for (std::uint64_t k = 1; k <= LegtobbSzokoz; ++k) {
    Szelessegek += ' ';
    SzamIr(Szelessegek, k * Cella);
  }
  Szelessegek += "]512 1023 ";
  SzamIr(Szelessegek, 2 * Cella);
  Szelessegek += " 1024 1279 ";
  SzamIr(Szelessegek, 3 * Cella);
  Szelessegek += ']';
  Iro.Objektum(
      CidBetu,
      "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + Nev +
          "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
          Hivatkozas(Leiras) + Szelessegek + "/CIDToGIDMap " + Hivatkozas(Jelkepterkep) + ">>");

  // Flags 33: fixed pitch, nonsymbolic.
  Iro.Objektum(Leiras, "<</Type/FontDescriptor/FontName/" + Nev + "/Flags 33/FontBBox[" +
                           Ezrelek(Betu, Betu.XMin()) + " " + Ezrelek(Betu, Betu.YMin()) + " " +
                           Ezrelek(Betu, Betu.XMax() + static_cast<int>(Betu.Elolepes(Szokoz))) +
                           " " + Ezrelek(Betu, Betu.YMax()) + "]/ItalicAngle 0/Ascent " +
                           Ezrelek(Betu, Betu.Emelkedes()) + "/Descent " +
                           Ezrelek(Betu, Betu.Sullyedes()) + "/CapHeight " +
                           Ezrelek(Betu, Betu.Emelkedes()) + "/StemV 80/FontFile2 " +
                           Hivatkozas(Fajl) + ">>");

  // The glyphs moved a cell: the cell's width in font units.
  const int Eltolas = static_cast<int>(
      std::lround(Jelek.CellaEzrelek() * static_cast<double>(Betu.EmEgyseg()) / 1000.0));
  const std::string Reszhalmaz = BetuReszhalmaz(Betu, Jelkepek, Jelkepek, Eltolas);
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

TSorKodolo::TSorKodolo() {
  for (unsigned b = 0; b < 256; ++b) {
    Masodik[b] = Szovegbajt(static_cast<unsigned char>(b));
    Bajt[b] = b < Kozotte ? Masodik[b] : Szovegbajt(Egyedul) + Masodik[b];
  }
}

void TSorKodolo::Kodol(std::string_view Sor, std::string& Cel) const {
  const auto Kod = [&](unsigned Elso, unsigned char Kovetkezo) {
    Cel += Masodik[Elso];
    Cel += Masodik[Kovetkezo];
  };
  std::size_t i = 0;
  while (i < Sor.size()) {
    const auto b = static_cast<unsigned char>(Sor[i]);
    if (b == ' ') {
      std::size_t k = 1;
      while (i + k < Sor.size() && Sor[i + k] == ' ') ++k;
      if (k == 1 && i == 0 && Sor.size() > 1) {  // a line's first space, alone
        // The byte after it is followed by a lone space too: all three.
        const bool Ketto = Sor.size() > 2 && Sor[2] == ' ' && (Sor.size() == 3 || Sor[3] != ' ');
        Kod(Ketto ? Kozotte : Elotte, static_cast<unsigned char>(Sor[1]));
        i += Ketto ? 3 : 2;
        continue;
      }
      i += k;
      for (; k > LegtobbSzokoz; k -= 40) Kod(Sorozat, 40);
      Kod(Sorozat, static_cast<unsigned char>(k));
      continue;
    }
    const bool EgySzokoz =
        i + 1 < Sor.size() && Sor[i + 1] == ' ' && (i + 2 == Sor.size() || Sor[i + 2] != ' ');
    if (EgySzokoz) {
      Kod(Utana, b);
      i += 2;
    } else {
      Cel += Bajt[b];
      ++i;
    }
  }
}

}  // namespace nyomtatas
