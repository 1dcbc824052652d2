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

// Widths measured at MeresMeret are taken at the size drawn in
// proportion, with Raadas to spare for the font's hinting.
constexpr double Raadas = 1.06;

constexpr std::size_t Index(TMutato Mutato) { return static_cast<std::size_t>(Mutato); }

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

// Tells a data::TFolyamat of the rows done, every few thousand.
class TSorJelzo {
 public:
  TSorJelzo(const data::TFolyamat& Folyamat, std::uint64_t Sorok)
      : Cel(Folyamat ? &Folyamat : nullptr), Osszes(Sorok) {}
  void Sor() {
    if (Cel != nullptr && ++Kesz % Koz == 0) data::Jelent(*Cel, Kesz, Osszes);
  }
  void Vege() const {
    if (Cel != nullptr) data::Jelent(*Cel, Osszes, Osszes);
  }

 private:
  static constexpr std::uint64_t Koz = 4096;
  const data::TFolyamat* Cel;
  std::uint64_t Osszes;
  std::uint64_t Kesz = 0;
};

// Hands the rows of Kimutatas to Sorra in turn, made in place: a row's texts
// live until the next row is made. Without Szamokkal its figures stay empty
// (the rectangles need none). Any run of rows is found at once: where each
// unit's row stands follows from the counts of the units before it.
class TSorok {
 public:
  explicit TSorok(const TKimutatas& Adatok) : Kimutatas(Adatok) {}

  std::size_t Db() const {
    return 2 + Kimutatas.Karok.size() + Kimutatas.Tanszekek.size() + Kimutatas.Egyetemek.size();
  }

  // Rows Elso .. Vege-1.
  template <typename F>
  void Bejar(std::size_t Elso, std::size_t Vege, bool Szamokkal, F&& Sorra) {
    Vege = std::min(Vege, Db());
    std::size_t r = Elso;
    TRajzSor Sor{TRajzSor::Cim, KimutatasCim, {}};
    if (r == 0 && r < Vege) {
      Sorra(Sor);
      ++r;
    }
    if (r == 1 && r < Vege) {
      // Tanszék; Összeg, Létszám, Átlag (the columns of SzamOszlopok)
      Sor = {TRajzSor::Fejlec, "Tansz\xE9k", {"\xD6sszeg", "L\xE9tsz\xE1m", "\xC1tlag"}};
      Sorra(Sor);
      ++r;
    }
    if (r >= Vege) return;
    for (TEgysegHely Hely = Keres(r); r < Vege; ++r, Lep(Hely)) {
      Sor = Keszit(Hely);
      Sorra(Szamokkal ? SzamokkalEgyutt(Sor) : Sor);
    }
  }
  template <typename F>
  void Bejar(bool Szamokkal, F&& Sorra) {
    Bejar(0, Db(), Szamokkal, std::forward<F>(Sorra));
  }

  std::size_t TanszekDb() const { return Kimutatas.Tanszekek.size(); }
  // The row of department t.
  std::size_t TanszekSora(std::size_t t) const {
    const auto Kar =
        std::upper_bound(Kimutatas.Karok.begin(), Kimutatas.Karok.end(), t,
                         [](std::size_t i, const TKimutatasKar& K) { return i < K.TanszekVege; });
    const auto k = static_cast<std::size_t>(Kar - Kimutatas.Karok.begin());
    const auto Egyetem =
        std::upper_bound(Kimutatas.Egyetemek.begin(), Kimutatas.Egyetemek.end(), k,
                         [](std::size_t i, const TKimutatasEgyetem& E) { return i < E.KarVege; });
    return 3 + t + k + static_cast<std::size_t>(Egyetem - Kimutatas.Egyetemek.begin());
  }

 private:
  // A unit's row: the unit of its kind.
  struct TEgysegHely {
    TRajzSor::TFajta Fajta = TRajzSor::Egyetem;
    std::size_t Egyetem = 0, Kar = 0, Tanszek = 0;
  };

