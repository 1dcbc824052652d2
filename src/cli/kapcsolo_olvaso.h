// The words of a command line read as GNU getopt_long reads them, with the
// options of a table (cli/kapcsolok.h), but with no state beyond the call:
//
// - "-l 30", "-l30", "--laphossz 30" and "--laphossz=30" are the same; a
//   value is the next word whatever it is ("-l --" gives "--").
// - A long name may be shortened while it stays unambiguous ("--lap=30"): in
//   the whole table, or else among the rows Rovidulhet lets be shortened (a
//   command's own options, so that a new option of another command never makes
//   a shortening ambiguous); the whole name wins over a longer one it begins.
// - Short options may be joined ("-hV"); the first that takes a value takes
//   the rest of the word ("-Vkcp1250").
// - Options may stand anywhere, in order with the other words (whatever
//   POSIXLY_CORRECT says); "--" ends them; "-" alone is no option.
// - A word that cannot be read is told, and reading goes on: a --help after it
//   still counts.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/kapcsolok.h"

namespace cli {

// An option as it stood on the line.
struct TMegadott {
  std::size_t Sor;    // its row in the table
  std::string Alak;   // how it was written, for the messages: "-l" or "--laphossz"
  std::string Ertek;  // its value; "" for an option that takes none
};

struct TOlvasott {
  std::vector<std::string> Szabad;    // the words that are no option, in order
  std::vector<TMegadott> Megadottak;  // the options, in order
  std::optional<std::string> Hiba;    // why the first word that could not be read was not (UTF-8)
};

using TRovidulhet = std::function<bool(const TKapcsolo&)>;

TOlvasott SzavakOlvasasa(std::span<const TKapcsolo> Tabla, std::span<const std::string> Szavak,
                         TRovidulhet Rovidulhet = {});

}  // namespace cli
