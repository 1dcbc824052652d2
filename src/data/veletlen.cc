/*
 * Hands every caller one shared generator.
 */
#include "data/veletlen.h"

namespace data {

TVeletlen& FolyamatVeletlen() {
  // Built on first call, so static initialisers can draw too.
  static TVeletlen Veletlen;
  return Veletlen;
}

}  // namespace data
