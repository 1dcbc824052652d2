#include "listing/osszegfok_lista.h"

#include <array>

#include "data/fajl_hiba.h"
#include "listing/be_egyseg.h"

namespace lista {
namespace {

constexpr auto Tanszek = static_cast<std::size_t>(adat::TSzint::Tanszek);
constexpr auto Ures = static_cast<std::size_t>(adat::TSzint::Ures);

// The running sum record of each level, indexed by TSzint: slot Tanszek
// sums the current department's salaries, Kar the closed departments' totals,
// Egyetem the closed faculties' totals; slot Ures receives the university's
// total. A slot whose level is not open holds UresElem.
using TOsszegek = std::array<TCsoportSor, adat::SzintekSzama>;

std::size_t Szint(const adat::TElem& Elem) { return static_cast<std::size_t>(Elem.Szint); }

// A record of level Ures cannot open a group: its level would decide how many
// records the group takes or how many levels close before it.
void CsoportotNyithat(const TBeEgyseg& Egyseg) {
  if (Szint(Egyseg.Kovetkezo()) == Ures) {
    const adat::TFile& Fajl = Egyseg.Forras();
    throw adat::HibasRekord(Fajl.Ut(), Fajl.Hely(),
                            "\xFCres szint\xFB (4) rekord nem kezdhet csoportot");  // üres szintű
  }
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

// Reads a group's opening records (as many as the waiting record's level, by
// position) and its employees, and feeds the sums.
void OsszegEgysegOlvasas(TBeEgyseg& Egyseg, TOsszegek& Osszegek, TLapszerkeszto& Lap) {
  Egyseg.Uj();
  CsoportotNyithat(Egyseg);
  // Opening records, taken by position: a university brings the next two.
  for (std::size_t k = Szint(Egyseg.Kovetkezo()); k >= Tanszek; --k) {
    adat::TElem Nyito = Egyseg.Kovetkezo();
    Nyito.Fizu = 0;
    Egyseg.Hozzaad(Lap, Nyito, 0);
    Osszegek[k] = {Nyito, 0};
    Egyseg.Beolvas();
  }
  Egyseg.DolgozokFelvetele(
      Lap, [&Osszegek](const adat::TElem& Dolgozo) { Osszegek[Tanszek].Fizu += Dolgozo.Fizu; });
}

// Breaks the page when SorDb + Db + 1 > Laphossz, then prints the group.
void OsszegEgysegKiiras(TBeEgyseg& Egyseg, TLapszerkeszto& Lap) {
  // A group that ends exactly on the page's last record line stays.
  Egyseg.Kiir(Lap, Egyseg.Igeny(Lap) > Lap.Allapot().Laphossz);
}

}  // namespace

void OsszegfokLista(const std::string& FajlNev, adat::TFutasAllapot& Allapot, TKimenet& Kimenet) {
  TOsszegek Osszegek;
  Osszegek.fill({adat::UresElem, 0});
  CsoportosListazas(FajlNev, Allapot, Kimenet, [&Osszegek](TBeEgyseg& Egyseg, TLapszerkeszto& Lap) {
    OsszegEgysegOlvasas(Egyseg, Osszegek, Lap);
    std::size_t Zarando = static_cast<std::size_t>(adat::TSzint::Egyetem);
    if (Egyseg.VanKovetkezo()) {
      CsoportotNyithat(Egyseg);
      Zarando = Szint(Egyseg.Kovetkezo());
    }
    SzintekZarasa(Zarando, Egyseg, Osszegek, Lap);
    OsszegEgysegKiiras(Egyseg, Lap);
  });
}

}  // namespace lista
