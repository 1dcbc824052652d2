#include "listing/kimutatas_szoveg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace lista {
namespace {

constexpr std::size_t Oszlopok = 5;

// A row's cells, pointing into the summary or into Szamok.
class TSor {
 public:
  TSor(std::string_view Kar, std::string_view Tanszek, const TKimutatasEgyseg& Egyseg) {
    Cellak[0] = Kar;
    Cellak[1] = Tanszek;
    Szam(2, Egyseg.Letszam);
    Szam(3, Egyseg.Osszeg);
    const auto Atlag = Egyseg.Atlag();
    if (Atlag) {
      Szam(4, *Atlag);
    } else {
      Cellak[4] = "-";
    }
  }
  std::array<std::string_view, Oszlopok> Cellak;

 private:
  void Szam(std::size_t i, std::int64_t Ertek) {
    char* Eleje = Szamok[i - 2].data();
    const auto Vege = std::to_chars(Eleje, Eleje + Szamok[i - 2].size(), Ertek).ptr;
    Cellak[i] = std::string_view(Eleje, static_cast<std::size_t>(Vege - Eleje));
  }
  std::array<std::array<char, 24>, 3> Szamok;
};

// Every row in order: Sorra(TSor) for a department's, a faculty's or a
// university's figures; Sorra(nullptr) for the blank line after a faculty
// and between universities.
template <typename F>
void Sorok(const TKimutatas& Kimutatas, F&& Sorra) {
  for (const TKimutatasEgyetem& Egyetem : Kimutatas.Egyetemek) {
    for (std::size_t k = Egyetem.KarEleje; k < Egyetem.KarVege; ++k) {
      const TKimutatasKar& Kar = Kimutatas.Karok[k];
      const std::string_view KarNev = MegjelenitettNev(Kar.Adat, TKimutatasSzint::Kar);
      for (std::size_t t = Kar.TanszekEleje; t < Kar.TanszekVege; ++t) {
        const TKimutatasEgyseg& Tanszek = Kimutatas.Tanszekek[t];
        Sorra(TSor(KarNev, MegjelenitettNev(Tanszek, TKimutatasSzint::Tanszek), Tanszek));
      }
      Sorra(TSor(KarNev, "kar \xF6sszesen", Kar.Adat));  // összesen
      Sorra(nullptr);
    }
    Sorra(TSor(MegjelenitettNev(Egyetem.Adat, TKimutatasSzint::Egyetem), "egyetem \xF6sszesen",
               Egyetem.Adat));
    if (&Egyetem != &Kimutatas.Egyetemek.back()) Sorra(nullptr);
  }
}

std::string Atlag(const TKimutatasEgyseg& Egyseg) {
  const auto Ertek = Egyseg.Atlag();
  return Ertek ? std::to_string(*Ertek) : std::string();
}

std::string CsvMezo(std::string_view Szoveg) {
  if (Szoveg.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(Szoveg);
  std::string Idezett = "\"";
  for (const char c : Szoveg) {
    if (c == '"') Idezett += '"';
    Idezett += c;
  }
  return Idezett + "\"";
}

}  // namespace

std::string KimutatasTablazat(const TKimutatas& Kimutatas) {
  constexpr std::array<std::string_view, Oszlopok> Fejlec = {
      "Kar", "Tansz\xE9k", "L\xE9tsz\xE1m", "\xD6sszeg",
      "\xC1tlag"};  // Tanszék, Létszám, Összeg, Átlag
  std::array<std::size_t, Oszlopok> Szeles{};
  std::size_t Db = 2;
  for (std::size_t i = 0; i < Oszlopok; ++i) Szeles[i] = Fejlec[i].size();
  Sorok(Kimutatas, [&](const auto& Sor) {
    ++Db;
    if constexpr (!std::is_same_v<std::decay_t<decltype(Sor)>, std::nullptr_t>) {
      for (std::size_t i = 0; i < Oszlopok; ++i)
        Szeles[i] = std::max(Szeles[i], Sor.Cellak[i].size());
    }
  });

  std::size_t Sorhossz = 2 * (Oszlopok - 1) + 1;
  for (const std::size_t Egy : Szeles) Sorhossz += Egy;
  std::string Szoveg;
  Szoveg.reserve(Db * Sorhossz);
  // Names left, figures right, two spaces apart; no spaces at a line's end.
  const auto Sorki = [&](const std::array<std::string_view, Oszlopok>& Cellak, char Kitoltes) {
    for (std::size_t i = 0; i < Oszlopok; ++i) {
      if (i > 0) Szoveg.append(2, ' ');
      const std::size_t Ures = Szeles[i] - Cellak[i].size();
      if (i >= 2) Szoveg.append(Ures, Kitoltes);
      Szoveg += Cellak[i];
      if (i < 2) Szoveg.append(Ures, Kitoltes);
    }
    while (Szoveg.back() == ' ') Szoveg.pop_back();
    Szoveg += '\n';
  };
  Sorki(Fejlec, ' ');
  Sorki({}, '-');  // the rule under the header
  Sorok(Kimutatas, [&](const auto& Sor) {
    if constexpr (std::is_same_v<std::decay_t<decltype(Sor)>, std::nullptr_t>) {
      Szoveg += '\n';
    } else {
      Sorki(Sor.Cellak, ' ');
    }
  });
  return Szoveg;
}

std::string KimutatasCsv(const TKimutatas& Kimutatas) {
  std::string Szoveg = "Kar,Tansz\xE9k,L\xE9tsz\xE1m,\xD6sszeg,\xC1tlag\r\n";
  for (std::size_t t = 0; t < Kimutatas.Tanszekek.size(); ++t) {
    const TKimutatasEgyseg& Tanszek = Kimutatas.Tanszekek[t];
    Szoveg += CsvMezo(TanszekKara(Kimutatas, t).Adat.Nev) + "," + CsvMezo(Tanszek.Nev) + "," +
              std::to_string(Tanszek.Letszam) + "," + std::to_string(Tanszek.Osszeg) + "," +
              Atlag(Tanszek) + "\r\n";
  }
  return Szoveg;
}

}  // namespace lista
