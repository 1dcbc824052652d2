// A CSV as corrected in the import's preview, the file on disk never
// changed: the records corrected written anew (their cells quoted where
// they must be, RFC 4180), every other byte as the file holds it, so the
// import reads the corrected table at the same lines, and the same bytes can
// be saved as a new CSV.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csere/bemenet.h"
#include "csere/csv_index.h"
#include "data/folyamat.h"

namespace csere {

// The records corrected (by their place in the index), each with all its
// cells as the file's bytes (its encoding, quotes undone).
using TJavitasok = std::map<std::size_t, std::vector<std::string>>;

// A record's cells as a CSV line without its line end: a cell that holds the
// separator, a quote or a line end quoted, its quotes doubled; a record of
// one empty cell as "" (never an empty line, which a lone CR before it would
// make part of its own line end).
std::string CsvRekordBajtok(const std::vector<std::string>& Mezok, char Elvalaszto);

// A cell's characters in the file's encoding (UTF-8 or Windows-1250, as
// the import's records hold its text); none when a character has no byte
// there, and then Hibas (when given) is the first such.
std::optional<std::string> MezoKodolasa(std::u32string_view Jelek, bool Utf8,
                                        char32_t* Hibas = nullptr);

// Eredeti with Javitasok in place. Eredeti, Index and Javitasok must outlive it.
class TJavitottBemenet final : public TBemenet {
 public:
  TJavitottBemenet(TBemenet& Eredeti, const TCsvIndex& Index, const TJavitasok& Javitasok,
                   char Elvalaszto);
  std::size_t Olvas(char* Hova, std::size_t Meret) override;
  void Elejere() override { Hely = 0; }
  void Helyre(std::uint64_t Uj) override { Hely = std::min(Uj, Hossz); }
  std::uint64_t Meret() const override { return Hossz; }

 private:
  // A run of the corrected bytes: of the original from Forras on, or Sajat.
  struct TReszlet {
    std::uint64_t Kezdet = 0;  // where it begins in the corrected bytes
    std::uint64_t Hossz = 0;
    std::uint64_t Forras = 0;
    std::string Sajat;
    bool Eredeti = true;
  };
  TBemenet& Forras;
  std::vector<TReszlet> Reszletek;
  std::uint64_t Hossz = 0;
  std::uint64_t Hely = 0;
};

// The corrected bytes saved at Cel through the safe writer (a failure or a
// cancel leaves Cel as it was); Folyamat hears of the bytes written.
void JavitottMentes(TBemenet& Javitott, const std::string& Cel,
                    const data::TFolyamat& Folyamat = {});

}  // namespace csere
