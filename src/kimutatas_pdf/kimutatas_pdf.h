// The summary's chart on paper: the drawing plan (kimutatas/kimutatas_rajz.h)
// written as a PDF through the program's one PDF writer (nyomtatas/pdf_iro.h),
// vector: the bars and bands as filled rectangles, the rules as lines, the
// names and figures as text in the embedded font's subset, so that text
// extraction gives them back. The plan is laid out for the sheet's printable
// width in the listing's fixed-pitch font (measured as it is drawn) and cut
// into sheets of whole rows; each sheet is written as it is laid out, so the
// memory stays flat whatever the number of departments.
//
// The command line and the window save through here: the same summary gives
// the same bytes from either (made at the same time).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/bajt_cel.h"
#include "data/folyamat.h"
#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_rajz.h"
#include "nyomtatas/lap_terv.h"
#include "nyomtatas/pdf_leiras.h"
#include "nyomtatas/truetype_betu.h"

namespace kimutatas_pdf {

// The plan's width in logical pixels: the sheet's printable width holds it.
inline constexpr double TervSzelesseg = 1000;
// Every row this high (logical pixels).
inline constexpr double TervSor = 24;

struct TKimutatasPdfBeallitas {
  nyomtatas::TPapir Papir;  // A4 portrait, 15 mm margins
  std::string BetuUtvonal = nyomtatas::AlapBetuUtvonal;
  kimutatas::TMutato Mutato = kimutatas::TMutato::Osszeg;
  // With no title the chart's own is the title, with no time (0) it is
  // nyomtatas::KeszitesIdeje().
  nyomtatas::TPdfLeiras Leiras;
};

// The chart's description: "FAJL – Bérkimutatás tanszékenként (Ft)" as the
// title (the file's name without its folders), the figure the bars measure
// as the subject, made now.
nyomtatas::TPdfLeiras KimutatasLeiras(std::string_view FajlNev, kimutatas::TMutato Mutato);

// Kimutatas's chart written to Cel; returns the number of sheets. The font is
// read before anything is written (a missing one fails with
// nyomtatas::TNyomtatasHiba). Folyamat (when there is one) hears of the rows
// laid out and may cancel (data::TMegszakitva).
std::uint64_t KimutatasPdf(const kimutatas::TKimutatas& Kimutatas, data::TBajtCel& Cel,
                           const TKimutatasPdfBeallitas& Beallitas = {},
                           const data::TFolyamat& Folyamat = {});

}  // namespace kimutatas_pdf
