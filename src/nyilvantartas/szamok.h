// A register's natural figures: how many employees a unit holds and the
// total of their salaries (64 bits: a total never wraps), and the same for a
// set of rows. A unit's own salary field is no part of its total: the total
// is its employees'. The register keeps every unit's figures current as it
// changes (TNyilvantartas::Szamok): an edit costs a walk up three levels.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "nyilvantartas/nyilvantartas.h"

namespace nyilvantartas {

// The records a row holds, itself included, by level (the index is the
// level's value: an employee 0, a university 3).
using TSzintenkent = std::array<std::uint64_t, 4>;
TSzintenkent SzintenkentAlatta(const TNyilvantartas& Nyilvantartas, TFaHely Hely);

// The figures of Sorok: an employee counts once with its salary, a unit
// with its figures; a row under another one of Sorok is counted with that
// one only.
TSzamok SorokSzamai(const TNyilvantartas& Nyilvantartas, std::span<const TFaHely> Sorok);

}  // namespace nyilvantartas
