// The record form of an import, row by row: each row one record, checked,
// its place checked by the register's order rule (nyilvantartas/sorrend.h:
// several universities one after another, as the listings list them), and
// written at once while nothing is wrong (the file streams in flat memory).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "csere/csv_tagolo.h"
#include "csere/import.h"
#include "csere/import_kornyezet.h"
#include "data/elem.h"
#include "nyilvantartas/sorrend.h"

namespace csere {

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
  nyilvantartas::TSorrendOr Sorrend;  // its records' order
  std::uint64_t Db = 0;
  std::string Szoveg;
};

}  // namespace csere
