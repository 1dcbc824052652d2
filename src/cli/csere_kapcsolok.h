// The readings of the register's exchange (export, import), their options
// kept as the core's settings.
//
// export: one data file; its form (CSV by default, or XLSX), a CSV's encoding
// and separator (an XLSX has neither: either option beside it is a usage
// error), the file it goes to (--celfajl; "-": standard output).
// import: the CSV and the data file to write ("-" refused: a data file is
// never written to standard output); the CSV's encoding and separator (each
// guessed by default: auto), the university's name for an employee table,
// and --ellenorzes, which only checks.
#pragma once

#include "cli/parancs_kapcsolok.h"
#include "csere/export.h"
#include "csere/import.h"

namespace cli {

// The file goes to TParancs::Celfajl. The settings' Definialatlanok
// (ExportBeallitas) and Lathato (cli/export_parancs.h) are the run's.
struct TExportKapcsolok {
  csere::TExportBeallitas Beallitas;
};

// The CSV is TParancs::Fajlok, the data file TParancs::Celfajl.
struct TImportKapcsolok {
  csere::TImportBeallitas Beallitas;
  bool Ellenorzes = false;  // --ellenorzes: the import only checks
};

extern const TParancsErtelmezes ExportErtelmezes;
extern const TParancsErtelmezes ImportErtelmezes;

// An export's settings, with its note on stderr of the bytes Windows-1250
// leaves undefined that it carried; an import's.
csere::TExportBeallitas ExportBeallitas(const TParancs& Parancs);
csere::TImportBeallitas ImportBeallitas(const TParancs& Parancs);

}  // namespace cli
