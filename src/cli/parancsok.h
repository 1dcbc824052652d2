// The commands of adatfeldolgozas-cli, in one table: the parser reads a
// command's options and words by its row's reading, the usage text is
// written from the rows (each command's line and description), the run calls
// the row's function; the manual page's test compares its commands with it.
//
// A new command is one row here, its value of TMuvelet, its reading and the
// struct of its options' values (cli/parancs_kapcsolok.h; the struct one of
// TParancs::Sajat's) and the function that runs it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/kapcsolok.h"
#include "cli/parancs_kapcsolok.h"
#include "cli/parancssor.h"
#include "listing/kimenet.h"
#include "listing/utf8_atalakito.h"

namespace cli {

// What a command runs with.
struct TFutas {
  listing::TKimenet& Kimenet;  // standard output, line by line
  const listing::TUtf8Atalakito*
      Utf8;                   // the UTF-8 table, when the command asks for it (TParancs::Utf8)
  std::size_t Elkeszult = 0;  // the files written so far (generalas)
};

struct TParancsLeiras {
  std::string_view Szo;  // the command's word: "lista"
  TMuvelet Muvelet;
  // Its usage line: the words before its options ("STILUS"; "" for none), and after them.
  std::string_view Elotte;
  std::string_view Vege;
  // Its options and how it reads them and its words.
  const TParancsErtelmezes* Ertelmezes;
  // Its description in the usage text (UTF-8), lines ended by "\n";
  // "{STILUSOK}" stands for the listing styles' words.
  std::string_view Leiras;
  // Runs it; a failure throws (futtatas.h says what each kind means).
  void (*Futtat)(const TParancs& Parancs, TFutas& Futas);
  // Its files are read: "-" is standard input, redirected from a file.
  bool Olvas;
  // It writes to standard output, or to a file --pdf or --celfajl names:
  // refused before anything is read where that is the data file it reads.
  bool Kiir;
};

extern const std::span<const TParancsLeiras> Parancsok;

// The row of the command word Szo; nullptr when there is none.
const TParancsLeiras* ParancsSzobol(std::string_view Szo);
// The row of Muvelet; nullptr for --help and --version, which are no command.
const TParancsLeiras* ParancsLeirasa(TMuvelet Muvelet);

// An option of a command, with its value as the command's usage line shows it.
struct TParancsKapcsolo {
  const TKapcsolo* Kapcsolo;
  std::string_view Nev;
  std::string Ertek;
};
std::vector<TParancsKapcsolo> ParancsKapcsoloi(const TParancsLeiras& Parancs);
bool KapcsolojaVan(const TParancsLeiras& Parancs, const TKapcsolo& Kapcsolo);

}  // namespace cli
