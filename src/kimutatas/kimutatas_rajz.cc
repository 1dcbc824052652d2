#include "kimutatas/kimutatas_rajz.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "kimutatas/kimutatas_kimenet.h"

namespace kimutatas {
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

// The rows, top to bottom: the title, the header, then for each university
// its faculties' rows, each followed by its departments', and its total row.
struct TRajzSor {
  enum TFajta { Cim, Fejlec, Kar, Tanszek, Egyetem } Fajta;
  std::string_view Nev;
  std::array<std::string_view, 3> Szamok;  // in the order of SzamOszlopok
  const TKimutatasEgyseg* Egyseg = nullptr;
  std::size_t Index = 0;       // a department's index
  std::size_t KarSorszam = 0;  // which faculty, counting from 0

  // Every row's texts are bold but a department's.
  bool Felkover() const { return Fajta != Tanszek; }
};

// The figure columns, left to right: what each shows.
constexpr std::array<TMutato, 3> SzamOszlopok = {TMutato::Osszeg, TMutato::Letszam, TMutato::Atlag};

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

// Hands every row of Kimutatas to Sorra in turn, made in place: a row's
// texts live until the next row is made. Without Szamokkal its figures stay
// empty (the rectangles need none).
class TSorok {
 public:
  explicit TSorok(const TKimutatas& Adatok) : Kimutatas(Adatok) {}

  std::size_t Db() const {
    return 2 + Kimutatas.Karok.size() + Kimutatas.Tanszekek.size() + Kimutatas.Egyetemek.size();
  }

  template <typename F>
  void Bejar(bool Szamokkal, F&& Sorra) {
    TRajzSor Sor{TRajzSor::Cim, KimutatasCim, {}};
    Sorra(Sor);
    // Tanszék; Összeg, Létszám, Átlag (the columns of SzamOszlopok)
    Sor = {TRajzSor::Fejlec, "Tansz\xE9k", {"\xD6sszeg", "L\xE9tsz\xE1m", "\xC1tlag"}};
    Sorra(Sor);
    std::size_t KarSorszam = 0;
    for (const TKimutatasEgyetem& Egyetem : Kimutatas.Egyetemek) {
      for (std::size_t k = Egyetem.KarEleje; k < Egyetem.KarVege; ++k, ++KarSorszam) {
        const TKimutatasKar& Kar = Kimutatas.Karok[k];
        Sor = {TRajzSor::Kar, MegjelenitettNev(Kar.Adat, TKimutatasSzint::Kar), {}, &Kar.Adat, k,
               KarSorszam};
        Sorra(Szamokkal ? SzamokkalEgyutt(Sor) : Sor);
        for (std::size_t t = Kar.TanszekEleje; t < Kar.TanszekVege; ++t) {
          const TKimutatasEgyseg& Tanszek = Kimutatas.Tanszekek[t];
          Sor = {TRajzSor::Tanszek,
                 MegjelenitettNev(Tanszek, TKimutatasSzint::Tanszek),
                 {},
                 &Tanszek,
                 t,
                 KarSorszam};
          Sorra(Szamokkal ? SzamokkalEgyutt(Sor) : Sor);
        }
      }
      const std::string_view Nev = MegjelenitettNev(Egyetem.Adat, TKimutatasSzint::Egyetem);
      const std::string_view Osszesen = " \xF6sszesen";  // összesen
      char* Vege = std::copy(Nev.begin(), Nev.end(), EgyetemNev.data());
      Vege = std::copy(Osszesen.begin(), Osszesen.end(), Vege);
      Sor = {
          TRajzSor::Egyetem,
          std::string_view(EgyetemNev.data(), static_cast<std::size_t>(Vege - EgyetemNev.data())),
          {},
          &Egyetem.Adat};
      Sorra(Szamokkal ? SzamokkalEgyutt(Sor) : Sor);
    }
  }

