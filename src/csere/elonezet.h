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
  char Elvalaszto = ',';           // the separator it reads with
  bool Utf16 = false;              // a UTF-16 file, which the import refuses
  TAlak Alak = TAlak::Ismeretlen;  // the form the header names; Ismeretlen: none
  bool EgyetemOszlop = false;      // the header has a column for the university's name
  // The header first, then the rows, each cell UTF-8 as a problem quotes a
  // value (control characters escaped, cut after MaxJel characters).
  std::vector<std::vector<std::string>> Sorok;
  bool Tobb = false;  // rows follow beyond those
};

// Reads the start of Bemenet (and, for Auto, the whole of it to tell the
// encoding, as the import does): the header and up to MaxSor rows after it;
// Elvalaszto '\0' is the header line's. Blank rows are left out, as the import
// leaves them. A failure to read throws (data::TFajlHiba).
TElonezet Elonezet(TBemenet& Bemenet, TBeKodolas Kodolas, char Elvalaszto, std::size_t MaxSor,
                   std::size_t MaxJel = 40);

}  // namespace csere
