// What an import reads: the bytes of a CSV file from its start, piece by
// piece, as many times as the reader starts over (an encoding is told from
// the whole file before it is read for its rows).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/leiro.h"

namespace csere {

class TBemenet {
 public:
  virtual ~TBemenet() = default;
  // Up to Meret bytes into Hova; 0 at the end. A failure throws.
  virtual std::size_t Olvas(char* Hova, std::size_t Meret) = 0;
  // Back to the first byte.
  virtual void Elejere() = 0;
  // To byte Hely (at most the size): the next read starts there.
  virtual void Helyre(std::uint64_t Hely) = 0;
  // The size in bytes, as far as known (progress); 0 when unknown.
  virtual std::uint64_t Meret() const = 0;
};

// The size of the pieces to read Bemenet in: the whole of a small input, at
// most 1 MiB of a large one.
std::size_t DarabMeret(const TBemenet& Bemenet);

// A regular file, read only, found as a data file is (data/utvonal_bejaras.h):
// a name of a descriptor the process holds (/dev/stdin) is read through that
// descriptor, whatever the file's permissions say to a new open, and its
// offset is left as it was; a link is followed only where the kernel's
// protected_symlinks rule would follow it. Opening and reading fail with
// data::TFajlHiba naming the file ("File not found", "Access denied", ...);
// a folder, a pipe or a device is refused with "Access denied", as a data
// file is.
class TFajlBemenet final : public TBemenet {
 public:
  explicit TFajlBemenet(std::string Utvonal);
  std::size_t Olvas(char* Hova, std::size_t Meret) override;
  void Elejere() override { Hely = 0; }
  void Helyre(std::uint64_t Uj) override { Hely = Uj; }
  std::uint64_t Meret() const override { return Hossz; }

 private:
  std::string Ut;
  data::TLeiro Leiro;
  std::uint64_t Hossz = 0;
  std::uint64_t Hely = 0;  // the next byte to read (pread: the descriptor's offset is not moved)
};

// Bytes in memory (tests, the fuzz target); they must outlive the reader.
class TMemoriaBemenet final : public TBemenet {
 public:
  explicit TMemoriaBemenet(std::string_view Bajtok) : Adat(Bajtok) {}
  std::size_t Olvas(char* Hova, std::size_t Meret) override;
  void Elejere() override { Hely = 0; }
  void Helyre(std::uint64_t Uj) override {
    Hely = static_cast<std::size_t>(std::min<std::uint64_t>(Uj, Adat.size()));
  }
  std::uint64_t Meret() const override { return Adat.size(); }

 private:
  std::string_view Adat;
  std::size_t Hely = 0;
};

}  // namespace csere