 private:
  TRajzSor& SzamokkalEgyutt(TRajzSor& Sor) {
    for (std::size_t i = 0; i < SzamOszlopok.size(); ++i) {
      Sor.Szamok[i] = Szam(i, *Sor.Egyseg, SzamOszlopok[i]);
    }
    return Sor;
  }
  std::string_view Szam(std::size_t i, const TKimutatasEgyseg& Egyseg, TMutato Mit) {
    switch (Mit) {
      case TMutato::Osszeg:
        return Irt(i, TagoltIde(Szamtar[i].data(), Egyseg.Osszeg));
      case TMutato::Letszam:
        return Irt(i, TagoltIde(Szamtar[i].data(), Egyseg.Letszam));
      case TMutato::Atlag:
        break;
    }
    const auto Atlag = Egyseg.Atlag();
    return Atlag ? Irt(i, TagoltIde(Szamtar[i].data(), *Atlag)) : Hianyzik;
  }
  std::string_view Irt(std::size_t i, const char* Vege) const {
    return {Szamtar[i].data(), static_cast<std::size_t>(Vege - Szamtar[i].data())};
  }

  const TKimutatas& Kimutatas;
  std::array<char, 48> EgyetemNev{};  // a name of 28 bytes and " összesen"
  std::array<std::array<char, TagoltHossz>, 3> Szamtar{};
};

// Szoveg shortened with "…" to fit Szeles.
std::string Rovidit(std::string_view Szoveg, double Szeles, double Meret, bool Felkover,
                    const TSzovegMero& Mero) {
  if (Mero.Szelesseg(Szoveg, Meret, Felkover) <= Szeles) return std::string(Szoveg);
  std::string Probalt;
  const auto Kipontozva = [&](std::size_t Hossz) -> const std::string& {
    Probalt.assign(Szoveg.substr(0, Hossz));
    Probalt += Kipontozas;
    return Probalt;
  };
  std::size_t Jo = 0, Rossz = Szoveg.size();  // Jo bytes and "…" fit; Rossz do not
  while (Rossz - Jo > 1) {
    const std::size_t Kozep = (Jo + Rossz) / 2;
    if (Mero.Szelesseg(Kipontozva(Kozep), Meret, Felkover) <= Szeles) {
      Jo = Kozep;
    } else {
      Rossz = Kozep;
    }
  }
  while (Jo > 0 && Szoveg[Jo - 1] == ' ') --Jo;
  return Kipontozva(Jo);
}

// The layout: where the columns stand, how large the text is, the bars'
// scale; measured over every row once. Rajzol then lays the rows out one by
// one, in drawing order.
class TElrendezes {
 public:
  TElrendezes(const TKimutatas& Kimutatas, TMutato Mutato, double Szelesseg, double Magassag,
              const TSzovegMero& Mero);
  void Rajzol(TRajzCel& Cel);

 private:
  void Teglalapok(TRajzCel& Cel);
  void Feliratok(TRajzCel& Cel);
  // A row's name as it fits Szeles: measured again only when its width in
  // proportion does not fit.
  std::string_view Elfer(const TRajzSor& Egy, double Szeles);

