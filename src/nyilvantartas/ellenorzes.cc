#include "nyilvantartas/ellenorzes.h"

#include "nyilvantartas/szamok.h"

namespace nyilvantartas {
namespace {

// "48 500": a figure in a warning, grouped by thousands with spaces.
std::string Csoportos(std::int64_t Szam) {
  std::string Jegyek = std::to_string(Szam < 0 ? -Szam : Szam);
  for (std::size_t i = Jegyek.size(); i > 3; i -= 3) Jegyek.insert(i - 3, " ");
  return Szam < 0 ? "-" + Jegyek : Jegyek;
}

// The average salary of a department's employees but one, whose salary is
// Fizetes (the department has two at least).
std::int64_t MasokAtlaga(const TSzamok& Tanszek, std::int64_t Fizetes) {
  return (Tanszek.Osszeg - Fizetes) / static_cast<std::int64_t>(Tanszek.Letszam - 1);
}

}  // namespace

TFizetesGyanu FizetesGyanu(const TNyilvantartas& N, TFaHely Hely) {
  const std::int64_t Fizetes = N.Rekordok().Elem(N.Rekord(Hely)).Fizu;
  if (Fizetes <= 0) return TFizetesGyanu::NemPozitiv;
  const TSzamok& Tanszek = N.Szamok(Hely.Szulo);
  if (Tanszek.Letszam < GyanuMasok + 1) return TFizetesGyanu::Nincs;
  const std::int64_t Atlag = MasokAtlaga(Tanszek, Fizetes);
  if (Atlag <= 0) return TFizetesGyanu::Nincs;
  // Both sides below 2^34: no overflow.
  if (Fizetes > GyanuSzorzo * Atlag) return TFizetesGyanu::Tul;
  if (Fizetes * GyanuSzorzo < Atlag) return TFizetesGyanu::Alul;
  return TFizetesGyanu::Nincs;
}

std::string GyanuSzovege(const TNyilvantartas& N, TFaHely Hely, TFizetesGyanu Gyanu) {
  const std::int64_t Fizetes = N.Rekordok().Elem(N.Rekord(Hely)).Fizu;
  const TSzamok& Tanszek = N.Szamok(Hely.Szulo);
  const auto Atlag = [&] { return Csoportos(MasokAtlaga(Tanszek, Fizetes)); };
  switch (Gyanu) {
    case TFizetesGyanu::NemPozitiv:
      return Fizetes == 0 ? "a fizetés nulla" : "a fizetés negatív (" + Csoportos(Fizetes) + ")";
    case TFizetesGyanu::Tul:
      return "a fizetés (" + Csoportos(Fizetes) +
             ") több mint ötszöröse a tanszék többi dolgozója átlagának (" + Atlag() + ")";
    case TFizetesGyanu::Alul:
      return "a fizetés (" + Csoportos(Fizetes) +
             ") kevesebb mint ötöde a tanszék többi dolgozója átlagának (" + Atlag() + ")";
    case TFizetesGyanu::Nincs:
      break;
  }
  return {};
}

TEllenorzes Ellenorzes(const TNyilvantartas& N, std::size_t Legfeljebb) {
  TEllenorzes Eredmeny;
  for (const TEgysegSzam Egyetem : N.Tagok(NincsEgyseg)) {
    for (const TEgysegSzam Kar : N.Tagok(Egyetem)) {
      for (const TEgysegSzam Tanszek : N.Tagok(Kar)) {
        const auto Db = static_cast<std::uint32_t>(N.Tagok(Tanszek).size());
        for (std::uint32_t Sor = 0; Sor < Db; ++Sor) {
          const TFizetesGyanu Gyanu = FizetesGyanu(N, {Tanszek, Sor});
          if (Gyanu == TFizetesGyanu::Nincs) continue;
          ++Eredmeny.Osszes;
          if (Eredmeny.Figyelmeztetesek.size() < Legfeljebb) {
            Eredmeny.Figyelmeztetesek.push_back({{Tanszek, Sor}, Gyanu});
          }
        }
      }
    }
  }
  return Eredmeny;
}

}  // namespace nyilvantartas
