#include "data/max_tanszek.h"

#include <limits>

#include "data/elem.h"
#include "data/fajl.h"

namespace data {
namespace {

// How many records a scan reads between two reports of its progress.
constexpr std::uint64_t JelentesiLepes = std::uint64_t{1} << 15;

}  // namespace

std::int64_t MaxTanszek(const std::string& FajlNev) { return MaxTanszek(FajlNev, {}); }

std::int64_t MaxTanszek(const std::string& FajlNev, const TFolyamat& Folyamat) {
  TFile Fajl;
  Fajl.Megnyit(FajlNev, TMegnyitasMod::Olvasas);
  std::uint64_t Jelentes = std::numeric_limits<std::uint64_t>::max();
  const auto Halad = [&] {
    Jelent(Folyamat, Fajl.Hely(), Fajl.Rekordok());
    Jelentes = Fajl.Hely() + JelentesiLepes;
  };
  if (Folyamat) Halad();
  std::int64_t Legnagyobb = 0;
  TElem Elem;
  for (int i = 0; i < 3; ++i) Fajl.Olvas(Elem);
  while (!Fajl.Vege()) {
    Fajl.Olvas(Elem);
    if (Fajl.Hely() >= Jelentes) Halad();
    std::int64_t Letszam = 0;
    while (!Fajl.Vege() && Elem.Szint == TSzint::Dolgozo) {
      ++Letszam;
      Fajl.Olvas(Elem);
      if (Fajl.Hely() >= Jelentes) Halad();
      // Records in a hole are employees: each would be one more turn here.
      if (Elem.Szint == TSzint::Dolgozo) Letszam += static_cast<std::int64_t>(Fajl.LyukAtlepese());
    }
    if (Fajl.Vege()) ++Letszam;  // the last record, read but not yet counted
    if (Letszam > Legnagyobb) Legnagyobb = Letszam;
  }
  Fajl.Lezar();
  return Legnagyobb;
}

}  // namespace data
