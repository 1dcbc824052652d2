// What the file at a path is now, as far as a change by another program
// shows: which file (device and inode), its size and its modification time.
// The editor keeps the state it read or wrote last and compares.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace nyilvantartas {

struct TFajlAllapot {
  bool Letezik = false;
  dev_t Eszkoz = 0;
  ino_t Inode = 0;
  off_t Meret = 0;
  std::int64_t ModositasMp = 0;
  std::int64_t ModositasNs = 0;
  friend bool operator==(const TFajlAllapot&, const TFajlAllapot&) = default;
};

// The state of the file at Ut, found as every read finds it (the path walk,
// data/utvonal_bejaras.h, a link followed); Letezik is false when nothing is
// there.
TFajlAllapot FajlAllapot(const std::string& Ut);
// The state fstat or stat gave.
TFajlAllapot FajlAllapot(const struct stat& Adatok);

}  // namespace nyilvantartas
