// A command line of adatfeldolgozas-cli that cannot be run: exit status 2,
// its reason and the hint to --help on stderr.
#pragma once

#include "data/hiba.h"

namespace cli {

// Its message says why.
class THasznalatiHiba : public data::THiba {
 public:
  using data::THiba::THiba;
};

// The line that follows a usage error's reason on stderr.
inline constexpr const char* SugoTipp = "Próbálja: adatfeldolgozas-cli --help";

}  // namespace cli
