// What a fuzzer's input holds as a data file: its whole records, and whether
// every one of them is a valid record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

struct TBemenet {
  std::size_t Rekordok = 0;   // whole 76-byte records; a trailing fragment is none
  bool MindErvenyes = true;   // no level above 4, no length byte above its capacity
  std::size_t ElsoHibas = 0;  // index of the first invalid record, when there is one
};

TBemenet Felmer(const std::uint8_t* Adat, std::size_t Meret);

}  // namespace fuzz
