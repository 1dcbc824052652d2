#include "listing/osszegfok_bejaras.h"

#include "data/fajl.h"
#include "data/fajl_hiba.h"

namespace lista {
namespace {

constexpr auto Tanszek = static_cast<std::size_t>(adat::TSzint::Tanszek);
constexpr auto Ures = static_cast<std::size_t>(adat::TSzint::Ures);

std::size_t Szint(const adat::TElem& Elem) { return static_cast<std::size_t>(Elem.Szint); }

void CsoportotNyithat(const TEloreOlvaso& Olvaso) {
  if (Szint(Olvaso.Kovetkezo()) == Ures) {
    const adat::TFile& Fajl = Olvaso.Forras();
    throw adat::HibasRekord(Fajl.Ut(), Fajl.Hely(),
                            "\xFCres szint\xFB (4) rekord nem kezdhet csoportot");  // üres szintű
  }
}

}  // namespace

TOsszegfokBejaro::TOsszegfokBejaro() { Osszegek.fill({adat::UresElem, 0, NincsRekord}); }

void TOsszegfokBejaro::Csoport(TEloreOlvaso& Olvaso, TOsszegfokFigyelo& Figyelo) {
  Figyelo.CsoportKezdes();
  CsoportotNyithat(Olvaso);
  // Opening records, taken by position: a university brings the next two.
  for (std::size_t k = Szint(Olvaso.Kovetkezo()); k >= Tanszek; --k) {
    adat::TElem Nyito = Olvaso.Kovetkezo();
    Nyito.Fizu = 0;
    Figyelo.Nyito(Nyito, static_cast<adat::TSzint>(k), Olvaso.KovetkezoHely());
    Osszegek[k] = {Nyito, 0, Olvaso.KovetkezoHely()};
    Olvaso.Beolvas();
  }
  Olvaso.Tagok([this, &Figyelo, &Olvaso](const adat::TElem& Tag) {
    Figyelo.Tag(Tag, Olvaso.KovetkezoHely());
    Osszegek[Tanszek].Osszeg += Tag.Fizu;
  });
  std::size_t Zarando = static_cast<std::size_t>(adat::TSzint::Egyetem);
  if (Olvaso.VanKovetkezo()) {
    CsoportotNyithat(Olvaso);
    Zarando = Szint(Olvaso.Kovetkezo());
  }
  // Bottom-up: each level's sum line, its total passed to the level above.
  for (std::size_t i = Tanszek; i <= Zarando; ++i) {
    Figyelo.Zaras(static_cast<adat::TSzint>(i), Osszegek[i].Elem, Osszegek[i].Osszeg,
                  Osszegek[i].Rekord);
    Osszegek[i + 1].Osszeg += Osszegek[i].Osszeg;
    Osszegek[i] = {adat::UresElem, 0, NincsRekord};
  }
  Figyelo.CsoportVege();
}

void OsszegfokBejaras(const std::string& FajlNev, TOsszegfokFigyelo& Figyelo) {
  adat::TFile Fajl;
  Fajl.Megnyit(FajlNev, adat::TMegnyitasMod::Olvasas);
  TEloreOlvaso Olvaso(Fajl);
  Olvaso.Kezdes();
  TOsszegfokBejaro Bejaro;
  while (Olvaso.VanKovetkezo()) Bejaro.Csoport(Olvaso, Figyelo);
  Fajl.Lezar();
}

}  // namespace lista
