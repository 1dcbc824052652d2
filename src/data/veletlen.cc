#include "data/veletlen.h"

namespace adat {

TVeletlen& FolyamatVeletlen() {
  static TVeletlen Veletlen;
  return Veletlen;
}

}  // namespace adat
