#include "cli/felbeszakadt_atirasok.h"

#include <optional>
#include <vector>

#include "cli/fajlnev_szoveg.h"
#include "cli/futtatas.h"

namespace cli {

bool FelbeszakadtAtirasokRendezese(const TParancs& Parancs) {
  std::vector<std::string> Fajlok = Parancs.Fajlok;
  if (!Parancs.Celfajl.empty()) Fajlok.push_back(Parancs.Celfajl);
  if (Fajlok.empty()) return true;
  bool Rendben = true;
  for (const data::TNaploJelentes& Jelentes : data::FelbeszakadtAtirasok(Fajlok)) {
    Hibauzenet(NaploJelentesSzoveg(Jelentes));
    Rendben = Rendben && Jelentes.Allapot != data::TNaploAllapot::Hianyos &&
              Jelentes.Allapot != data::TNaploAllapot::Serult;
  }
  return Rendben;
}

std::string NaploJelentesSzoveg(const data::TNaploJelentes& Jelentes) {
  return Jelentes.Szoveg([](std::string_view Ut) { return FajlnevSzoveg(Ut); });
}

}  // namespace cli
