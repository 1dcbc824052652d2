// The record form of an import, row by row: each row one record, checked,
// its hierarchy checked against the rows before it, and written at once while
// nothing is wrong (the file streams in flat memory).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "csere/csv_tagolo.h"
#include "csere/import.h"
#include "csere/import_kornyezet.h"
#include "data/elem.h"

namespace csere {

// Hierarchy order, as the generator writes it and the listings list it: a
// university first; a faculty anywhere after one; a department after a
// faculty of its university; an employee right after a department or its
// employees; another university after any record (a file of several, one
// after another, as the editor opens and saves). Each wrong step is told
// once: what follows it is checked as if it had been right.
class TSorrendOr {
 public:
  // The rule the record of level Szint breaks where it stands (Windows-1250);
  // empty when it may stand there.
  std::string Kovetkezo(data::TSzint Szint);

 private:
  bool VoltKar = false;  // a faculty of the current university was met
  bool Elso = true;
  data::TSzint Elozo = data::TSzint::Ures;
};

class TRekordosAlak {
 public:
  TRekordosAlak(TImportKornyezet& Kornyezet, const TCelKeszito& CelKeszito);

  void Sor(const TCsvRekord& Rekord);
  // After the last row; true when the target was completed.
  bool Vege();
  std::uint64_t Rekordok() const { return Db; }

 private:
  bool Beolvas(const TCsvRekord& Rekord, data::TElem& Elem);
  // The level the cell names; nothing for any other text.
  std::optional<data::TSzint> Szint(const TCsvMezo& Cella);

  TImportKornyezet& K;
  const TCelKeszito& Keszito;
  std::unique_ptr<TRekordCel> Cel;
  TSorrendOr Sorrend;
  std::uint64_t Db = 0;
  std::string Szoveg;
};

}  // namespace csere
