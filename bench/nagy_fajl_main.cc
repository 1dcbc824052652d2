// adatfeldolgozas-nagyfajl N FAJL [LAPHOSSZ]: writes a data file of N records
// for measurements, the generator's file at page length LAPHOSSZ (100 unless
// told) repeated.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bench/nagy_fajl.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s RECORDS FILE [PAGE_LENGTH]\n", argv[0]);
    return 2;
  }
  try {
    const auto Laphossz =
        argc == 4 ? static_cast<std::int32_t>(std::strtol(argv[3], nullptr, 10)) : 100;
    meres::NagyFajl(argv[2], std::strtoull(argv[1], nullptr, 10), Laphossz);
  } catch (const std::exception& Hiba) {
    std::fprintf(stderr, "%s\n", Hiba.what());
    return 1;
  }
  return 0;
}
