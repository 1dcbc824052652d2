// Before a command of adatfeldolgozas-cli does anything else, the rewrites
// in place of its files that a stopped run left (data/visszaallito_naplo.h)
// are settled: a file that is not whole gets its old content back, and each
// journal found is told on stderr.
#pragma once

#include <string>

#include "cli/parancssor.h"
#include "data/visszaallito_naplo.h"

namespace cli {

// The files the command reads or writes (its data files, the import's
// target, --pdf, --celfajl) settled. False when one of them stays torn, or
// its journal cannot be read: the command must not run (exit status 1).
bool FelbeszakadtAtirasokRendezese(const TParancs& Parancs);

// A report as this tool writes it, its paths shown as file names are.
std::string NaploJelentesSzoveg(const data::TNaploJelentes& Jelentes);

}  // namespace cli