  TSorok Sorok;
  TMutato Mutato;
  const TSzovegMero& Mero;
  double Szelesseg = 0, Magassag = 0, Sor = 0;
  double Betu = 0, Arany = 0, Koz = 0, Behuzas = 0, NevSzeles = 0, SavX = 0, SavSzeles = 0;
  std::array<double, 3> SzamJobb{};  // each figure column's right edge
  double Tartomany = 0, Nulla = 0, SavKoz = 0;
  std::string Rovidult;    // the last name shortened
  bool MindElfer = false;  // the widest name fits its column: every name does
};

TElrendezes::TElrendezes(const TKimutatas& Kimutatas, TMutato Mit, double Szeles, double Magas,
                         const TSzovegMero& Meres)
    : Sorok(Kimutatas), Mutato(Mit), Mero(Meres) {
  const auto n = static_cast<double>(Sorok.Db());
  Sor = std::floor(std::clamp((Magas - 2 * Margo) / n, SorMin, SorMax));
  Szelesseg = std::floor(std::max(Szeles, 200.0));
  Magassag = std::max(std::floor(Magas), 2 * Margo + n * Sor);
  const double Hasznos = Szelesseg - 2 * Margo;

  // Columns: names, bars, then the three figures right-aligned at the right:
  // the widest name (a department's indented by an em) and figures, measured
  // once at MintaMeret. The bars' scale: from the smallest value (or 0) to
  // the largest (or 0).
  double NevMinta = 0;
  std::array<double, 3> SzamMinta{};
  double Legkisebb = 0, Legnagyobb = 0;
  Sorok.Bejar(true, [&](const TRajzSor& Egy) {
    if (Egy.Fajta == TRajzSor::Cim) return;
    const bool Felkover = Egy.Felkover();
    for (std::size_t i = 0; i < 3; ++i) {
      SzamMinta[i] = std::max(SzamMinta[i], Mero.Szelesseg(Egy.Szamok[i], MintaMeret, Felkover));
    }
    const double Behuzva = Egy.Fajta == TRajzSor::Tanszek ? MintaMeret : 0;
    NevMinta = std::max(NevMinta, Behuzva + Mero.Szelesseg(Egy.Nev, MintaMeret, Felkover));
    if (Egy.Fajta == TRajzSor::Tanszek) {
      Legkisebb = std::min(Legkisebb, Ertek(*Egy.Egyseg, Mutato));
      Legnagyobb = std::max(Legnagyobb, Ertek(*Egy.Egyseg, Mutato));
    }
  });
  // The text is 0.6 of a row, or smaller where the names and figures with
  // the four gaps between them (an em each) would leave the bars less than a
  // quarter of the width; never below BetuMin (then names are shortened).
  const double Emek =
      Raadas * (NevMinta + SzamMinta[0] + SzamMinta[1] + SzamMinta[2]) / MintaMeret + 4;
  Betu = std::max(BetuMin, std::min(Sor * 0.6, Hasznos * 0.75 / Emek));
  Arany = Betu / MintaMeret * Raadas;  // a width at MintaMeret -> at Betu
  Koz = std::round(Betu);              // the gap between columns
  Behuzas = Betu;                      // departments stand under their faculty's name
  NevSzeles = std::ceil(NevMinta * Arany);
  std::array<double, 3> SzamSzeles{};
  for (std::size_t i = 0; i < 3; ++i) SzamSzeles[i] = std::ceil(SzamMinta[i] * Arany);
  const double Szamoknak = SzamSzeles[0] + SzamSzeles[1] + SzamSzeles[2] + 3 * Koz;
  // The bars keep a fifth of the width at least; names give way first.
  NevSzeles = std::ceil(std::clamp(
      NevSzeles, 0.0, std::max(Hasznos * 0.12, Hasznos - Szamoknak - Hasznos / 5 - Koz)));
  SavX = Margo + NevSzeles + Koz;
  SavSzeles = std::floor(std::max(Hasznos * 0.1, Szelesseg - Margo - Szamoknak - SavX));
  // (A department's name, indented by an em at MintaMeret in NevMinta, is
  // indented by less where it is drawn: 0.06 of the font to spare.)
  MindElfer = NevMinta * Arany <= NevSzeles;
  SzamJobb[2] = Szelesseg - Margo;
  SzamJobb[1] = SzamJobb[2] - SzamSzeles[2] - Koz;
  SzamJobb[0] = SzamJobb[1] - SzamSzeles[1] - Koz;

  Tartomany = Legnagyobb - Legkisebb;
  Nulla = SavX + (Tartomany > 0 ? std::round(SavSzeles * -Legkisebb / Tartomany) : 0);
  SavKoz = std::round(Sor * 0.2);  // above and below a bar, in its row
}

void TElrendezes::Rajzol(TRajzCel& Cel) {
  Cel.Kezdes(Szelesseg, Magassag, Sor, KimutatasCim);
  Teglalapok(Cel);
  // The rule under the header row, the second.
  const double Y = Margo + Sor;
  Cel.Vonal({Margo, Y + Sor - 0.5, Szelesseg - Margo, Y + Sor - 0.5, Fekete});
  Feliratok(Cel);
}

void TElrendezes::Teglalapok(TRajzCel& Cel) {
  Cel.Teglalap({0, 0, Szelesseg, Magassag, Feher, {}});
  double Y = Margo;
  double TanszekekTeteje = -1, TanszekekAlja = -1;
  Sorok.Bejar(false, [&](const TRajzSor& Egy) {
    switch (Egy.Fajta) {
      case TRajzSor::Cim:
      case TRajzSor::Fejlec:
        break;
      case TRajzSor::Kar:
      case TRajzSor::Egyetem:
        Cel.Teglalap({Margo,
                      Y + 1,
                      Szelesseg - 2 * Margo,
                      Sor - 2,
                      Egy.Fajta == TRajzSor::Kar ? KarSav : EgyetemSav,
                      {}});
        break;
      case TRajzSor::Tanszek: {
        if (TanszekekTeteje < 0) TanszekekTeteje = Y;
        TanszekekAlja = Y + Sor;
        const double v = Ertek(*Egy.Egyseg, Mutato);
        if (Tartomany > 0 && v != 0) {
          const double Hossz = SavSzeles * std::abs(v) / Tartomany;
          Cel.Teglalap({v > 0 ? Nulla : Nulla - Hossz, Y + SavKoz, Hossz, Sor - 2 * SavKoz,
                        SavSzinek[Egy.KarSorszam % SavSzinek.size()], Egy.Index});
        }
        break;
      }
    }
    Y += Sor;
  });
  // The zero: a pixel wide, just left of it, so that no bar covers it.
  if (TanszekekTeteje >= 0 && Tartomany > 0) {
    Cel.Teglalap({Nulla - 1, TanszekekTeteje, 1, TanszekekAlja - TanszekekTeteje, Tengely, {}});
  }
}

void TElrendezes::Feliratok(TRajzCel& Cel) {
  const auto Szoveg = [&](double X, double Alap, std::string_view Mit, bool Felkover,
                          TIgazitas Hova) {
    Cel.Felirat({X, Alap, Mit, Betu, Felkover, Hova, Fekete});
  };
  double Y = Margo;
  Sorok.Bejar(true, [&](const TRajzSor& Egy) {
    const double Alapvonal = Y + Sor / 2 + Betu * 0.36;
    const bool Felkover = Egy.Felkover();
    switch (Egy.Fajta) {
      case TRajzSor::Cim: {
        Szoveg(Margo, Alapvonal, Egy.Nev, true, TIgazitas::Balra);
        std::string Mutat = "S\xE1vhossz: ";  // Sávhossz
        Mutat += MutatoNev(Mutato);
        Szoveg(Szelesseg - Margo, Alapvonal, Mutat, false, TIgazitas::Jobbra);
        break;
      }
      case TRajzSor::Fejlec:
        Szoveg(Margo, Alapvonal, Egy.Nev, true, TIgazitas::Balra);
        break;
      case TRajzSor::Kar:
      case TRajzSor::Egyetem:
        Szoveg(Margo, Alapvonal, Elfer(Egy, NevSzeles), true, TIgazitas::Balra);
        break;
      case TRajzSor::Tanszek:
        Szoveg(Margo + Behuzas, Alapvonal, Elfer(Egy, NevSzeles - Behuzas), false,
               TIgazitas::Balra);
        break;
    }
    if (Egy.Fajta != TRajzSor::Cim) {
      for (std::size_t i = 0; i < 3; ++i) {
        // The header of the figure the bars show is bold.
        const bool Kiemelt = Egy.Fajta == TRajzSor::Fejlec ? SzamOszlopok[i] == Mutato : Felkover;
        Szoveg(SzamJobb[i], Alapvonal, Egy.Szamok[i], Kiemelt, TIgazitas::Jobbra);
      }
    }
    Y += Sor;
  });
}

std::string_view TElrendezes::Elfer(const TRajzSor& Egy, double Szeles) {
  if (MindElfer) return Egy.Nev;
  if (Mero.Szelesseg(Egy.Nev, MintaMeret, Egy.Felkover()) * Arany <= Szeles) return Egy.Nev;
  Rovidult = Rovidit(Egy.Nev, Szeles, Betu, Egy.Felkover(), Mero);
  return Rovidult;
}

// Gathers a plan whole.
class TRajzGyujto : public TRajzCel {
 public:
  void Kezdes(double Szelesseg, double Magassag, double SorMagassag, std::string_view) override {
    Rajz.Szelesseg = Szelesseg;
    Rajz.Magassag = Magassag;
    Rajz.SorMagassag = SorMagassag;
  }
  void Teglalap(const TTeglalap& Teglalap) override { Rajz.Teglalapok.push_back(Teglalap); }
  void Vonal(const TVonal& Vonal) override { Rajz.Vonalak.push_back(Vonal); }
  void Felirat(const TFeliratNezet& F) override {
    Rajz.Feliratok.push_back(
        {F.X, F.Y, std::string(F.Szoveg), F.Meret, F.Felkover, F.Igazitas, F.Szin});
  }

