// Rows of a CSV read where its index says they begin, for a view that shows
// a few at a time: each row's cells as the file holds them (quotes undone,
// not decoded), with the line it begins on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "csere/bemenet.h"
#include "csere/csv_index.h"

namespace csere {

struct TCsvSor {
  std::uint64_t Sor = 0;           // the line it begins on
  std::vector<std::string> Mezok;  // its cells' bytes (the first TCsvTagolo::MezoSzamKorlat)
  bool Csonka = false;             // a cell or a cell's bytes beyond what the reader keeps
};

// Rows Elso to Elso + Db - 1 (after the header, as TCsvIndex::Rekord counts
// them; fewer at the end). Reads only their bytes, piece by piece, whatever
// their length. A failure to read throws (data::TFajlHiba).
std::vector<TCsvSor> SorokOlvasasa(TBemenet& Bemenet, const TCsvIndex& Index, std::size_t Elso,
                                   std::size_t Db, char Elvalaszto);

// The header's cells; empty without one.
TCsvSor FejlecOlvasasa(TBemenet& Bemenet, const TCsvIndex& Index, char Elvalaszto);

}  // namespace csere
