#include "kimutatas/kimutatas_szoveg.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "listing/csv_mezo.h"

namespace kimutatas {
namespace {

constexpr std::size_t Oszlopok = 5;
constexpr std::size_t Nevek = 2;  // the first columns hold names, the rest figures

// A row of the table: a department's, a faculty's or a university's figures
// under two names; none (Egyseg nullptr) for a blank line.
struct TSor {
  std::array<std::string_view, Nevek> Nev;
  const TKimutatasEgyseg* Egyseg = nullptr;
};

// Every row in order: the blank line after a faculty and between universities
// too.
template <typename F>
void Sorok(const TKimutatas& Kimutatas, F&& Sorra) {
  for (const TKimutatasEgyetem& Egyetem : Kimutatas.Egyetemek) {
    for (std::size_t k = Egyetem.KarEleje; k < Egyetem.KarVege; ++k) {
      const TKimutatasKar& Kar = Kimutatas.Karok[k];
      const std::string_view KarNev = MegjelenitettNev(Kar.Adat, TKimutatasSzint::Kar);
      for (std::size_t t = Kar.TanszekEleje; t < Kar.TanszekVege; ++t) {
        const TKimutatasEgyseg& Tanszek = Kimutatas.Tanszekek[t];
        Sorra(TSor{{KarNev, MegjelenitettNev(Tanszek, TKimutatasSzint::Tanszek)}, &Tanszek});
      }
      Sorra(TSor{{KarNev, "kar \xF6sszesen"}, &Kar.Adat});  // összesen
      Sorra(TSor{});
    }
    Sorra(TSor{{MegjelenitettNev(Egyetem.Adat, TKimutatasSzint::Egyetem), "egyetem \xF6sszesen"},
               &Egyetem.Adat});  // összesen
    if (&Egyetem != &Kimutatas.Egyetemek.back()) Sorra(TSor{});
  }
}

// A row's cells: its names, and its figures written into Szamok (plain
// digits; "-" for the average of a unit without employees).
class TCellak {
 public:
  TCellak(const TSor& Sor) {
    for (std::size_t i = 0; i < Nevek; ++i) Cellak[i] = Sor.Nev[i];
    const TKimutatasEgyseg& Egyseg = *Sor.Egyseg;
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
    Cellak[i] = std::string_view(Eleje, static_cast<std::size_t>(EgeszIde(Eleje, Ertek) - Eleje));
  }
  std::array<std::array<char, EgeszHossz>, Oszlopok - Nevek> Szamok;
};

// The characters of Ertek in plain digits.
std::size_t Jegyei(std::int64_t Ertek) {
  std::size_t Db = Ertek < 0 ? 2 : 1;
  for (Ertek /= 10; Ertek != 0; Ertek /= 10) ++Db;
  return Db;
}

using TSzelessegek = std::array<std::size_t, Oszlopok>;

// Each column as wide as its widest cell, the header's too.
TSzelessegek Szelessegek(const TKimutatas& Kimutatas,
                         const std::array<std::string_view, Oszlopok>& Fejlec) {
  TSzelessegek Szeles{};
  for (std::size_t i = 0; i < Oszlopok; ++i) Szeles[i] = Fejlec[i].size();
  Sorok(Kimutatas, [&](const TSor& Sor) {
    if (Sor.Egyseg == nullptr) return;
    const auto Atlag = Sor.Egyseg->Atlag();
    const TSzelessegek Hosszak = {Sor.Nev[0].size(), Sor.Nev[1].size(), Jegyei(Sor.Egyseg->Letszam),
                                  Jegyei(Sor.Egyseg->Osszeg), Atlag ? Jegyei(*Atlag) : 1};
    for (std::size_t i = 0; i < Oszlopok; ++i) Szeles[i] = std::max(Szeles[i], Hosszak[i]);
  });
  return Szeles;
}

// The table's lines in their columns: names left, figures right, two spaces
// apart; no spaces at a line's end.
class TTablazatIro {
 public:
  TTablazatIro(data::TBajtCel& Kimenet, const listing::TUtf8Atalakito& Utf8,
               const TSzelessegek& Szelessegek)
      : Iro(Kimenet, Utf8), Szeles(Szelessegek) {
    // The most a line takes: three bytes a character, and its line end.
    for (const std::size_t Egy : Szeles) Leghosszabb += 3 * Egy;
  }

