#include "listing/csv_mezo.h"

#include <algorithm>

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
  // A loop of its own: find_first_of would look each byte up in the set
  // with a call of memchr.
  const bool Idezett = std::any_of(Szoveg.begin(), Szoveg.end(), [Elvalaszto](char c) {
    return c == Elvalaszto || c == '"' || c == '\r' || c == '\n';
  });
  if (Idezett) Sor += '"';
  if (Jelolt) Sor += '\'';
  if (!Idezett) {
    Sor += Szoveg;  // no double quote in it: nothing to double
    return;
  }
  for (const char c : Szoveg) {
    if (c == '"') Sor += '"';
    Sor += c;
  }
  Sor += '"';
}

std::string_view KepletJelNelkul(std::string_view Mezo) {
  if (Mezo.starts_with('\'') && KepletnekLatszik(Mezo.substr(1))) Mezo.remove_prefix(1);
  return Mezo;
}

}  // namespace lista
