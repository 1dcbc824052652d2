// The summary as text: an aligned table for people, CSV for spreadsheets.
// Both are Windows-1250 bytes like every text of the core (a character is a
// byte, so the table aligns by bytes); the command line turns them into UTF-8.
#pragma once

#include <string>

#include "listing/kimutatas.h"

namespace lista {

// One line per department (faculty, department, headcount, total, average),
// each faculty closed by its total line and a blank line, each university by
// its total line; a header and a rule of dashes on top. Names as
// MegjelenitettNev shows them; numbers in plain digits, right-aligned; "-"
// for the average of a unit without employees. Every line ends in "\n".
std::string KimutatasTablazat(const TKimutatas& Kimutatas);

// RFC 4180: a header row "Kar,Tanszék,Létszám,Összeg,Átlag", then one row per
// department in file order, each ended by CR LF. A field holding a comma, a
// double quote, CR or LF is quoted, its double quotes doubled. Names are the
// records' own, empty where no record opened the unit; the average as
// TKimutatasEgyseg::Atlag gives it, empty without employees.
std::string KimutatasCsv(const TKimutatas& Kimutatas);

}  // namespace lista
