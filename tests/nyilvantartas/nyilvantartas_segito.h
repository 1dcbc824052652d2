// What the register's and its editor's tests share: a register's shape as a short
// text, and files written by the core's own writer to compare with.
#pragma once

#include <string>
#include <vector>

#include "data/elem.h"
#include "nyilvantartas/nyilvantartas.h"

namespace teszt {

// The hierarchy by the records' names: "E1[K2[T3[D4 D5]] K6]".
std::string Alak(const nyilvantartas::TNyilvantartas& Nyilvantartas);

// The register's bytes as a save writes them.
std::string Mentett(const nyilvantartas::TNyilvantartas& Nyilvantartas);

// Elemek written by the core's data file writer (data::TFile), read back.
std::string MagIrasa(const std::string& Ut, const std::vector<data::TElem>& Elemek);

}  // namespace teszt
