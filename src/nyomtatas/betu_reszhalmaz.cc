/*
 * Builds a smaller TrueType file in memory: it walks the wanted glyphs, following composites to
 * their parts, copies those outlines into a new glyf, and makes loca, hmtx, maxp and head agree
 * with it. Font fields are read through a bounds-checked reader that throws, and written by small
 * big-endian helpers. The order matters: loca offsets are taken while glyf grows, the directory
 * needs the final table sizes, and the whole-file checksum goes in last.
 */
#include "nyomtatas/betu_reszhalmaz.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "nyomtatas/nyomtatas_hiba.h"

namespace nyomtatas {
namespace {

// head: indexToLocFormat at 50, checkSumAdjustment at 8.
constexpr std::size_t LocaFormaHely = 50;
constexpr std::size_t OsszegIgazitasHely = 8;

// A composite glyph's component flags.
constexpr unsigned KetSzavasArg = 0x0001;
constexpr unsigned EgyMeretezes = 0x0008;
constexpr unsigned TovabbiResz = 0x0020;
constexpr unsigned KetMeretezes = 0x0040;
constexpr unsigned KetszerKetto = 0x0080;

class TOlvaso {
 public:
  TOlvaso(std::string_view Adat, const TTrueTypeBetu& Betu) : FAdat(Adat), FBetu(Betu) {}
  unsigned U16(std::size_t Hely) const {
    // Compared by subtraction, so a huge Hely cannot wrap around: with 52 bytes, 50 passes and 51
    // throws.
    if (Hely > FAdat.size() || FAdat.size() - Hely < 2) Hibas();
    return (static_cast<unsigned char>(FAdat[Hely]) << 8) |
           static_cast<unsigned char>(FAdat[Hely + 1]);
  }
  std::uint32_t U32(std::size_t Hely) const {
    return (std::uint32_t{U16(Hely)} << 16) | U16(Hely + 2);
  }
  [[noreturn]] void Hibas() const {
    throw TNyomtatasHiba("Hibás a betűkészlet: " + FBetu.Utvonal());
  }

 private:
  std::string_view FAdat;
  const TTrueTypeBetu& FBetu;
};

void Ir16(std::string& Cel, unsigned Ertek) {
  Cel += static_cast<char>((Ertek >> 8) & 0xFF);
  Cel += static_cast<char>(Ertek & 0xFF);
}

void Ir32(std::string& Cel, std::uint32_t Ertek) {
  Ir16(Cel, Ertek >> 16);
  Ir16(Cel, Ertek & 0xFFFF);
}

// Overwrites in place with no bounds check: the four bytes at Hely must already exist.
void Felulir32(std::string& Cel, std::size_t Hely, std::uint32_t Ertek) {
  for (int k = 0; k < 4; ++k) Cel[Hely + k] = static_cast<char>((Ertek >> (24 - 8 * k)) & 0xFF);
}

// A table's checksum: its bytes as big-endian 32-bit words, zero-padded, added up.
std::uint32_t Ellenorzo(std::string_view Adat) {
  // The sum wraps modulo 2^32, as the format wants. Bytes 00 00 00 01 02 give 1 + 0x02000000 =
  // 0x02000001.
  std::uint32_t Osszeg = 0;
  for (std::size_t i = 0; i < Adat.size(); i += 4) {
    std::uint32_t Szo = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      Szo = (Szo << 8) | (i + k < Adat.size() ? static_cast<unsigned char>(Adat[i + k]) : 0u);
    }
    Osszeg += Szo;
  }
  return Osszeg;
}

}  // namespace

