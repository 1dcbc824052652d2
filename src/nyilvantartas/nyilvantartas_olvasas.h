// A data file read whole into a register for the editor, with the checks the
// listings make and one more: the records must stand in the hierarchy order
// the generator writes (sorrend.h), or the editor could not show every one
// of them in its place. The file is read as every reader reads it
// (data::TFile: the path walk, a regular file only, a stopped rewrite
// settled first, each record checked), many records at a time.
//
// Accepted: any number of records, each university followed by its
// faculties, each faculty by its departments, each department by its
// employees; a unit may be empty, and several universities may follow one
// another (a file made of generated files one after the other). Bytes after
// the last whole record are kept and written back after the records.
//
// Refused, with the reason (nothing is changed, nothing is lost):
//   - a file that cannot be read: the data file's failure ("File not found",
//     "Access denied", ...), as the listings say it;
//   - an invalid record: the listings' text, "Hibás adat a(z) 4. rekordban: ...";
//   - a record out of that order: a first record that is no university, a
//     department not after a faculty, a department or an employee, an
//     employee not after a department or an employee, a record of level 4;
//     the first failure in file order is told, whichever it is.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/folyamat.h"
#include "nyilvantartas/fajl_allapot.h"
#include "nyilvantartas/nyilvantartas.h"

namespace nyilvantartas {

struct TBeolvasottNyilvantartas {
  TNyilvantartas Nyilvantartas;
  TFajlAllapot Allapot;  // the file as it was read
};

// Throws data::THiba (data::TFajlHiba for a failed file operation) naming Ut.
// Folyamat hears the records read of the file's after each piece, and may
// stop the reading (data::TMegszakitva); from any thread.
TBeolvasottNyilvantartas NyilvantartasBeolvasasa(const std::string& Ut,
                                                 const data::TFolyamat& Folyamat = {});

// Records from another source than a data file (a recovery copy): Forras
// hands over up to Db records into Ide at a time and says how many (0 at
// its end); each is checked for its order and put in its place as a data
// file's records are, until Rekordok came. Maradek: the bytes after the
// last whole record. Failures name Ut.
using TRekordForras = std::function<std::uint64_t(unsigned char* Ide, std::uint64_t Db)>;
TNyilvantartas NyilvantartasRekordokbol(std::uint64_t Rekordok, const TRekordForras& Forras,
                                        std::string Maradek, const std::string& Ut,
                                        const data::TFolyamat& Folyamat = {});

}  // namespace nyilvantartas
