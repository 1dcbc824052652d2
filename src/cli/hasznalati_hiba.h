// A command line of adatfeldolgozas-cli that cannot be run: exit status 2,
// its reason and the hint to --help on stderr.
#pragma once

#include <stdexcept>

namespace cli {

// Its text says why (UTF-8).
class THasznalatiHiba : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The line that follows a usage error's reason on stderr.
inline constexpr const char* SugoTipp = "Próbálja: adatfeldolgozas-cli --help";

}  // namespace cli
