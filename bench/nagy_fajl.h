// Large data files for measurements: the generator's first file at page
// length 100 repeated until the file holds the wanted number of records.
#pragma once

#include <cstdint>
#include <string>

namespace meres {

void NagyFajl(const std::string& Ut, std::uint64_t Rekordok);

}  // namespace meres
