#include "nyilvantartas/kereses.h"

#include <algorithm>

#include "data/elem.h"

namespace nyilvantartas {
namespace {

bool Ures(unsigned char Bajt) { return Bajt == ' ' || Bajt == 0xA0; }  // a blank or a no-break one

// The pattern's digits when it is a figure ("-1 200", "350000"), blanks left out.
std::optional<std::string> SzamMinta(std::string_view Minta) {
  std::string Jegyek;
  for (std::size_t i = 0; i < Minta.size(); ++i) {
    const auto Bajt = static_cast<unsigned char>(Minta[i]);
    if (Bajt >= '0' && Bajt <= '9') {
      Jegyek.push_back(static_cast<char>(Bajt));
    } else if (Bajt == '-' && Jegyek.empty()) {
      Jegyek.push_back('-');
    } else if (!Ures(Bajt)) {
      return std::nullopt;
    }
  }
  if (Jegyek.empty() || Jegyek == "-") return std::nullopt;
  return Jegyek;
}

using TKulcs = std::array<std::uint32_t, 4>;

// A walk of the rows in file order from the row whose key (Sorrendkulcs) is
// Tol on (all zeros: from the top): Latogat(Hely, Rekord) for each, until it
// says true. The rows before Tol are not walked.
template <typename F>
bool Bejaras(const TNyilvantartas& N, const TKulcs& Tol, F&& Latogat) {
  // A level starts at Tol's row while the walk is on Tol's path; a unit on
  // it is passed over when Tol is below it.
  const auto Kezdet = [&Tol](std::size_t m, bool Uton) -> std::uint32_t {
    return Uton && Tol[m] > 0 ? Tol[m] - 1 : 0;
  };
  const std::vector<std::uint32_t>& Egyetemek = N.Tagok(NincsEgyseg);
  for (std::uint32_t e = Kezdet(0, true); e < Egyetemek.size(); ++e) {
    const bool U0 = e + 1 == Tol[0];
    const TEgysegSzam Egyetem = Egyetemek[e];
    if (!(U0 && Tol[1] > 0) && Latogat(TFaHely{NincsEgyseg, e}, N.Egyseg(Egyetem).Rekord)) {
      return true;
    }
    const std::vector<std::uint32_t>& Karok = N.Tagok(Egyetem);
    for (std::uint32_t k = Kezdet(1, U0); k < Karok.size(); ++k) {
      const bool U1 = U0 && k + 1 == Tol[1];
      if (!(U1 && Tol[2] > 0) && Latogat(TFaHely{Egyetem, k}, N.Egyseg(Karok[k]).Rekord)) {
        return true;
      }
      const std::vector<std::uint32_t>& Tanszekek = N.Tagok(Karok[k]);
      for (std::uint32_t t = Kezdet(2, U1); t < Tanszekek.size(); ++t) {
        const bool U2 = U1 && t + 1 == Tol[2];
        if (!(U2 && Tol[3] > 0) && Latogat(TFaHely{Karok[k], t}, N.Egyseg(Tanszekek[t]).Rekord)) {
          return true;
        }
        const std::vector<std::uint32_t>& Dolgozok = N.Tagok(Tanszekek[t]);
        for (std::uint32_t d = Kezdet(3, U2); d < Dolgozok.size(); ++d) {
          if (Latogat(TFaHely{Tanszekek[t], d}, Dolgozok[d])) return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

TRekordMinta::TRekordMinta(std::string_view Szoveg, const listing::THajtogatas& Hajtogatas,
                           THol Hol)
    : Hajt(Hajtogatas),
      FHol(Hol),
      Szamjegyek(Hol == THol::Barhol ? SzamMinta(Szoveg) : std::nullopt) {
  Minta.reserve(Szoveg.size());
  for (const char c : Szoveg)
    Minta.push_back(static_cast<char>(Hajt[static_cast<unsigned char>(c)]));
  if (Minta.empty()) return;
  for (std::size_t b = 0; b < Elso.size(); ++b) {
    Elso[b] = Hajt[b] == static_cast<unsigned char>(Minta[0]);
  }
}

bool TRekordMinta::SzovegbenVan(const unsigned char* Szoveg, std::size_t Hossz) const {
  const std::size_t m = Minta.size();
  if (Hossz < m) return false;
  for (std::size_t i = 0; i + m <= Hossz; ++i) {
    if (!Elso[Szoveg[i]]) continue;
    std::size_t j = 1;
    while (j < m && Hajt[Szoveg[i + j]] == static_cast<unsigned char>(Minta[j])) ++j;
    if (j == m) return true;
  }
  return false;
}

bool TRekordMinta::Illik(const unsigned char* Rekord) const {
  if (Minta.empty()) return false;
  if (FHol == THol::NevElejen) {
    const data::TSzovegHely Nev = data::SzovegHelyek[0];
    const std::size_t Hossz = std::min<std::size_t>(Rekord[Nev.Hossz], Nev.Kapacitas);
    return Hossz >= Minta.size() && SzovegbenVan(Rekord + Nev.Hossz + 1, Minta.size());
  }
  for (const data::TSzovegHely& Hely : data::SzovegHelyek) {
    const std::size_t Hossz = std::min<std::size_t>(Rekord[Hely.Hossz], Hely.Kapacitas);
    if (SzovegbenVan(Rekord + Hely.Hossz + 1, Hossz)) return true;
  }
  if (!Szamjegyek) return false;
  return std::to_string(data::ElemDekodol(Rekord).Fizu).find(*Szamjegyek) != std::string::npos;
}

std::optional<TFaHely> Kereses(const TNyilvantartas& N, const TRekordMinta& Minta,
                               std::optional<TFaHely> Tol, bool Elore) {
  if (Minta.Ures()) return std::nullopt;
  const TRekordTar& Tar = N.Rekordok();
  const TKulcs Kezdet = Tol ? Sorrendkulcs(N, *Tol) : TKulcs{};
  std::optional<TFaHely> Talalt;
  if (Elore) {
    // After Tol first (the walk starts at Tol itself); then from the top up
    // to Tol itself.
    bool Utana = !Tol;
    const bool Van = Bejaras(N, Kezdet, [&](TFaHely Hely, TRekordSzam Rekord) {
      if (!Utana) {
        Utana = true;
        return false;
      }
      if (!Minta.Illik(Tar.Bajtok(Rekord))) return false;
      Talalt = Hely;
      return true;
    });
    if (Van || !Tol) return Talalt;
    Bejaras(N, TKulcs{}, [&](TFaHely Hely, TRekordSzam Rekord) {
      if (Sorrendkulcs(N, Hely) > Kezdet) return true;  // searched already
      if (!Minta.Illik(Tar.Bajtok(Rekord))) return false;
      Talalt = Hely;
      return true;
    });
    return Talalt;
  }
  // The last match before Tol; else the last of all.
  std::optional<TFaHely> Utolso;
  bool Elotte = static_cast<bool>(Tol);
  Bejaras(N, TKulcs{}, [&](TFaHely Hely, TRekordSzam Rekord) {
    if (Elotte) Elotte = Sorrendkulcs(N, Hely) < Kezdet;
    if (!Minta.Illik(Tar.Bajtok(Rekord))) return false;
    if (Elotte) Talalt = Hely;
    Utolso = Hely;
    return false;
  });
  return Talalt ? Talalt : Utolso;
}

TSzures Szures(const TNyilvantartas& N, const TRekordMinta& Minta) {
  TSzures Eredmeny;
  Eredmeny.Sorok.resize(N.EgysegDb());
  Eredmeny.Talalatok.assign(N.EgysegDb(), 0);
  if (Minta.Ures()) return Eredmeny;
  const TRekordTar& Tar = N.Rekordok();
  const auto Illik = [&](TRekordSzam Rekord) { return Minta.Illik(Tar.Bajtok(Rekord)); };
  const auto Sajat = [&](TEgysegSzam Egyseg) {
    const bool Igen = Illik(N.Egyseg(Egyseg).Rekord);
    Eredmeny.Egysegek += Igen ? 1 : 0;
    return Igen;
  };
  const std::vector<std::uint32_t>& Egyetemek = N.Tagok(NincsEgyseg);
  for (std::uint32_t e = 0; e < Egyetemek.size(); ++e) {
    const TEgysegSzam Egyetem = Egyetemek[e];
    bool EgyetemMarad = Sajat(Egyetem);
    const std::vector<std::uint32_t>& Karok = N.Tagok(Egyetem);
    for (std::uint32_t k = 0; k < Karok.size(); ++k) {
      const TEgysegSzam Kar = Karok[k];
      bool KarMarad = Sajat(Kar);
      const std::vector<std::uint32_t>& Tanszekek = N.Tagok(Kar);
      for (std::uint32_t t = 0; t < Tanszekek.size(); ++t) {
        const TEgysegSzam Tanszek = Tanszekek[t];
        const bool TanszekMarad = Sajat(Tanszek);
        const std::vector<std::uint32_t>& Dolgozok = N.Tagok(Tanszek);
        std::vector<std::uint32_t>& Maradt = Eredmeny.Sorok[Tanszek];
        for (std::uint32_t d = 0; d < Dolgozok.size(); ++d) {
          if (Illik(Dolgozok[d])) Maradt.push_back(d);
        }
        Eredmeny.Talalatok[Tanszek] = Maradt.size();
        Eredmeny.Talalatok[Kar] += Maradt.size();
        if (TanszekMarad || !Maradt.empty()) Eredmeny.Sorok[Kar].push_back(t);
      }
      Eredmeny.Talalatok[Egyetem] += Eredmeny.Talalatok[Kar];
      KarMarad = KarMarad || !Eredmeny.Sorok[Kar].empty();
      if (KarMarad) Eredmeny.Sorok[Egyetem].push_back(k);
    }
    Eredmeny.Dolgozok += Eredmeny.Talalatok[Egyetem];
    EgyetemMarad = EgyetemMarad || !Eredmeny.Sorok[Egyetem].empty();
    if (EgyetemMarad) Eredmeny.Egyetemek.push_back(e);
  }
  return Eredmeny;
}

}  // namespace nyilvantartas
