// The options of adatfeldolgozas-cli, in one table: the parser, the usage
// text and (through the usage text) the bash completion's test read it. A new
// option is one row here and the field of TParancs its row sets.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/parancssor.h"

namespace cli {

// A set of commands: one bit for each TMuvelet.
using TParancsok = unsigned;

constexpr TParancsok Parancsban(TMuvelet Muvelet) { return 1u << static_cast<unsigned>(Muvelet); }

// An option that stands anywhere, before a command too, and is the whole
// command itself (--help, --version): the first one met decides, whatever
// else the line holds.
inline constexpr TParancsok Onallo = ~0u;

struct TKapcsolo {
  std::string_view Nev;    // the long form without "--": "laphossz"
  char Betu;               // the short form's letter: 'l'; '\0' for none
  TParancsok Parancsok;    // the commands that take it, or Onallo
  std::string_view Ertek;  // its value as the usage shows it: "N"; "" when it takes none
  std::string_view Sugo;   // its line in the usage text (UTF-8), without the commands
  // Checks the value (THasznalatiHiba) and stores it.
  void (*Beallit)(TParancs& Parancs, const std::string& Ertek);
};

extern const std::span<const TKapcsolo> Kapcsolok;

// The option's value as the usage line of one command shows it: the words
// that command takes where they differ by command ("csv|xlsx" for export's
// --formatum), otherwise Kapcsolo.Ertek.
std::string_view ParancsErteke(const TKapcsolo& Kapcsolo, TMuvelet Muvelet);

// "8 és 100": the page length's bounds as the texts say them.
std::string LaphosszHatarok();

}  // namespace cli
