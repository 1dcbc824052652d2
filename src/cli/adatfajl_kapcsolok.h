// The readings of the commands over data files alone: generalas (its page
// length, the files to write, any number of them, none standard output) and
// maxtanszek (one data file, no options).
#pragma once

#include <cstdint>

#include "cli/parancs_kapcsolok.h"
#include "data/futas_allapot.h"

namespace cli {

struct TGeneralasKapcsolok {
  std::int32_t Laphossz = data::AlapLaphossz;
};

extern const TParancsErtelmezes GeneralasErtelmezes;
extern const TParancsErtelmezes MaxTanszekErtelmezes;

}  // namespace cli
