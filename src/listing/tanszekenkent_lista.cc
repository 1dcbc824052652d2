#include "listing/tanszekenkent_lista.h"

#include "listing/be_egyseg.h"

namespace listing {
namespace {

// Reads one group: the waiting record, then the employees after it.
void EgysegOlvasas(TBeEgyseg& Egyseg, TLapszerkeszto& Lap) {
  Egyseg.Uj();
  Egyseg.KovetkezoFelvetele(Lap);
  if (Egyseg.VanKovetkezo()) Egyseg.DolgozokFelvetele(Lap);
}

// Breaks the page when SorDb + Db + 1 >= Laphossz, then prints the group.
void EgysegKiiras(TBeEgyseg& Egyseg, TLapszerkeszto& Lap) {
  // A group that would end on the page's last record line moves on too.
  Egyseg.Kiir(Lap, Egyseg.Igeny(Lap) >= Lap.Laphossz());
  Egyseg.Uj();
}

}  // namespace

void TanszekenkentLista(const std::string& FajlNev, const data::TFutasAllapot& Allapot,
                        TKimenet& Kimenet, data::TLapSzamlalok& Szamlalok) {
  CsoportosListazas(FajlNev, Allapot, Kimenet, Szamlalok,
                    [](TBeEgyseg& Egyseg, TLapszerkeszto& Lap) {
                      EgysegOlvasas(Egyseg, Lap);
                      EgysegKiiras(Egyseg, Lap);
                    });
}

}  // namespace listing
