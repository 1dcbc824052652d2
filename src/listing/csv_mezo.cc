#include "listing/csv_mezo.h"

namespace listing {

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
  // One pass over the text: whether it needs quotes, and quotes doubled.
  bool Idezett = false;
  bool VanIdezojel = false;
  for (const char c : Szoveg) {
    // Every special byte but the separator lies at or below the quote.
    if (static_cast<unsigned char>(c) > '"' && c != Elvalaszto) continue;
    if (c == '"') {
      VanIdezojel = true;
    } else if (c == Elvalaszto || c == '\r' || c == '\n') {
      Idezett = true;
    }
  }
  Idezett = Idezett || VanIdezojel;
  if (Idezett) Sor += '"';
  if (Jelolt) Sor += '\'';
  if (!VanIdezojel) {
    Sor += Szoveg;
  } else {
    for (const char c : Szoveg) {
      if (c == '"') Sor += '"';
      Sor += c;
    }
  }
  if (Idezett) Sor += '"';
}

std::string_view KepletJelNelkul(std::string_view Mezo) {
  if (Mezo.starts_with('\'') && KepletnekLatszik(Mezo.substr(1))) Mezo.remove_prefix(1);
  return Mezo;
}

}  // namespace listing
