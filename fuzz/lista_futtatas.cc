#include "lista_futtatas.h"

#include <string_view>

#include "data/fajl_hiba.h"

namespace fuzz {
namespace {

class TSorGyujto : public lista::TKimenet {
 public:
  explicit TSorGyujto(std::vector<std::string>& Cel) : Sorok(Cel) {}
  void Torol() override { Sorok.clear(); }
  void Hozzafuz(std::string_view Sor) override { Sorok.emplace_back(Sor); }

 private:
  std::vector<std::string>& Sorok;
};

}  // namespace

TListaEredmeny Listaz(TListazo Lista, const std::string& Ut, std::int32_t Laphossz) {
  TListaEredmeny Eredmeny;
  Eredmeny.Laphossz = Laphossz;
  adat::TFutasAllapot Allapot;
  Allapot.FajlNev = Ut;
  Allapot.Laphossz = Laphossz;
  TSorGyujto Kimenet(Eredmeny.Sorok);
  try {
    Lista(Ut, Allapot, Kimenet);
  } catch (const adat::TFajlHiba& Hiba) {
    Eredmeny.Hiba = Hiba.what();
  }
  Eredmeny.LapDb = Allapot.LapDb;
  return Eredmeny;
}

}  // namespace fuzz
