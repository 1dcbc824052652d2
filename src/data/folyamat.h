// How far a long piece of work has come, and its cancel: an export, an
// import, a PDF, a print, a summary, a scan tells a TFolyamat as it goes, and
// the one who asked for the work may stop it there.
#pragma once

#include <cstdint>
#include <functional>

#include "data/hiba.h"

namespace data {

// Kesz of Osszes units done (records, bytes, rows, sheets); Osszes is 0 when
// the work does not know it. Returns false to cancel: the work then ends with
// TMegszakitva, and what it was writing is left as it was.
using TFolyamat = std::function<bool(std::uint64_t Kesz, std::uint64_t Osszes)>;

// Work cancelled through its TFolyamat, or stopped by its owner (a listing
// whose index is asked to stop). Not a failure: every front end that cancels
// catches it and says nothing; one that does not would show its text as a
// failure's.
class TMegszakitva : public THiba {
 public:
  TMegszakitva() : THiba("Megszakítva") {}
};

// Tells Folyamat (when there is one), and throws TMegszakitva when it cancels.
inline void Jelent(const TFolyamat& Folyamat, std::uint64_t Kesz, std::uint64_t Osszes) {
  if (Folyamat && !Folyamat(Kesz, Osszes)) throw TMegszakitva();
}

}  // namespace data
