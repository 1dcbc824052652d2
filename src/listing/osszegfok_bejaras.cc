#include "listing/osszegfok_bejaras.h"

#include "data/fajl.h"
#include "data/fajl_hiba.h"

namespace listing {
namespace {

constexpr auto Tanszek = static_cast<std::size_t>(data::TSzint::Tanszek);
constexpr auto Ures = static_cast<std::size_t>(data::TSzint::Ures);

std::size_t Szint(const data::TElem& Elem) { return static_cast<std::size_t>(Elem.Szint); }

void CsoportotNyithat(const TEloreOlvaso& Olvaso) {
  if (Szint(Olvaso.Kovetkezo()) == Ures) {
    throw data::HibasRekord(Olvaso.Forras().Ut(), Olvaso.KovetkezoHely() + 1,
                            "üres szintű (4) rekord nem kezdhet csoportot");
  }
}

}  // namespace

TOsszegfokBejaro::TOsszegfokBejaro() { Osszegek.fill({data::UresElem, 0, NincsRekord}); }

void TOsszegfokBejaro::Csoport(TEloreOlvaso& Olvaso, TOsszegfokFigyelo& Figyelo) {
  Figyelo.CsoportKezdes();
  CsoportotNyithat(Olvaso);
  // Opening records, taken by position: a university brings the next two.
  for (std::size_t k = Szint(Olvaso.Kovetkezo()); k >= Tanszek; --k) {
    data::TElem Nyito = Olvaso.Kovetkezo();
    Nyito.Fizu = 0;
    Figyelo.Nyito(Nyito, static_cast<data::TSzint>(k), Olvaso.KovetkezoHely());
    Osszegek[k] = {Nyito, 0, Olvaso.KovetkezoHely()};
    Olvaso.Beolvas();
  }
  Olvaso.Tagok([this, &Figyelo, &Olvaso](const data::TElem& Tag) {
    Figyelo.Tag(Tag, Olvaso.KovetkezoHely());
    Osszegek[Tanszek].Osszeg += Tag.Fizu;
  });
  std::size_t Zarando = static_cast<std::size_t>(data::TSzint::Egyetem);
  if (Olvaso.VanKovetkezo()) {
    CsoportotNyithat(Olvaso);
    Zarando = Szint(Olvaso.Kovetkezo());
  }
  // Bottom-up: each level's sum line, its total passed to the level above.
  for (std::size_t i = Tanszek; i <= Zarando; ++i) {
    Figyelo.Zaras(static_cast<data::TSzint>(i), Osszegek[i].Elem, Osszegek[i].Osszeg,
                  Osszegek[i].Rekord);
    Osszegek[i + 1].Osszeg += Osszegek[i].Osszeg;
    Osszegek[i] = {data::UresElem, 0, NincsRekord};
  }
  Figyelo.CsoportVege();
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
