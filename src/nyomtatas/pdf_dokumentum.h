// The PDF back end: each listing page becomes one page of the document, drawn
// on the page plan's grid in the embedded font, one text string a line. The
// font's ToUnicode map gives each byte's character, so text extraction reads
// the lines from the glyphs themselves.
//
// The document is tagged: a structure tree (Document, a Part for each group
// of 256 sheets, a P for each sheet) whose sheet's lines are its P's marked
// content, in reading order; the language hu-HU;
// the title (shown as the window's title), subject, dates and producer in
// the document information and in XMP metadata.
//
// The document is written as the pages come: a page's content is compressed
// (side by side with the listing) and written in order, and what the writer
// keeps grows by a few bytes a page (the cross-reference offsets and the
// page tree's leaves of the current group of 256).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/bajt_cel.h"
#include "nyomtatas/jel_tabla.h"
#include "nyomtatas/lap.h"
#include "nyomtatas/lap_keret.h"
#include "nyomtatas/lap_terv.h"
#include "nyomtatas/pdf_betu.h"
#include "nyomtatas/pdf_iro.h"
#include "nyomtatas/pdf_leiras.h"
#include "nyomtatas/tomorito_sor.h"
#include "nyomtatas/truetype_betu.h"

namespace nyomtatas {

class TPdfDokumentum : public TLapFogado {
 public:
  // Szalak: the workers that compress (0: none, the caller compresses);
  // the bytes are the same whatever their number.
  TPdfDokumentum(data::TBajtCel& Cel, const TLapTerv& Terv, const TTrueTypeBetu& Betu,
                 const TJelTabla& Jelek, TPdfLeiras Leiras = {}, unsigned Szalak = AlapSzalak());

  // Each sheet from now on carries the frame (lap_keret.h) in its margins,
  // outside the listing's lines, as pagination artifacts: the header before
  // the lines and the footer after them, so text extraction reads them in
  // that order.
  void KeretBeallitas(TLapKeret Keret);

  void Lap(const TLap& Lap) override;
  // The page tree, the structure tree, the catalogue, the description and
  // the cross-reference: the document is complete. A document of no page
  // fails (TNyomtatasHiba).
  void Lezar();

  std::uint64_t Lapok() const { return LapDb; }

 private:
  // A group of up to 256 sheets: a node of the page tree, a Part of the
  // structure tree, a leaf of the parent tree.
  struct TCsoport {
    std::uint32_t Lapok = 0;
    std::uint32_t Resz = 0;
    std::uint32_t Szulok = 0;
  };

  void CsoportLezarasa();
  void Szovegfej(std::size_t Oszlopok);
  void Metaadatok(std::uint32_t Szam);
  void KeretSor(std::string& Cel, double Alapvonal, std::string_view Fajta,
                const std::string& Sor) const;

  TPdfIro Iro;
  const TLapTerv& FTerv;
  TPdfLeiras FLeiras;
  std::uint32_t Katalogus = 0;
  std::uint32_t Gyoker = 0;  // the root of the page tree
  std::uint32_t Eroforrasok = 0;
  std::uint32_t SzerkezetGyoker = 0;  // the StructTreeRoot
  std::uint32_t Dokumentum = 0;       // its Document element
  std::uint32_t SzuloFa = 0;          // the root of its parent tree
  TCsoport Csoport;
  std::vector<std::uint32_t> CsoportLapjai;
  std::vector<std::uint32_t> CsoportElemei;  // each sheet's P
  std::string CsoportSzulei;                 // the parent tree leaf's Nums
  std::vector<TCsoport> Csoportok;
  std::uint64_t LapDb = 0;
  TSorKodolo Kodolo;
  std::string Fej;  // the text state of a page of FejOszlopok columns
  std::size_t FejOszlopok = 0;
  std::uint32_t FejFolyam = 0;  // Fej's stream
  std::string Tartalom;         // the page being written
  std::optional<TLapKeret> Keret;
  TKeretHely KeretHely;
  std::uint32_t FejlecFolyam = 0;  // the header's stream, shared by every sheet
};

}  // namespace nyomtatas
