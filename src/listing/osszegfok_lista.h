// The sum-graded listing: groups like the department-paged listing's, but a
// group also carries the opening records of the levels that begin before its
// department and, after its employees, the sum lines of the levels that end
// there: always the department's total, the faculty's when the next record
// opens a faculty or university or the file ends, the university's when the
// next record opens a university or the file ends. A sum line is a copy of
// the record that opened its level, carrying the level's total (64-bit).
#pragma once

#include <array>
#include <string>

#include "data/elem.h"
#include "data/fajl.h"
#include "data/futas_allapot.h"
#include "listing/be_egyseg.h"
#include "listing/kimenet.h"
#include "listing/lapszerkeszto.h"

namespace lista {

// The running sum record of each level, indexed by TSzint: slot Tanszek
// sums the current department's salaries, Kar the closed departments' totals,
// Egyetem the closed faculties' totals; slot Ures receives the university's
// total. A slot whose level is not open holds UresElem.
using TOsszegek = std::array<TCsoportSor, adat::SzintekSzama>;

// The first record is read before the output is touched. A record of level
// Ures where a group begins fails, naming its position, before that group is
// printed; a file that ends inside a group's opening records fails with
// "Read past end of file".
void OsszegfokLista(const std::string& FajlNev, adat::TFutasAllapot& Allapot, TKimenet& Kimenet);

// Reads a group's opening records (as many as the waiting record's level, by
// position) and its employees, and feeds the sums.
void OsszegEgysegOlvasas(adat::TFile& Fajl, TBeEgyseg& Egyseg, TOsszegek& Osszegek,
                         TLapszerkeszto& Lap);
// Breaks the page when SorDb + Db + 1 > Laphossz, then prints the group.
void OsszegEgysegKiiras(TBeEgyseg& Egyseg, TLapszerkeszto& Lap);

}  // namespace lista
