// The sum-graded listing: groups like the department-paged listing's, but a
// group also carries the opening records of the levels that begin before its
// department and, after its employees, the sum lines of the levels that end
// there: always the department's total, the faculty's when the next record
// opens a faculty or university or the file ends, the university's when the
// next record opens a university or the file ends. A sum line is a copy of
// the record that opened its level, carrying the level's total (64-bit).
#pragma once

#include <string>

#include "data/futas_allapot.h"
#include "listing/kimenet.h"

namespace listing {

// The first record is read before the output is touched. A record of level
// Ures where a group begins fails, naming its position, before that group is
// printed; a file that ends inside a group's opening records fails with
// "Read past end of file".
void OsszegfokLista(const std::string& FajlNev, const data::TFutasAllapot& Allapot,
                    TKimenet& Kimenet, data::TLapSzamlalok& Szamlalok);

}  // namespace listing
