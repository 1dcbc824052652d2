// Employees on the clipboard or in a drag: the register they come from, and
// for each its record number and department (to find it again in that
// register) and its bytes (to copy it into another one). Whether they were
// cut (to be moved when pasted) or copied. Whole units travel the same way,
// each under its unit number too (they move within their register only).
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "nyilvantartas/nyilvantartas.h"

namespace ui {

struct TDolgozoCsomag {
  QByteArray Nyilvantartas;  // the register's identity (a UUID a register)
  bool Kivagas = false;
  struct TTetel {
    nyilvantartas::TRekordSzam Rekord = 0;
    nyilvantartas::TEgysegSzam Tanszek = nyilvantartas::NincsEgyseg;
    nyilvantartas::TRekordBajtok Bajtok{};
    // A unit's number (Rekord its record's, Tanszek the unit above it);
    // NincsEgyseg for an employee.
    nyilvantartas::TEgysegSzam Egyseg = nyilvantartas::NincsEgyseg;
  };
  std::vector<TTetel> Tetelek;
};

QByteArray CsomagKodolasa(const TDolgozoCsomag& Csomag);
// Nothing for bytes that are no such package (another program's data).
std::optional<TDolgozoCsomag> CsomagDekodolasa(const QByteArray& Bajtok);

}  // namespace ui
