// The run state shared by the generator, the scan and the listings. One
// instance is owned by the main window (or by a command-line command) and
// passed by reference to whatever reads it. A listing reads its settings
// from it and leaves its page counters in a TLapSzamlalok of the caller's,
// which the owner keeps in its run state.
#pragma once

#include <cstdint>
#include <string>

#include "data/hiba.h"
#include "data/rekord_valogatas.h"

namespace data {

// The page length's bounds and its value at start: the one place they are set.
inline constexpr std::int32_t MinLaphossz = 8;
inline constexpr std::int32_t MaxLaphossz = 100;
inline constexpr std::int32_t AlapLaphossz = 20;

// The page counters a listing keeps: 0 before the first listing, and
// between two listings what the last one left.
struct TLapSzamlalok {
  std::int32_t SorDb = 0;   // lines on the current page, header included
  std::uint64_t LapDb = 0;  // number of the current page
};

struct TFutasAllapot : TLapSzamlalok {
  // The data file the commands hand to the generator, the scan and the
  // listings: the last one chosen. Empty at start, and once the page-length
  // field is left. A cancelled choice leaves it set with no file current:
  // whether a file is current is the window's own state, not this name's.
  std::string FajlNev;
  std::int32_t Laphossz = AlapLaphossz;  // lines per page
  // The records a listing reads (data/rekord_valogatas.h): one unit's
  // listing lists only its own. Empty: the whole file.
  TRekordValogatas Valogatas;
  // The smallest page length: the constant, never set.
  static constexpr std::int32_t MinLaphossz = data::MinLaphossz;
};

// A page length outside MinLaphossz..MaxLaphossz handed to the core.
class THibasLaphossz : public THiba {
 public:
  explicit THibasLaphossz(std::int32_t Laphossz)
      : THiba("Hibás laphossz: " + std::to_string(Laphossz) + " (" + std::to_string(MinLaphossz) +
              ".." + std::to_string(MaxLaphossz) + " lehet)") {}
};

inline void LaphosszEllenoriz(const TFutasAllapot& Allapot) {
  if (Allapot.Laphossz < TFutasAllapot::MinLaphossz || Allapot.Laphossz > MaxLaphossz) {
    throw THibasLaphossz(Allapot.Laphossz);
  }
}

}  // namespace data
