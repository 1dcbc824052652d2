// The first rows of a CSV as the import would read them, for a dialog where
// the user chooses the encoding and the separator before importing: what
// the import finds with those choices (the encoding, the separator, the form
// the header names, whether it has a column for the university's name) and
// the cells of the first rows, as text to show.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "csere/bemenet.h"
#include "csere/import.h"
#include "csere/kodolas.h"

namespace csere {

struct TElonezet {
  bool Utf8 = true;                // the encoding it reads in (else Windows-1250)
  bool Ketertelmu = false;         // the encoding found could have been the other
                                   // (TKodolasDontes::Ketertelmu)
  char Elvalaszto = ',';           // the separator it reads with
  std::string Elutasitas;          // why the import refuses the file at once (its mark:
                                   // UTF-16, UTF-32, ...; UTF-8), then no row; empty: it does not
  TAlak Alak = TAlak::Ismeretlen;  // the form the header names; Ismeretlen: none
  bool EgyetemOszlop = false;      // the header has a column for the university's name
  // The header first, then the rows, each cell UTF-8 as a problem quotes a
  // value (control characters escaped, cut after MaxJel characters).
  std::vector<std::vector<std::string>> Sorok;
  bool Tobb = false;  // rows follow beyond those
};

// Reads the start of Bemenet (and, for Auto, the whole of it to tell the
// encoding, as the import does: csere::KodolasDontes): the header and up to MaxSor rows after it;
// Elvalaszto '\0' is the header line's. Blank rows are left out, as the import
// leaves them. A failure to read throws (data::TFajlHiba).
TElonezet Elonezet(TBemenet& Bemenet, TBeKodolas Kodolas, char Elvalaszto, std::size_t MaxSor,
                   std::size_t MaxJel = 40);

}  // namespace csere
