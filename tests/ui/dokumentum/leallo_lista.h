// A listing that stops after a given number of lines exactly as one stopped
// by another command ends (the line index's stop, data::TMegszakitva, at its
// next line), for the tests that need a listing stopped midway whatever the
// machine's speed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/folyamat.h"
#include "data/futas_allapot.h"
#include "listing/kimenet.h"
#include "listing/lista_stilusok.h"
#include "listing/sor_index.h"
#include "ui/dokumentum/lista_epites.h"

namespace teszt {

// Stilus's listing, whose line after the first Sorok ones is a stop.
inline ui::TListaEpites::TListazo LealloLista(const listing::TListaStilus& Stilus,
                                              std::size_t Sorok) {
  return [&Stilus, Sorok](const std::string& FajlNev, const data::TFutasAllapot& Allapot,
                          listing::TKimenet& Kimenet, data::TLapSzamlalok& Szamlalok) {
    class TKorlatos : public listing::TKimenet {
     public:
      TKorlatos(listing::TKimenet& Kimenet, std::size_t Sorok) : Cel(Kimenet), Marad(Sorok) {}
      void Torol() override { Cel.Torol(); }
      void Hozzafuz(std::string_view Sor) override {
        Fogy();
        Cel.Hozzafuz(Sor);
      }
      void EredettelHozzafuz(const listing::TSorEredet& Eredet, std::string_view Sor) override {
        Fogy();
        Cel.EredettelHozzafuz(Eredet, Sor);
      }

     private:
      void Fogy() {
        if (Marad == 0) throw data::TMegszakitva();
        --Marad;
      }
      listing::TKimenet& Cel;
      std::size_t Marad;
    };
    TKorlatos Korlatos(Kimenet, Sorok);
    Stilus.Listazo(FajlNev, Allapot, Korlatos, Szamlalok);
  };
}

}  // namespace teszt
