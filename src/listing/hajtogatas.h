// The fold table find compares through: each Windows-1250 byte to the byte
// it matches as (its lower-case letter, and without its accent where the
// user asks so); bytes that fold to the same byte match each other.
#pragma once

#include <array>

namespace listing {

using THajtogatas = std::array<unsigned char, 256>;

}  // namespace listing
