// A choice of a data file's records: runs of consecutive records, in file
// order. A listing given one reads those records alone, as if the file held
// nothing else (one unit's listing: its university's and faculty's records,
// then its own), while every line still names its record's place in the file.
#pragma once

#include <cstdint>
#include <vector>

namespace data {

// Records Eleje .. Vege-1 (counting from 0).
struct TRekordTartomany {
  std::uint64_t Eleje = 0;
  std::uint64_t Vege = 0;

  friend bool operator==(const TRekordTartomany&, const TRekordTartomany&) = default;
};

// Empty: the whole file (no choice made).
using TRekordValogatas = std::vector<TRekordTartomany>;

// The runs in file order, each non-empty, neighbours and overlaps joined:
// the form a reader takes.
TRekordValogatas Rendezett(TRekordValogatas Valogatas);

}  // namespace data
