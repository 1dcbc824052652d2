// The options of adatfeldolgozas-cli, in one table: the reader of the command
// line (cli/kapcsolo_olvaso.h), the usage text's list of options and (through
// the usage text) the bash completion's test read it; the manual page's test
// compares its options with it. Which commands take an option, and how each
// shows its value, the command table says (cli/parancsok.h).
//
// A new option is one row here, the function that checks and stores its
// value, the field of TParancs it sets, and its name in the rows of the
// commands that take it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "cli/parancssor.h"

namespace cli {

struct TKapcsolo {
  std::string_view Nev;    // the long form without "--": "laphossz"
  char Betu;               // the short form's letter: 'l'; '\0' for none
  std::string_view Ertek;  // its value as the usage shows it: "N"; "" when it takes none
  std::string_view Sugo;   // its line in the usage text (UTF-8), without the commands
  // Stands anywhere, before a command too, and is the whole command itself
  // (--help, --version): the first one met decides, whatever else the line
  // holds.
  bool ParancsHelyett;
  // Checks the value (THasznalatiHiba) and stores it.
  void (*Beallit)(TParancs& Parancs, const std::string& Ertek);
};

extern const std::span<const TKapcsolo> Kapcsolok;

// The row of the option with the long name Nev; nullptr when there is none.
const TKapcsolo* KapcsoloNevrol(std::string_view Nev);

// "8 és 100": the page length's bounds as the texts say them.
std::string LaphosszHatarok();

}  // namespace cli
