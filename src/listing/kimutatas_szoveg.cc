#include "listing/kimutatas_szoveg.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace lista {
namespace {

constexpr std::size_t Oszlopok = 5;
using TSor = std::array<std::string, Oszlopok>;  // an empty TSor is a blank line

std::string Atlag(const TKimutatasEgyseg& Egyseg, std::string_view Nincs) {
  const auto Ertek = Egyseg.Atlag();
  return Ertek ? std::to_string(*Ertek) : std::string(Nincs);
}

TSor Sor(std::string Kar, std::string Tanszek, const TKimutatasEgyseg& Egyseg) {
  return {std::move(Kar), std::move(Tanszek), std::to_string(Egyseg.Letszam),
          std::to_string(Egyseg.Osszeg), Atlag(Egyseg, "-")};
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
  std::vector<TSor> Sorok;
  Sorok.push_back({"Kar", "Tansz\xE9k", "L\xE9tsz\xE1m", "\xD6sszeg", "\xC1tlag"});
  Sorok.emplace_back();  // the rule under the header
  for (const TKimutatasEgyetem& Egyetem : Kimutatas.Egyetemek) {
    for (std::size_t k = Egyetem.KarEleje; k < Egyetem.KarVege; ++k) {
      const TKimutatasKar& Kar = Kimutatas.Karok[k];
      const std::string KarNev = MegjelenitettNev(Kar.Adat, TKimutatasSzint::Kar);
      for (std::size_t t = Kar.TanszekEleje; t < Kar.TanszekVege; ++t) {
        Sorok.push_back(Sor(KarNev,
                            MegjelenitettNev(Kimutatas.Tanszekek[t], TKimutatasSzint::Tanszek),
                            Kimutatas.Tanszekek[t]));
      }
      Sorok.push_back(Sor(KarNev, "kar \xF6sszesen", Kar.Adat));  // összesen
      Sorok.emplace_back();
    }
    Sorok.push_back(Sor(MegjelenitettNev(Egyetem.Adat, TKimutatasSzint::Egyetem),
                        "egyetem \xF6sszesen", Egyetem.Adat));
    if (&Egyetem != &Kimutatas.Egyetemek.back()) Sorok.emplace_back();
  }

  std::array<std::size_t, Oszlopok> Szeles{};
  for (const TSor& Egy : Sorok) {
    for (std::size_t i = 0; i < Oszlopok; ++i) Szeles[i] = std::max(Szeles[i], Egy[i].size());
  }
  std::string Szoveg;
  for (std::size_t s = 0; s < Sorok.size(); ++s) {
    const TSor& Egy = Sorok[s];
    std::string Sor;
    for (std::size_t i = 0; i < Oszlopok; ++i) {
      const std::string Cella = s == 1 ? std::string(Szeles[i], '-') : Egy[i];
      if (i > 0) Sor += "  ";
      const std::string Kitoltes(Szeles[i] - Cella.size(), ' ');
      Sor += i < 2 ? Cella + Kitoltes : Kitoltes + Cella;  // names left, figures right
    }
    if (s != 1 && Egy[0].empty()) Sor.clear();  // a blank line between faculties
    while (!Sor.empty() && Sor.back() == ' ') Sor.pop_back();
    Szoveg += Sor + "\n";
  }
  return Szoveg;
}

std::string KimutatasCsv(const TKimutatas& Kimutatas) {
  std::string Szoveg = "Kar,Tansz\xE9k,L\xE9tsz\xE1m,\xD6sszeg,\xC1tlag\r\n";
  for (std::size_t t = 0; t < Kimutatas.Tanszekek.size(); ++t) {
    const TKimutatasEgyseg& Tanszek = Kimutatas.Tanszekek[t];
    Szoveg += CsvMezo(TanszekKara(Kimutatas, t).Adat.Nev) + "," + CsvMezo(Tanszek.Nev) + "," +
              std::to_string(Tanszek.Letszam) + "," + std::to_string(Tanszek.Osszeg) + "," +
              Atlag(Tanszek, "") + "\r\n";
  }
  return Szoveg;
}

}  // namespace lista
