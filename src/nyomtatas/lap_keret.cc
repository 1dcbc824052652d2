#include "nyomtatas/lap_keret.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>

#include "listing/cp1250_jelek.h"
#include "nyomtatas/pdf_leiras.h"

namespace nyomtatas {
namespace {

// The frame's font size at most; smaller when the margin is narrow.
constexpr double KeretBetumeret = 9;

// A UTF-8 text in Windows-1250 bytes, "?" for what it cannot hold.
std::string Cp1250(std::string_view Utf8) {
  const std::string Egysegek = Utf16(Utf8);
  const std::optional<listing::TCp1250Jelek> Jelek = listing::Cp1250Jelek();
  const std::optional<listing::TCp1250Bajtok> Bajtok =
      Jelek ? std::optional<listing::TCp1250Bajtok>(std::in_place, *Jelek) : std::nullopt;
  std::string Ki;
  for (std::size_t i = 0; i + 1 < Egysegek.size(); i += 2) {
    const char32_t Egyseg = (static_cast<unsigned char>(Egysegek[i]) << 8) |
                            static_cast<unsigned char>(Egysegek[i + 1]);
    // A pair of surrogates is one character Windows-1250 has not.
    if (Egyseg >= 0xD800 && Egyseg < 0xDC00) continue;
    int Bajt = Egyseg < 0x80 ? static_cast<int>(Egyseg) : -1;
    if (Bajt < 0 && Bajtok) Bajt = Bajtok->Bajt(Egyseg);
    Ki += Bajt < 0x20 ? '?' : static_cast<char>(Bajt);
  }
  return Ki;
}

// Bal on the left, Jobb on the right, Oszlopok cells; Bal cut short first.
std::string KetVeg(std::string Bal, const std::string& Jobb, std::size_t Oszlopok) {
  const std::size_t Hely = Oszlopok > Jobb.size() ? Oszlopok - Jobb.size() - 1 : 0;
  if (Bal.size() > Hely) Bal.resize(Hely);
  const std::size_t Koz = Oszlopok > Bal.size() + Jobb.size() ? Oszlopok - Bal.size() - Jobb.size()
                                                              : (Bal.empty() ? 0 : 1);
  return Bal + std::string(Koz, ' ') + Jobb;
}

}  // namespace

TLapKeret ListaKerete(std::string Cim, std::int64_t Ido, std::uint64_t Lapok) {
  return {std::move(Cim), MagyarDatum(Ido), Lapok};
}

std::string MagyarDatum(std::int64_t Ido) {
  const auto Masodperc = static_cast<std::time_t>(Ido);
  std::tm Reszek{};
  ::localtime_r(&Masodperc, &Reszek);
  char Szoveg[32];
  std::strftime(Szoveg, sizeof Szoveg, "%Y. %m. %d.", &Reszek);
  return Szoveg;
}

std::string Lapszamlalo(std::uint64_t Lap, std::uint64_t Lapok) {
  return std::to_string(Lap) + ". / " + std::to_string(Lapok) + " lap";
}

TKeretHely KeretHelye(const TLapTerv& Terv) {
  const TPapir& Papir = Terv.Papir();
  const TBetuArany& Arany = Terv.Betu();
  const double Szeles = Papir.Szelesseg - Papir.Bal - Papir.Jobb;
  TKeretHely Hely;
  // The font fits the smaller margin with room to spare above and below.
  const double Margo = std::min(Papir.Felso, Papir.Also);
  Hely.Betumeret =
      std::max(1.0, std::min(KeretBetumeret, Margo / (2 * (Arany.Emelkedes + Arany.Sullyedes))));
  Hely.Cella = Arany.Cella * Hely.Betumeret;
  Hely.Bal = Papir.Bal;
  Hely.Oszlopok = static_cast<std::size_t>(std::max(1.0, Szeles / Hely.Cella));
  // Each line in the middle of its margin.
  const double Magas = (Arany.Emelkedes + Arany.Sullyedes) * Hely.Betumeret;
  const double Emelkedes = Arany.Emelkedes * Hely.Betumeret;
  Hely.FejAlapvonal = (Papir.Felso - Magas) / 2 + Emelkedes;
  Hely.LabAlapvonal = Papir.Magassag - Papir.Also + (Papir.Also - Magas) / 2 + Emelkedes;
  return Hely;
}

std::string FejSor(const TLapKeret& Keret, std::size_t Oszlopok) {
  return KetVeg(Cp1250(Keret.Cim), Cp1250(Keret.Datum), Oszlopok);
}

std::string LabSor(const TLapKeret& Keret, std::uint64_t Lap, std::size_t Oszlopok) {
  return KetVeg("", Lapszamlalo(Lap, Keret.Lapok), Oszlopok);
}

}  // namespace nyomtatas
