// The failures of printing and exporting a listing, messages as every
// failure's are (data/hiba.h). (A cancel is no failure: data/folyamat.h.)
#pragma once

#include "data/hiba.h"

namespace nyomtatas {

// A font file that is missing or cannot be used, a page that cannot be drawn.
class TNyomtatasHiba : public data::THiba {
 public:
  using data::THiba::THiba;
};

}  // namespace nyomtatas
