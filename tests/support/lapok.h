// A listing cut into its pages, for tests that speak of pages and records
// rather than of bytes. Each record line becomes a token: its name, and
// ":" and the salary figure when the line carries one ("D4:20000", "T3:43000",
// "E1"); a blank line is "_".
#pragma once

#include <string>
#include <vector>

namespace teszt {

struct TLap {
  std::vector<std::string> Sorok;  // the record lines' tokens and "_"
  std::string Szam;                // the page number
};

// Cuts a listing (Windows-1250 lines) into pages of Laphossz lines; a page
// that is not header, record or blank lines and a page number is a test
// failure. An unfinished last page (a failed listing) has an empty Szam.
std::vector<TLap> Lapokra(const std::vector<std::string>& Sorok, int Laphossz);

// Just the tokens, pages joined, with "|n" after page n.
std::vector<std::string> Tokenek(const std::vector<std::string>& Sorok, int Laphossz);

}  // namespace teszt
