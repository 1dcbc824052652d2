#include "nyomtatas/lap_terv.h"

#include <algorithm>

#include "nyomtatas/nyomtatas_hiba.h"

namespace nyomtatas {

TLapTerv::TLapTerv(const TPapir& Papir, std::int32_t Laphossz, const TBetuArany& Betu)
    : Lap(Papir), Sorok(Laphossz), Arany(Betu) {
  const double Szeles = Lap.Szelesseg - Lap.Bal - Lap.Jobb;
  const double Magas = Lap.Magassag - Lap.Felso - Lap.Also;
  if (!(Szeles > 0) || !(Magas > 0) || Lap.Bal < 0 || Lap.Felso < 0 || Lap.Jobb < 0 ||
      Lap.Also < 0) {
    throw TNyomtatasHiba("A margók nem hagynak helyet a lapon");
  }
  if (Sorok < 1) throw TNyomtatasHiba("Hibás laphossz: " + std::to_string(Sorok));
  if (!(Arany.Cella > 0) || !(Arany.Emelkedes + Arany.Sullyedes > 0)) {
    throw TNyomtatasHiba("Hibás a betűkészlet mérete");
  }
}

TRacs TLapTerv::Racs(std::size_t Oszlopok) const {
  TRacs Racs;
  Racs.Bal = Lap.Bal;
  Racs.Felso = Lap.Felso;
  const double Szeles = Lap.Szelesseg - Lap.Bal - Lap.Jobb;
  const double Magas = Lap.Magassag - Lap.Felso - Lap.Also;
  Racs.Cella = Szeles / static_cast<double>(std::max(Oszlopok, listing::SorSzelesseg));
  Racs.Sorkoz = Magas / Sorok;
  const double SzelessegSzerint = Racs.Cella / Arany.Cella;
  const double MagassagSzerint = Racs.Sorkoz / (Arany.Emelkedes + Arany.Sullyedes);
  Racs.Betumeret = std::min(SzelessegSzerint, MagassagSzerint);
  Racs.Nyujtas =
      SzelessegSzerint <= MagassagSzerint ? 1.0 : Racs.Cella / (Arany.Cella * Racs.Betumeret);
  // The line's spare height, if any, is shared above and below the text.
  const double Szabad = Racs.Sorkoz - (Arany.Emelkedes + Arany.Sullyedes) * Racs.Betumeret;
  Racs.Alapvonal = Szabad / 2 + Arany.Emelkedes * Racs.Betumeret;
  return Racs;
}

}  // namespace nyomtatas
