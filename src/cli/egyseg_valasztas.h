// lista --egyseg: the unit named on the command line (UTF-8) found in the
// data file, and the records its listing reads. A path that names no unit,
// or more than one, is a usage error that lists the candidates (at most
// 20, and how many more): the faculties, the faculty's departments, the
// departments of that name, or the units the path names with their records.
#pragma once

#include <string>

#include "data/rekord_valogatas.h"

namespace cli {

// Fails with THasznalatiHiba (no such unit, more than one, a letter
// Windows-1250 has not), or as the data file's reading fails (data::THiba).
data::TRekordValogatas EgysegValogatasa(const std::string& FajlNev, const std::string& Utvonal);

}  // namespace cli
