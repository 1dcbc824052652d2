// The failures of printing and exporting a listing. Their texts are
// Windows-1250 bytes, like every text of the core. (A cancel is no failure:
// data/folyamat.h.)
#pragma once

#include "data/hiba.h"

namespace nyomtatas {

// A font file that is missing or cannot be used, a page that cannot be drawn.
class TNyomtatasHiba : public data::THiba {
 public:
  using data::THiba::THiba;
};

}  // namespace nyomtatas