  TRajz Rajz;
};

}  // namespace

double TBecsultMero::Szelesseg(std::string_view Szoveg, double Meret, bool Felkover) const {
  // Each byte's width in ems, by its kind.
  static constexpr std::array<double, 256> Emek = [] {
    std::array<double, 256> Tabla{};
    for (std::size_t b = 0; b < Tabla.size(); ++b) {
      const auto c = static_cast<char>(b);
      if (b >= '0' && b <= '9') {
        Tabla[b] = 0.64;
      } else if (b == ' ' || b == 0xA0) {
        Tabla[b] = 0.32;
      } else if (std::string_view("iljtfr.,:;'|!()[]-").find(c) != std::string_view::npos) {
        Tabla[b] = 0.40;
      } else if (b == 'm' || b == 'w' || b == 'M' || b == 'W' || b == 0x85) {
        Tabla[b] = 1.0;
      } else if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE)) {
        Tabla[b] = 0.76;
      } else {
        Tabla[b] = 0.64;
      }
    }
    return Tabla;
  }();
  double Em = 0;
  for (const char c : Szoveg) Em += Emek[static_cast<unsigned char>(c)];
  return Em * Meret * (Felkover ? 1.12 : 1.0);
}

double RajzMagassag(const TKimutatas& Kimutatas, double Sor) {
  return RajzMagassag(
      Kimutatas.Karok.size() + Kimutatas.Tanszekek.size() + Kimutatas.Egyetemek.size(), Sor);
}

