// The undo commands: every change of a register is one of these four, or a
// group of them under one name (a move is its rows taken out and put back
// elsewhere). Each holds places, not indexes: a stack undoes in order, so a
// place is valid again whenever its command runs.
#pragma once

#include <QString>
#include <QUndoCommand>
#include <cstdint>
#include <vector>

#include "nyilvantartas/nyilvantartas.h"

namespace ui {

class TNyilvantartasModell;

// One record's bytes replaced (a field typed in).
class TRekordParancs : public QUndoCommand {
 public:
  TRekordParancs(TNyilvantartasModell& Modell, nyilvantartas::TFaHely Hely,
                 const nyilvantartas::TRekordBajtok& Regi, const nyilvantartas::TRekordBajtok& Uj,
                 const QString& Nev, QUndoCommand* Szulo = nullptr);
  void redo() override;
  void undo() override;

 private:
  TNyilvantartasModell& Modell;
  nyilvantartas::TFaHely Hely;
  nyilvantartas::TRekordBajtok Regi;
  nyilvantartas::TRekordBajtok Uj;
};

// Rows placed under a unit (new records, or rows moved there).
class TBeszurasParancs : public QUndoCommand {
 public:
  TBeszurasParancs(TNyilvantartasModell& Modell, nyilvantartas::TEgysegSzam Szulo,
                   std::uint32_t Sor, std::vector<std::uint32_t> Tagok, const QString& Nev,
                   QUndoCommand* SzuloParancs = nullptr);
  void redo() override;
  void undo() override;

 private:
  TNyilvantartasModell& Modell;
  nyilvantartas::TEgysegSzam Egyseg;
  std::uint32_t Sor;
  std::vector<std::uint32_t> Tagok;
};

// Rows taken out from under a unit (deleted, or moved away), whatever they hold.
class TKivetelParancs : public QUndoCommand {
 public:
  TKivetelParancs(TNyilvantartasModell& Modell, nyilvantartas::TEgysegSzam Szulo, std::uint32_t Sor,
                  std::uint32_t Db, const QString& Nev, QUndoCommand* SzuloParancs = nullptr);
  void redo() override;
  void undo() override;

 private:
  TNyilvantartasModell& Modell;
  nyilvantartas::TEgysegSzam Egyseg;
  std::uint32_t Sor;
  std::uint32_t Db;
  std::vector<std::uint32_t> Kivett;
};

// A department's employees in another order.
class TAtrendezesParancs : public QUndoCommand {
 public:
  TAtrendezesParancs(TNyilvantartasModell& Modell, nyilvantartas::TEgysegSzam Tanszek,
                     std::vector<std::uint32_t> Regi, std::vector<std::uint32_t> Uj,
                     const QString& Nev);
  void redo() override;
  void undo() override;

 private:
  TNyilvantartasModell& Modell;
  nyilvantartas::TEgysegSzam Tanszek;
  std::vector<std::uint32_t> Regi;
  std::vector<std::uint32_t> Uj;
};

}  // namespace ui
