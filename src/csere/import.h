// A staff register in from a CSV, as a spreadsheet saves one: checked whole,
// every problem told with its line, column, value and rule, and written to a
// data file (through the safe writer) only when there is none.
//
// Two forms, told apart by the header:
//   the record form (what the export writes): a column "szint" and the
//     columns "nev", "cim", "tel", "fizu"; one row a record, in file order,
//     the level as one of its words (egyetem, kar, tanszek, dolgozo, whatever
//     their case and accents, and nothing else), in hierarchy order (a
//     university first, a department after a faculty of its university,
//     employees after their department): one university or several in a
//     row, or no record at all. Read back exactly: an export imported gives
//     the data file byte for byte, the bytes Windows-1250 leaves undefined
//     included (as C1 controls in UTF-8).
//   the employee table (what an HR export looks like): columns "kar",
//     "tanszek", "nev", "cim", "tel", "fizu", optionally "egyetem"; one row an
//     employee. Faculties and departments are made in the order they first
//     appear, each employee goes under its department in row order.
// Columns stand in any order, extra columns are ignored, captions match
// whatever their case and accents (csere/oszlopok.h). A row of empty cells
// only is skipped; a header of more columns than the reader keeps is a
// problem, and only the known columns' cells of a row are kept. Text cells lose the formula mark
// the export gives them (listing/csv_mezo.h); a text longer than its field is a problem, never cut.
//
// Memory: the record form streams (a few MB whatever the size); the employee
// table holds its employees' records until every row is checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "csere/bemenet.h"
#include "csere/kodolas.h"
#include "csere/problema.h"
#include "csere/rekord_cel.h"
#include "data/folyamat.h"

namespace csere {

enum class TAlak { Ismeretlen, Rekordok, DolgozoiTabla };

struct TImportBeallitas {
  TBeKodolas Kodolas = TBeKodolas::Auto;  // Auto: as csere::KodolasDontes decides
  char Elvalaszto = '\0';                 // ',', ';' or '\t'; '\0': the header line's
  std::string Egyetem;                    // the university's name (UTF-8) for an employee
                                          // table (a problem with the record form); empty: none
  std::size_t ProblemaKorlat = 100;       // problems listed; all are counted
};

struct TImportEredmeny {
  TAlak Alak = TAlak::Ismeretlen;
  bool Utf8 = true;                  // the encoding it was read in (else Windows-1250)
  bool Ketertelmu = false;           // Auto's guess could have gone the other way
                                     // (TKodolasDontes::Ketertelmu)
  bool EgyetemFelesleges = false;    // a university's name was given to the record form
  char Elvalaszto = ',';             // the separator it was read with
  std::uint64_t Rekordok = 0;        // the records of the data file (written, or that would be)
  std::vector<TProblema> Problemak;  // the first ProblemaKorlat, in the order found
  std::uint64_t ProblemakSzama = 0;  // all of them
  bool Irva = false;                 // the data file was written

  bool Rendben() const { return ProblemakSzama == 0; }
};

// The separator of the header line (the first line of Eleje, the file's
// beginning, that is not blank): the one of ";", "," and tab that stands
// there most often outside quotes, ";" before "," before tab when as often;
// "," when none does.
char ElvalasztoFelismerese(std::string_view Eleje);

// Makes the target when the records are ready to be written; none for a check.
using TCelKeszito = std::function<std::unique_ptr<TRekordCel>()>;

// Reads Bemenet whole. With Cel, and no problem found, the records go to the
// target it makes, which is completed (Befejez) at the end; on any problem
// the target is given up, so a data file is written whole or not at all.
// Folyamat hears of the bytes read and may cancel (data::TMegszakitva). A failure
// to read throws (data::TFajlHiba); data::THiba when the C library cannot
// convert Windows-1250.
TImportEredmeny Importal(TBemenet& Bemenet, const TImportBeallitas& Beallitas,
                         const TCelKeszito& Cel = {}, const data::TFolyamat& Folyamat = {});

// The problems of one row alone, Mezok its cells as the file's bytes, under
// the header of cells Fejlec, read in the encoding and with the separator
// already decided (Utf8, Elvalaszto) and the university's name Egyetem: the
// rules its cells and its width break, told at line Sor (the row's own) and
// the file's columns, as the import of the whole file tells them. What
// depends on the other rows (the record form's order, another university)
// is not told here. For a cell checked as it is typed: a row costs
// microseconds.
std::vector<TProblema> SorEllenorzese(const std::vector<std::string>& Fejlec,
                                      const std::vector<std::string>& Mezok, std::uint64_t Sor,
                                      bool Utf8, char Elvalaszto, const std::string& Egyetem);

// Bemenet (a CSV as corrected: csere/javitott_csv.h) to the data file at
// Celfajl, as ImportFajlbol does.
TImportEredmeny ImportBemenetbol(TBemenet& Bemenet, const std::string& Celfajl,
                                 const TImportBeallitas& Beallitas,
                                 const data::TFolyamat& Folyamat = {});

// The CSV file at CsvUt to the data file at Celfajl (empty: a check only,
// nothing written), replaced through the safe writer: a problem, a failure or
// a cancel leaves it exactly as it was.
TImportEredmeny ImportFajlbol(const std::string& CsvUt, const std::string& Celfajl,
                              const TImportBeallitas& Beallitas,
                              const data::TFolyamat& Folyamat = {});

}  // namespace csere
