// The generator of a complete data file: the university "ZOVA", the faculties
// "TTK" and "BTK", their ten departments, and 2 .. Laphossz-MinLaphossz+2
// random employees in each department.
#pragma once

#include <cstdint>
#include <string>

#include "data/futas_allapot.h"
#include "data/veletlen.h"

namespace data {

// Creates (or replaces) the file at FajlNev and writes the whole hierarchy,
// safely: a failure leaves the file at FajlNev exactly as it was. Returns the
// employee count of the largest department written, what MaxTanszek finds in
// the file (so the caller need not read back a file it may not read).
std::int64_t Generalas(const std::string& FajlNev, const TFutasAllapot& Allapot,
                       TVeletlen& Veletlen);

}  // namespace data
