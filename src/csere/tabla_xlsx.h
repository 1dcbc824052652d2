// The employee table (csere/tabla_alak.h) as an XLSX workbook of two sheets:
//
// - "Dolgozók": the table, the header row bold and frozen, an autofilter over
//   it, the telephone as text, the salary a number grouped as Hungarian
//   writes it ("876 500"; csere/xlsx_munkafuzet.h), columns as wide as
//   their fields;
// - "Kimutatás": each department's, faculty's and university's headcount,
//   salary total and average as formulas over the first sheet (COUNTIFS,
//   SUMIFS over its Egyetem, Kar and Tanszék columns), each with its value
//   cached: the summary's figure (csere/kimutatas_lap.h), so that a
//   spreadsheet shows the figures before it calculates and the same after.
//
// The file is read three times: the summary, the table's check (the order,
// the departments as the summary counts them, the rows a sheet must hold),
// and the writing; nothing is written before the checks have passed.
#pragma once

#include <cstdint>

#include "csere/definialatlan.h"
#include "data/bajt_cel.h"
#include "data/fajl.h"
#include "data/folyamat.h"

namespace csere {

// Fajl is open for reading at its first record and holds Rekordok records;
// Definialatlanok hears of every record written. Folyamat hears of the
// records written (and may cancel the checks too).
void TablaXlsxExport(data::TFile& Fajl, std::uint64_t Rekordok, data::TBajtCel& Cel,
                     const data::TFolyamat& Folyamat, TDefinialatlanGyujto& Definialatlanok);

}  // namespace csere
