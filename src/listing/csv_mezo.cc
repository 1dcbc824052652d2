#include "listing/csv_mezo.h"

namespace lista {

bool KepletnekLatszik(std::string_view Szoveg) {
  // "''=1" is a marked "'=1", itself a marked "=1": the mark goes on as
  // long as the rest would need one.
  std::size_t Jelek = 0;
  while (Jelek < Szoveg.size() && Szoveg[Jelek] == '\'') ++Jelek;
  if (Jelek == Szoveg.size()) return false;
  switch (Szoveg[Jelek]) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
      return true;
    default:
      return false;
  }
}

void CsvSzovegMezo(std::string& Sor, std::string_view Szoveg, char Elvalaszto) {
  const bool Jelolt = KepletnekLatszik(Szoveg);
  const char Kulonlegesek[] = {Elvalaszto, '"', '\r', '\n'};
  const bool Idezett = Szoveg.find_first_of(std::string_view(Kulonlegesek, sizeof Kulonlegesek)) !=
                       std::string_view::npos;
  if (Idezett) Sor += '"';
  if (Jelolt) Sor += '\'';
  for (const char c : Szoveg) {
    if (c == '"') Sor += '"';
    Sor += c;
  }
  if (Idezett) Sor += '"';
}

std::string_view KepletJelNelkul(std::string_view Mezo) {
  if (Mezo.starts_with('\'') && KepletnekLatszik(Mezo.substr(1))) Mezo.remove_prefix(1);
  return Mezo;
}

}  // namespace lista