double RajzMagassag(std::size_t Egysegek, double Sor) {
  // The title, the header, a row per faculty, department and university.
  return 2 * Margo + static_cast<double>(2 + Egysegek) * Sor;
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

char* TagoltIde(char* Cel, std::int64_t Szam) {
  // "000" to "999": a group at a time.
  static constexpr std::array<char, 3000> Harmasok = [] {
    std::array<char, 3000> Tabla{};
    for (std::size_t i = 0; i < 1000; ++i) {
      Tabla[3 * i] = static_cast<char>('0' + i / 100);
      Tabla[3 * i + 1] = static_cast<char>('0' + i / 10 % 10);
      Tabla[3 * i + 2] = static_cast<char>('0' + i % 10);
    }
    return Tabla;
  }();
  // From the last digit back, three at a time, a space before each group.
  std::uint64_t n =
      Szam < 0 ? 0 - static_cast<std::uint64_t>(Szam) : static_cast<std::uint64_t>(Szam);
  if (Szam < 0) *Cel++ = '-';
  const std::size_t Jegyek = Jegyszam(n);
  char* const Vege = Cel + Jegyek + (Jegyek - 1) / 3;
  char* p = Vege;
  for (; n >= 1000; n /= 1000) {
    p -= 4;
    *p = '\xA0';
    std::memcpy(p + 1, &Harmasok[3 * (n % 1000)], 3);
  }
  JegyekIde(p, n);
  return Vege;
}

std::string Tagolt(std::int64_t Szam) {
  std::array<char, TagoltHossz> Szoveg;
  return {Szoveg.data(), TagoltIde(Szoveg.data(), Szam)};
}

void KimutatasRajzolas(const TKimutatas& Kimutatas, TMutato Mutato, double Szelesseg,
                       double Magassag, const TSzovegMero& Mero, TRajzCel& Cel) {
  TElrendezes(Kimutatas, Mutato, Szelesseg, Magassag, Mero).Rajzol(Cel);
}

TRajz KimutatasRajz(const TKimutatas& Kimutatas, TMutato Mutato, double Szelesseg, double Magassag,
                    const TSzovegMero& Mero) {
  TRajzGyujto Gyujto;
  KimutatasRajzolas(Kimutatas, Mutato, Szelesseg, Magassag, Mero, Gyujto);
  return std::move(Gyujto.Rajz);
}

}  // namespace kimutatas
