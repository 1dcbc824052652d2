/*
 * Holds the process's one generator, constructed on the first call.
 */
#include "data/veletlen.h"

namespace data {

TVeletlen& ProgramVeletlen() {
  static TVeletlen Veletlen;
  return Veletlen;
}

}  // namespace data
