// adatfeldolgozas-cli import: a CSV to a data file. The CSV is checked whole
// first; every problem goes to stderr, one a line with its line, column,
// value and rule ("be.csv, 12. sor, 3. oszlop (Név): „…”: …"), and then the
// command fails (status 1) without touching the data file. Otherwise the data
// file is written safely; with --ellenorzes nothing is written, and a line on
// stdout says what was found. A guessed encoding that could have gone the
// other way is said on stderr, with the option that chooses the other.
#pragma once

#include "cli/parancssor.h"

namespace cli {

// Fails with data::THiba (a file, the problems' count, a refusal) or
// THasznalatiHiba (--egyetem for a record-form file, which names its
// universities itself).
void Import(const TParancs& Parancs);

}  // namespace cli
