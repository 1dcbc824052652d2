// Where each record of a CSV begins, for a view over the whole file that
// reads only the rows it shows: every record's first byte and line, found by
// the import's own reader (csere/csv_tagolo.h), so a row here is the row the
// import reads and its line the one its problems name. Blank records are
// rows too (the import skips them); the header is the first record that is
// not blank.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "csere/bemenet.h"
#include "data/folyamat.h"

namespace csere {

struct TCsvIndex {
  std::vector<std::uint64_t> Kezdetek;  // each record's first byte in the file
  std::vector<std::uint64_t> Sorok;     // the line each begins on, from 1
  std::uint64_t Vege = 0;               // the byte after the last record listed
  std::optional<std::size_t> Fejlec;    // the header's record; none: only blank records
  bool Teljes = false;                  // the whole file is listed (else its start)

  std::size_t Rekordok() const { return Kezdetek.size(); }
  // The bytes of record i, its line end included.
  std::uint64_t Eleje(std::size_t i) const { return Kezdetek[i]; }
  std::uint64_t Vegso(std::size_t i) const {
    return i + 1 < Kezdetek.size() ? Kezdetek[i + 1] : Vege;
  }
  // The rows after the header, and the record of row r.
  std::size_t Adatsorok() const { return Fejlec ? Rekordok() - *Fejlec - 1 : 0; }
  std::size_t Rekord(std::size_t Sor) const { return *Fejlec + 1 + Sor; }
  // The row (after the header) that line Sor falls in; none before the first.
  std::optional<std::size_t> SorHelye(std::uint64_t Sor) const;
};

// The records of Bemenet from byte Kihagy on (after a byte-order mark), read
// with the separator Elvalaszto. With Korlat, only its first Korlat bytes or a
// little more are read, and only the records wholly read are listed: the
// start of a big file at once. Folyamat hears of the bytes read and may
// cancel (data::TMegszakitva); a failure to read throws (data::TFajlHiba).
TCsvIndex CsvIndexeles(TBemenet& Bemenet, char Elvalaszto, std::size_t Kihagy,
                       std::optional<std::uint64_t> Korlat = std::nullopt,
                       const data::TFolyamat& Folyamat = {});

}  // namespace csere
