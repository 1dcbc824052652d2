// The generator of a complete data file: the university "ZOVA", the faculties
// "TTK" and "BTK", their ten departments, and 2 .. Laphossz-MinLaphossz+2
// random employees in each department.
#pragma once

#include <string>

#include "data/futas_allapot.h"
#include "data/veletlen.h"

namespace adat {

// Creates (or replaces) the file at FajlNev and writes the whole hierarchy.
// A failed write ends it; the records written before stay in the file.
void Generalas(const std::string& FajlNev, const TFutasAllapot& Allapot, TVeletlen& Veletlen);

}  // namespace adat
