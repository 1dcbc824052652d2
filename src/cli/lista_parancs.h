// adatfeldolgozas-cli lista: a data file's listing in one of the four styles,
// its lines to the sink (standard output, UTF-8 or the raw Windows-1250
// bytes), or with --pdf its pages into a PDF written safely (--pdf -:
// standard output, never a terminal).
#pragma once

#include "cli/parancssor.h"
#include "listing/kimenet.h"

namespace cli {

// Fails with data::THiba (the data file, the PDF, a PDF refused on a
// terminal).
void Lista(const TParancs& Parancs, listing::TKimenet& Kimenet);

}  // namespace cli
