// What holds for every listing of every input. A broken rule stops the fuzzer
// with a message and an abort, which it reports like a crash and keeps the
// input for.
#pragma once

#include <string>
#include <vector>

#include "lista_futtatas.h"

namespace fuzz {

// Stops the run with the message Mi.
[[noreturn]] void Megall(const std::string& Mi);
// Stops the run when Feltetel is false.
inline void Elvar(bool Feltetel, const char* Mi) {
  if (!Feltetel) Megall(Mi);
}
inline void Elvar(bool Feltetel, const std::string& Mi) {
  if (!Feltetel) Megall(Mi);
}

// Pages of Laphossz lines: the header, record lines, blank fill " " only after
// the last record line, and the centred page number of the page. A failed
// listing may end with an unfinished page (its header and record lines);
// a finished one ends with a whole page. LapDb counts the pages begun, and a
// failure always carries a text.
void LapokEllenoriz(const TListaEredmeny& Eredmeny);

// The record lines of a listing that passed LapokEllenoriz, in order.
std::vector<std::string> RekordSorok(const TListaEredmeny& Eredmeny);

}  // namespace fuzz
