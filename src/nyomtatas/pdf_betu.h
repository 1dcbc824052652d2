// The font of a PDF: the TrueType file embedded whole as a CID font
// (Identity-H: each character code is its glyph's number), every glyph one
// cell wide, and a ToUnicode map that reads each glyph back as its character.
//
//   Type0 -> CIDFontType2 (/DW: the cell) -> FontDescriptor -> FontFile2
//         -> ToUnicode
#pragma once

#include <cstdint>

#include "nyomtatas/jel_tabla.h"
#include "nyomtatas/pdf_iro.h"
#include "nyomtatas/truetype_betu.h"

namespace nyomtatas {

// Writes the font's objects; returns the number of its Type0 font object.
std::uint32_t PdfBetuIras(TPdfIro& Iro, const TTrueTypeBetu& Betu, const TJelTabla& Jelek);

}  // namespace nyomtatas
