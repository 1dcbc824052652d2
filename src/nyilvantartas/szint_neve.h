// A level's name as a sentence says it: "egyetem", "kar", "tanszék",
// "dolgozó"; the in-memory marker (never in a register) "üres szintű (4)".
#pragma once

#include "data/elem.h"

namespace nyilvantartas {

constexpr const char* SzintNeve(data::TSzint Szint) {
  switch (Szint) {
    case data::TSzint::Egyetem:
      return "egyetem";
    case data::TSzint::Kar:
      return "kar";
    case data::TSzint::Tanszek:
      return "tanszék";
    case data::TSzint::Dolgozo:
      return "dolgozó";
    case data::TSzint::Ures:
      break;
  }
  return "üres szintű (4)";
}

}  // namespace nyilvantartas
