#include "ui/dokumentum/lista_lapjai.h"

#include <algorithm>

namespace ablak {

TTarLapjai::TTarLapjai(const TBlokkosSorTar& Tar, std::int32_t Laphossz)
    : Sorok(Tar), Hossz(std::max<std::int32_t>(Laphossz, 1)) {}

std::uint64_t TTarLapjai::Lapok() const {
  const std::uint64_t L = static_cast<std::uint64_t>(Hossz);
  return (Sorok.Sorok() + L - 1) / L;
}

void TTarLapjai::Lap(std::uint64_t k, nyomtatas::TLap& Lap) const {
  const std::size_t L = static_cast<std::size_t>(Hossz);
  const std::size_t Elso = static_cast<std::size_t>(k) * L;
  const std::size_t Vege = std::min(Sorok.Sorok(), Elso + L);
  Lap.Sorszam = k + 1;
  Lap.Sorok.resize(Vege > Elso ? Vege - Elso : 0);
  for (std::size_t i = Elso; i < Vege; ++i) Lap.Sorok[i - Elso].assign(Sorok.Sor(i));
}

void TTarLapjai::Visszajatszas(lista::TKimenet& Kimenet) const {
  Kimenet.Torol();
  for (std::size_t i = 0; i < Sorok.Sorok(); ++i) Kimenet.Hozzafuz(Sorok.Sor(i));
}

}  // namespace ablak
