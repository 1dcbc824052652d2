// How a command of adatfeldolgozas-cli reads its own options, as ninja's
// tools parse their own flags: each command has its options' values in a
// struct of its own (TParancs::Sajat), and one reading
// (TParancsErtelmezes) that names the options it takes, keeps their values
// there, takes its words and checks the rules over the whole line.
//
// A new option of a command is a row of cli/kapcsolok.h, a field of the
// command's struct, and a row of its reading (with its value's check, and a
// rule over the line where it does not go with another).
#pragma once

#include <span>
#include <string>

#include "cli/kapcsolok.h"

namespace cli {

struct TParancs;
struct TOlvasott;
struct TMegadott;

// An option as one command takes it.
struct TSajatKapcsolo {
  TKapcsoloAzonosito Azonosito;
  // Its value as the command's usage line shows it, where the command takes
  // only some of its words ("auto|utf8|cp1250", its default first);
  // nullptr: as the option's row shows it.
  std::string (*Ertek)();
  // Checks the value and keeps it in the command's own options
  // (THasznalatiHiba).
  void (*Beallit)(TParancs& Parancs, const std::string& Ertek);
};

struct TParancsErtelmezes {
  // The options it takes, in its usage line's order.
  std::span<const TSajatKapcsolo> Kapcsolok;
  // The line read (every option on it one the command takes) and the words
  // after the command's word, to Parancs: its own options' values (with
  // KapcsolokBeallitasa), its words, the rules over the whole line.
  // THasznalatiHiba.
  void (*Ertelmez)(const TOlvasott& Sor, std::span<const std::string> Szavak, TParancs& Parancs);
};

// Each option's last value on the line kept by its Beallit, in Sajatok's
// order: the first value that fails is the one told.
void KapcsolokBeallitasa(std::span<const TSajatKapcsolo> Sajatok, const TOlvasott& Sor,
                         TParancs& Parancs);

// The first time the option stands on the line; nullptr when it does not.
const TMegadott* Megadva(const TOlvasott& Sor, TKapcsoloAzonosito Azonosito);

}  // namespace cli
