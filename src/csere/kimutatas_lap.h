// The figures of the "Kimutatás" sheet of the employee table's workbook: the
// summary's (kimutatas/kimutatas.h), each department's, faculty's and
// university's headcount and salary total, as the sheet's formulas find them
// again over the table (COUNTIFS and SUMIFS over its Egyetem, Kar and
// Tanszék columns). A spreadsheet's criteria tell a unit by its names only,
// whatever their case: units of the same names are one row here, their
// figures summed (a file of several universities of one name, like
// adatfeldolgozas-nagyfajl's, gives one), so that each cached figure is what
// its formula gives.
//
// The table's own count of each department checks that the summary groups
// the file as the table does (it groups by the records' places, the sum-graded
// listing's way: an empty faculty, a university without a faculty, or a unit
// as the file's last record holding a salary would make the formulas give
// other figures than the summary).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "csere/tabla_alak.h"
#include "kimutatas/kimutatas.h"

namespace csere {

enum class TKimutatasSorSzint { Tanszek, Kar, Egyetem };

// A row of the sheet: a department, a faculty's total or a university's total.
struct TKimutatasSor {
  TKimutatasSorSzint Szint = TKimutatasSorSzint::Tanszek;
  // The names (Windows-1250) of the first of its units met; those above
  // its level only for a total.
  std::string Egyetem, Kar, Tanszek;
  std::int64_t Letszam = 0;
  std::int64_t Osszeg = 0;

  // The average as the summary rounds it; none without employees.
  std::optional<std::int64_t> Atlag() const;
};

// The rows in the order the units first come in the file: for each
// university its faculties, each faculty's departments followed by its total,
// then the university's total.
std::vector<TKimutatasSor> KimutatasSorai(const kimutatas::TKimutatas& Kimutatas);

// Which names a spreadsheet's criteria take as one: the same text whatever
// the case of its letters.
std::string KriteriumKulcs(std::string_view Cp1250);

// The table's departments as its rows fill them.
class TTablaSzamlalo {
 public:
  // A department's record (a department without employees counts too).
  void Tanszek(const TEgysegNevek& Nevek);
  // An employee's row.
  void Dolgozo(const TEgysegNevek& Nevek, std::int32_t Fizetes);

  std::uint64_t Dolgozok() const { return DolgozoDb; }

  // Fails with data::THiba, naming the first department the summary's rows
  // count otherwise, when they are not what the table's formulas would find.
  void Egyeztet(const std::vector<TKimutatasSor>& Sorok) const;

 private:
  struct TSzam {
    std::int64_t Letszam = 0;
    std::int64_t Osszeg = 0;
    TEgysegNevek Nevek;  // its first department's names
  };
  TSzam& Szam(const TEgysegNevek& Nevek);

  std::unordered_map<std::string, TSzam> Tanszekek;  // by KriteriumKulcs of the three names
  std::string UtolsoKulcs;                           // the last row's, and its count
  TSzam* Utolso = nullptr;
  std::uint64_t DolgozoDb = 0;
};

}  // namespace csere