  // Kitoltes fills each cell to its width; Jegyek: the figures' cells hold
  // digits (ASCII, as they are).
  void Sor(const std::array<std::string_view, Oszlopok>& Cellak, char Kitoltes, bool Jegyek) {
    char* const Eleje = Iro.Hely(Leghosszabb);  // the whole line in one block
    char* p = Eleje;
    for (std::size_t i = 0; i < Oszlopok; ++i) {
      if (i > 0) p = std::fill_n(p, 2, ' ');
      const std::size_t Ures = Szeles[i] - Cellak[i].size();
      if (i < Nevek) {
        p = std::fill_n(NevIde(i, Cellak[i], p), Ures, Kitoltes);
      } else {
        p = std::fill_n(p, Ures, Kitoltes);
        p = Jegyek ? std::copy(Cellak[i].begin(), Cellak[i].end(), p)
                   : Iro.LathatoIde(Cellak[i], p);
      }
    }
    while (p != Eleje && p[-1] == ' ') --p;
    *p++ = '\n';
    Iro.Hozzaad(p);
  }
  void UresSor() { Iro.Nyers('\n'); }
  void Kiurit() { Iro.Kiurit(); }

 private:
  // The faculty's name stands in each of its rows: turned into UTF-8 once.
  char* NevIde(std::size_t i, std::string_view Nev, char* Cel) {
    if (i > 0) return Iro.LathatoIde(Nev, Cel);
    if (Nev.data() != KarNev.data() || Nev.size() != KarNev.size()) {
      KarNev = Nev;
      KarUtf8.resize(3 * Nev.size());
      KarUtf8.resize(
          static_cast<std::size_t>(Iro.LathatoIde(Nev, KarUtf8.data()) - KarUtf8.data()));
    }
    return std::copy(KarUtf8.begin(), KarUtf8.end(), Cel);
  }

  TKimutatasIro Iro;
  const TSzelessegek Szeles;
  std::size_t Leghosszabb = 2 * (Oszlopok - 1) + 1;
  std::string_view KarNev;
  std::string KarUtf8;
};

}  // namespace

void KimutatasTablazat(const TKimutatas& Kimutatas, const listing::TUtf8Atalakito& Utf8,
                       data::TBajtCel& Kimenet) {
  constexpr std::array<std::string_view, Oszlopok> Fejlec = {
      "Kar", "Tansz\xE9k", "L\xE9tsz\xE1m", "\xD6sszeg",
      "\xC1tlag"};  // Tanszék, Létszám, Összeg, Átlag
  TTablazatIro Tabla(Kimenet, Utf8, Szelessegek(Kimutatas, Fejlec));
  Tabla.Sor(Fejlec, ' ', false);
  Tabla.Sor({}, '-', false);  // the rule under the header
  Sorok(Kimutatas, [&](const TSor& Sor) {
    if (Sor.Egyseg == nullptr) {
      Tabla.UresSor();
    } else {
      Tabla.Sor(TCellak(Sor).Cellak, ' ', true);
    }
  });
  Tabla.Kiurit();
}

void KimutatasCsv(const TKimutatas& Kimutatas, const listing::TUtf8Atalakito& Utf8,
                  data::TBajtCel& Kimenet) {
  TKimutatasIro Iro(Kimenet, Utf8);
  // Kar,Tanszék,Létszám,Összeg,Átlag
  Iro.Szoveg("Kar,Tansz\xE9k,L\xE9tsz\xE1m,\xD6sszeg,\xC1tlag\r\n");
  std::string Mezo;
  const auto Nev = [&](std::string_view Szoveg) {
    Mezo.clear();
    listing::CsvSzovegMezo(Mezo, Szoveg);
    Iro.Lathato(Mezo);
  };
  // Each department with its faculty's name: the faculty's field is laid
  // out once, where the faculty begins.
  std::string KarMezo;
  auto Kar = Kimutatas.Karok.begin();
  std::size_t KarVege = 0;
  for (std::size_t t = 0; t < Kimutatas.Tanszekek.size(); ++t) {
    if (t >= KarVege) {
      // The faculties' ranges follow each other: the first that ends after it.
      while (Kar != Kimutatas.Karok.end() && Kar->TanszekVege <= t) ++Kar;
      KarVege = Kar != Kimutatas.Karok.end() ? Kar->TanszekVege : Kimutatas.Tanszekek.size();
      Mezo.clear();
      listing::CsvSzovegMezo(Mezo,
                             Kar != Kimutatas.Karok.end() ? Kar->Adat.Nev() : std::string_view());
      KarMezo.resize(3 * Mezo.size());
      KarMezo.resize(
          static_cast<std::size_t>(Iro.LathatoIde(Mezo, KarMezo.data()) - KarMezo.data()));
    }
    const TKimutatasEgyseg& Tanszek = Kimutatas.Tanszekek[t];
    Iro.Nyers(KarMezo);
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

}  // namespace kimutatas
