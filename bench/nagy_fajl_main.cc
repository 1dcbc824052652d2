// adatfeldolgozas-nagyfajl N FAJL: writes a data file of N records for measurements.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bench/nagy_fajl.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s RECORDS FILE\n", argv[0]);
    return 2;
  }
  try {
    meres::NagyFajl(argv[2], std::strtoull(argv[1], nullptr, 10));
  } catch (const std::exception& Hiba) {
    std::fprintf(stderr, "%s\n", Hiba.what());
    return 1;
  }
  return 0;
}
