// Find and filter over a whole register: a pattern matched against every
// field of every record (the name, the address, the telephone number and
// the salary's figure), closed units' and all, through the listing's fold
// table (listing/hajtogatas.h: a byte to its lower-case letter without its
// accent), so that "kovacs" finds "Kovács". The salary matches a pattern of
// digits (grouped or not: "350 000" finds 350000).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "listing/hajtogatas.h"
#include "nyilvantartas/nyilvantartas.h"

namespace nyilvantartas {

// Where a pattern is looked for: anywhere in every field, or at the start of
// the name (type-ahead in the tree: "Kov" finds "Kovács Ilona").
enum class THol : std::uint8_t { Barhol, NevElejen };

class TRekordMinta {
 public:
  // Minta holds Windows-1250 bytes; an empty pattern matches nothing.
  TRekordMinta(std::string_view Minta, const listing::THajtogatas& Hajtogatas,
               THol Hol = THol::Barhol);

  bool Ures() const { return Minta.empty(); }
  // Whether the record of 76 bytes at Rekord holds the pattern in a field.
  bool Illik(const unsigned char* Rekord) const;

 private:
  bool SzovegbenVan(const unsigned char* Szoveg, std::size_t Hossz) const;

  listing::THajtogatas Hajt;
  THol FHol;
  std::string Minta;                      // folded
  std::array<bool, 256> Elso{};           // the bytes that fold to the pattern's first
  std::optional<std::string> Szamjegyek;  // a pattern of digits: them, without blanks
};

// The first row after Tol (nothing: from the top) in file order whose record
// matches, or with Elore false the last one before it; past the end (or the
// top) from the other end on. Nothing when no record matches.
std::optional<TFaHely> Kereses(const TNyilvantartas& Nyilvantartas, const TRekordMinta& Minta,
                               std::optional<TFaHely> Tol, bool Elore);

// The rows a filter keeps: each employee whose record matches, each unit
// whose record matches, and the units above them; for each unit, how many
// employees under it match.
struct TSzures {
  // The rows kept under each unit (by unit number) and among the
  // universities, as rows of the register, in order.
  std::vector<std::vector<std::uint32_t>> Sorok;
  std::vector<std::uint32_t> Egyetemek;
  std::vector<std::uint64_t> Talalatok;  // by unit number
  std::uint64_t Dolgozok = 0;            // the employees that match
  std::uint64_t Egysegek = 0;            // the units that match themselves

  // None under a unit made after the filter.
  const std::vector<std::uint32_t>& Alatta(TEgysegSzam Szulo) const {
    if (Szulo == NincsEgyseg) return Egyetemek;
    return Szulo < Sorok.size() ? Sorok[Szulo] : Nincs;
  }
  std::vector<std::uint32_t> Nincs;
};
TSzures Szures(const TNyilvantartas& Nyilvantartas, const TRekordMinta& Minta);

}  // namespace nyilvantartas
