#include "listing/kimutatas_rajz.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lista {
namespace {

constexpr double Margo = 8;

constexpr TSzin Feher{255, 255, 255};
constexpr TSzin Fekete{0, 0, 0};
constexpr TSzin KarSav{230, 230, 230};      // a faculty's row
constexpr TSzin EgyetemSav{204, 204, 204};  // a university's row
constexpr TSzin Tengely{128, 128, 128};     // the bars' zero
// The bars of alternate faculties: a dark blue and a light amber, about 27%
// and 67% grey.
constexpr std::array<TSzin, 2> SavSzinek = {TSzin{31, 78, 121}, TSzin{232, 163, 61}};

constexpr char Hianyzik[] = "\x96";    // –: no average without employees
constexpr char Kipontozas[] = "\x85";  // …

// One row's texts and, for a department, its bar.
struct TRajzSor {
  enum TFajta { Cim, Fejlec, Kar, Tanszek, Egyetem } Fajta;
  std::string Nev;
  std::array<std::string, 3> Szamok;  // total, headcount, average
  const TKimutatasEgyseg* Egyseg = nullptr;
  std::size_t Index = 0;       // a department's index
  std::size_t KarSorszam = 0;  // which faculty, counting from 0
  double NevMinta = 0;         // the name's width at MintaMeret

  // Every row's texts are bold but a department's.
  bool Felkover() const { return Fajta != Tanszek; }
};

// Texts are measured once, at this size; at the size drawn their widths are
// taken in proportion, with Raadas to spare for the font's hinting.
constexpr double MintaMeret = 10;
constexpr double Raadas = 1.06;

double Ertek(const TKimutatasEgyseg& Egyseg, TMutato Mutato) {
  switch (Mutato) {
    case TMutato::Osszeg:
      return static_cast<double>(Egyseg.Osszeg);
    case TMutato::Letszam:
      return static_cast<double>(Egyseg.Letszam);
    case TMutato::Atlag:
      return static_cast<double>(Egyseg.Atlag().value_or(0));
  }
  return 0;
}

std::array<std::string, 3> Szamok(const TKimutatasEgyseg& Egyseg) {
  const auto Atlag = Egyseg.Atlag();
  return {Tagolt(Egyseg.Osszeg), Tagolt(Egyseg.Letszam), Atlag ? Tagolt(*Atlag) : Hianyzik};
}

// Szoveg shortened with "…" to fit Szeles.
std::string Rovidit(const std::string& Szoveg, double Szeles, double Meret, bool Felkover,
                    const TSzovegMero& Mero) {
  if (Mero.Szelesseg(Szoveg, Meret, Felkover) <= Szeles) return Szoveg;
  std::size_t Jo = 0, Rossz = Szoveg.size();  // Jo bytes and "…" fit; Rossz do not
  while (Rossz - Jo > 1) {
    const std::size_t Kozep = (Jo + Rossz) / 2;
    if (Mero.Szelesseg(Szoveg.substr(0, Kozep) + Kipontozas, Meret, Felkover) <= Szeles) {
      Jo = Kozep;
    } else {
      Rossz = Kozep;
    }
  }
  while (Jo > 0 && Szoveg[Jo - 1] == ' ') --Jo;
  return Szoveg.substr(0, Jo) + Kipontozas;
}

}  // namespace

double TBecsultMero::Szelesseg(std::string_view Szoveg, double Meret, bool Felkover) const {
  double Em = 0;
  for (const char c : Szoveg) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= '0' && b <= '9') {
      Em += 0.64;
    } else if (b == ' ' || b == 0xA0) {
      Em += 0.32;
    } else if (std::string_view("iljtfr.,:;'|!()[]-").find(c) != std::string_view::npos) {
      Em += 0.40;
    } else if (b == 'm' || b == 'w' || b == 'M' || b == 'W' || b == 0x85) {
      Em += 1.0;
    } else if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE)) {
      Em += 0.76;
    } else {
      Em += 0.64;
    }
  }
  return Em * Meret * (Felkover ? 1.12 : 1.0);
}

double RajzMagassag(const TKimutatas& Kimutatas, double Sor) {
  // The title, the header, a row per faculty, department and university.
  const std::size_t Sorok =
      2 + Kimutatas.Karok.size() + Kimutatas.Tanszekek.size() + Kimutatas.Egyetemek.size();
  return 2 * Margo + static_cast<double>(Sorok) * Sor;
}

std::string_view MutatoNev(TMutato Mutato) {
  switch (Mutato) {
    case TMutato::Osszeg:
      return "b\xE9r\xF6sszeg";  // bérösszeg
    case TMutato::Letszam:
      return "l\xE9tsz\xE1m";  // létszám
    case TMutato::Atlag:
      return "\xE1tlagb\xE9r";  // átlagbér
  }
  return {};
}

std::string Tagolt(std::int64_t Szam) {
  const std::string Jegyek = std::to_string(Szam);
  const std::size_t Elojel = Szam < 0 ? 1 : 0;
  std::string Eredmeny = Jegyek.substr(0, Elojel);
  for (std::size_t i = Elojel; i < Jegyek.size(); ++i) {
    if (i > Elojel && (Jegyek.size() - i) % 3 == 0) Eredmeny += '\xA0';
    Eredmeny += Jegyek[i];
  }
  return Eredmeny;
}