  // The rows above a row: the title and the header, a row for each unit
  // before it.
  std::size_t EgyetemSora(std::size_t e) const {
    const std::size_t KarVege = Kimutatas.Egyetemek[e].KarVege;
    const std::size_t Tanszekek = KarVege > 0 ? Kimutatas.Karok[KarVege - 1].TanszekVege : 0;
    return 2 + e + KarVege + Tanszekek;
  }
  std::size_t KarSora(std::size_t k, std::size_t e) const {
    return 2 + e + k + Kimutatas.Karok[k].TanszekEleje;
  }
  // Row r (2 or more, below Db): the first university whose total row is
  // not above it, then the last of its faculties whose row is not below it.
  TEgysegHely Keres(std::size_t r) const {
    std::size_t Also = 0, Felso = Kimutatas.Egyetemek.size() - 1;
    while (Also < Felso) {
      const std::size_t Kozep = (Also + Felso) / 2;
      if (EgyetemSora(Kozep) < r) {
        Also = Kozep + 1;
      } else {
        Felso = Kozep;
      }
    }
    const std::size_t e = Also;
    if (EgyetemSora(e) == r) return {TRajzSor::Egyetem, e};
    std::size_t Elso = Kimutatas.Egyetemek[e].KarEleje, Utolso = Kimutatas.Egyetemek[e].KarVege - 1;
    while (Elso < Utolso) {
      const std::size_t Kozep = (Elso + Utolso + 1) / 2;
      if (KarSora(Kozep, e) <= r) {
        Elso = Kozep;
      } else {
        Utolso = Kozep - 1;
      }
    }
    const std::size_t k = Elso;
    if (KarSora(k, e) == r) return {TRajzSor::Kar, e, k};
    return {TRajzSor::Tanszek, e, k, Kimutatas.Karok[k].TanszekEleje + (r - KarSora(k, e) - 1)};
  }
  // The row after H's: its faculty's next department, the next faculty, its
  // university's total row, the next university's first faculty.
  void Lep(TEgysegHely& H) const {
    const TKimutatasKar& Kar = Kimutatas.Karok[H.Kar];
    switch (H.Fajta) {
      case TRajzSor::Kar:
        if (Kar.TanszekEleje < Kar.TanszekVege) {
          H = {TRajzSor::Tanszek, H.Egyetem, H.Kar, Kar.TanszekEleje};
          return;
        }
        break;
      case TRajzSor::Tanszek:
        if (H.Tanszek + 1 < Kar.TanszekVege) {
          ++H.Tanszek;
          return;
        }
        break;
      default: {
        ++H.Egyetem;
        if (H.Egyetem >= Kimutatas.Egyetemek.size()) return;
        const TKimutatasEgyetem& Egyetem = Kimutatas.Egyetemek[H.Egyetem];
        H.Fajta = Egyetem.KarEleje < Egyetem.KarVege ? TRajzSor::Kar : TRajzSor::Egyetem;
        H.Kar = Egyetem.KarEleje;
        return;
      }
    }
    if (H.Kar + 1 < Kimutatas.Egyetemek[H.Egyetem].KarVege) {
      H = {TRajzSor::Kar, H.Egyetem, H.Kar + 1};
    } else {
      H.Fajta = TRajzSor::Egyetem;
    }
  }
  TRajzSor Keszit(const TEgysegHely& H) {
    switch (H.Fajta) {
      case TRajzSor::Kar: {
        const TKimutatasKar& Kar = Kimutatas.Karok[H.Kar];
        return {
            TRajzSor::Kar, MegjelenitettNev(Kar.Adat, TKimutatasSzint::Kar), {}, &Kar.Adat, H.Kar,
            H.Kar};
      }
      case TRajzSor::Tanszek: {
        const TKimutatasEgyseg& Tanszek = Kimutatas.Tanszekek[H.Tanszek];
        return {TRajzSor::Tanszek,
                MegjelenitettNev(Tanszek, TKimutatasSzint::Tanszek),
                {},
                &Tanszek,
                H.Tanszek,
                H.Kar};
      }
      default:
        break;
    }
    const TKimutatasEgyetem& Egyetem = Kimutatas.Egyetemek[H.Egyetem];
    const std::string_view Nev = MegjelenitettNev(Egyetem.Adat, TKimutatasSzint::Egyetem);
    const std::string_view Osszesen = " \xF6sszesen";  // összesen
    char* Vege = std::copy(Nev.begin(), Nev.end(), EgyetemNev.data());
    Vege = std::copy(Osszesen.begin(), Osszesen.end(), Vege);
    return {TRajzSor::Egyetem,
            std::string_view(EgyetemNev.data(), static_cast<std::size_t>(Vege - EgyetemNev.data())),
            {},
            &Egyetem.Adat};
  }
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

}  // namespace

// The layout: where the columns stand, how large the text is, the bars'
// scale, from the rows' measurements. Rajzol then lays any run of rows out
// one by one, in drawing order.
class TKimutatasTerv::TElrendezes {
 public:
  TElrendezes(const TKimutatas& Kimutatas, const TRajzMeretek& Meretek, TMutato Mutato,
              double Szelesseg, double Magassag, const TSzovegMero& Mero);
  void Rajzol(TRajzCel& Cel, std::size_t Elso, std::size_t Vege, TSorJelzo& Jelzo);

