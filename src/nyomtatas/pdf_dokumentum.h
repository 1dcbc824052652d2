// The PDF back end: each listing page becomes one page of the document, drawn
// on the page plan's grid in the embedded font. Each line is one text string
// wrapped in a span whose ActualText is the line's characters, so that text
// extraction reads every line whole and in order, whatever its spaces.
//
// The document is written as the pages come: a page's content is compressed
// and written at once, and what the writer keeps grows by a few bytes a page
// (the cross-reference offsets and the page tree's leaves of the current
// group of 256).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/bajt_cel.h"
#include "nyomtatas/jel_tabla.h"
#include "nyomtatas/lap.h"
#include "nyomtatas/lap_terv.h"
#include "nyomtatas/pdf_iro.h"
#include "nyomtatas/truetype_betu.h"

namespace nyomtatas {

class TPdfDokumentum : public TLapFogado {
 public:
  TPdfDokumentum(data::TBajtCel& Cel, const TLapTerv& Terv, const TTrueTypeBetu& Betu,
                 const TJelTabla& Jelek);

  void Lap(const TLap& Lap) override;
  // The page tree, the catalogue and the cross-reference table: the
  // document is complete. A document of no page fails (TNyomtatasHiba).
  void Lezar();

  std::uint64_t Lapok() const { return LapDb; }

 private:
  void CsoportLezarasa();
  void Szovegfej(std::size_t Oszlopok);

  TPdfIro Iro;
  const TLapTerv& FTerv;
  std::uint32_t Katalogus = 0;
  std::uint32_t Gyoker = 0;  // the root of the page tree
  std::uint32_t Eroforrasok = 0;
  // The page tree: groups of pages under the root.
  std::uint32_t Csoport = 0;
  std::vector<std::uint32_t> CsoportLapjai;
  std::vector<std::uint32_t> Csoportok;
  std::uint64_t LapDb = 0;
  // Each byte's glyph code and its character, as escaped string bytes.
  std::array<std::string, 256> JelkepKod;
  std::array<std::string, 256> JelKod;
  std::string Fej;  // the text state of a page of FejOszlopok columns
  std::size_t FejOszlopok = 0;
  std::string Tartalom;  // the page being written
};

}  // namespace nyomtatas
