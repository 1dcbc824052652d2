// The reading of kimutatas: one data file, the summary's form (an aligned
// text table by default) and the file it goes to (standard output by default,
// or for --celfajl -).
#pragma once

#include "cli/ertek_szavak.h"
#include "cli/parancs_kapcsolok.h"

namespace cli {

// The file goes to TParancs::Celfajl.
struct TKimutatasKapcsolok {
  TFormatum Formatum = TFormatum::Szoveg;
};

extern const TParancsErtelmezes KimutatasErtelmezes;

}  // namespace cli
