#include "nyilvantartas/szamok.h"

#include <unordered_set>

namespace nyilvantartas {
namespace {

void Szamlalas(const TNyilvantartas& N, data::TSzint Szint, std::uint32_t Tag, TSzintenkent& Db) {
  ++Db[static_cast<std::size_t>(Szint)];
  if (Szint == data::TSzint::Dolgozo) return;
  const TEgyseg& E = N.Egyseg(Tag);
  if (Szint == data::TSzint::Tanszek) {
    Db[static_cast<std::size_t>(data::TSzint::Dolgozo)] += E.Tagok.size();
    return;
  }
  for (const std::uint32_t Alatta : E.Tagok) Szamlalas(N, AlattiSzint(Szint), Alatta, Db);
}

}  // namespace

TSzintenkent SzintenkentAlatta(const TNyilvantartas& N, TFaHely Hely) {
  TSzintenkent Db{};
  Szamlalas(N, N.TagSzint(Hely.Szulo), N.Tagok(Hely.Szulo)[Hely.Sor], Db);
  return Db;
}

TSzamok SorokSzamai(const TNyilvantartas& N, std::span<const TFaHely> Sorok) {
  std::unordered_set<TEgysegSzam> Egysegek;
  for (const TFaHely Hely : Sorok) {
    if (const TEgysegSzam Egyseg = N.EgysegAt(Hely); Egyseg != NincsEgyseg) Egysegek.insert(Egyseg);
  }
  TSzamok Osszes;
  for (const TFaHely Hely : Sorok) {
    bool Alatta = false;  // counted with a unit above it
    for (TEgysegSzam Fole = Hely.Szulo; Fole != NincsEgyseg && !Alatta;
         Fole = N.Egyseg(Fole).Szulo) {
      Alatta = Egysegek.contains(Fole);
    }
    if (Alatta) continue;
    if (const TEgysegSzam Egyseg = N.EgysegAt(Hely); Egyseg != NincsEgyseg) {
      Osszes += N.Szamok(Egyseg);
    } else {
      Osszes += TSzamok{1, N.Rekordok().Elem(N.Rekord(Hely)).Fizu};
    }
  }
  return Osszes;
}

}  // namespace nyilvantartas
