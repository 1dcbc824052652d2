// The font of a PDF: the TrueType file's glyphs a listing draws, embedded as
// a subset (betu_reszhalmaz.h) in a CID font whose character codes are a
// listing line's bytes, so text extraction reads the lines from the glyphs
// alone (the ToUnicode map gives each code's characters), spaces included:
//
//   00-FA       the byte itself
//   FC bb       the byte bb of FB-FF
//   FD kk       kk spaces (2-60; 1 for a space no neighbour takes)
//   FE bb       the byte bb and one space after it
//   FF bb       one space and the byte bb after it (a line's first space)
//   FB bb       one space, the byte bb and one space (the same, and the
//               byte's own space after it)
//
// A space a code of its own would be left out by readers that take spaces
// for the gaps between words; a run of them, or one joined to its
// neighbour, reads back as it is. Each code is as many cells wide as it has
// characters; FF bb and FB bb draw bb's glyph one cell to the right (a
// glyph added to the subset).
//
//   Type0 -> Encoding (CMap), ToUnicode (CMap)
//         -> CIDFontType2 (/DW: the cell, /W) -> CIDToGIDMap, FontDescriptor -> FontFile2
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "nyomtatas/jel_tabla.h"
#include "nyomtatas/pdf_iro.h"
#include "nyomtatas/truetype_betu.h"

namespace nyomtatas {

// Writes the font's objects; returns the number of its Type0 font object.
std::uint32_t PdfBetuIras(TPdfIro& Iro, const TTrueTypeBetu& Betu, const TJelTabla& Jelek);

// A listing line as the font's codes, escaped for a literal string.
class TSorKodolo {
 public:
  TSorKodolo();
  void Kodol(std::string_view Sor, std::string& Cel) const;

 private:
  std::array<std::string, 256> Bajt;     // each byte's code alone
  std::array<std::string, 256> Masodik;  // each byte escaped, as a code's second byte
};

}  // namespace nyomtatas
