// The failures of printing and exporting a listing. Their texts are
// Windows-1250 bytes, like every text of the core.
#pragma once

#include <exception>

#include "data/hiba.h"

namespace nyomtatas {

// A font file that is missing or cannot be used, a page that cannot be drawn.
class TNyomtatasHiba : public data::THiba {
 public:
  using data::THiba::THiba;
};

// The user cancelled the export. Not a failure: the front end says nothing,
// and nothing is left behind.
class TMegszakitva : public std::exception {
 public:
  const char* what() const noexcept override { return "megszak\xEDtva"; }  // megszakítva
};

}  // namespace nyomtatas
