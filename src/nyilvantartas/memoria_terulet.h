// A large block of memory for a whole data file's bytes, taken from the
// system at once: in huge pages where the system gives them, and each piece
// filled in one step (Kitoltes) rather than a fault at every page, so that
// reading a file of tens of megabytes costs the copy and little else. Given
// back when its owner goes.
#pragma once

#include <cstddef>
#include <utility>

namespace nyilvantartas {

class TMemoriaTerulet {
 public:
  TMemoriaTerulet() = default;
  // Throws std::bad_alloc when the system has not that much.
  explicit TMemoriaTerulet(std::size_t Meret);
  ~TMemoriaTerulet();
  TMemoriaTerulet(TMemoriaTerulet&& Masik) noexcept
      : Eleje(std::exchange(Masik.Eleje, nullptr)), Hossz(std::exchange(Masik.Hossz, 0)) {}
  TMemoriaTerulet& operator=(TMemoriaTerulet&& Masik) noexcept;
  TMemoriaTerulet(const TMemoriaTerulet&) = delete;
  TMemoriaTerulet& operator=(const TMemoriaTerulet&) = delete;

  unsigned char* Adat() const { return Eleje; }
  // The pages of the Db bytes from Tol on filled ahead of their use: a file
  // read piece by piece fills each piece as it comes (the whole block at
  // once would hold its reader a second on a large file before the first
  // piece, and before any progress is told).
  void Kitoltes(std::size_t Tol, std::size_t Db) const;

 private:
  unsigned char* Eleje = nullptr;
  std::size_t Hossz = 0;  // what was mapped
};

}  // namespace nyilvantartas