  double Szelesseg = 0, Magassag = 0, Sor = 0;
  std::size_t SorDb = 0;

  // The top of row r.
  double Y(std::size_t r) const { return Margo + static_cast<double>(r) * Sor; }

 private:
  void Teglalapok(TRajzCel& Cel, std::size_t Elso, std::size_t Vege, TSorJelzo& Jelzo);
  void Feliratok(TRajzCel& Cel, std::size_t Elso, std::size_t Vege, TSorJelzo& Jelzo);
  // A row's name as it fits Szeles: measured again only when its width in
  // proportion does not fit.
  std::string_view Elfer(const TRajzSor& Egy, double Szeles);

  TSorok Sorok;
  TMutato Mutato;
  const TSzovegMero& Mero;
  double Betu = 0, Arany = 0, Koz = 0, Behuzas = 0, NevSzeles = 0, SavX = 0, SavSzeles = 0;
  std::array<double, 3> SzamJobb{};  // each figure column's right edge
  double Tartomany = 0, Nulla = 0, SavKoz = 0;
  std::string Rovidult;    // the last name shortened
  bool MindElfer = false;  // the widest name fits its column: every name does
};

TRajzMeretek RajzMeres(const TKimutatas& Kimutatas, const TSzovegMero& Mero,
                       const data::TFolyamat& Folyamat) {
  // The widest name (a department's indented by an em) and figures at
  // MeresMeret; each figure's smallest value (or 0) and largest (or 0).
  TRajzMeretek Meretek;
  TSorok Sorok(Kimutatas);
  TSorJelzo Jelzo(Folyamat, Sorok.Db());
  Sorok.Bejar(true, [&](const TRajzSor& Egy) {
    Jelzo.Sor();
    if (Egy.Fajta == TRajzSor::Cim) return;
    const bool Felkover = Egy.Felkover();
    for (std::size_t i = 0; i < 3; ++i) {
      Meretek.Szamok[i] =
          std::max(Meretek.Szamok[i], Mero.Szelesseg(Egy.Szamok[i], MeresMeret, Felkover));
    }
    const double Behuzva = Egy.Fajta == TRajzSor::Tanszek ? MeresMeret : 0;
    Meretek.Nev = std::max(Meretek.Nev, Behuzva + Mero.Szelesseg(Egy.Nev, MeresMeret, Felkover));
    if (Egy.Fajta == TRajzSor::Tanszek) {
      for (const TMutato Mutato : SzamOszlopok) {
        const double v = Ertek(*Egy.Egyseg, Mutato);
        Meretek.Legkisebb[Index(Mutato)] = std::min(Meretek.Legkisebb[Index(Mutato)], v);
        Meretek.Legnagyobb[Index(Mutato)] = std::max(Meretek.Legnagyobb[Index(Mutato)], v);
      }
    }
  });
  Jelzo.Vege();
  return Meretek;
}

