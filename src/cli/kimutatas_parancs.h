// adatfeldolgozas-cli kimutatas: the summary of a data file as an aligned
// text table, CSV (both UTF-8), an SVG or a PNG picture.
//
// It goes to standard output, or with --celfajl to that file, written safely
// (data/biztonsagos_iras.h). The data file is read once, whole, before
// anything is written, so that a file the listings refuse writes nothing;
// then the form is written as it is laid out, nothing of it held whole but
// the PNG (whose height is checked before anything is drawn). A PNG is not
// written to a terminal; nothing is written into the data file itself.
#pragma once

#include "cli/parancssor.h"
#include "listing/utf8_atalakito.h"

namespace cli {

// The picture's width, and its rows' height, in pixels.
inline constexpr double KepSzelesseg = 1000;
inline constexpr double KepSorMagassag = 24;
// The tallest PNG picture made (QImage's and most viewers' limit).
inline constexpr double PngMaxMagassag = 32767;

// Fails with data::THiba (the data file, the output file, the refusals, the
// PNG helper, stdout).
void Kimutatas(const TParancs& Parancs, const listing::TUtf8Atalakito& Utf8);

}  // namespace cli
