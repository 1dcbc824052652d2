#include "listing/osszegfok_bejaras.h"

#include "data/fajl.h"
#include "data/fajl_hiba.h"

namespace listing {

TOsszegfokBejaro::TOsszegfokBejaro() { Osszegek.fill({data::UresElem, 0, NincsRekord}); }

void TOsszegfokBejaro::CsoportotNyithat(const TEloreOlvaso& Olvaso) {
  if (Olvaso.Kovetkezo().Szint == data::TSzint::Ures) {
    throw data::HibasRekord(Olvaso.Forras().Ut(), Olvaso.KovetkezoHely() + 1,
                            "üres szintű (4) rekord nem kezdhet csoportot");
  }
}

void OsszegfokBejaras(const std::string& FajlNev, TOsszegfokFigyelo& Figyelo) {
  data::TFile Fajl;
  Fajl.Megnyit(FajlNev, data::TMegnyitasMod::Olvasas);
  TEloreOlvaso Olvaso(Fajl);
  Olvaso.Kezdes();
  TOsszegfokBejaro Bejaro;
  while (Olvaso.VanKovetkezo()) Bejaro.Csoport(Olvaso, Figyelo);
  Fajl.Lezar();
}

}  // namespace listing
