// How many lines the next slice of a search in steps takes, so that a step
// keeps within its time whatever the pattern: at the pace the slices so far
// went, a slice is planned to take at most half of the step's time left, so
// that one slower than planned by up to twice still ends in time. A slice
// is whole pieces of lines, or the rest of what is to be searched where
// that fits. The search's first slice, of a pace not known yet, is a piece;
// a step runs a piece at least, whatever time is left, so that every step
// gets on.
#pragma once

#include <chrono>
#include <cstddef>

namespace listing {

class TSzeletUtemezo {
 public:
  // Pieces of SzakaszSorai lines, at most LegtobbSor lines a slice (a
  // multiple of SzakaszSorai).
  TSzeletUtemezo(std::size_t SzakaszSorai, std::size_t LegtobbSor)
      : SzakaszSor(SzakaszSorai), Legtobb(LegtobbSor) {}

  // The lines of the next slice, with Marad of the step left and Hatra
  // lines still to be searched: none where the step ends here (never for
  // the step's first slice, ElsoSzelet).
  std::size_t Kovetkezo(std::chrono::nanoseconds Marad, bool ElsoSzelet, std::size_t Hatra) const;
  // A slice of Sorok lines took Ido: the pace follows a slower slice at
  // once, a faster one by half.
  void Mert(std::size_t Sorok, std::chrono::nanoseconds Ido);

 private:
  std::size_t SzakaszSor;
  std::size_t Legtobb;
  double SorIdo = -1;  // nanoseconds a line; unknown while negative
};

}  // namespace listing
