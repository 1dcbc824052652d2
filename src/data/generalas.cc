/*
 * Writes a random data file top down: the university, then each faculty followed by its
 * departments, each department by its employees. The records carry no links, so their order alone
 * tells who belongs where. One TElem is refilled for every record and one TVeletlen serves all the
 * draws, so the order of calls shapes the content.
 */
#include "data/generalas.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "data/elem.h"
#include "data/fajl.h"
#include "data/nev_generalas.h"
#include "data/nevek.h"

namespace data {
namespace {

void EgysegKitolt(TElem& Elem, TSzint Szint, std::string_view Nev, TVeletlen& Veletlen) {
  Elem.Szint = Szint;
  Elem.Nev.Beallit(Nev);
  Elem.Cim.Beallit(CimGen(Veletlen));
  Elem.Tel.Beallit(TelGen(Veletlen));
  Elem.Fizu = 0;
}

// Fills Elem as one employee: name, address, telephone, salary, in this order.
void DolgozoGeneralas(TElem& Elem, TVeletlen& Veletlen) {
  Elem.Szint = TSzint::Dolgozo;
  Elem.Nev.Beallit(NevGen(Veletlen));
  Elem.Cim.Beallit(CimGen(Veletlen));
  Elem.Tel.Beallit(TelGen(Veletlen));
  // With RandomInt(20) giving 0..19, the salary runs from 20000 to 77000 in steps of 3000.
  Elem.Fizu = 20000 + 3000 * Veletlen.RandomInt(20);
}

// One department block: its record in Elem, written, then its employees;
// returns how many employees it has.
std::int64_t TanszekGeneralas(TFile& Fajl, std::string_view Nev, TElem& Elem,
                              const TFutasAllapot& Allapot, TVeletlen& Veletlen) {
  EgysegKitolt(Elem, TSzint::Tanszek, Nev, Veletlen);
  Fajl.Ir(Elem);
  // At page length 20 and minimum 8 the argument is 13, so 2 to 14 employees; the check in
  // Generalas keeps it at least 1.
  const auto Letszam = static_cast<std::uint16_t>(
      Veletlen.RandomInt(Allapot.Laphossz - Allapot.MinLaphossz + 1) + 2);
  for (std::uint16_t i = 0; i < Letszam; ++i) {
    DolgozoGeneralas(Elem, Veletlen);
    Fajl.Ir(Elem);
  }
  return Letszam;
}

}  // namespace

std::int64_t Generalas(const std::string& FajlNev, const TFutasAllapot& Allapot,
                       TVeletlen& Veletlen) {
  // Comes before Megnyit, so a bad page length throws with no file opened.
  LaphosszEllenoriz(Allapot);
  TFile Fajl;
  Fajl.Megnyit(FajlNev, TMegnyitasMod::Letrehozas);
  TElem Elem;
  EgysegKitolt(Elem, TSzint::Egyetem, EgyetemNev, Veletlen);
  Fajl.Ir(Elem);
  EgysegKitolt(Elem, TSzint::Kar, KarNevek[0], Veletlen);
  Fajl.Ir(Elem);
  std::int64_t Legnagyobb = 0;
  for (const auto Tanszek : TtkTanszekek) {
    Legnagyobb = std::max(Legnagyobb, TanszekGeneralas(Fajl, Tanszek, Elem, Allapot, Veletlen));
  }
  EgysegKitolt(Elem, TSzint::Kar, KarNevek[1], Veletlen);
  Fajl.Ir(Elem);
  for (const auto Tanszek : BtkTanszekek) {
    Legnagyobb = std::max(Legnagyobb, TanszekGeneralas(Fajl, Tanszek, Elem, Allapot, Veletlen));
  }
  // A regular target is replaced only here; an exception before this destroys Fajl and discards
  // the new content.
  Fajl.Lezar();
  return Legnagyobb;
}

}  // namespace data
