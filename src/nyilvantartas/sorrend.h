// The order a register's records stand in, as the generator writes them and
// the listings list them: a university first; a faculty after a university;
// a department after a faculty of its university; an employee right after a
// department or its fellows; another university after any record (a file of
// several, one after another, as `cat a.dat b.dat` makes and the editor
// saves). A record of level 4 ("no record") stands nowhere. Where a register
// is to hold one university (the import's employee table names it in every
// row), a second one is wrong too.
//
// The one rule of it: the editor's reading, the import's record form and its
// employee table ask it, each telling what it found in its own sentence
// (sorrend_szoveg.h).
#pragma once

#include <cstdint>
#include <utility>

#include "data/elem.h"

namespace nyilvantartas {

// Why a record may not stand where it does.
enum class TSorrendOk : std::uint8_t {
  Nincs,                // it may
  UresSzint,            // level 4: no data file holds such a record
  ElsoNemEgyetem,       // the first record is no university
  TanszekKarElott,      // a department before any faculty of its university
  DolgozoTanszekElott,  // an employee right after a university or a faculty
  MasodikEgyetem,       // a second university where the register holds one
};

// What a record broke: the reason, its level and the level of the record
// before it (Ures for the first record).
struct TSorrendHiba {
  TSorrendOk Ok = TSorrendOk::Nincs;
  data::TSzint Szint = data::TSzint::Ures;
  data::TSzint Elozo = data::TSzint::Ures;
  explicit operator bool() const { return Ok != TSorrendOk::Nincs; }
};

// How many universities a register may hold.
enum class TEgyetemek { Tobb, Egy };

// The records' levels one after the other. Each wrong step is told once:
// what follows it is checked as if it had been right (a department before
// any faculty as under one, a misplaced employee's fellows as his), and a
// record of level 4 as if it were not there.
class TSorrendOr {
 public:
  explicit TSorrendOr(TEgyetemek Egyetemek = TEgyetemek::Tobb) : Korlat(Egyetemek) {}

  TSorrendHiba Kovetkezo(data::TSzint Szint) {
    // Most records are employees among their fellows: that step inline.
    if (Szint == data::TSzint::Dolgozo &&
        (Elozo == data::TSzint::Dolgozo || Elozo == data::TSzint::Tanszek)) {
      return {TSorrendOk::Nincs, Szint, std::exchange(Elozo, Szint)};
    }
    return Lepes(Szint);
  }

 private:
  TSorrendHiba Lepes(data::TSzint Szint);

  TEgyetemek Korlat;
  bool Elso = true;
  bool VoltKar = false;  // a faculty of the current university was met
  data::TSzint Elozo = data::TSzint::Ures;
};

}  // namespace nyilvantartas
