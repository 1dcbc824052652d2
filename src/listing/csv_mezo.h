// One field of a CSV row, as RFC 4180 writes it and a spreadsheet reads it.
// Every CSV this program writes (the summary, an exported register) lays its
// fields out here, and the importer takes the formula mark off here, so that
// what one writes the other reads back exactly.
#pragma once

#include <string>
#include <string_view>

namespace listing {

// A text cell a spreadsheet would run as a formula: it begins with "=", "+",
// "-", "@", a tab or a CR, or it is such a text already marked with "'"
// (so that the mark of a text that begins with "'" itself stays readable).
bool KepletnekLatszik(std::string_view Szoveg);

// Appends Szoveg to Sor as a text field: with a leading "'" where it would
// look like a formula (the OWASP advice against CSV injection), in double
// quotes where it holds Elvalaszto, a double quote, CR or LF (its quotes
// doubled).
void CsvSzovegMezo(std::string& Sor, std::string_view Szoveg, char Elvalaszto = ',');

// The text a field read back from a CSV held before CsvSzovegMezo marked it:
// one leading "'" off where it marks a formula, the rest as it is.
std::string_view KepletJelNelkul(std::string_view Mezo);

}  // namespace listing
