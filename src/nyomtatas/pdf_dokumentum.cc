#include "nyomtatas/pdf_dokumentum.h"

#include <string_view>

#include "nyomtatas/nyomtatas_hiba.h"
#include "nyomtatas/pdf_betu.h"

namespace nyomtatas {
namespace {

constexpr std::size_t CsoportMeret = 256;  // pages under one node of the page tree

// A 16-bit code as the two bytes of a literal string, escaped where a string
// needs it ("\r" would read as a line end).
void KodIr(std::string& Cel, unsigned Kod) {
  for (const unsigned Bajt : {(Kod >> 8) & 0xFF, Kod & 0xFF}) {
    const char c = static_cast<char>(Bajt);
    if (c == '(' || c == ')' || c == '\\') Cel += '\\';
    if (c == '\r') {
      Cel += "\\r";
      continue;
    }
    Cel += c;
  }
}

}  // namespace

TPdfDokumentum::TPdfDokumentum(data::TBajtCel& Cel, const TLapTerv& Terv, const TTrueTypeBetu& Betu,
                               const TJelTabla& Jelek)
    : Iro(Cel), FTerv(Terv) {
  for (unsigned b = 0; b < 256; ++b) {
    const TJel& Jel = Jelek[static_cast<unsigned char>(b)];
    KodIr(JelkepKod[b], Jel.Jelkep);
    KodIr(JelKod[b], static_cast<unsigned>(Jel.Unikod));
  }
  Katalogus = Iro.UjObjektum();
  Gyoker = Iro.UjObjektum();
  Eroforrasok = Iro.UjObjektum();
  const std::uint32_t BetuSzam = PdfBetuIras(Iro, Betu, Jelek);
  Iro.Objektum(Eroforrasok, "<</Font<</F1 " + Hivatkozas(BetuSzam) + ">>>>");
  CsoportLapjai.reserve(CsoportMeret);
}

// BT, the font at the plan's size, the stretch, the line pitch, and the
// first line's baseline (PDF's y runs upwards from the sheet's foot).
void TPdfDokumentum::Szovegfej(std::size_t Oszlopok) {
  const TRacs Racs = FTerv.Racs(Oszlopok);
  Fej = "BT\n/F1 ";
  SzamIr(Fej, Racs.Betumeret);
  Fej += " Tf\n";
  SzamIr(Fej, 100 * Racs.Nyujtas);
  Fej += " Tz\n";
  SzamIr(Fej, Racs.Sorkoz);
  Fej += " TL\n1 0 0 1 ";
  SzamIr(Fej, Racs.X(0));
  Fej += ' ';
  SzamIr(Fej, FTerv.Papir().Magassag - Racs.Y(0));
  Fej += " Tm\n";
  FejOszlopok = Oszlopok;
}

void TPdfDokumentum::Lap(const TLap& Lap) {
  const std::size_t Oszlopok = Lap.Oszlopok();
  if (Oszlopok != FejOszlopok) Szovegfej(Oszlopok);
  Tartalom = Fej;
  bool Elso = true;
  for (const std::string& Sor : Lap.Sorok) {
    if (!Elso) Tartalom += "T*\n";
    Elso = false;
    if (Sor.empty()) continue;
    Tartalom += "/Span<</ActualText(\xFE\xFF";
    for (const char c : Sor) Tartalom += JelKod[static_cast<unsigned char>(c)];
    Tartalom += ")>>BDC\n(";
    for (const char c : Sor) Tartalom += JelkepKod[static_cast<unsigned char>(c)];
    Tartalom += ")Tj\nEMC\n";
  }
  Tartalom += "ET\n";

  if (CsoportLapjai.empty()) Csoport = Iro.UjObjektum();
  const std::uint32_t Oldal = Iro.UjObjektum();
  const std::uint32_t Folyam = Iro.UjObjektum();
  Iro.Folyam(Folyam, "", Tartalom);
  Iro.Objektum(Oldal, "<</Type/Page/Parent " + Hivatkozas(Csoport) + "/Contents " +
                          Hivatkozas(Folyam) + ">>");
  CsoportLapjai.push_back(Oldal);
  ++LapDb;
  if (CsoportLapjai.size() == CsoportMeret) CsoportLezarasa();
}

void TPdfDokumentum::CsoportLezarasa() {
  if (CsoportLapjai.empty()) return;
  std::string Szoveg = "<</Type/Pages/Parent " + Hivatkozas(Gyoker) + "/Count ";
  SzamIr(Szoveg, std::uint64_t{CsoportLapjai.size()});
  Szoveg += "/Kids[";
  for (const std::uint32_t Oldal : CsoportLapjai) Szoveg += Hivatkozas(Oldal) + ' ';
  Szoveg += "]>>";
  Iro.Objektum(Csoport, Szoveg);
  Csoportok.push_back(Csoport);
  CsoportLapjai.clear();
}

void TPdfDokumentum::Lezar() {
  // A document of no page is not a PDF readers accept.
  if (LapDb == 0) {
    throw TNyomtatasHiba("A listának nincs egyetlen lapja sem: nem készült PDF");
  }
  CsoportLezarasa();
  const TPapir& Papir = FTerv.Papir();
  std::string Szoveg = "<</Type/Pages/Count ";
  SzamIr(Szoveg, LapDb);
  Szoveg += "/MediaBox[0 0 ";
  SzamIr(Szoveg, Papir.Szelesseg);
  Szoveg += ' ';
  SzamIr(Szoveg, Papir.Magassag);
  Szoveg += "]/Resources " + Hivatkozas(Eroforrasok) + "/Kids[";
  for (const std::uint32_t Egy : Csoportok) Szoveg += Hivatkozas(Egy) + ' ';
  Szoveg += "]>>";
  Iro.Objektum(Gyoker, Szoveg);
  Iro.Objektum(Katalogus, "<</Type/Catalog/Pages " + Hivatkozas(Gyoker) + ">>");
  // The producer, "Adatfeldolgozás", as UTF-16BE.
  const std::uint32_t Info = Iro.UjObjektum();
  std::string Keszito = "<</Producer(\xFE\xFF";
  for (const char16_t c : std::u16string_view(u"Adatfeldolgoz\u00E1s")) KodIr(Keszito, c);
  Keszito += ")>>";
  Iro.Objektum(Info, Keszito);
  Iro.Lezar(Katalogus, Info);
}

}  // namespace nyomtatas
