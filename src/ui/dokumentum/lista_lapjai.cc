#include "ui/dokumentum/lista_lapjai.h"

#include <algorithm>

namespace ui {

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
  if (Vege <= Elso) return;
  Lista.SorokSorban(Elso, Vege - Elso,
                    [&](std::size_t i, std::string_view Sor) { Lap.Sorok[i - Elso].assign(Sor); });
}

void TListaLapjai::Visszajatszas(listing::TKimenet& Kimenet,
                                 const data::TFolyamat& Folyamat) const {
  Kimenet.Torol();
  const std::size_t L = static_cast<std::size_t>(Hossz);
  const std::uint64_t Osszes = Lapok();
  Lista.SorokSorban(0, Lista.Sorok(), [&](std::size_t i, std::string_view Sor) {
    Kimenet.Hozzafuz(Sor);
    if ((i + 1) % L == 0) data::Jelent(Folyamat, (i + 1) / L, Osszes);
  });
  data::Jelent(Folyamat, Osszes, Osszes);
}

}  // namespace ui
