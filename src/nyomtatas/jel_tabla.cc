/*
 * Resolves all 256 byte values to glyphs once, in the constructor, so later lookups are plain
 * array reads, and gives the page plan the font's proportions as fractions of an em.
 */
#include "nyomtatas/jel_tabla.h"

#include <cmath>
#include <optional>

#include "listing/cp1250_jelek.h"
#include "nyomtatas/nyomtatas_hiba.h"

namespace nyomtatas {

TJelTabla::TJelTabla(const TTrueTypeBetu& Betu) {
  const std::uint16_t M = Betu.Jelkep(U'M');
  const unsigned Szeles = Betu.Elolepes(M);
  // M's advance sets the cell: 1229 units at 2048 per em give 600.1, rounded to 600.
  Cella = static_cast<int>(std::lround(Szeles * 1000.0 / Betu.EmEgyseg()));
  const std::uint16_t Kerdojel = Betu.Jelkep(U'?');
  const std::uint16_t Csere = Betu.Jelkep(U'\uFFFD');
  // Glyph 0 means the font lacks the character; a replacement glyph of another width than M would
  // not fit the cell.
  const bool CsereJo = Csere != 0 && Betu.Elolepes(Csere) == Szeles;
  Potjel = CsereJo ? U'\uFFFD' : U'?';
  const std::uint16_t PotJelkep = CsereJo ? Csere : Kerdojel;

  const std::optional<listing::TCp1250Jelek> Karakterek = listing::Cp1250Jelek();
  if (!Karakterek) {
    throw TNyomtatasHiba("A Windows-1250 kódolás nem érhető el (iconv)");
  }
  for (std::size_t b = 0; b < Jelek.size(); ++b) {
    const char32_t Jel = (*Karakterek)[b];
    if (listing::HelyettesitoKell(Jel)) {
      Jelek[b] = {U'\uFFFD', PotJelkep, false};
      continue;
    }
    const std::uint16_t Jelkep = Betu.Jelkep(Jel);
    Jelek[b] = {Jel, Jelkep != 0 ? Jelkep : Kerdojel, Jelkep != 0};
  }
}

TBetuArany BetuArany(const TTrueTypeBetu& Betu, const TJelTabla& Jelek) {
  const double Em = Betu.EmEgyseg();
  return TBetuArany{Jelek.CellaEzrelek() / 1000.0, Betu.Emelkedes() / Em, -Betu.Sullyedes() / Em};
}

}  // namespace nyomtatas
