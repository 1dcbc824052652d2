// Random Hungarian names, addresses and telephone numbers. Each builds its
// text in full and keeps its first 19 bytes. The order of the draws is fixed.
#pragma once

#include <cstddef>
#include <string>

#include "data/veletlen.h"

namespace data {

using TNev = std::string;
inline constexpr std::size_t TNevHossz = 19;

// A person's name: "Vezetek Kereszt" (10/11), "Vezetek Ferjenevne" (1/11 * 52/55)
// or "Vezetekne Vezetek2 Kereszt" (1/11 * 3/55).
TNev NevGen(TVeletlen& Veletlen);
// An address: "<surname or first name> <street kind> <1..300>."
TNev CimGen(TVeletlen& Veletlen);
// A telephone number of 7 digits, never starting with 0.
TNev TelGen(TVeletlen& Veletlen);

}  // namespace data
