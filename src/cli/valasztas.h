// A command's choice among an option's words (cli/ertek_szavak.h): a word
// read as the command's own value, and the words it takes, as its usage line
// and its messages list them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/hasznalati_hiba.h"

namespace cli {

// "a, b vagy c"; "a vagy b"; "a".
std::string Felsorolas(std::span<const std::string_view> Szavak);

// The usage error of a word not taken: "ismeretlen kódolás: \"latin2\" (utf8 vagy cp1250)".
[[noreturn]] void IsmeretlenSzo(std::string_view Mi, const std::string& Szo,
                                std::span<const std::string_view> Szavak);

// TSor: a row of a table of words (its Szo and a column for each command);
// T: the value a command keeps.
template <typename TSor, typename T>
struct TValasztas {
  std::span<const TSor> Tabla;
  std::optional<T> TSor::*Oszlop;  // the command's column
  std::string_view Mi;             // what the message calls it: "kódolás"

  // THasznalatiHiba for a word the command does not take.
  T Ertek(const std::string& Szo) const {
    for (const TSor& Sor : Tabla) {
      if (Sor.Szo == Szo && Sor.*Oszlop) return *(Sor.*Oszlop);
    }
    IsmeretlenSzo(Mi, Szo, Szavak());
  }

  // The words the command takes, in the table's order.
  std::vector<std::string_view> Szavak() const {
    std::vector<std::string_view> Eredmeny;
    for (const TSor& Sor : Tabla) {
      if (Sor.*Oszlop) Eredmeny.push_back(Sor.Szo);
    }
    return Eredmeny;
  }

  // As its usage line shows them, Alap (its default) first: "auto|utf8|cp1250".
  std::string Hasznalat(T Alap) const {
    std::string Szoveg;
    for (const TSor& Sor : Tabla) {
      if (Sor.*Oszlop == Alap) Szoveg = Sor.Szo;
    }
    for (const TSor& Sor : Tabla) {
      if (Sor.*Oszlop && Sor.*Oszlop != Alap) (Szoveg += '|') += Sor.Szo;
    }
    return Szoveg;
  }
};

}  // namespace cli
