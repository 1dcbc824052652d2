#include "listing/kimutatas_szoveg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "listing/csv_mezo.h"

namespace lista {
namespace {

constexpr std::size_t Oszlopok = 5;
constexpr std::size_t Nevek = 2;  // the first columns hold names, the rest figures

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
    char* Eleje = Szamok[i - Nevek].data();
    const auto Vege = std::to_chars(Eleje, Eleje + Szamok[i - Nevek].size(), Ertek).ptr;
    Cellak[i] = std::string_view(Eleje, static_cast<std::size_t>(Vege - Eleje));
  }
  std::array<std::array<char, 24>, Oszlopok - Nevek> Szamok;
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

template <typename T>
constexpr bool Ures = std::is_same_v<std::decay_t<T>, std::nullptr_t>;

}  // namespace

void KimutatasTablazat(const TKimutatas& Kimutatas, const TUtf8Atalakito& Utf8,
                       TKimutatasKimenet& Kimenet) {
  constexpr std::array<std::string_view, Oszlopok> Fejlec = {
      "Kar", "Tansz\xE9k", "L\xE9tsz\xE1m", "\xD6sszeg",
      "\xC1tlag"};  // Tanszék, Létszám, Összeg, Átlag
  std::array<std::size_t, Oszlopok> Szeles{};
  for (std::size_t i = 0; i < Oszlopok; ++i) Szeles[i] = Fejlec[i].size();
  Sorok(Kimutatas, [&](const auto& Sor) {
    if constexpr (!Ures<decltype(Sor)>) {
      for (std::size_t i = 0; i < Oszlopok; ++i)
        Szeles[i] = std::max(Szeles[i], Sor.Cellak[i].size());
    }
  });
  // The most a line takes: three bytes a character, and its line end.
  std::size_t Leghosszabb = 2 * (Oszlopok - 1) + 1;
  for (const std::size_t Egy : Szeles) Leghosszabb += 3 * Egy;

  TKimutatasIro Iro(Kimenet, Utf8);
  // Names left, figures right, two spaces apart; no spaces at a line's end.
  const auto Sorki = [&](const std::array<std::string_view, Oszlopok>& Cellak, char Kitoltes) {
    Iro.Hely(Leghosszabb);  // the whole line in one block, so that its end can be trimmed
    const std::size_t Eleje = Iro.Gyujtott().size();
    for (std::size_t i = 0; i < Oszlopok; ++i) {
      if (i > 0) Iro.Nyers("  ");
      const std::size_t Ures = Szeles[i] - Cellak[i].size();
      char* Cel = Iro.Hely(Ures);
      if (i >= Nevek) Iro.Hozzaad(std::fill_n(Cel, Ures, Kitoltes));
      Iro.Lathato(Cellak[i]);
      Cel = Iro.Hely(Ures);
      if (i < Nevek) Iro.Hozzaad(std::fill_n(Cel, Ures, Kitoltes));
    }
    std::string_view Sor = Iro.Gyujtott();
    while (Sor.size() > Eleje && Sor.back() == ' ') Sor.remove_suffix(1);
    Iro.Hozzaad(Sor.data() + Sor.size());
    Iro.Nyers('\n');
  };
  Sorki(Fejlec, ' ');
  Sorki({}, '-');  // the rule under the header
  Sorok(Kimutatas, [&](const auto& Sor) {
    if constexpr (Ures<decltype(Sor)>) {
      Iro.Nyers('\n');
    } else {
      Sorki(Sor.Cellak, ' ');
    }
  });
  Iro.Kiurit();
}

void KimutatasCsv(const TKimutatas& Kimutatas, const TUtf8Atalakito& Utf8,
                  TKimutatasKimenet& Kimenet) {
  TKimutatasIro Iro(Kimenet, Utf8);
  Iro.Szoveg("Kar,Tansz\xE9k,L\xE9tsz\xE1m,\xD6sszeg,\xC1tlag\r\n");
  std::string Mezo;
  const auto Nev = [&](std::string_view Szoveg) {
    Mezo.clear();
    CsvSzovegMezo(Mezo, Szoveg);
    Iro.Lathato(Mezo);
  };
  auto Kar = Kimutatas.Karok.begin();
  for (std::size_t t = 0; t < Kimutatas.Tanszekek.size(); ++t) {
    // The faculties' ranges follow each other: the first that ends after it.
    while (Kar != Kimutatas.Karok.end() && Kar->TanszekVege <= t) ++Kar;
    const TKimutatasEgyseg& Tanszek = Kimutatas.Tanszekek[t];
    Nev(Kar != Kimutatas.Karok.end() ? Kar->Adat.Nev() : std::string_view());
    Iro.Nyers(',');
    Nev(Tanszek.Nev());
    Iro.Nyers(',');
    Iro.Szam(Tanszek.Letszam);
    Iro.Nyers(',');
    Iro.Szam(Tanszek.Osszeg);
    Iro.Nyers(',');
    if (const auto Atlag = Tanszek.Atlag()) Iro.Szam(*Atlag);
    Iro.Nyers("\r\n");
  }
  Iro.Kiurit();
}

}  // namespace lista
