// Large data files for measurements: the generator's first file at page
// length 100 repeated until the file holds the wanted number of records.
#pragma once

#include <cstdint>
#include <string>

namespace meres {

void NagyFajl(const std::string& Ut, std::uint64_t Rekordok);

// Such a file of Rekordok records in the temporary folder, shared by the
// benchmarks: made when it is missing or of another size (a run cut short),
// kept for the next run.
std::string IdeiglenesNagyFajl(std::uint64_t Rekordok);

}  // namespace meres
