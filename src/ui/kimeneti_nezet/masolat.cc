#include "ui/kimeneti_nezet/masolat.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "ui/alkalmazas/cp1250.h"

namespace ui {
namespace {

// Each byte's character in UTF-8, as the window decodes it (cp1250.h).
struct TUtf8Jel {
  std::array<char, 3> Bajtok{};
  std::size_t Hossz = 0;
};

const std::array<TUtf8Jel, 256>& Utf8Jelek() {
  static const std::array<TUtf8Jel, 256> Jelek = [] {
    std::array<TUtf8Jel, 256> Tabla;
    TCp1250Dekodolo Dekodolo;
    for (std::size_t b = 0; b < Tabla.size(); ++b) {
      const char Bajt = static_cast<char>(b);
      const QByteArray Jel = Dekodolo(std::string_view(&Bajt, 1)).toUtf8();
      Tabla[b].Hossz = std::min(static_cast<std::size_t>(Jel.size()), Tabla[b].Bajtok.size());
      std::memcpy(Tabla[b].Bajtok.data(), Jel.constData(), Tabla[b].Hossz);
    }
    return Tabla;
  }();
  return Jelek;
}

// A character's worst: three bytes of UTF-8.
constexpr std::size_t LegtobbBajt = 3;

}  // namespace

TMasolat::TMasolat(const TListaDokumentum& Lista, THely Tol, THely Ig) : Kezdet(Tol), Veg(Ig) {
  Lista.Ujraolvasas();
  if (Lista.Sorok() == 0 || !(Tol < Ig) || Tol.Sor >= Lista.Sorok()) {
    Kovetkezo = 1;
    Kezdet = Veg = THely{};
    return;
  }
  const THely Utolso{Lista.Sorok() - 1, Lista.Sor(Lista.Sorok() - 1).size()};
  Veg = std::min(Veg, Utolso);
  const auto Eltolas = [&](THely H) {
    return Lista.Eltolas(H.Sor) + std::min(H.Oszlop, Lista.Sor(H.Sor).size());
  };
  Hossz = Eltolas(Veg) - Eltolas(Kezdet);
  Kovetkezo = Kezdet.Sor;
}

bool TMasolat::Halad(const TListaDokumentum& Lista) {
  if (Kovetkezo > Veg.Sor) return true;
  if (Ki.isNull()) Ki.reserve(static_cast<qsizetype>(Hossz + Hossz / 16 + 16));
  const TListaDokumentum::TSzakasz Szakasz = Lista.Szakasz(Kovetkezo, Puffer);
  const std::size_t Utolso = std::min(Veg.Sor, Szakasz.Elso + Szakasz.Db - 1);
  const std::size_t Bajtok =
      Szakasz.Vegek[Utolso - Szakasz.Elso] - Szakasz.Kezdet(Kovetkezo - Szakasz.Elso);
  const qsizetype Eddig = Ki.size();
  Ki.resize(Eddig + static_cast<qsizetype>(LegtobbBajt * Bajtok + (Utolso + 1 - Kovetkezo)));
  char* Ide = Ki.data() + Eddig;
  const std::array<TUtf8Jel, 256>& Jelek = Utf8Jelek();
  for (std::size_t i = Kovetkezo; i <= Utolso; ++i) {
    const std::size_t k = i - Szakasz.Elso;
    const std::size_t Eleje = Szakasz.Kezdet(k);
    std::size_t Hol = Eleje;
    std::size_t Vege = Szakasz.Vegek[k];
    if (i == Veg.Sor) Vege = Eleje + std::min(Veg.Oszlop, Vege - Eleje);
    if (i == Kezdet.Sor) {
      Hol += std::min(Kezdet.Oszlop, Vege - Eleje);
    } else {
      *Ide++ = '\n';
    }
    for (; Hol < Vege; ++Hol) {
      const auto Bajt = static_cast<unsigned char>(Szakasz.Adat[Hol]);
      if (Bajt >= 0x20 && Bajt < 0x7F) {  // a character of its own in ASCII
        *Ide++ = static_cast<char>(Bajt);
        continue;
      }
      const TUtf8Jel& Jel = Jelek[Bajt];
      std::memcpy(Ide, Jel.Bajtok.data(), Jel.Hossz);
      Ide += Jel.Hossz;
    }
  }
  Ki.resize(Ide - Ki.constData());
  Kovetkezo = Utolso + 1;
  return Kovetkezo > Veg.Sor;
}

QByteArray MasolatSzovege(const TListaDokumentum& Lista, THely Tol, THely Ig) {
  TMasolat Masolat(Lista, Tol, Ig);
  while (!Masolat.Halad(Lista)) {
  }
  return std::move(Masolat).Szoveg();
}

}  // namespace ui
