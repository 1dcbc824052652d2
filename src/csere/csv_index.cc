#include "csere/csv_index.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "csere/csv_tagolo.h"
#include "csere/import_kornyezet.h"

namespace csere {
namespace {

class TIndexelo final : public TCsvFogado {
 public:
  TIndexelo(TCsvIndex& Cel, std::uint64_t Kezdet) : Index(Cel), Eltolas(Kezdet) {}
  void Rekord(const TCsvRekord& Rekord) override {
    if (!Index.Fejlec && !TImportKornyezet::Ures(Rekord)) Index.Fejlec = Index.Kezdetek.size();
    Index.Kezdetek.push_back(Eltolas + Rekord.Bajt);
    Index.Sorok.push_back(Rekord.Sor);
  }
  void IdezesHiba(TIdezesHiba Hiba, std::uint64_t, std::uint64_t) override {
    Elhagyva = Elhagyva || Hiba == TIdezesHiba::LezaratlanIdezet;
  }

  bool Elhagyva = false;  // the last record dropped: its quote never closed

 private:
  TCsvIndex& Index;
  std::uint64_t Eltolas;
};

}  // namespace

std::optional<std::size_t> TCsvIndex::SorHelye(std::uint64_t Sor) const {
  if (!Fejlec) return std::nullopt;
  const auto Eleje = Sorok.begin() + static_cast<std::ptrdiff_t>(*Fejlec) + 1;
  const auto Utana = std::upper_bound(Eleje, Sorok.end(), Sor);
  if (Utana == Eleje) return std::nullopt;
  return static_cast<std::size_t>(Utana - Eleje) - 1;
}

TCsvIndex CsvIndexeles(TBemenet& Bemenet, char Elvalaszto, std::size_t Kihagy,
                       std::optional<std::uint64_t> Korlat, const data::TFolyamat& Folyamat) {
  TCsvIndex Index;
  TIndexelo Indexelo(Index, Kihagy);
  TCsvTagolo Tagolo(Elvalaszto, Indexelo);
  Tagolo.Megtart({false});  // the bytes of no field: only where records begin
  const std::size_t Meret = Korlat ? std::size_t{65536} : DarabMeret(Bemenet);
  const auto Puffer = std::make_unique_for_overwrite<char[]>(Meret);
  const std::uint64_t Osszes = Bemenet.Meret();
  Bemenet.Elejere();
  std::uint64_t Olvasott = 0;
  std::size_t Elhagy = Kihagy;
  bool Vegig = false;
  for (;;) {
    const std::size_t Db = Bemenet.Olvas(Puffer.get(), Meret);
    if (Db == 0) {
      Vegig = true;
      break;
    }
    const std::size_t Mar = std::min(Elhagy, Db);
    Elhagy -= Mar;
    Tagolo.Etet(std::string_view(Puffer.get() + Mar, Db - Mar));
    Olvasott += Db;
    data::Jelent(Folyamat, Olvasott, Osszes);
    if (Korlat && Olvasott >= *Korlat) break;
  }
  if (Vegig) {
    Tagolo.Vege();
    // The bytes of a record dropped at the end belong to no row.
    Index.Vege = Indexelo.Elhagyva ? Kihagy + Tagolo.RekordKezdete() : Olvasott;
    Index.Teljes = true;
  } else if (!Index.Kezdetek.empty()) {
    // The last record listed may go on past what was read.
    Index.Vege = Index.Kezdetek.back();
    Index.Kezdetek.pop_back();
    Index.Sorok.pop_back();
    if (Index.Fejlec && *Index.Fejlec >= Index.Kezdetek.size()) Index.Fejlec.reset();
  }
  return Index;
}

}  // namespace csere
