// What both forms of an import share: the header's columns, the problems
// found so far, and reading one cell (a text of a record field, a salary)
// with its problems told at its line and column.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csere/csv_tagolo.h"
#include "csere/kodolas.h"
#include "csere/oszlopok.h"
#include "csere/problema.h"
#include "data/elem.h"

namespace csere {

class TImportKornyezet {
 public:
  TImportKornyezet(const TMezoDekodolo& Dekodolo, TProblemak& Problemak);

  const TMezoDekodolo& Dekodolo;
  TProblemak& Problemak;

  // The header: each column's caption (for the messages) and where each known
  // column stands (from 0).
  std::vector<std::string> Feliratok;
  std::array<std::optional<std::size_t>, OszlopokSzama> Helyek{};
  std::uint64_t FejlecSor = 0;

  std::optional<std::size_t> Hely(TOszlop Oszlop) const {
    return Helyek[static_cast<std::size_t>(Oszlop)];
  }

  bool VanProblema() const { return Problemak.Szam() > 0; }

  // A problem at line Sor, column Oszlop (from 1; 0 for the line as a whole),
  // where Nyers (the cell's bytes as the file holds them) stands; Szabaly,
  // the rule it breaks.
  void Problema(std::uint64_t Sor, std::uint64_t Oszlop, std::string_view Nyers,
                const std::string& Szabaly);

  // The cell of column Oszlop (from 0) as the text of a record field of
  // Kapacitas characters, in Windows-1250, its formula mark taken off; false,
  // with its problem told, when it cannot be one. MezoNeve names the text in
  // the problem: "a név", "a kar neve".
  bool Szoveg(
      const TCsvRekord& Rekord, std::size_t Oszlop, std::string_view MezoNeve,
      std::size_t Kapacitas, std::string& Cel,
      nyilvantartas::TDefinialatlanok Definialatlanok = nyilvantartas::TDefinialatlanok::Hibak);
  // The name, address and telephone cells into Elem's fields (Puffer, a
  // buffer reused from record to record); false when any of them is not one,
  // every problem told.
  bool Szovegek(
      const TCsvRekord& Rekord, data::TElem& Elem, std::string& Puffer,
      nyilvantartas::TDefinialatlanok Definialatlanok = nyilvantartas::TDefinialatlanok::Hibak);
  // The cell as a salary; an empty cell is 0 where UresNulla, else a problem.
  bool Fizetes(const TCsvRekord& Rekord, std::size_t Oszlop, bool UresNulla, std::int32_t& Cel);

  // A record of only empty cells (a blank line, a spreadsheet's empty row).
  static bool Ures(const TCsvRekord& Rekord);
  // Whether the record has the header's number of cells, every byte of them
  // kept by the reader; the problem told when not.
  bool MezoszamRendben(const TCsvRekord& Rekord);
  // The rule a record breaks whose bytes the reader could not keep.
  static std::string SorKorlatSzabaly(const TCsvRekord& Rekord);
};

}  // namespace csere
