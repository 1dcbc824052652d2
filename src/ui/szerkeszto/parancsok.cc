/*
 * Turns each change of the register into a pair of model calls: redo writes the new state and undo
 * the old one, through the same model. QUndoStack calls redo as soon as a command is pushed, so
 * the constructors store their arguments and leave the register alone. The model is held by
 * reference and must still exist whenever a command runs.
 */
#include "ui/szerkeszto/parancsok.h"

#include <utility>

#include "ui/szerkeszto/nyilvantartas_modell.h"

namespace ui {

TRekordParancs::TRekordParancs(TNyilvantartasModell& Cel, nyilvantartas::TFaHely Hol,
                               const nyilvantartas::TRekordBajtok& Elotte,
                               const nyilvantartas::TRekordBajtok& Utana, const QString& Nev,
                               QUndoCommand* Szulo)
    : QUndoCommand(Nev, Szulo), Modell(Cel), Hely(Hol), Regi(Elotte), Uj(Utana) {}

void TRekordParancs::redo() { Modell.RekordIras(Hely, Uj); }
void TRekordParancs::undo() { Modell.RekordIras(Hely, Regi); }

TBeszurasParancs::TBeszurasParancs(TNyilvantartasModell& Cel, nyilvantartas::TEgysegSzam Szulo,
                                   std::uint32_t Hol, std::vector<std::uint32_t> Ujak,
                                   const QString& Nev, QUndoCommand* SzuloParancs)
    : QUndoCommand(Nev, SzuloParancs),
      Modell(Cel),
      Egyseg(Szulo),
      Sor(Hol),
      Tagok(std::move(Ujak)) {}

void TBeszurasParancs::redo() { Modell.Beszuras(Egyseg, Sor, Tagok); }
void TBeszurasParancs::undo() {
  // The rows went in as one run, so place and count are enough to take them out: three members put
  // in at row 5 leave as rows 5 to 7.
  Modell.Kivetel(Egyseg, Sor, static_cast<std::uint32_t>(Tagok.size()));
}

TKivetelParancs::TKivetelParancs(TNyilvantartasModell& Cel, nyilvantartas::TEgysegSzam Szulo,
                                 std::uint32_t Hol, std::uint32_t Hany, const QString& Nev,
                                 QUndoCommand* SzuloParancs)
    : QUndoCommand(Nev, SzuloParancs), Modell(Cel), Egyseg(Szulo), Sor(Hol), Db(Hany) {}

// Keeps what the model took out, since undo has no other source for it; a repeated redo fills
// Kivett afresh.
void TKivetelParancs::redo() { Kivett = Modell.Kivetel(Egyseg, Sor, Db); }
void TKivetelParancs::undo() { Modell.Beszuras(Egyseg, Sor, Kivett); }

TAtrendezesParancs::TAtrendezesParancs(TNyilvantartasModell& Cel, nyilvantartas::TEgysegSzam Egyseg,
                                       std::vector<std::uint32_t> Elotte,
                                       std::vector<std::uint32_t> Utana, const QString& Nev)
    : QUndoCommand(Nev),
      Modell(Cel),
      Tanszek(Egyseg),
      Regi(std::move(Elotte)),
      Uj(std::move(Utana)) {}

void TAtrendezesParancs::redo() { Modell.Atrendezes(Tanszek, Uj); }
void TAtrendezesParancs::undo() { Modell.Atrendezes(Tanszek, Regi); }

}  // namespace ui
