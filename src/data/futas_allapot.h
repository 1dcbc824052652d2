// The run state shared by the generator, the scan and the listings. One
// instance is owned by the main window (or by a command-line command) and
// passed by reference to whatever reads or writes it.
#pragma once

#include <cstdint>
#include <string>

#include "data/hiba.h"

namespace data {

// The page length's bounds and its value at start: the one place they are set.
inline constexpr std::int32_t MinLaphossz = 8;
inline constexpr std::int32_t MaxLaphossz = 100;
inline constexpr std::int32_t AlapLaphossz = 20;

struct TFutasAllapot {
  std::string FajlNev;                           // current data file; empty when none
  std::int32_t Laphossz = AlapLaphossz;          // lines per page
  std::int32_t MinLaphossz = data::MinLaphossz;  // the smallest page length
  std::int32_t SorDb = 0;                        // lines on the current page, header included
  std::uint64_t LapDb = 0;                       // number of the current page
};

// A page length outside MinLaphossz..MaxLaphossz handed to the core.
class THibasLaphossz : public THiba {
 public:
  explicit THibasLaphossz(std::int32_t Laphossz)
      : THiba("Hib\xE1s laphossz: " + std::to_string(Laphossz) + " (" +  // Hibás
              std::to_string(MinLaphossz) + ".." + std::to_string(MaxLaphossz) + " lehet)") {}
};

inline void LaphosszEllenoriz(const TFutasAllapot& Allapot) {
  if (Allapot.Laphossz < Allapot.MinLaphossz || Allapot.Laphossz > MaxLaphossz) {
    throw THibasLaphossz(Allapot.Laphossz);
  }
}

}  // namespace data
