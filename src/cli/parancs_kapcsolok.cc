#include "cli/parancs_kapcsolok.h"

#include <algorithm>

#include "cli/kapcsolo_olvaso.h"

namespace cli {
namespace {

bool Ez(const TMegadott& Egy, TKapcsoloAzonosito Azonosito) {
  return Kapcsolok[Egy.Sor].Azonosito == Azonosito;
}

}  // namespace

void KapcsolokBeallitasa(std::span<const TSajatKapcsolo> Sajatok, const TOlvasott& Sor,
                         TParancs& Parancs) {
  for (const TSajatKapcsolo& Sajat : Sajatok) {
    const auto Utolso =
        std::find_if(Sor.Megadottak.rbegin(), Sor.Megadottak.rend(),
                     [&Sajat](const TMegadott& Egy) { return Ez(Egy, Sajat.Azonosito); });
    if (Utolso != Sor.Megadottak.rend()) Sajat.Beallit(Parancs, Utolso->Ertek);
  }
}

const TMegadott* Megadva(const TOlvasott& Sor, TKapcsoloAzonosito Azonosito) {
  const auto Elso = std::find_if(Sor.Megadottak.begin(), Sor.Megadottak.end(),
                                 [Azonosito](const TMegadott& Egy) { return Ez(Egy, Azonosito); });
  return Elso != Sor.Megadottak.end() ? &*Elso : nullptr;
}

}  // namespace cli
