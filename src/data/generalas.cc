#include "data/generalas.h"

#include <cstdint>

#include "data/nev_generalas.h"
#include "data/nevek.h"

namespace adat {
namespace {

void EgysegKitolt(TElem& Rec, TSzint Szint, std::string_view Nev, TVeletlen& Veletlen) {
  Rec.Szint = Szint;
  Rec.Nev.Beallit(Nev);
  Rec.Cim.Beallit(CimGen(Veletlen));
  Rec.Tel.Beallit(TelGen(Veletlen));
  Rec.Fizu = 0;
}

}  // namespace

void DolgozoGeneralas(TElem& Rec, TVeletlen& Veletlen) {
  Rec.Szint = TSzint::Dolgozo;
  Rec.Nev.Beallit(NevGen(Veletlen));
  Rec.Cim.Beallit(CimGen(Veletlen));
  Rec.Tel.Beallit(TelGen(Veletlen));
  Rec.Fizu = 20000 + 3000 * Veletlen.RandomInt(20);
}

void TanszekGeneralas(TFile& Fajl, std::string_view Nev, TElem& Rec,
                      const TFutasAllapot& Allapot, TVeletlen& Veletlen) {
  EgysegKitolt(Rec, TSzint::Tanszek, Nev, Veletlen);
  Fajl.Ir(Rec);
  const auto Letszam = static_cast<std::uint16_t>(
      Veletlen.RandomInt(Allapot.Laphossz - Allapot.MinLaphossz + 1) + 2);
  for (std::uint16_t i = 0; i < Letszam; ++i) {
    DolgozoGeneralas(Rec, Veletlen);
    Fajl.Ir(Rec);
  }
}

void Generalas(const std::string& FajlNev, const TFutasAllapot& Allapot, TVeletlen& Veletlen) {
  LaphosszEllenoriz(Allapot);
  TFile Fajl;
  Fajl.Megnyit(FajlNev, TMegnyitasMod::Letrehozas);
  TElem Rec;
  EgysegKitolt(Rec, TSzint::Egyetem, EgyetemNev, Veletlen);
  Fajl.Ir(Rec);
  EgysegKitolt(Rec, TSzint::Kar, KarNevek[0], Veletlen);
  Fajl.Ir(Rec);
  for (const auto Tanszek : TtkTanszekek) TanszekGeneralas(Fajl, Tanszek, Rec, Allapot, Veletlen);
  EgysegKitolt(Rec, TSzint::Kar, KarNevek[1], Veletlen);
  Fajl.Ir(Rec);
  for (const auto Tanszek : BtkTanszekek) TanszekGeneralas(Fajl, Tanszek, Rec, Allapot, Veletlen);
  Fajl.Lezar();
}

}  // namespace adat
