#include "cli/adatfajl_kapcsolok.h"

#include <algorithm>
#include <string>
#include <variant>

#include "cli/kozos_kapcsolok.h"
#include "cli/parancssor.h"

namespace cli {
namespace {

TGeneralasKapcsolok& Generalas(TParancs& Parancs) {
  return std::get<TGeneralasKapcsolok>(Parancs.Sajat);
}

constexpr TSajatKapcsolo GeneralasKapcsoloi[] = {
    {TKapcsoloAzonosito::Laphossz, nullptr,
     [](TParancs& Parancs, const std::string& Szo) {
       Generalas(Parancs).Laphossz = LaphosszErtek(Szo);
     }},
};

void GeneralasSora(const TOlvasott& Sor, std::span<const std::string> Szavak, TParancs& Parancs) {
  Parancs.Sajat.emplace<TGeneralasKapcsolok>();
  KapcsolokBeallitasa(GeneralasKapcsoloi, Sor, Parancs);
  VanFajl(Szavak);
  Parancs.Fajlok.assign(Szavak.begin(), Szavak.end());
  if (std::find(Szavak.begin(), Szavak.end(), "-") != Szavak.end()) {
    throw THasznalatiHiba(
        "a generalas nem ír a szabványos kimenetre: adjon meg fájlnevet (a \"-\" nevű fájl: ./-)");
  }
}

void MaxTanszekSora(const TOlvasott&, std::span<const std::string> Szavak, TParancs& Parancs) {
  Parancs.Fajlok = {EgyFajl(Szavak)};
}

}  // namespace

const TParancsErtelmezes GeneralasErtelmezes{GeneralasKapcsoloi, GeneralasSora};
const TParancsErtelmezes MaxTanszekErtelmezes{{}, MaxTanszekSora};

}  // namespace cli