std::string BetuReszhalmaz(const TTrueTypeBetu& Betu, std::span<const std::uint16_t> Jelkepek,
                           std::span<const std::uint16_t> Eltoltak, int Eltolas) {
  const std::string_view Fej = Betu.Tabla("head");
  const std::string_view Loca = Betu.Tabla("loca");
  const std::string_view Glyf = Betu.Tabla("glyf");
  const TOlvaso FejOlvaso(Fej, Betu);
  const TOlvaso LocaOlvaso(Loca, Betu);
  const TOlvaso GlyfOlvaso(Glyf, Betu);
  const bool HosszuLoca = FejOlvaso.U16(LocaFormaHely) == 1;
  const unsigned Db = Betu.JelkepSzam();

  // Where glyph g's outline lies in glyf.
  const auto Resz = [&](unsigned g) -> std::pair<std::uint32_t, std::uint32_t> {
    // A glyph ends where the next one starts, so loca needs one entry more than there are glyphs.
    // The short form stores halved offsets: 50 means byte 100.
    const std::uint32_t Eleje =
        HosszuLoca ? LocaOlvaso.U32(4 * std::size_t{g}) : 2 * LocaOlvaso.U16(2 * std::size_t{g});
    const std::uint32_t Vege = HosszuLoca ? LocaOlvaso.U32(4 * std::size_t{g} + 4)
                                          : 2 * LocaOlvaso.U16(2 * std::size_t{g} + 2);
    if (Vege < Eleje || Vege > Glyf.size()) GlyfOlvaso.Hibas();
    return {Eleje, Vege};
  };

  // The glyphs kept: .notdef, the ones asked for, and every composite's parts.
  std::vector<bool> Kell(Db, false);
  std::vector<unsigned> Teendo{0};
  for (const std::uint16_t g : Jelkepek) Teendo.push_back(g);
  for (const std::uint16_t g : Eltoltak) Teendo.push_back(g);
  // maxp holds the glyph count in 16 bits.
  if (Db + Eltoltak.size() > 0xFFFF) FejOlvaso.Hibas();
  while (!Teendo.empty()) {
    const unsigned g = Teendo.back();
    Teendo.pop_back();
    // The Kell test drops repeats and also ends the walk when composites refer to each other in a
    // circle; numbers beyond the font are skipped without an error.
    if (g >= Db || Kell[g]) continue;
    Kell[g] = true;
    const auto [Eleje, Vege] = Resz(g);
    // Ten bytes are the glyph header, and a negative contour count marks a composite. Empty and
    // simple outlines have no parts to follow.
    if (Vege - Eleje < 10 || static_cast<std::int16_t>(GlyfOlvaso.U16(Eleje)) >= 0) continue;
    std::size_t Hely = Eleje + 10;
    unsigned Jelzok = 0;
    do {
      if (Hely + 4 > Vege) GlyfOlvaso.Hibas();
      Jelzok = GlyfOlvaso.U16(Hely);
      Teendo.push_back(GlyfOlvaso.U16(Hely + 2));
      // The flags are needed here only for the record's length: 0x0029 (word arguments, one scale,
      // more to come) puts the next record 4 + 4 + 2 = 10 bytes on.
      Hely += 4 + ((Jelzok & KetSzavasArg) != 0 ? 4 : 2);
      if ((Jelzok & EgyMeretezes) != 0) Hely += 2;
      if ((Jelzok & KetMeretezes) != 0) Hely += 4;
      if ((Jelzok & KetszerKetto) != 0) Hely += 8;
    } while ((Jelzok & TovabbiResz) != 0);
  }

  std::string UjGlyf;
  std::string UjLoca;
  for (unsigned g = 0; g < Db; ++g) {
    // Written before the skip below, so a dropped glyph has the same start as its successor, which
    // makes it empty while its number stays valid.
    Ir32(UjLoca, static_cast<std::uint32_t>(UjGlyf.size()));
    if (!Kell[g]) continue;
    const auto [Eleje, Vege] = Resz(g);
    UjGlyf.append(Glyf.substr(Eleje, Vege - Eleje));
    UjGlyf.resize((UjGlyf.size() + 3) & ~std::size_t{3});
  }
  // Each glyph added: a composite of one part, the glyph moved by Eltolas
  // (flags: two words, x and y offsets), its box moved with it.
  std::string UjHmtx(Betu.Tabla("hmtx"));
  for (const std::uint16_t g : Eltoltak) {
    Ir32(UjLoca, static_cast<std::uint32_t>(UjGlyf.size()));
    // Plain names, not a structured binding: the lambda below reads Eleje.
    const std::pair<std::uint32_t, std::uint32_t> Hatarok = Resz(g < Db ? g : 0);
    const std::uint32_t Eleje = Hatarok.first;
    const std::uint32_t Vege = Hatarok.second;
    const auto Elojeles = [&](std::size_t Hely) {
      return static_cast<std::int16_t>(GlyfOlvaso.U16(Eleje + Hely));
    };
    // The moved box's left edge, which is also the bearing: an edge at 50 moved by 600 gives 650.
    // A glyph without an outline gets 0 and no composite.
    const int Bal = Vege - Eleje >= 10 ? Elojeles(2) + Eltolas : 0;
    if (Vege - Eleje >= 10) {
      Ir16(UjGlyf, 0xFFFF);
      Ir16(UjGlyf, static_cast<std::uint16_t>(Bal));
      Ir16(UjGlyf, static_cast<std::uint16_t>(Elojeles(4)));
      Ir16(UjGlyf, static_cast<std::uint16_t>(Elojeles(6) + Eltolas));
      Ir16(UjGlyf, static_cast<std::uint16_t>(Elojeles(8)));
      Ir16(UjGlyf, 0x0003);
      Ir16(UjGlyf, g);
      Ir16(UjGlyf, static_cast<std::uint16_t>(Eltolas));
      Ir16(UjGlyf, 0);
      // Header and single component take 10 + 8 = 18 bytes, padded to 20.
      UjGlyf.resize((UjGlyf.size() + 3) & ~std::size_t{3});
    }
    // hhea is copied unchanged, so these entries count as bearings only, and the added glyphs take
    // the advance of the last full metric.
    Ir16(UjHmtx, static_cast<std::uint16_t>(Bal));  // its left side bearing
  }
  // The closing entry gives the last glyph its end.
  Ir32(UjLoca, static_cast<std::uint32_t>(UjGlyf.size()));
  // maxp: numGlyphs at 4, maxComponentElements at 28, maxComponentDepth at 30.
  std::string UjMaxp(Betu.Tabla("maxp"));
  if (!Eltoltak.empty()) {
    const TOlvaso MaxpOlvaso(UjMaxp, Betu);
    // Both limits are read before UjMaxp changes, since the reader only views it; under 32 bytes
    // it throws. The depth grows by one because an added glyph may wrap a composite.
    const unsigned Elemek = std::max(MaxpOlvaso.U16(28), 1u);
    const unsigned Melyseg = MaxpOlvaso.U16(30) + 1;
    std::string Reszek;
    Ir16(Reszek, static_cast<unsigned>(Db + Eltoltak.size()));
    UjMaxp.replace(4, 2, Reszek);
    Reszek.clear();
    Ir16(Reszek, Elemek);
    Ir16(Reszek, Melyseg);
    UjMaxp.replace(28, 4, Reszek);
  }
  std::string UjFej(Fej);
  if (UjFej.size() < LocaFormaHely + 2) FejOlvaso.Hibas();
  // Both head's own checksum and the whole-file sum are taken with this field at zero.
  Felulir32(UjFej, OsszegIgazitasHely, 0);
  UjFej[LocaFormaHely] = 0;
  UjFej[LocaFormaHely + 1] = 1;  // long offsets

  // Holds views only: the strings built above must stay unchanged until the tables are copied out.
  struct TTabla {
    std::string_view Cimke;
    std::string_view Adat;
  };
  // In tag order, as the table directory lists them.
  std::vector<TTabla> Tablak = {
      {"cvt ", Betu.Tabla("cvt ")},
      {"fpgm", Betu.Tabla("fpgm")},
      {"glyf", UjGlyf},
      {"head", UjFej},
      {"hhea", Betu.Tabla("hhea")},
      {"hmtx", UjHmtx},
      {"loca", UjLoca},
      {"maxp", UjMaxp},
      {"prep", Betu.Tabla("prep")},
  };
  // Tables with no data get no directory entry; glyf stays even when no kept glyph has an outline.
  std::erase_if(Tablak,
                [](const TTabla& Tabla) { return Tabla.Adat.empty() && Tabla.Cimke != "glyf"; });

  std::string Ki;
  const auto TablaDb = static_cast<unsigned>(Tablak.size());
  // The directory's binary search fields: nine tables give power 8 and exponent 3, so 128, 3 and
  // 144 - 128 = 16 are written.
  unsigned Hatvany = 1;
  unsigned Kitevo = 0;
  while (Hatvany * 2 <= TablaDb) {
    Hatvany *= 2;
    ++Kitevo;
  }
  Ir32(Ki, 0x00010000);
  Ir16(Ki, TablaDb);
  Ir16(Ki, Hatvany * 16);
  Ir16(Ki, Kitevo);
  Ir16(Ki, TablaDb * 16 - Hatvany * 16);
  std::size_t Hely = 12 + 16 * std::size_t{TablaDb};
  for (const TTabla& Tabla : Tablak) {
    Ki.append(Tabla.Cimke);
    Ir32(Ki, Ellenorzo(Tabla.Adat));
    Ir32(Ki, static_cast<std::uint32_t>(Hely));
    Ir32(Ki, static_cast<std::uint32_t>(Tabla.Adat.size()));
    // Offsets advance by the padded size while the directory keeps the real one; the copying loop
    // below must pad the same way.
    Hely += (Tabla.Adat.size() + 3) & ~std::size_t{3};
  }
  std::size_t FejHely = 0;
  for (const TTabla& Tabla : Tablak) {
    if (Tabla.Cimke == "head") FejHely = Ki.size();
    Ki.append(Tabla.Adat);
    Ki.resize((Ki.size() + 3) & ~std::size_t{3});
  }
  // The sum is taken while the field is still zero, so that the finished file adds up to
  // 0xB1B0AFBA.
  Felulir32(Ki, FejHely + OsszegIgazitasHely, 0xB1B0AFBAu - Ellenorzo(Ki));
  return Ki;
}

}  // namespace nyomtatas
