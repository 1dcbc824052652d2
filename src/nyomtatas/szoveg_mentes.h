// A listing saved as text: each line followed by "\n", as the raw
// Windows-1250 bytes or converted to UTF-8 — byte for byte what
// `adatfeldolgozas-cli lista` prints. Written safely, like every file.
#pragma once

#include <string>

#include "nyomtatas/listazo_forras.h"

namespace nyomtatas {

enum class TSzovegKodolas { Cp1250, Utf8 };

void SzovegMentes(const std::string& Utvonal, TSzovegKodolas Kodolas, const TListaForras& Forras);

}  // namespace nyomtatas
