#include "csere/csv_sorok.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "csere/csv_tagolo.h"

namespace csere {
namespace {

class TSorGyujto final : public TCsvFogado {
 public:
  explicit TSorGyujto(std::vector<TCsvSor>& Cel) : Sorok(Cel) {}
  void Rekord(const TCsvRekord& Rekord) override {
    TCsvSor& Sor = Sorok.emplace_back();
    Sor.Sor = Rekord.Sor;
    Sor.Csonka = Rekord.Levagva || Rekord.MezokSzama > Rekord.Mezok.size();
    for (const TCsvMezo& Mezo : Rekord.Mezok) {
      Sor.Mezok.emplace_back(Mezo.Szoveg);
      Sor.Csonka = Sor.Csonka || Mezo.Hossz > Mezo.Szoveg.size();
    }
  }
  void IdezesHiba(TIdezesHiba, std::uint64_t, std::uint64_t) override {}

 private:
  std::vector<TCsvSor>& Sorok;
};

// Records Elso to Utolso (of the index, both included).
std::vector<TCsvSor> Rekordok(TBemenet& Bemenet, const TCsvIndex& Index, std::size_t Elso,
                              std::size_t Utolso, char Elvalaszto) {
  std::vector<TCsvSor> Sorok;
  TSorGyujto Gyujto(Sorok);
  TCsvTagolo Tagolo(Elvalaszto, Gyujto);
  constexpr std::size_t Darab = 65536;
  const auto Puffer = std::make_unique_for_overwrite<char[]>(Darab);
  std::uint64_t Hely = Index.Eleje(Elso);
  const std::uint64_t Vege = Index.Vegso(Utolso);
  Bemenet.Helyre(Hely);
  while (Hely < Vege) {
    const auto Kell = static_cast<std::size_t>(std::min<std::uint64_t>(Darab, Vege - Hely));
    const std::size_t Db = Bemenet.Olvas(Puffer.get(), Kell);
    if (Db == 0) break;  // the file got shorter since it was indexed
    Tagolo.Etet(std::string_view(Puffer.get(), Db));
    Hely += Db;
  }
  Tagolo.Vege();
  // A file changed since it was indexed may give other records: as many as asked, at most.
  Sorok.resize(std::min(Sorok.size(), Utolso - Elso + 1));
  for (std::size_t i = 0; i < Sorok.size(); ++i) Sorok[i].Sor = Index.Sorok[Elso + i];
  return Sorok;
}

}  // namespace

std::vector<TCsvSor> SorokOlvasasa(TBemenet& Bemenet, const TCsvIndex& Index, std::size_t Elso,
                                   std::size_t Db, char Elvalaszto) {
  const std::size_t Van = Index.Adatsorok();
  if (Elso >= Van || Db == 0) return {};
  const std::size_t Utolso = std::min(Van, Elso + Db) - 1;
  return Rekordok(Bemenet, Index, Index.Rekord(Elso), Index.Rekord(Utolso), Elvalaszto);
}

TCsvSor FejlecOlvasasa(TBemenet& Bemenet, const TCsvIndex& Index, char Elvalaszto) {
  if (!Index.Fejlec) return {};
  std::vector<TCsvSor> Sorok = Rekordok(Bemenet, Index, *Index.Fejlec, *Index.Fejlec, Elvalaszto);
  return Sorok.empty() ? TCsvSor{} : std::move(Sorok.front());
}

}  // namespace csere
