// A TrueType font file, read whole: what a PDF embeds, and the few tables a
// page plan and a PDF need (units per em, ascent and descent, bounding box,
// each glyph's advance, and the character map from Unicode to glyphs).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nyomtatas {

// DejaVu Sans Mono, from Debian's fonts-dejavu-core: one cell wide for every
// character of Windows-1250 and for U+FFFD.
inline constexpr const char* AlapBetuUtvonal =
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

class TTrueTypeBetu {
 public:
  // Reads and checks the file; a missing or broken file fails with
  // TNyomtatasHiba naming it.
  explicit TTrueTypeBetu(const std::string& Utvonal);

  const std::string& Utvonal() const { return Ut; }

  const std::string& Adat() const { return Bajtok; }  // the file as it is, for embedding
  // A PostScript name for it: the file name without its extension, letters,
  // digits and "-" only.
  std::string Nev() const;

  unsigned EmEgyseg() const { return Upm; }  // font units per em
  int Emelkedes() const { return Asc; }      // ascent, font units (positive)
  int Sullyedes() const { return Desc; }     // descent, font units (negative)
  int XMin() const { return BalAlso[0]; }
  int YMin() const { return BalAlso[1]; }
  int XMax() const { return JobbFelso[0]; }
  int YMax() const { return JobbFelso[1]; }

  // The glyph of a Unicode character (of the Basic Multilingual Plane); 0
  // when the font lacks it.
  std::uint16_t Jelkep(char32_t Jel) const;
  // A glyph's advance, font units.
  unsigned Elolepes(std::uint16_t Jelkep) const;
  unsigned JelkepSzam() const { return Jelkepek; }  // glyphs in the font

  // The table of tag Cimke ("glyf", "cvt "), as it is in the file; empty
  // when the font has none.
  std::string_view Tabla(std::string_view Cimke) const;

 private:
  std::uint16_t U16(std::size_t Hely) const;
  std::uint32_t U32(std::size_t Hely) const;
  [[noreturn]] void Hibas() const;

  struct TTablaHely {
    std::string Cimke;
    std::uint32_t Hely = 0;
    std::uint32_t Hossz = 0;
  };

  std::string Ut;
  std::string Bajtok;
  std::vector<TTablaHely> Tablak;
  unsigned Upm = 0;
  int Asc = 0;
  int Desc = 0;
  int BalAlso[2] = {0, 0};
  int JobbFelso[2] = {0, 0};
  unsigned HMetrikak = 0;      // entries of the hmtx table
  std::uint32_t Hmtx = 0;      // where its tables begin in the file
  std::uint32_t Cmap = 0;      // the format 4 subtable of Unicode
  std::uint16_t Jelkepek = 0;  // glyphs in the font
};

}  // namespace nyomtatas
