// The random source of the generator: the 32-bit MT19937 Mersenne Twister
// seeded with 0. Every draw takes the next 32-bit output u.
#pragma once

#include <cstdint>
#include <random>

namespace data {

class TVeletlen {
 public:
  TVeletlen() : Motor(0) {}

  // 0 .. n-1: the high 32 bits of u * n. n is at least 1.
  std::int32_t RandomInt(std::int32_t n) {
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(Huz()) *
                                      static_cast<std::uint64_t>(static_cast<std::uint32_t>(n))) >>
                                     32);
  }
  // u / 2^32, exactly; 0 <= r < 1.
  double RandomReal() { return static_cast<double>(Huz()) / 4294967296.0; }

  // Draws made so far.
  std::uint64_t Huzasok() const { return HuzasokSzama; }

 private:
  std::uint32_t Huz() {
    ++HuzasokSzama;
    return static_cast<std::uint32_t>(Motor());
  }

  std::mt19937 Motor;
  std::uint64_t HuzasokSzama = 0;
};

// The one random source of the process: started fresh at the first draw of a
// run and never reseeded, so consecutive generations continue one stream.
TVeletlen& ProgramVeletlen();

}  // namespace data
