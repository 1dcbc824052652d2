// A data file's records as an XLSX workbook: one worksheet, the header row
// bold and frozen, the texts as strings (csere/xlsx_szoveg.h: every character
// read back as it was) and the salary as a number, columns wide enough for
// their fields. Written as it is made, straight into the target
// (csere/zip_iro.h): no temporary file, no row held in memory, and every
// byte goes through the target's own checked writes, so a full disk or a
// file-size limit fails with the system's reason, as every output does.
#pragma once

#include <cstdint>

#include "csere/definialatlan.h"
#include "data/bajt_cel.h"
#include "data/fajl.h"
#include "data/folyamat.h"

namespace csere {

// Fajl is open for reading at its first record and holds Rekordok records;
// Definialatlanok hears of every record written.
void XlsxExport(data::TFile& Fajl, std::uint64_t Rekordok, data::TBajtCel& Cel,
                const data::TFolyamat& Folyamat, TDefinialatlanGyujto& Definialatlanok);

}  // namespace csere
