// The group buffer of the grouped listings: the lines of one group, and the
// record read ahead that opens the next one.
//
// A group of up to CsoportKorlat lines is held whole until the listing has
// decided where it goes. A longer group cannot fit on any page (a page holds
// at most 98 record lines), so it begins a new page at once and from then on
// its lines go straight to the page: a department of any size is listed
// whole while memory stays bounded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/elem.h"
#include "data/fajl.h"
#include "listing/lapszerkeszto.h"

namespace lista {

inline constexpr std::size_t CsoportKorlat = 100;

// One line of a group: a record and the salary figure printed with it (a sum
// line's total may exceed 32 bits).
struct TCsoportSor {
  adat::TElem Elem;
  std::int64_t Fizu = 0;
};

class TBeEgyseg {
 public:
  TBeEgyseg() { Elemek.reserve(CsoportKorlat + 1); }

  // The look-ahead: the record read most recently and not yet placed in a
  // group, while VanKovetkezo is set.
  adat::TElem Kovetkezo = adat::UresElem;
  bool VanKovetkezo = false;

  // Reads the file's first record into the look-ahead.
  void Kezdes(adat::TFile& Fajl) {
    Fajl.Olvas(Kovetkezo);
    VanKovetkezo = true;
  }
  // Starts an empty group.
  void Uj();
  void Hozzaad(TLapszerkeszto& Lap, const adat::TElem& Elem, std::int64_t Fizu);
  void Hozzaad(TLapszerkeszto& Lap, const adat::TElem& Elem) { Hozzaad(Lap, Elem, Elem.Fizu); }
  // SorDb + Db + 1, formed as ordinary integers: what the page-break rules
  // of the listings compare with Laphossz.
  std::int64_t Igeny(const TLapszerkeszto& Lap) const {
    return static_cast<std::int64_t>(Lap.Allapot().SorDb) + static_cast<std::int64_t>(Osszes) + 1;
  }
  // Prints the group, beginning a new page first when UjLap is set (a group
  // that has outgrown the buffer has begun its page already).
  void Kiir(TLapszerkeszto& Lap, bool UjLap);

 private:
  void Kiurit(TLapszerkeszto& Lap);

  std::vector<TCsoportSor> Elemek;
  std::size_t Osszes = 0;  // lines in the group, those already on the page included
  bool Folyamatos = false;
};

}  // namespace lista
