// The font a PDF embeds: the TrueType file with only the outlines of the
// glyphs a document draws (and of the parts their composite glyphs are made
// of). Every glyph keeps its number, so the rest of the document needs no
// renumbering; the glyphs left out are empty. Only the tables a PDF reader
// draws with are kept: head, hhea, maxp, hmtx, loca, glyf and, where the font
// has them, its hinting (cvt, fpgm, prep).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "nyomtatas/truetype_betu.h"

namespace nyomtatas {

// Eltoltak: glyphs added after the font's own (numbered from JelkepSzam()
// on, in this order), each the glyph given drawn Eltolas font units to the
// right. Fails with TNyomtatasHiba naming the font when its outlines are
// broken or there is no room for the glyphs added.
std::string BetuReszhalmaz(const TTrueTypeBetu& Betu, std::span<const std::uint16_t> Jelkepek,
                           std::span<const std::uint16_t> Eltoltak = {}, int Eltolas = 0);

}  // namespace nyomtatas
