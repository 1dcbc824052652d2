// Lines of a listing as one piece of bytes, without line breaks: Db lines
// from line Elso, the k-th of them ending at Vegek[k] in Adat and starting
// where the one before it ends (the first at 0). Whoever makes the bytes
// keeps them; this only points at them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace listing {

struct TSorokBajtjai {
  std::size_t Elso = 0;
  std::size_t Db = 0;
  const char* Adat = nullptr;
  const std::uint32_t* Vegek = nullptr;
  std::size_t Kezdet(std::size_t k) const { return k == 0 ? 0 : Vegek[k - 1]; }
  std::size_t Hossz() const { return Db == 0 ? 0 : Vegek[Db - 1]; }
};

}  // namespace listing
