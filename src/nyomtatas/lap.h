// One listing page on its way to a sheet, and what takes the pages: a back
// end (the PDF writer, the printer).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "nyomtatas/lap_terv.h"

namespace nyomtatas {

// A listing page: its header line through its page-number line (Laphossz
// lines; fewer only on the last page of a listing cut short).
struct TLap {
  std::uint64_t Sorszam = 0;  // the sheet's number in the document, from 1
  std::vector<std::string> Sorok;

  // The page's columns: 77, or its longest line when that is longer.
  std::size_t Oszlopok() const {
    std::size_t Eredmeny = listing::SorSzelesseg;
    for (const std::string& Sor : Sorok) Eredmeny = std::max(Eredmeny, Sor.size());
    return Eredmeny;
  }
};

class TLapFogado {
 public:
  virtual ~TLapFogado() = default;
  virtual void Lap(const TLap& Lap) = 0;
};

}  // namespace nyomtatas
