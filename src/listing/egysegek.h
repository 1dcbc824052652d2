// The units of a data file that can be listed alone: its faculties and
// departments, as the sum-graded walk opens them (listing/osszegfok_bejaras.h;
// a record opens the level the walk takes it for), found in one pass. A
// unit's records run from its own up to the next record that opens a unit of
// its level or above (or to the file's end): a department's employees, a
// faculty's departments with theirs. Its listing reads the records above it
// first, those of the university and the faculty that are open where it
// begins, so that every style shows it as it stands in the whole listing,
// and the sum-graded one closes them over its records alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/elem.h"
#include "data/folyamat.h"
#include "data/rekord_valogatas.h"

namespace listing {

struct TEgyseg {
  data::TSzint Szint = data::TSzint::Kar;  // Kar or Tanszek
  std::string Nev;                         // its record's name (Windows-1250)
  // A department's faculty: its name, or none when no faculty is open there
  // (departments before the first faculty of a hand-made file).
  bool VanKar = false;
  std::string KarNev;
  std::uint64_t Rekord = 0;  // its own record (counting from 0)
  // What its listing reads (TFutasAllapot::Valogatas): the records above it,
  // then its own.
  data::TRekordValogatas Rekordok;
};

// Reads FajlNev once with the listings' reader, telling Egysegenkent each
// unit once its records are known (a faculty after its departments). A
// failure is the sum-graded listing's (a file that cannot be opened, an
// invalid record, a file ending inside a group's opening records).
void EgysegBejaras(const std::string& FajlNev,
                   const std::function<void(const TEgyseg&)>& Egysegenkent);
// The same telling Folyamat the records read of the file's records, every
// few thousand; a stop ends it with data::TMegszakitva.
void EgysegBejaras(const std::string& FajlNev,
                   const std::function<void(const TEgyseg&)>& Egysegenkent,
                   const data::TFolyamat& Folyamat);

}  // namespace listing
