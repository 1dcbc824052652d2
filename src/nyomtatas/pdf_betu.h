// The font of a PDF: the TrueType file's glyphs a listing draws, embedded as
// a subset (betu_reszhalmaz.h) in a CID font. Each byte of a listing line is
// one character code of one byte (the Encoding is a CMap of its own: code b
// is CID b), CID b is drawn as the byte's glyph (CIDToGIDMap), and the
// ToUnicode map reads code b back as the byte's character, so text
// extraction needs nothing but the glyphs drawn. Every glyph is one cell wide.
//
//   Type0 -> Encoding (CMap), ToUnicode (CMap)
//         -> CIDFontType2 (/DW: the cell) -> CIDToGIDMap, FontDescriptor -> FontFile2
#pragma once

#include <cstdint>

#include "nyomtatas/jel_tabla.h"
#include "nyomtatas/pdf_iro.h"
#include "nyomtatas/truetype_betu.h"

namespace nyomtatas {

// Writes the font's objects; returns the number of its Type0 font object.
std::uint32_t PdfBetuIras(TPdfIro& Iro, const TTrueTypeBetu& Betu, const TJelTabla& Jelek);

}  // namespace nyomtatas