TKimutatasTerv::TElrendezes::TElrendezes(const TKimutatas& Kimutatas, const TRajzMeretek& Meretek,
                                         TMutato Mit, double Szeles, double Magas,
                                         const TSzovegMero& Meres)
    : Sorok(Kimutatas), Mutato(Mit), Mero(Meres) {
  SorDb = Sorok.Db();
  const auto n = static_cast<double>(SorDb);
  Sor = std::floor(std::clamp((Magas - 2 * Margo) / n, SorMin, SorMax));
  Szelesseg = std::floor(std::max(Szeles, 200.0));
  Magassag = std::max(std::floor(Magas), 2 * Margo + n * Sor);
  const double Hasznos = Szelesseg - 2 * Margo;

  // Columns: names, bars, then the three figures right-aligned at the right.
  const double NevMert = Meretek.Nev;
  const std::array<double, 3>& SzamMert = Meretek.Szamok;
  // The text is 0.6 of a row, or smaller where the names and figures with
  // the four gaps between them (an em each) would leave the bars less than a
  // quarter of the width; never below BetuMin (then names are shortened).
  const double Emek = Raadas * (NevMert + SzamMert[0] + SzamMert[1] + SzamMert[2]) / MeresMeret + 4;
  Betu = std::max(BetuMin, std::min(Sor * 0.6, Hasznos * 0.75 / Emek));
  Arany = Betu / MeresMeret * Raadas;  // a width at MeresMeret -> at Betu
  Koz = std::round(Betu);              // the gap between columns
  Behuzas = Betu;                      // departments stand under their faculty's name
  NevSzeles = std::ceil(NevMert * Arany);
  std::array<double, 3> SzamSzeles{};
  for (std::size_t i = 0; i < 3; ++i) SzamSzeles[i] = std::ceil(SzamMert[i] * Arany);
  const double Szamoknak = SzamSzeles[0] + SzamSzeles[1] + SzamSzeles[2] + 3 * Koz;
  // The bars keep a fifth of the width at least; names give way first.
  NevSzeles = std::ceil(std::clamp(
      NevSzeles, 0.0, std::max(Hasznos * 0.12, Hasznos - Szamoknak - Hasznos / 5 - Koz)));
  SavX = Margo + NevSzeles + Koz;
  SavSzeles = std::floor(std::max(Hasznos * 0.1, Szelesseg - Margo - Szamoknak - SavX));
  // (A department's name, indented by an em at MeresMeret in NevMert, is
  // indented by less where it is drawn: 0.06 of the font to spare.)
  MindElfer = NevMert * Arany <= NevSzeles;
  SzamJobb[2] = Szelesseg - Margo;
  SzamJobb[1] = SzamJobb[2] - SzamSzeles[2] - Koz;
  SzamJobb[0] = SzamJobb[1] - SzamSzeles[1] - Koz;

  const double Legkisebb = Meretek.Legkisebb[Index(Mutato)];
  Tartomany = Meretek.Legnagyobb[Index(Mutato)] - Legkisebb;
  Nulla = SavX + (Tartomany > 0 ? std::round(SavSzeles * -Legkisebb / Tartomany) : 0);
  SavKoz = std::round(Sor * 0.2);  // above and below a bar, in its row
}

void TKimutatasTerv::TElrendezes::Rajzol(TRajzCel& Cel, std::size_t Elso, std::size_t Vege,
                                         TSorJelzo& Jelzo) {
  Vege = std::min(Vege, SorDb);
  Elso = std::min(Elso, Vege);
  Cel.Kezdes(Szelesseg, Magassag, Sor, KimutatasCim);
  Teglalapok(Cel, Elso, Vege, Jelzo);
  // The rule under the header row, the second.
  if (Elso <= 1 && 1 < Vege) {
    const double Alja = Y(2) - 0.5;
    Cel.Vonal({Margo, Alja, Szelesseg - Margo, Alja, Fekete});
  }
  Feliratok(Cel, Elso, Vege, Jelzo);
  Jelzo.Vege();
}

void TKimutatasTerv::TElrendezes::Teglalapok(TRajzCel& Cel, std::size_t Elso, std::size_t Vege,
                                             TSorJelzo& Jelzo) {
  // The background: the whole picture, or the band of the rows.
  const double Teteje = Elso == 0 ? 0 : Y(Elso);
  const double Alja = Vege == SorDb ? Magassag : Y(Vege);
  Cel.Teglalap({0, Teteje, Szelesseg, Alja - Teteje, Feher, {}});
  std::size_t r = Elso;
  Sorok.Bejar(Elso, Vege, false, [&](const TRajzSor& Egy) {
    Jelzo.Sor();
    const double SorY = Y(r++);
    switch (Egy.Fajta) {
      case TRajzSor::Cim:
      case TRajzSor::Fejlec:
        break;
      case TRajzSor::Kar:
      case TRajzSor::Egyetem:
        Cel.Teglalap({Margo,
                      SorY + 1,
                      Szelesseg - 2 * Margo,
                      Sor - 2,
                      Egy.Fajta == TRajzSor::Kar ? KarSav : EgyetemSav,
                      {}});
        break;
      case TRajzSor::Tanszek: {
        const double v = Ertek(*Egy.Egyseg, Mutato);
        if (Tartomany > 0 && v != 0) {
          const double Hossz = SavSzeles * std::abs(v) / Tartomany;
          Cel.Teglalap({v > 0 ? Nulla : Nulla - Hossz, SorY + SavKoz, Hossz, Sor - 2 * SavKoz,
                        SavSzinek[Egy.KarSorszam % SavSzinek.size()], Egy.Index});
        }
        break;
      }
    }
  });
  // The zero: a pixel wide, just left of it, so that no bar covers it; from
  // the first department's row to the last one's, as far as these rows go.
  if (Sorok.TanszekDb() > 0 && Tartomany > 0) {
    const double Fent = std::max(Y(Sorok.TanszekSora(0)), Y(Elso));
    const double Lent = std::min(Y(Sorok.TanszekSora(Sorok.TanszekDb() - 1) + 1), Y(Vege));
    if (Lent > Fent) Cel.Teglalap({Nulla - 1, Fent, 1, Lent - Fent, Tengely, {}});
  }
}

