// The employee table an export writes: one row an employee, in file order,
// with the names of the university, the faculty and the department it stands
// under, in the columns the import reads an employee table by (TablaOszlopok,
// captioned as csere/oszlopok.h says). The import makes the same register of
// it again but for what the table cannot hold: the units' own addresses,
// telephone numbers and salaries, a unit without an employee, and the units
// apart whose names are the same (csere/dolgozoi_tabla.h).
//
// The file is walked in the register's order (nyilvantartas/sorrend.h): a
// record out of it has no place in the table, and the export fails naming it.
#pragma once

#include <array>
#include <cstdint>

#include "csere/oszlopok.h"
#include "data/elem.h"
#include "data/fajl.h"
#include "nyilvantartas/sorrend.h"

namespace csere {

inline constexpr std::array<TOszlop, 7> TablaOszlopok = {
    TOszlop::Egyetem, TOszlop::Kar, TOszlop::Tanszek, TOszlop::Nev,
    TOszlop::Cim,     TOszlop::Tel, TOszlop::Fizu};

// The names (Windows-1250) of the units a record stands under,
// and of itself when it is one.
struct TEgysegNevek {
  data::TSzovegMezo<28> Egyetem;
  data::TSzovegMezo<28> Kar;
  data::TSzovegMezo<28> Tanszek;
};

// The failure of the Sorszam-th record (from 1) of Fajl out of the order.
[[noreturn]] void TablaSorrendHiba(const data::TFile& Fajl, std::uint64_t Sorszam,
                                   const nyilvantartas::TSorrendHiba& Hiba);

// Reads Fajl (open, at its first record) to its end, telling Rekord(Nevek,
// Elem) of every record, units and employees alike, in file order. Fails as
// the file's reads fail, and with TablaSorrendHiba.
template <class F>
void TablaBejaras(data::TFile& Fajl, F&& Rekord) {
  nyilvantartas::TSorrendOr Sorrend;
  TEgysegNevek Nevek;
  data::TElem Elem;
  while (!Fajl.Vege()) {
    Fajl.Olvas(Elem);
    if (const nyilvantartas::TSorrendHiba Hiba = Sorrend.Kovetkezo(Elem.Szint)) {
      TablaSorrendHiba(Fajl, Fajl.Hely(), Hiba);
    }
    switch (Elem.Szint) {
      case data::TSzint::Egyetem:
        Nevek = {Elem.Nev, {}, {}};
        break;
      case data::TSzint::Kar:
        Nevek.Kar = Elem.Nev;
        Nevek.Tanszek = {};
        break;
      case data::TSzint::Tanszek:
        Nevek.Tanszek = Elem.Nev;
        break;
      default:
        break;
    }
    Rekord(static_cast<const TEgysegNevek&>(Nevek), static_cast<const data::TElem&>(Elem));
  }
}

}  // namespace csere
