// The options of the register's exchange (export, import), checked for their
// command as soon as the line is read, and turned into the core's settings.
// The words they share with other commands (--formatum, --kodolas) take
// values there that only these commands have (xlsx, auto): each command
// refuses what is not its own.
#pragma once

#include "cli/parancssor.h"
#include "csere/export.h"
#include "csere/import.h"

namespace cli {

// The import's two file names: the CSV stays in Fajlok, the data file to
// write goes to Csere.Cel ("-" refused: a data file is never written to
// standard output). THasznalatiHiba when there are not two.
void ImportFajlok(TParancs& Parancs);

// THasznalatiHiba for a value the command does not take.
void CsereKapcsolokEllenorzese(const TParancs& Parancs);

// The checked options as the core's settings.
csere::TExportBeallitas ExportBeallitas(const TParancs& Parancs);
csere::TImportBeallitas ImportBeallitas(const TParancs& Parancs);

}  // namespace cli
