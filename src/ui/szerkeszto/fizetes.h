// The salary as the editor shows and reads it: a signed 32-bit integer,
// grouped by thousands the Hungarian way ("350 000", "-1 200").
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace ui {

QString FizetesSzoveg(std::int32_t Fizetes);

// The number in Szoveg: digits with an optional leading minus sign (a
// hyphen or U+2212), grouped by spaces, no-break spaces or narrow no-break
// spaces or not at all, blanks around it allowed; nothing when it is no such
// number or does not fit 32 bits.
std::optional<std::int32_t> FizetesErtelmezese(const QString& Szoveg);

// Whether Szoveg could still become a salary as one types: empty, a lone
// minus sign, or the start of a number that fits.
bool FizetesKezdete(const QString& Szoveg);

}  // namespace ui
