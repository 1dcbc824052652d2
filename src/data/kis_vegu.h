// Little-endian fields of a file of our own (a rollback journal, a recovery
// copy): Hossz bytes of Ertek, lowest first, and read back.
#pragma once

#include <cstdint>
#include <string>

namespace data {

inline void Tesz(std::string& Ide, std::uint64_t Ertek, int Hossz) {
  for (int i = 0; i < Hossz; ++i) Ide += static_cast<char>((Ertek >> (8 * i)) & 0xFF);
}

inline std::uint64_t Vesz(const unsigned char* Innen, int Hossz) {
  std::uint64_t Ertek = 0;
  for (int i = Hossz - 1; i >= 0; --i) Ertek = (Ertek << 8) | Innen[i];
  return Ertek;
}

}  // namespace data
