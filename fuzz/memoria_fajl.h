// The fuzzer's input as a data file: an anonymous file in memory (memfd),
// reached through the path /proc/self/fd/N, so that the real open, stat and
// read calls run on it and nothing touches the disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

class TMemoriaFajl {
 public:
  TMemoriaFajl();
  ~TMemoriaFajl();
  TMemoriaFajl(const TMemoriaFajl&) = delete;
  TMemoriaFajl& operator=(const TMemoriaFajl&) = delete;

  // Replaces the whole content with Meret bytes from Adat.
  void Tolt(const std::uint8_t* Adat, std::size_t Meret);
  // The path that opens the file anew, at its start.
  const std::string& Ut() const { return Utvonal; }

 private:
  int Leiro = -1;
  std::string Utvonal;
};

// The one memory file of the fuzzing process, filled with this input.
const std::string& BemenetFajlba(const std::uint8_t* Adat, std::size_t Meret);

}  // namespace fuzz
