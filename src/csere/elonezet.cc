#include "csere/elonezet.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "csere/csv_tagolo.h"
#include "csere/import_kornyezet.h"
#include "csere/oszlopok.h"

namespace csere {
namespace {

constexpr std::size_t Darab = 65536;

// Keeps the first records that are not blank, each cell as text to show.
class TGyujto final : public TCsvFogado {
 public:
  TGyujto(const TMezoDekodolo& Dekodolo, std::size_t Hany, std::size_t MaxJel, TElonezet& Cel)
      : D(Dekodolo), Korlat(Hany), Jelek(MaxJel), E(Cel) {}

  void Rekord(const TCsvRekord& Rekord) override {
    if (TImportKornyezet::Ures(Rekord)) return;
    if (E.Sorok.size() == Korlat) {
      E.Tobb = true;
      return;
    }
    if (E.Sorok.empty()) Fejlec(Rekord);
    std::vector<std::string>& Sor = E.Sorok.emplace_back();
    for (const TCsvMezo& Mezo : Rekord.Mezok) Sor.push_back(D.Idezet(Mezo.Szoveg, Jelek));
  }
  void IdezesHiba(TIdezesHiba, std::uint64_t, std::uint64_t) override {}

  bool Kesz() const { return E.Tobb; }

 private:
  // The form as the import tells it from the header (import.h): a szint
  // column makes the record form, a kar or tanszek column the employee table.
  void Fejlec(const TCsvRekord& Rekord) {
    bool Szint = false;
    bool Egyseg = false;
    std::string Cp1250;
    for (const TCsvMezo& Mezo : Rekord.Mezok) {
      Cp1250.clear();
      TRosszJelek Rossz;
      D.Cp1250(Mezo.Szoveg, Cp1250, Rossz);
      const std::optional<TOszlop> Oszlop = FeliratOszlopa(Cp1250);
      if (!Oszlop) continue;
      Szint = Szint || *Oszlop == TOszlop::Szint;
      Egyseg = Egyseg || *Oszlop == TOszlop::Kar || *Oszlop == TOszlop::Tanszek;
      E.EgyetemOszlop = E.EgyetemOszlop || *Oszlop == TOszlop::Egyetem;
    }
    E.Alak = Szint ? TAlak::Rekordok : Egyseg ? TAlak::DolgozoiTabla : TAlak::Ismeretlen;
  }

  const TMezoDekodolo& D;
  std::size_t Korlat;
  std::size_t Jelek;
  TElonezet& E;
};

}  // namespace

TElonezet Elonezet(TBemenet& Bemenet, TBeKodolas Kodolas, char Elvalaszto, std::size_t MaxSor,
                   std::size_t MaxJel) {
  TElonezet Eredmeny;
  const auto Puffer = std::make_unique_for_overwrite<char[]>(Darab);
  Bemenet.Elejere();
  std::size_t Olvasott = Bemenet.Olvas(Puffer.get(), Darab);
  const TKodolasDontes Dontes =
      KodolasDontes(Bemenet, std::string_view(Puffer.get(), Olvasott), Kodolas);
  Bemenet.Elejere();  // read again from its start: the decision may have read it whole
  Olvasott = Bemenet.Olvas(Puffer.get(), Darab);
  Eredmeny.Utf8 = Dontes.Utf8;
  Eredmeny.Ketertelmu = Dontes.Ketertelmu;
  std::size_t Kihagy = Dontes.Kihagy();
  Eredmeny.Elvalaszto =
      Elvalaszto != '\0'
          ? Elvalaszto
          : ElvalasztoFelismerese(
                std::string_view(Puffer.get(), Olvasott).substr(std::min(Kihagy, Olvasott)));
  Eredmeny.Elutasitas = JeloloHiba(Dontes);
  if (!Eredmeny.Elutasitas.empty()) return Eredmeny;

  const TMezoDekodolo Dekodolo(Eredmeny.Utf8);
  TGyujto Gyujto(Dekodolo, MaxSor + 1, MaxJel, Eredmeny);
  TCsvTagolo Tagolo(Eredmeny.Elvalaszto, Gyujto);
  while (Olvasott > 0 && !Gyujto.Kesz()) {
    const std::size_t Eleje = std::min(Kihagy, Olvasott);
    Tagolo.Etet(std::string_view(Puffer.get() + Eleje, Olvasott - Eleje));
    Kihagy = 0;
    if (Gyujto.Kesz()) break;
    Olvasott = Bemenet.Olvas(Puffer.get(), Darab);
  }
  if (!Gyujto.Kesz()) Tagolo.Vege();
  return Eredmeny;
}

}  // namespace csere
