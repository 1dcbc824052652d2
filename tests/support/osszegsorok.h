// The sum lines of a sum-graded listing read back from its text, and the same
// lines as a summary would print them: the summary's figures are checked
// against what the listing shows.
//
// A record line is a sum line when the listing showed a line with the same
// label, name, address and telephone number before it (the level's opening
// line), or when those are empty (the line of a level no record opened). The
// sum lines of a group follow each other: the department's, then the
// faculty's, then the university's. This holds for files whose records all
// differ in name, address or telephone number: generated files, and the
// tests' own, whose records are named after their positions.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "kimutatas/kimutatas.h"

namespace teszt {

struct TOsszegSor {
  char Szint = 'T';         // 'T', 'K' or 'E': by its place among its group's sum lines
  std::string Nev;          // Windows-1250, trailing spaces dropped
  std::int64_t Osszeg = 0;  // 0 when the line shows no figure
  // A department's: the employee lines (level Dolgozo) since the sum lines
  // before it. The listing cannot tell a level's opening records taken by
  // position from employees: a test that compares it uses files where none is.
  std::int64_t Letszam = 0;
  bool operator==(const TOsszegSor&) const = default;
};
std::ostream& operator<<(std::ostream& Ki, const TOsszegSor& Sor);

// From the lines of a sum-graded listing (Windows-1250, any page length).
std::vector<TOsszegSor> ListaOsszegSorai(const std::vector<std::string>& Lista);

// What the listing would show for the summary's units, in its order.
std::vector<TOsszegSor> KimutatasOsszegSorai(const kimutatas::TKimutatas& Kimutatas);

}  // namespace teszt
