/*
 * Appends each line's bytes to one buffer and records its end offset.
 */
#include "listing/sor_tar.h"

namespace lista {

void TSorTar::Torol() {
  Bajtok.clear();
  Vegek.clear();
}

void TSorTar::Hozzafuz(std::string_view Sor) {
  Bajtok.append(Sor);
  Vegek.push_back(Bajtok.size());
}

}  // namespace lista
