#include "ui/dokumentum/lista_lapjai.h"

#include <algorithm>

namespace ablak {

TListaLapjai::TListaLapjai(const TListaDokumentum& Dokumentum)
    : Lista(Dokumentum), Hossz(std::max<std::int32_t>(Dokumentum.Laphossz(), 1)) {}

std::uint64_t TListaLapjai::Lapok() const {
  const std::uint64_t L = static_cast<std::uint64_t>(Hossz);
  return (Lista.Sorok() + L - 1) / L;
}

void TListaLapjai::Lap(std::uint64_t k, nyomtatas::TLap& Lap) const {
  const std::size_t L = static_cast<std::size_t>(Hossz);
  const std::size_t Elso = static_cast<std::size_t>(k) * L;
  const std::size_t Vege = std::min(Lista.Sorok(), Elso + L);
  Lap.Sorszam = k + 1;
  Lap.Sorok.resize(Vege > Elso ? Vege - Elso : 0);
  for (std::size_t i = Elso; i < Vege; ++i) Lap.Sorok[i - Elso].assign(Lista.Sor(i));
}

void TListaLapjai::Visszajatszas(lista::TKimenet& Kimenet) const {
  Kimenet.Torol();
  for (std::size_t i = 0; i < Lista.Sorok(); ++i) Kimenet.Hozzafuz(Lista.Sor(i));
}

}  // namespace ablak
