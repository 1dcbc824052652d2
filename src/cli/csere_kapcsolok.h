// The options of the register's exchange (export, import) as the core's
// settings. Their values are checked by the option table as they are read
// (each command takes its own words: xlsx only for export, auto only for
// import); what is left is checked here, with the command's files.
#pragma once

#include "cli/parancssor.h"
#include "csere/export.h"
#include "csere/import.h"

namespace cli {

// The import's two file names: the CSV stays in Fajlok, the data file to
// write goes to Csere.Cel ("-" refused: a data file is never written to
// standard output). THasznalatiHiba when there are not two.
void ImportFajlok(TParancs& Parancs);

// THasznalatiHiba for options that do not go together (an xlsx with a
// CSV's encoding or separator).
void CsereKapcsolokEllenorzese(const TParancs& Parancs);

// The checked options as the core's settings; the export's, with its note
// on stderr of the bytes Windows-1250 leaves undefined that it carried.
csere::TExportBeallitas ExportBeallitas(const TParancs& Parancs);
csere::TImportBeallitas ImportBeallitas(const TParancs& Parancs);

}  // namespace cli
