// Records of a data file read by their index, in any order: what a listing
// kept as a line index reads to make a line again. Reads go through a few
// cached blocks, so a run of neighbouring records (the lines in sight, a
// search from one line to the next) costs one read a block.
//
// The file is the one opened at construction: renamed over or removed
// meanwhile, its records stay readable. A record past the file's end (the
// file cut short meanwhile) reads as the empty record, never as a failure.
// A block shows the file as it was when the block was read: whoever reads
// for a new task (a paint, a copy, a page) calls Elfelejt first, so that a
// file changed in place meanwhile shows what it holds now. (The file's size
// and times cannot tell: a write within the same tick of the clock as the
// one before leaves them as they were.)
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/elem.h"
#include "data/leiro.h"

namespace data {

class TRekordOlvaso {
 public:
  // No file: every record reads as the empty record.
  TRekordOlvaso() = default;
  // Opens the data file at Utvonal for reading; fails as TFile's opening does.
  explicit TRekordOlvaso(const std::string& Utvonal);

  // Another reader of the same open file, with blocks of its own (for
  // another thread): nothing when its descriptor cannot be duplicated.
  std::optional<TRekordOlvaso> Masolat() const;
  // A name that opens this same open file, whatever is at its path by now:
  // its descriptor's (/proc/self/fd/N, which the path walk gives as the
  // descriptor itself: data/utvonal_bejaras.h); empty without a file.
  std::string LeiroNeve() const;

  // Record Index (counting from 0).
  TElem Rekord(std::uint64_t Index);
  // Forgets what the blocks hold: the next record is read from the file as
  // it is then.
  void Elfelejt();
  // Records Elso .. Elso+Db-1 as the file holds them, read into Cel (room
  // for Db records) past the blocks: how many whole records were read
  // (fewer at the file's end, none without a file).
  std::uint64_t Olvas(std::uint64_t Elso, std::uint64_t Db, unsigned char* Cel) const;
  // The whole records of the file when it was opened.
  std::uint64_t RekordokSzama() const { return Rekordok; }
  // The bytes its blocks hold.
  std::size_t Foglalas() const;

 private:
  static constexpr std::size_t BlokkRekord = 862;  // 65,512 bytes
  static constexpr std::size_t BlokkDb = 4;
  struct TBlokk {
    std::uint64_t Elso = UINT64_MAX;  // the index of its first record; UINT64_MAX: empty
    std::size_t Db = 0;               // whole records in it
    std::unique_ptr<unsigned char[]> Adat;
    std::uint64_t Hasznalat = 0;  // when it was last used
  };

  const TBlokk& Blokk(std::uint64_t Elso);

  TLeiro Leiro;
  std::uint64_t Rekordok = 0;
  std::array<TBlokk, BlokkDb> Blokkok;
  std::uint64_t Ora = 0;
};

}  // namespace data