TRajz KimutatasRajz(const TKimutatas& Kimutatas, TMutato Mutato, double Szelesseg, double Magassag,
                    const TSzovegMero& Mero) {
  // The rows, top to bottom.
  std::vector<TRajzSor> Sorok;
  // Bérkimutatás tanszékenként (Ft); Tanszék, Összeg, Létszám, Átlag
  Sorok.push_back({TRajzSor::Cim, "B\xE9rkimutat\xE1s tansz\xE9kenk\xE9nt (Ft)", {}});
  Sorok.push_back({TRajzSor::Fejlec, "Tansz\xE9k", {"\xD6sszeg", "L\xE9tsz\xE1m", "\xC1tlag"}});
  std::size_t KarSorszam = 0;
  for (const TKimutatasEgyetem& Egyetem : Kimutatas.Egyetemek) {
    for (std::size_t k = Egyetem.KarEleje; k < Egyetem.KarVege; ++k, ++KarSorszam) {
      const TKimutatasKar& Kar = Kimutatas.Karok[k];
      Sorok.push_back({TRajzSor::Kar, std::string(MegjelenitettNev(Kar.Adat, TKimutatasSzint::Kar)),
                       Szamok(Kar.Adat), &Kar.Adat, k, KarSorszam});
      for (std::size_t t = Kar.TanszekEleje; t < Kar.TanszekVege; ++t) {
        const TKimutatasEgyseg& Tanszek = Kimutatas.Tanszekek[t];
        Sorok.push_back({TRajzSor::Tanszek,
                         std::string(MegjelenitettNev(Tanszek, TKimutatasSzint::Tanszek)),
                         Szamok(Tanszek), &Tanszek, t, KarSorszam});
      }
    }
    Sorok.push_back({TRajzSor::Egyetem,
                     std::string(MegjelenitettNev(Egyetem.Adat, TKimutatasSzint::Egyetem)) +
                         " \xF6sszesen",  // összesen
                     Szamok(Egyetem.Adat), &Egyetem.Adat});
  }

  TRajz Rajz;
  const auto n = static_cast<double>(Sorok.size());
  const double Sor = std::floor(std::clamp((Magassag - 2 * Margo) / n, SorMin, SorMax));
  Rajz.Szelesseg = std::floor(std::max(Szelesseg, 200.0));
  Rajz.Magassag = std::max(std::floor(Magassag), 2 * Margo + n * Sor);
  Rajz.SorMagassag = Sor;
  Rajz.Teglalapok.push_back({0, 0, Rajz.Szelesseg, Rajz.Magassag, Feher, {}});
  const double Hasznos = Rajz.Szelesseg - 2 * Margo;

  // Columns: names, bars, then the three figures right-aligned at the right:
  // the widest name (a department's indented by an em) and figures, measured
  // once at MintaMeret.
  double NevMinta = 0;
  std::array<double, 3> SzamMinta{};
  for (TRajzSor& Egy : Sorok) {
    const bool Felkover = Egy.Felkover();
    for (std::size_t i = 0; i < 3; ++i) {
      SzamMinta[i] = std::max(SzamMinta[i], Mero.Szelesseg(Egy.Szamok[i], MintaMeret, Felkover));
    }
    if (Egy.Fajta == TRajzSor::Cim) continue;
    Egy.NevMinta = Mero.Szelesseg(Egy.Nev, MintaMeret, Felkover);
    const double Behuzva = Egy.Fajta == TRajzSor::Tanszek ? MintaMeret : 0;
    NevMinta = std::max(NevMinta, Behuzva + Egy.NevMinta);
  }
  // The text is 0.6 of a row, or smaller where the names and figures with
  // the four gaps between them (an em each) would leave the bars less than a
  // quarter of the width; never below BetuMin (then names are shortened).
  const double Emek =
      Raadas * (NevMinta + SzamMinta[0] + SzamMinta[1] + SzamMinta[2]) / MintaMeret + 4;
  const double Betu = std::max(BetuMin, std::min(Sor * 0.6, Hasznos * 0.75 / Emek));
  const double Arany = Betu / MintaMeret * Raadas;  // a width at MintaMeret -> at Betu
  const double Koz = std::round(Betu);              // the gap between columns
  const double Behuzas = Betu;                      // departments stand under their faculty's name
  double NevSzeles = std::ceil(NevMinta * Arany);
  std::array<double, 3> SzamSzeles{};
  for (std::size_t i = 0; i < 3; ++i) SzamSzeles[i] = std::ceil(SzamMinta[i] * Arany);
  const double Szamoknak = SzamSzeles[0] + SzamSzeles[1] + SzamSzeles[2] + 3 * Koz;
  // The bars keep a fifth of the width at least; names give way first.
  NevSzeles = std::ceil(std::clamp(
      NevSzeles, 0.0, std::max(Hasznos * 0.12, Hasznos - Szamoknak - Hasznos / 5 - Koz)));
  const double SavX = Margo + NevSzeles + Koz;
  const double SavSzeles =
      std::floor(std::max(Hasznos * 0.1, Rajz.Szelesseg - Margo - Szamoknak - SavX));
  std::array<double, 3> SzamJobb{};  // each figure column's right edge
  SzamJobb[2] = Rajz.Szelesseg - Margo;
  SzamJobb[1] = SzamJobb[2] - SzamSzeles[2] - Koz;
  SzamJobb[0] = SzamJobb[1] - SzamSzeles[1] - Koz;

  // The bars' scale: from the smallest value (or 0) to the largest (or 0).
  double Legkisebb = 0, Legnagyobb = 0;
  for (const TRajzSor& Egy : Sorok) {
    if (Egy.Fajta != TRajzSor::Tanszek) continue;
    Legkisebb = std::min(Legkisebb, Ertek(*Egy.Egyseg, Mutato));
    Legnagyobb = std::max(Legnagyobb, Ertek(*Egy.Egyseg, Mutato));
  }
  const double Tartomany = Legnagyobb - Legkisebb;
  const double Nulla = SavX + (Tartomany > 0 ? std::round(SavSzeles * -Legkisebb / Tartomany) : 0);
  const double SavKoz = std::round(Sor * 0.2);  // above and below a bar, in its row

  // A row's name as it fits Szeles: measured again only when its width in
  // proportion does not fit.
  const auto Elfer = [&](const TRajzSor& Egy, double Szeles) {
    if (Egy.NevMinta * Arany <= Szeles) return Egy.Nev;
    return Rovidit(Egy.Nev, Szeles, Betu, Egy.Felkover(), Mero);
  };
  const auto Szoveg = [&](double X, double Alap, std::string Mit, bool Felkover, TIgazitas Hova) {
    Rajz.Feliratok.push_back({X, Alap, std::move(Mit), Betu, Felkover, Hova, Fekete});
  };
  double Y = Margo;
  double TanszekekTeteje = -1, TanszekekAlja = -1;
  for (const TRajzSor& Egy : Sorok) {
    const double Alapvonal = Y + Sor / 2 + Betu * 0.36;
    const bool Felkover = Egy.Felkover();
    switch (Egy.Fajta) {
      case TRajzSor::Cim: {
        Szoveg(Margo, Alapvonal, Egy.Nev, true, TIgazitas::Balra);
        std::string Mutat = "S\xE1vhossz: ";  // Sávhossz
        Mutat += MutatoNev(Mutato);
        Szoveg(Rajz.Szelesseg - Margo, Alapvonal, Mutat, false, TIgazitas::Jobbra);
        break;
      }
      case TRajzSor::Fejlec:
        Szoveg(Margo, Alapvonal, Egy.Nev, true, TIgazitas::Balra);
        Rajz.Vonalak.push_back(
            {Margo, Y + Sor - 0.5, Rajz.Szelesseg - Margo, Y + Sor - 0.5, Fekete});
        break;
      case TRajzSor::Kar:
      case TRajzSor::Egyetem:
        Rajz.Teglalapok.push_back({Margo,
                                   Y + 1,
                                   Rajz.Szelesseg - 2 * Margo,
                                   Sor - 2,
                                   Egy.Fajta == TRajzSor::Kar ? KarSav : EgyetemSav,
                                   {}});
        Szoveg(Margo, Alapvonal, Elfer(Egy, NevSzeles), true, TIgazitas::Balra);
        break;
      case TRajzSor::Tanszek: {
        if (TanszekekTeteje < 0) TanszekekTeteje = Y;
        TanszekekAlja = Y + Sor;
        Szoveg(Margo + Behuzas, Alapvonal, Elfer(Egy, NevSzeles - Behuzas), false,
               TIgazitas::Balra);
        const double v = Ertek(*Egy.Egyseg, Mutato);
        if (Tartomany > 0 && v != 0) {
          const double Hossz = SavSzeles * std::abs(v) / Tartomany;
          Rajz.Teglalapok.push_back({v > 0 ? Nulla : Nulla - Hossz, Y + SavKoz, Hossz,
                                     Sor - 2 * SavKoz, SavSzinek[Egy.KarSorszam % SavSzinek.size()],
                                     Egy.Index});
        }
        break;
      }
    }
    if (Egy.Fajta != TRajzSor::Cim) {
      for (std::size_t i = 0; i < 3; ++i) {
        // The header of the figure the bars show is bold.
        const bool Kiemelt =
            Egy.Fajta == TRajzSor::Fejlec ? i == static_cast<std::size_t>(Mutato) : Felkover;
        Szoveg(SzamJobb[i], Alapvonal, Egy.Szamok[i], Kiemelt, TIgazitas::Jobbra);
      }
    }
    Y += Sor;
  }
  // The zero: a pixel wide, just left of it, so that no bar covers it.
  if (TanszekekTeteje >= 0 && Tartomany > 0) {
    Rajz.Teglalapok.push_back(
        {Nulla - 1, TanszekekTeteje, 1, TanszekekAlja - TanszekekTeteje, Tengely, {}});
  }
  return Rajz;
}

}  // namespace lista
