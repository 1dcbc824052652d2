#include "listing/osszegfok_lista.h"

#include "data/fajl_hiba.h"

namespace lista {
namespace {

constexpr auto Tanszek = static_cast<std::size_t>(adat::TSzint::Tanszek);
constexpr auto Ures = static_cast<std::size_t>(adat::TSzint::Ures);

std::size_t Szint(const adat::TElem& Elem) { return static_cast<std::size_t>(Elem.Szint); }

// A record of level Ures cannot open a group: its level would decide how many
// records the group takes or how many levels close before it.
void CsoportotNyithat(const adat::TFile& Fajl, const adat::TElem& Elem) {
  if (Szint(Elem) == Ures) {
    throw adat::HibasRekord(Fajl.Hely(),
                            "\xFCres szint\xFB (4) rekord nem kezdhet csoportot");  // üres szintű
  }
}

void EmberHozzaad(TBeEgyseg& Egyseg, TOsszegek& Osszegek, TLapszerkeszto& Lap) {
  Egyseg.Hozzaad(Lap, Egyseg.Kovetkezo);
  Osszegek[Tanszek].Fizu += Egyseg.Kovetkezo.Fizu;
}

// Closes levels 1..n bottom-up: each one's sum line joins the group and its
// total passes to the level above.
void SzintekZarasa(std::size_t n, TBeEgyseg& Egyseg, TOsszegek& Osszegek, TLapszerkeszto& Lap) {
  for (std::size_t i = Tanszek; i <= n; ++i) {
    Egyseg.Hozzaad(Lap, Osszegek[i].Elem, Osszegek[i].Fizu);
    Osszegek[i + 1].Fizu += Osszegek[i].Fizu;
    Osszegek[i] = {adat::UresElem, 0};
  }
}

}  // namespace

void OsszegEgysegOlvasas(adat::TFile& Fajl, TBeEgyseg& Egyseg, TOsszegek& Osszegek,
                         TLapszerkeszto& Lap) {
  Egyseg.Uj();
  CsoportotNyithat(Fajl, Egyseg.Kovetkezo);
  // Opening records, taken by position: a university brings the next two.
  for (std::size_t k = Szint(Egyseg.Kovetkezo); k >= Tanszek; --k) {
    Egyseg.Kovetkezo.Fizu = 0;
    Egyseg.Hozzaad(Lap, Egyseg.Kovetkezo, 0);
    Osszegek[k] = {Egyseg.Kovetkezo, 0};
    Fajl.Olvas(Egyseg.Kovetkezo);
  }
  while (!Fajl.Vege() && Egyseg.Kovetkezo.Szint == adat::TSzint::Dolgozo) {
    EmberHozzaad(Egyseg, Osszegek, Lap);
    Fajl.Olvas(Egyseg.Kovetkezo);
  }
  if (Fajl.Vege()) {  // the file's last record ends the group, whatever its level
    EmberHozzaad(Egyseg, Osszegek, Lap);
    Egyseg.Kovetkezo = adat::UresElem;
    Egyseg.VanKovetkezo = false;
  }
}

void OsszegEgysegKiiras(TBeEgyseg& Egyseg, TLapszerkeszto& Lap) {
  // A group that ends exactly on the page's last record line stays.
  Egyseg.Kiir(Lap, Egyseg.Igeny(Lap) > Lap.Allapot().Laphossz);
}

void OsszegfokLista(const std::string& FajlNev, adat::TFutasAllapot& Allapot, TKimenet& Kimenet) {
  TLapszerkeszto Lap(Allapot, Kimenet);
  adat::TFile Fajl;
  Fajl.Megnyit(FajlNev, adat::TMegnyitasMod::Olvasas);
  TBeEgyseg Egyseg;
  Egyseg.Kezdes(Fajl);
  Lap.ListaKezdes();
  Lap.Fejlec();
  TOsszegek Osszegek;
  Osszegek.fill({adat::UresElem, 0});
  while (Egyseg.VanKovetkezo) {
    OsszegEgysegOlvasas(Fajl, Egyseg, Osszegek, Lap);
    std::size_t Zarando = static_cast<std::size_t>(adat::TSzint::Egyetem);
    if (Egyseg.VanKovetkezo) {
      CsoportotNyithat(Fajl, Egyseg.Kovetkezo);
      Zarando = Szint(Egyseg.Kovetkezo);
    }
    SzintekZarasa(Zarando, Egyseg, Osszegek, Lap);
    OsszegEgysegKiiras(Egyseg, Lap);
  }
  Fajl.Lezar();
  if (Allapot.SorDb != 0) Lap.Lablec();
}

}  // namespace lista
