#include "listing/szelet_utemezo.h"

#include <algorithm>

namespace listing {

std::size_t TSzeletUtemezo::Kovetkezo(std::chrono::nanoseconds Marad, bool ElsoSzelet,
                                      std::size_t Hatra) const {
  if (Hatra == 0) return 0;
  if (SorIdo < 0) return std::min(SzakaszSor, Hatra);
  const double Ido = static_cast<double>(std::max<std::chrono::nanoseconds::rep>(Marad.count(), 0));
  const double Belefer = std::min(Ido / 2 / std::max(SorIdo, 1e-3), static_cast<double>(Legtobb));
  if (static_cast<double>(Hatra) <= Belefer) return Hatra;
  const std::size_t Szakaszok = static_cast<std::size_t>(Belefer) / SzakaszSor;
  if (Szakaszok == 0) return ElsoSzelet ? std::min(SzakaszSor, Hatra) : 0;
  return Szakaszok * SzakaszSor;
}

void TSzeletUtemezo::Mert(std::size_t Sorok, std::chrono::nanoseconds Ido) {
  if (Sorok == 0) return;
  const double Most = static_cast<double>(Ido.count()) / static_cast<double>(Sorok);
  SorIdo = SorIdo < 0 || Most > SorIdo ? Most : (SorIdo + Most) / 2;
}

}  // namespace listing
