#include "listing/osszegfok_lista.h"

#include "listing/be_egyseg.h"
#include "listing/osszegfok_bejaras.h"

namespace listing {
namespace {

// The walk's events as lines: each group gathered in the group buffer, then
// printed where the page-break rule puts it.
class TListaFigyelo final : public TOsszegfokFigyelo {
 public:
  TListaFigyelo(TBeEgyseg& Csoport, TLapszerkeszto& Lapszerkeszto)
      : Egyseg(Csoport), Lap(Lapszerkeszto) {}

  void CsoportKezdes() override { Egyseg.Uj(); }
  // An opening record and a member are the reader's waiting record when
  // the walk tells them: their lines take it where the reader holds it.
  void Nyito(const data::TElem&, data::TSzint, std::uint64_t) override {
    Egyseg.KovetkezoHozzaad(Lap, 0);
  }
  void Tag(const data::TElem&, std::uint64_t) override { TagHelyben(); }
  void TagHelyben() { Egyseg.KovetkezoHozzaad(Lap); }
  void Zaras(data::TSzint, const data::TElem& Elem, std::int64_t Osszeg,
             std::uint64_t Rekord) override {
    Egyseg.Hozzaad(Lap, Elem, Osszeg, Rekord);
  }
  // Breaks the page when SorDb + Db + 1 > Laphossz: a group that ends
  // exactly on the page's last record line stays.
  void CsoportVege() override { Egyseg.Kiir(Lap, Egyseg.Igeny(Lap) > Lap.Laphossz()); }

 private:
  TBeEgyseg& Egyseg;
  TLapszerkeszto& Lap;
};

}  // namespace

void OsszegfokLista(const std::string& FajlNev, const data::TFutasAllapot& Allapot,
                    TKimenet& Kimenet, data::TLapSzamlalok& Szamlalok) {
  TOsszegfokBejaro Bejaro;
  CsoportosListazas(FajlNev, Allapot, Kimenet, Szamlalok,
                    [&Bejaro](TBeEgyseg& Egyseg, TLapszerkeszto& Lap) {
                      TListaFigyelo Figyelo(Egyseg, Lap);
                      Bejaro.Csoport(Egyseg, Figyelo);
                    });
}

}  // namespace listing
