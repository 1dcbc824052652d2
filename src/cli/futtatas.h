// Runs a parsed command of adatfeldolgozas-cli on the core and turns its
// failures into an exit status: 0 success, 1 a failed file operation,
// invalid data or unwritable output (the text on stderr, the lines written
// before it kept on stdout), 2 a command that cannot be run.
#pragma once

#include "cli/parancssor.h"

namespace cli {

int Futtat(const TParancs& Parancs);

// Writes "adatfeldolgozas-cli: <Szoveg>" and a line end to stderr (UTF-8).
void Hibauzenet(const std::string& Szoveg);

}  // namespace cli
