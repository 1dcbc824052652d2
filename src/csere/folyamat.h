// Progress of a long exchange (an export, an import) and its cancel: the
// caller hears how far the work is and may stop it.
#pragma once

#include <cstdint>
#include <functional>

#include "data/hiba.h"

namespace csere {

// Kesz of Osszes units done (records written, bytes read); Osszes is 0 when
// not known. Returns false to cancel: the work then ends with TMegszakitva and
// leaves nothing behind (the target as it was).
using TFolyamat = std::function<bool(std::uint64_t Kesz, std::uint64_t Osszes)>;

// A cancelled exchange.
class TMegszakitva : public data::THiba {
 public:
  TMegszakitva() : THiba("Megszak\xEDtva") {}  // Megszakítva
};

// Tells Folyamat (when there is one) and throws TMegszakitva when it cancels.
inline void Jelent(const TFolyamat& Folyamat, std::uint64_t Kesz, std::uint64_t Osszes) {
  if (Folyamat && !Folyamat(Kesz, Osszes)) throw TMegszakitva();
}

}  // namespace csere
