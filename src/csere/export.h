// A staff register out, for a spreadsheet, in one of two forms:
//
// - The record form: one row a record in file order, a header row
//   "szint,nev,cim,tel,fizu", the level as a word (egyetem, kar, tanszek,
//   dolgozo; ures for a record of the empty level, which no register holds
//   and no import takes). The import gives the data file back byte for byte.
// - The employee table (csere/tabla_alak.h): one row an employee, with the
//   names of its university, faculty and department, under the captions the
//   import reads an employee table by: "Egyetem", "Kar", "Tanszék", "Név",
//   "Cím", "Telefon", "Fizetés". Its XLSX has a second sheet, "Kimutatás",
//   of the summary's figures as formulas over the first.
//
// CSV is RFC 4180: UTF-8 with a byte-order mark (Excel then reads accents
// right) or Windows-1250, fields apart by ",", ";" or tab, rows ended by
// CR LF; text cells a spreadsheet would run as formulas get the mark of
// listing/csv_mezo.h, which the import takes off again. XLSX
// (csere/xlsx_export.h) has typed cells (the salary a number), the header row
// frozen and column widths set; its texts read back exactly, control
// characters included (csere/xlsx_szoveg.h). The bytes Windows-1250 leaves
// undefined are carried losslessly (csere/definialatlan.h): as the C1
// controls of their values in UTF-8 and XLSX, as themselves in Windows-1250;
// the export tells which it met.
//
// Both stream: memory stays flat whatever the size of the file (the
// employee table's XLSX holds its departments' figures). Bytes after the
// data file's last whole record make no record and are left out; the
// result says how many there were.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "csere/definialatlan.h"
#include "data/bajt_cel.h"
#include "data/elem.h"
#include "data/folyamat.h"

namespace csere {

enum class TExportFormatum { Csv, Xlsx };
enum class TExportAlak { Rekordok, DolgozoiTabla };
enum class TCsvKodolas { Utf8, Cp1250 };  // UTF-8 with a byte-order mark

struct TExportBeallitas {
  TExportAlak Alak = TExportAlak::Rekordok;
  TExportFormatum Formatum = TExportFormatum::Csv;
  TCsvKodolas Kodolas = TCsvKodolas::Utf8;  // CSV only: XLSX is UTF-8 by its nature
  char Elvalaszto = ',';                    // CSV only: ',', ';' or '\t'
  // Told once, when the records are written, of the undefined bytes their
  // texts held (none: not called).
  std::function<void(const TDefinialatlanBajtok&)> Definialatlanok;
  // CSV only: for a person to read on a terminal, each text as the summary
  // shows it (listing/lathato_szoveg.h), its control characters as U+FFFD
  // ("?" in Windows-1250), which would otherwise act on the terminal. A
  // file gets the texts exactly.
  bool Lathato = false;
};

// What an export wrote.
struct TExportEredmeny {
  std::uint64_t Rekordok = 0;  // the records read (the employee table: its rows are the employees)
  std::uint64_t Toredek = 0;   // the bytes after the last whole record, left out
};

// The most rows a worksheet holds below its header row: records, or an
// employee table's employees.
inline constexpr std::uint64_t XlsxMaxRekord = 1048575;

// One record as a CSV row (Windows-1250, without its line end), appended to Sor.
void CsvSor(const data::TElem& Elem, char Elvalaszto, std::string& Sor);

// Writes the data file at Adatfajl to Cel. Fails with data::TFajlHiba (the
// data file), data::THiba (XLSX: more rows than a worksheet holds, or a
// compression failure; the C library cannot convert Windows-1250; the
// employee table: a file out of the register's order, or one the summary
// groups otherwise, csere/tabla_alak.h), or what Cel throws (a failed
// write: the system's reason).
// Folyamat hears of the records written and may cancel (data::TMegszakitva).
TExportEredmeny Exportal(const std::string& Adatfajl, const TExportBeallitas& Beallitas,
                         data::TBajtCel& Cel, const data::TFolyamat& Folyamat = {});

// The same into the file at Celfajl, replaced through the safe writer only
// when complete: a failure or a cancel leaves it exactly as it was.
TExportEredmeny ExportFajlba(const std::string& Adatfajl, const std::string& Celfajl,
                             const TExportBeallitas& Beallitas,
                             const data::TFolyamat& Folyamat = {});

}  // namespace csere
