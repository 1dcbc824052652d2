#include "nyomtatas/lap_vago.h"

#include <algorithm>
#include <utility>

namespace nyomtatas {

TLapVago::TLapVago(std::int32_t Laphossz, TLapFogado& Fogado, data::TFolyamat Folyamat)
    : FLaphossz(static_cast<std::size_t>(std::max<std::int32_t>(Laphossz, 1))),
      Cel(Fogado),
      Jelzo(std::move(Folyamat)) {
  Aktualis.Sorok.resize(FLaphossz);
  Aktualis.Sorszam = 1;
}

void TLapVago::Torol() {
  Sorok = 0;
  Aktualis.Sorszam = 1;
}

void TLapVago::Hozzafuz(std::string_view Sor) {
  Aktualis.Sorok[Sorok].assign(Sor);
  if (++Sorok == FLaphossz) Atad();
}

void TLapVago::Befejez() {
  if (Sorok == 0) return;
  Aktualis.Sorok.resize(Sorok);
  Atad();
  Aktualis.Sorok.resize(FLaphossz);
}

void TLapVago::Atad() {
  Cel.Lap(Aktualis);
  data::Jelent(Jelzo, Aktualis.Sorszam, 0);
  ++Aktualis.Sorszam;
  Sorok = 0;
}

}  // namespace nyomtatas
