// The commands of adatfeldolgozas-cli, in one table: the parser takes a
// command's words and options by its row, the usage text is written from the
// rows (each command's line and description), the run calls the row's
// function; the manual page's test compares its commands with it.
//
// A new command is one row here, its value of TMuvelet and its own code (a
// function that runs it; a function that takes its words, where they are not
// one data file).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/kapcsolok.h"
#include "cli/parancssor.h"
#include "listing/kimenet.h"
#include "listing/utf8_atalakito.h"

namespace cli {

// What a command runs with.
struct TFutas {
  listing::TKimenet& Kimenet;           // standard output, line by line
  const listing::TUtf8Atalakito* Utf8;  // the UTF-8 table, when the command's row asks for it
  std::size_t Elkeszult = 0;            // the files written so far (generalas)
};

// When a command needs the UTF-8 table (built before anything runs, so that
// a C library without the conversion fails at once).
enum class TUtf8Igeny { Nem, KodolasSzerint, Mindig };

struct TParancsLeiras {
  std::string_view Szo;  // the command's word: "lista"
  TMuvelet Muvelet;
  // Its usage line: the words before its options ("STILUS"; "" for none), and after them.
  std::string_view Elotte;
  std::string_view Vege;
  // The options it takes, in its usage line's order: their long names apart
  // by spaces, each with "=" and its value where this command shows it
  // otherwise than the option's row ("kodolas=utf8|cp1250").
  std::string_view Kapcsolok;
  // Its description in the usage text (UTF-8), lines ended by "\n";
  // "{STILUSOK}" stands for the listing styles' words.
  std::string_view Leiras;
  // Takes the words after the command's word (its files), and checks what
  // only the whole line can tell; THasznalatiHiba.
  void (*Szavak)(TParancs& Parancs, std::span<const std::string> Szavak);
  // Runs it; a failure throws (futtatas.h says what each kind means).
  void (*Futtat)(const TParancs& Parancs, TFutas& Futas);
  // Its files are read: "-" is standard input, redirected from a file.
  bool Olvas;
  // It writes to standard output, or to a file --pdf or --celfajl names:
  // refused before anything is read where that is the data file it reads.
  bool Kiir;
  TUtf8Igeny Utf8;
};

extern const std::span<const TParancsLeiras> Parancsok;

// The row of the command word Szo; nullptr when there is none.
const TParancsLeiras* ParancsSzobol(std::string_view Szo);
// The row of Muvelet; nullptr for --help and --version, which are no command.
const TParancsLeiras* ParancsLeirasa(TMuvelet Muvelet);

// An option of a command, with its value as the command's usage line shows it.
struct TParancsKapcsolo {
  const TKapcsolo* Kapcsolo;  // nullptr for a name the option table does not have
  std::string_view Nev;
  std::string_view Ertek;
};
std::vector<TParancsKapcsolo> ParancsKapcsoloi(const TParancsLeiras& Parancs);
bool KapcsolojaVan(const TParancsLeiras& Parancs, const TKapcsolo& Kapcsolo);

// The styles' words joined: "sima, maskent, tanszekenkent vagy osszegfok",
// or with Elvalaszto between them all: "sima | maskent | ...".
std::string Kulcsszavak(std::string_view Elvalaszto, std::string_view Utolso);

}  // namespace cli
