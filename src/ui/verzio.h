// The program's version, from the one place it is set (CMake's project()).
#pragma once

namespace ablak {

inline constexpr const char* Verzio = ADATFELDOLGOZAS_VERZIO;

}  // namespace ablak
