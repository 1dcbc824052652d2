// The editing commands of the register editor: each works out its change,
// checks that it keeps the hierarchy, and pushes it on the model's undo stack
// as one step. The window asks the questions; these only do.
#pragma once

#include <QModelIndex>
#include <QModelIndexList>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/elem.h"
#include "nyilvantartas/nyilvantartas.h"
#include "nyilvantartas/szamok.h"
#include "ui/szerkeszto/dolgozo_csomag.h"

namespace ui {

class TNyilvantartasModell;

// A row's place in file order (the register's own).
using nyilvantartas::Sorrendkulcs;

// --- New rows ------------------------------------------------------------------------
// Where a new row of level Szint goes when the row at Hol is selected
// (nothing: none is): a unit's last row when Hol is the unit above it, else
// right after the row of that level that holds Hol; a university only in an
// empty register. Nothing when the level has no place there.
std::optional<nyilvantartas::TFaHely> UjHelye(const nyilvantartas::TNyilvantartas& Nyilvantartas,
                                              std::optional<nyilvantartas::TFaHely> Hol,
                                              data::TSzint Szint);
// The level Insert adds at Hol: the level below a unit, an employee beside an
// employee, a university in an empty register.
std::optional<data::TSzint> AlapSzint(const nyilvantartas::TNyilvantartas& Nyilvantartas,
                                      std::optional<nyilvantartas::TFaHely> Hol);
// A new record of level Szint ("Új dolgozó", the rest empty) where UjHelye
// puts it; its index, or an invalid one when it has no place there.
QModelIndex UjSor(TNyilvantartasModell& Modell, const QModelIndex& Hol, data::TSzint Szint);

// --- Deleting -----------------------------------------------------------------------
struct TTorles {
  std::vector<nyilvantartas::TFaHely> Sorok;  // in file order; none under another one
  std::uint64_t Rekordok = 0;                 // records that go, the rows' members included
  nyilvantartas::TSzintenkent Szintenkent{};  // the same by level
  std::uint64_t TagosEgysegek = 0;            // units among the rows that have members
};
// Counts as a clerk says them, "1 kar, 2 tanszék és 14 dolgozó", or with
// the suffix "with" ("2 tanszékkel és 14 dolgozóval"); the levels of no
// record left out.
QString SzintenkentSzoveg(const nyilvantartas::TSzintenkent& Db, bool Val = false);
TTorles TorlesTerve(const TNyilvantartasModell& Modell, const QModelIndexList& Kijeloles);
// The question to ask before Terv is carried out: empty when no unit with
// members goes.
QString TorlesKerdes(const TNyilvantartasModell& Modell, const TTorles& Terv);
void Torles(TNyilvantartasModell& Modell, const TTorles& Terv);

// --- Moving and copying employees --------------------------------------------------
// Where employees dropped on or pasted at the row Szulo (row Sor under it,
// -1: on the row itself) go: into a department (at Sor, or at its end), or
// after an employee. Nothing elsewhere.
std::optional<nyilvantartas::TFaHely> DobasCelja(const TNyilvantartasModell& Modell,
                                                 const QModelIndex& Szulo, int Sor = -1);
// The employees (found by their record numbers, in their department first)
// moved to row Sor of department Cel, in file order. False when none is in
// the register any more or nothing would change.
bool DolgozokAthelyezese(TNyilvantartasModell& Modell,
                         const std::vector<TDolgozoCsomag::TTetel>& Dolgozok,
                         nyilvantartas::TEgysegSzam Cel, std::uint32_t Sor);
// New employees with the bytes of Dolgozok at row Sor of department Cel.
bool DolgozokMasolasa(TNyilvantartasModell& Modell,
                      const std::vector<TDolgozoCsomag::TTetel>& Dolgozok,
                      nyilvantartas::TEgysegSzam Cel, std::uint32_t Sor);

// --- Moving whole units -------------------------------------------------------------
// The level of the units in Dolgozok, when all are units of one level.
std::optional<data::TSzint> EgysegekSzintje(const TNyilvantartasModell& Modell,
                                            const std::vector<TDolgozoCsomag::TTetel>& Tetelek);
// Where units of level Szint dropped on or pasted at the row Szulo (row Sor
// under it, -1: on the row itself) go: the place Insert gives a new unit of
// that level there, or row Sor of a unit that holds such units.
std::optional<nyilvantartas::TFaHely> EgysegCelja(const TNyilvantartasModell& Modell,
                                                  data::TSzint Szint, const QModelIndex& Szulo,
                                                  int Sor = -1);
// The units (found by their numbers) moved to Cel, in file order, whatever
// they hold, as one undo step. False when none is in the register any more,
// they do not go there, or nothing would change.
bool EgysegekAthelyezese(TNyilvantartasModell& Modell,
                         const std::vector<TDolgozoCsomag::TTetel>& Egysegek,
                         nyilvantartas::TFaHely Cel);

// --- Sorting ---------------------------------------------------------------------------
enum class TRendezes { Nev, Fizetes };
// A department's employees by name (Hungarian collation) or by salary,
// ascending; when they are so already, descending. False when neither order
// changes anything.
bool Rendezes(TNyilvantartasModell& Modell, nyilvantartas::TEgysegSzam Tanszek, TRendezes Mod);

}  // namespace ui
