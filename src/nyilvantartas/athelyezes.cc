#include "nyilvantartas/athelyezes.h"

#include <algorithm>

namespace nyilvantartas {

std::optional<TAthelyezes> AthelyezesTerve(const TNyilvantartas& N, std::vector<TFaHely> Sorok,
                                           TFaHely Cel) {
  if (Sorok.empty()) return std::nullopt;
  if (Cel.Szulo != NincsEgyseg && (Cel.Szulo >= N.EgysegDb() || !N.Elo(Cel.Szulo))) {
    return std::nullopt;
  }
  const data::TSzint Szint = N.TagSzint(Cel.Szulo);
  if (Cel.Sor > N.Tagok(Cel.Szulo).size()) return std::nullopt;
  for (const TFaHely Hely : Sorok) {
    if (N.TagSzint(Hely.Szulo) != Szint) return std::nullopt;
  }
  std::sort(Sorok.begin(), Sorok.end(),
            [&N](TFaHely a, TFaHely b) { return Sorrendkulcs(N, a) < Sorrendkulcs(N, b); });
  Sorok.erase(std::unique(Sorok.begin(), Sorok.end()), Sorok.end());
  TAthelyezes Terv;
  Terv.Cel = Cel.Szulo;
  Terv.Sor = Cel.Sor;
  bool MindCelban = true;
  for (const TFaHely Hely : Sorok) {
    Terv.Tagok.push_back(N.Tagok(Hely.Szulo)[Hely.Sor]);
    Terv.Honnan[Hely.Szulo].push_back(Hely.Sor);
    if (Hely.Szulo == Cel.Szulo && Hely.Sor < Cel.Sor) --Terv.Sor;
    MindCelban = MindCelban && Hely.Szulo == Cel.Szulo;
  }
  if (MindCelban) {
    // Within one unit: nothing to do when the order stays.
    std::vector<std::uint32_t> Uj = N.Tagok(Cel.Szulo);
    for (auto i = Sorok.rbegin(); i != Sorok.rend(); ++i) Uj.erase(Uj.begin() + i->Sor);
    Uj.insert(Uj.begin() + Terv.Sor, Terv.Tagok.begin(), Terv.Tagok.end());
    if (Uj == N.Tagok(Cel.Szulo)) return std::nullopt;
  }
  return Terv;
}

}  // namespace nyilvantartas
