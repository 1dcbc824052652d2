// adatfeldolgozas-cli export: a data file's records as CSV or XLSX, to
// standard output or, with --celfajl, into a file written safely (the old one
// kept whole until the new one is). An XLSX is not written to a terminal; a
// CSV on one shows its texts' control characters as the summary does (the
// files get them exactly); nothing is written into the data file itself
// (refused by Futtat). Bytes after the data file's last whole record are left
// out, with a note on stderr.
#pragma once

#include "cli/parancssor.h"

namespace cli {

// Fails with data::THiba (the data file, the output file, the XLSX, the
// refusals, standard output).
void Export(const TParancs& Parancs);

}  // namespace cli