void TKimutatasTerv::TElrendezes::Feliratok(TRajzCel& Cel, std::size_t Elso, std::size_t Vege,
                                            TSorJelzo& Jelzo) {
  const auto Szoveg = [&](double X, double Alap, std::string_view Mit, bool Felkover,
                          TIgazitas Hova) {
    Cel.Felirat({X, Alap, Mit, Betu, Felkover, Hova, Fekete});
  };
  std::size_t r = Elso;
  Sorok.Bejar(Elso, Vege, true, [&](const TRajzSor& Egy) {
    Jelzo.Sor();
    const double Alapvonal = Y(r++) + Sor / 2 + Betu * 0.36;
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
  });
}

std::string_view TKimutatasTerv::TElrendezes::Elfer(const TRajzSor& Egy, double Szeles) {
  if (MindElfer) return Egy.Nev;
  if (Mero.Szelesseg(Egy.Nev, MeresMeret, Egy.Felkover()) * Arany <= Szeles) return Egy.Nev;
  Rovidult = Rovidit(Egy.Nev, Szeles, Betu, Egy.Felkover(), Mero);
  return Rovidult;
}

TKimutatasTerv::TKimutatasTerv(const TKimutatas& Kimutatas, const TRajzMeretek& Meretek,
                               TMutato Mutato, double Szelesseg, double Magassag,
                               const TSzovegMero& Mero)
    : Elrendezes(
          std::make_unique<TElrendezes>(Kimutatas, Meretek, Mutato, Szelesseg, Magassag, Mero)) {}
TKimutatasTerv::~TKimutatasTerv() = default;
TKimutatasTerv::TKimutatasTerv(TKimutatasTerv&&) noexcept = default;
TKimutatasTerv& TKimutatasTerv::operator=(TKimutatasTerv&&) noexcept = default;

double TKimutatasTerv::Szelesseg() const { return Elrendezes->Szelesseg; }
double TKimutatasTerv::Magassag() const { return Elrendezes->Magassag; }
double TKimutatasTerv::SorMagassag() const { return Elrendezes->Sor; }
std::size_t TKimutatasTerv::Sorok() const { return Elrendezes->SorDb; }

std::size_t TKimutatasTerv::Sora(double y) const {
  const double Sor = (y - Margo) / Elrendezes->Sor;
  if (!(Sor > 0)) return 0;
  return std::min(Sorok() - 1, static_cast<std::size_t>(std::min(Sor, 1e18)));
}

void TKimutatasTerv::Rajzolas(TRajzCel& Cel, std::size_t Elso, std::size_t Vege,
                              const data::TFolyamat& Folyamat) {
  const std::size_t Utan = std::min(Vege, Sorok());
  TSorJelzo Jelzo(Folyamat, 2 * (Utan - std::min(Elso, Utan)));
  Elrendezes->Rajzol(Cel, Elso, Vege, Jelzo);
}

void TRajzGyujto::Kezdes(double Szelesseg, double Magassag, double SorMagassag, std::string_view) {
  Rajz.Szelesseg = Szelesseg;
  Rajz.Magassag = Magassag;
  Rajz.SorMagassag = SorMagassag;
}
void TRajzGyujto::Teglalap(const TTeglalap& Teglalap) { Rajz.Teglalapok.push_back(Teglalap); }
void TRajzGyujto::Vonal(const TVonal& Vonal) { Rajz.Vonalak.push_back(Vonal); }
void TRajzGyujto::Felirat(const TFeliratNezet& F) {
  Rajz.Feliratok.push_back(
      {F.X, F.Y, std::string(F.Szoveg), F.Meret, F.Felkover, F.Igazitas, F.Szin});
}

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
    *p = '\xA0';  // no-break space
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
  const TRajzMeretek Meretek = RajzMeres(Kimutatas, Mero);
  TKimutatasTerv(Kimutatas, Meretek, Mutato, Szelesseg, Magassag, Mero).Rajzolas(Cel);
}

TRajz KimutatasRajz(const TKimutatas& Kimutatas, TMutato Mutato, double Szelesseg, double Magassag,
                    const TSzovegMero& Mero) {
  TRajzGyujto Gyujto;
  KimutatasRajzolas(Kimutatas, Mutato, Szelesseg, Magassag, Mero, Gyujto);
  return std::move(Gyujto.Rajz);
}

}  // namespace kimutatas
