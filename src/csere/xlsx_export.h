// A data file's records as an XLSX workbook, through libxlsxwriter: one
// worksheet, the header row bold and frozen, the texts as strings and the
// salary as a number, columns wide enough for their fields. The library
// writes its ZIP into an unnamed temporary file, whose bytes then go to the
// target; with its constant-memory mode no row stays in memory.
#pragma once

#include <cstdint>

#include "csere/bajt_cel.h"
#include "csere/definialatlan.h"
#include "csere/folyamat.h"
#include "data/fajl.h"

namespace csere {

// Fajl is open for reading at its first record and holds Rekordok records;
// Definialatlanok hears of every record written.
void XlsxExport(data::TFile& Fajl, std::uint64_t Rekordok, TBajtCel& Cel, const TFolyamat& Folyamat,
                TDefinialatlanGyujto& Definialatlanok);

}  // namespace csere
