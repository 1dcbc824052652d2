// Runs a parsed command of adatfeldolgozas-cli on the core and turns its
// failures into an exit status: 0 success, 1 a failed file operation,
// invalid data or unwritable output (the text on stderr, the lines written
// before it kept on stdout), 2 a usage error that only the input shows.
//
// A list of files to generate stops at the first that fails: the failure is
// told, then each file as written ("elkészült") or not ("nem készült el").
// Standard output that is the data file itself is refused before anything
// is read. Running out of memory anywhere is a message and status 1.
#pragma once

#include <string_view>

#include "cli/parancssor.h"

namespace cli {

int Futtat(const TParancs& Parancs);

// Writes "adatfeldolgozas-cli: <Szoveg>" and a line end to stderr (UTF-8),
// waiting while a non-blocking stderr is full; allocates nothing.
void Hibauzenet(std::string_view Szoveg);

// What running out of memory says.
inline constexpr std::string_view MemoriaHiba = "elfogyott a memória";

}  // namespace cli
