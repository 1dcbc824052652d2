// Large data files for measurements: the generator's first file at a page
// length (100 unless told) repeated until the file holds the wanted number of
// records. At 100 its departments have 2 to 94 employees (some 27,600
// departments in a million records); at 20, 2 to 14 (some 107,500): there
// every department fits a page of 20 lines, so the window opens such a file
// at its default page length.
#pragma once

#include <cstdint>
#include <string>

namespace meres {

void NagyFajl(const std::string& Ut, std::uint64_t Rekordok, std::int32_t Laphossz = 100);

// Such a file of Rekordok records in the temporary folder, shared by the
// benchmarks: made when it is missing or of another size (a run cut short),
// kept for the next run.
std::string IdeiglenesNagyFajl(std::uint64_t Rekordok, std::int32_t Laphossz = 100);

}  // namespace meres
