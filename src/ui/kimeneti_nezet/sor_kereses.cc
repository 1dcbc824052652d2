#include "ui/kimeneti_nezet/sor_kereses.h"

#include <algorithm>
#include <cstdint>

#include "data/elem.h"
#include "listing/lapszerkeszto.h"

namespace ui {
namespace {

using TFutam = TListaDokumentum::TFutam;
using TSzakasz = TListaDokumentum::TNyersSzakasz;

// How many pieces of the listing the sample looks at, spread over it, and
// how many lines of each.
constexpr std::size_t MintaDarabok = 16;
constexpr std::size_t MintaSorok = 256;
// The lines of a piece a search reads at once.
constexpr std::size_t DarabSorai = TListaDokumentum::FutamSorai;
constexpr std::size_t Rekordhossz = data::ElemMeret;

// Where place H (a line of the run) stands in the run's bytes; a column past
// the line's end stands at its end.
std::size_t Bajt(const TFutam& Futam, THely H) {
  const std::size_t k = H.Sor - Futam.Elso;
  const std::size_t Kezdet = Futam.Kezdet(k);
  return Kezdet + std::min(H.Oszlop, Futam.Vegek[k] - Kezdet);
}

// How often each byte occurs in a sample of the listing, plus one: in its
// lines, and in what a search that looks into the records reads (the
// records' bytes as the file holds them, and the lines of no record).
struct TGyakorisag {
  std::array<std::uint64_t, 256> Sorokban;
  std::array<std::uint64_t, 256> Nyersen;
};

TGyakorisag Gyakorisag(const TListaDokumentum& Lista) {
  TGyakorisag Db;
  Db.Sorokban.fill(1);
  Db.Nyersen.fill(1);
  TSzakasz Szakasz;
  std::size_t Kovetkezo = 0;  // the first line no sample has looked at
  for (std::size_t m = 0; m < MintaDarabok; ++m) {
    const std::size_t i = Lista.Sorok() * m / MintaDarabok;
    if (i >= Lista.Sorok() || i < Kovetkezo) continue;  // a short listing: fewer pieces
    const std::size_t Sorok = std::min(MintaSorok, Lista.Sorok() - i);
    Lista.NyersSzakasz(i, Sorok, Szakasz);
    Kovetkezo = i + Sorok;
    for (const char c : Szakasz.Bajtok) {
      ++Db.Sorokban[static_cast<unsigned char>(c)];
      ++Db.Nyersen[static_cast<unsigned char>(c)];
    }
    for (const listing::TSorIndex::TResz& Resz : Szakasz.Reszek) {
      if (!Resz.Rekordok) continue;
      for (std::size_t k = 0; k < Resz.Db; ++k) {
        const unsigned char* Rekord = Szakasz.Nyers.data() + Resz.Kezdet + k * Rekordhossz;
        for (std::size_t j = 0; j < Rekordhossz; ++j) ++Db.Nyersen[Rekord[j]];
        char Sor[listing::SorKapacitas];
        const std::size_t Hossz = listing::NyersSorIr(Rekord, Resz.SajatFizu, Sor);
        for (std::size_t j = 0; j < Hossz; ++j) ++Db.Sorokban[static_cast<unsigned char>(Sor[j])];
      }
    }
  }
  return Db;
}

}  // namespace

// The byte looked at first: the one with the least expected cost per byte
// read, which is what its class costs to scan for, and what a check costs
// at each member found (estimates in tenths of a nanosecond from the
// benchmark). Where some byte of the pattern is a letter of the records'
// texts only, the records may be looked into instead of their lines: the
// scan reads 76 bytes a record and makes a line at each record that holds
// the letter, against making every line and reading its bytes.
TKeresoMinta::TKeresoMinta(std::string_view Nyers, const THajtogatas& Hajtogatas,
                           const TListaDokumentum& Lista)
    : Hajt(Hajtogatas) {
  Minta.reserve(Nyers.size());
  for (const char c : Nyers) {
    Minta.push_back(static_cast<char>(Hajt[static_cast<unsigned char>(c)]));
  }
  if (Minta.empty()) return;

  const TGyakorisag Db = Gyakorisag(Lista);
  std::array<bool, 256> Keretben{};  // a byte that folds to it is a frame byte
  std::uint64_t SorBajtok = 0;
  std::uint64_t NyersBajtok = 0;
  std::array<std::uint64_t, 256> SorGyakori{};  // occurrences of the bytes that fold to each byte
  std::array<std::uint64_t, 256> NyersGyakori{};
  for (std::size_t b = 0; b < 256; ++b) {
    if (listing::KeretBajtok()[b]) Keretben[Hajt[b]] = true;
    SorGyakori[Hajt[b]] += Db.Sorokban[b];
    NyersGyakori[Hajt[b]] += Db.Nyersen[b];
    SorBajtok += Db.Sorokban[b];
    NyersBajtok += Db.Nyersen[b];
  }
  constexpr double SorIras = 250;  // making a record's line
  double Legjobb = 0;
  for (std::size_t j = 0; j < Minta.size(); ++j) {
    const auto Betu = static_cast<unsigned char>(Minta[j]);
    const TBajtOsztaly Jelolt(Hajt, Betu);
    const double Keresesre = 1.5 + 0.5 * Jelolt.SzoProbak();
    // A record's line, about as long as its record: its cost either way.
    const double Sorban =
        SorIras + Rekordhossz * (Keresesre + 80.0 * static_cast<double>(SorGyakori[Betu]) /
                                                 static_cast<double>(SorBajtok));
    const double Talalat = std::min(
        1.0, Rekordhossz * static_cast<double>(NyersGyakori[Betu]) / static_cast<double>(NyersBajtok));
    const double Rekordban =
        Keretben[Betu] ? Sorban : Rekordhossz * Keresesre * (1 + Talalat) + Talalat * SorIras;
    const double Koltseg = std::min(Sorban, Rekordban);
    if (j == 0 || Koltseg < Legjobb) {
      Legjobb = Koltseg;
      Horgony = j;
      Osztaly = Jelolt;
      Nyersen = Rekordban < Sorban;
    }
  }
}

std::optional<THely> TKeresoMinta::Illeszkedes(const TFutam& Futam, std::size_t o) const {
  const auto* Adat = reinterpret_cast<const unsigned char*>(Futam.Adat) + o;
  for (std::size_t t = 0; t < Minta.size(); ++t) {
    if (Hajt[Adat[t]] != static_cast<unsigned char>(Minta[t])) return std::nullopt;
  }
  // The line the match starts in: the first whose end is after o.
  const std::uint32_t* Vege = std::upper_bound(Futam.Vegek, Futam.Vegek + Futam.Db, o);
  if (o + Minta.size() > *Vege) return std::nullopt;  // runs on into the next line
  const auto k = static_cast<std::size_t>(Vege - Futam.Vegek);
  return THely{Futam.Elso + k, o - Futam.Kezdet(k)};
}

// The run's bytes from Tol up to Ig are the match starts allowed; the scan
// runs over the anchor bytes that belong to them, forwards for the first
// match, backwards for the last.
std::optional<THely> TKeresoMinta::FutambanKeres(const TFutam& Futam, std::size_t Tol,
                                                 std::size_t Ig, bool Elore) const {
  const std::size_t n = Minta.size();
  const std::size_t Hossz = Futam.Hossz();
  if (Hossz < n) return std::nullopt;
  Ig = std::min(Ig, Hossz - n + 1);
  if (Tol >= Ig) return std::nullopt;
  const auto* Adat = reinterpret_cast<const unsigned char*>(Futam.Adat);
  std::optional<THely> Hely;
  const auto Proba = [&](std::size_t p) {
    Hely = Illeszkedes(Futam, p - Horgony);
    return Hely.has_value();
  };
  if (Elore) {
    Osztaly.Elore(Adat, Tol + Horgony, Ig + Horgony, Proba);
  } else {
    Osztaly.Hatra(Adat, Tol + Horgony, Ig + Horgony, Proba);
  }
  return Hely;
}

std::optional<THely> TKeresoMinta::SorokbanKeres(const TFutam& Futam, THely Tol, THely Ig,
                                                 bool Elore) const {
  const std::size_t Vege = Futam.Elso + Futam.Db;
  if (Futam.Db == 0 || Tol.Sor >= Vege || Ig.Sor < Futam.Elso) return std::nullopt;
  const std::size_t a = Tol.Sor >= Futam.Elso ? Bajt(Futam, Tol) : 0;
  const std::size_t e = Ig.Sor < Vege ? Bajt(Futam, Ig) : Futam.Hossz();
  return FutambanKeres(Futam, a, e, Elore);
}

// Lines of records within Tol .. Ig: either made, all of them, and searched
// as lines, or looked for the anchor in their records' bytes, and only a
// record that holds it made into its line and searched (once, however often
// it holds the anchor).
std::optional<THely> TKeresoMinta::RekordokbanKeres(TPuffer& Puffer, const unsigned char* Nyers,
                                                    std::size_t Elso, std::size_t Db,
                                                    bool SajatFizu, THely Tol, THely Ig,
                                                    bool Elore) const {
  const std::size_t Eleje = std::max(Elso, Tol.Sor);
  const std::size_t Utolso = std::min(Elso + Db - 1, Ig.Sor);
  if (Db == 0 || Eleje > Utolso) return std::nullopt;
  const unsigned char* Rekordok = Nyers + (Eleje - Elso) * Rekordhossz;
  const std::size_t Rekordszam = Utolso - Eleje + 1;
  if (!Nyersen) {
    Puffer.Bajtok.resize(Rekordszam * listing::SorKapacitas);
    Puffer.Vegek.resize(Rekordszam);
    std::size_t Hossz = 0;
    for (std::size_t k = 0; k < Rekordszam; ++k) {
      Hossz += listing::NyersSorIr(Rekordok + k * Rekordhossz, SajatFizu, Puffer.Bajtok.data() + Hossz);
      Puffer.Vegek[k] = static_cast<std::uint32_t>(Hossz);
    }
    const TFutam Futam{Eleje, Rekordszam, Puffer.Bajtok.data(), Puffer.Vegek.data()};
    return SorokbanKeres(Futam, Tol, Ig, Elore);
  }
  std::optional<THely> Hely;
  std::size_t Nezett = Rekordszam;  // the record looked at last
  const auto Proba = [&](std::size_t i) {
    const std::size_t k = i / Rekordhossz;
    if (k == Nezett) return false;
    Nezett = k;
    char Sor[listing::SorKapacitas];
    const auto Vege = static_cast<std::uint32_t>(
        listing::NyersSorIr(Rekordok + k * Rekordhossz, SajatFizu, Sor));
    Hely = SorokbanKeres(TFutam{Eleje + k, 1, Sor, &Vege}, Tol, Ig, Elore);
    return Hely.has_value();
  };
  if (Elore) {
    Osztaly.Elore(Rekordok, 0, Rekordszam * Rekordhossz, Proba);
  } else {
    Osztaly.Hatra(Rekordok, 0, Rekordszam * Rekordhossz, Proba);
  }
  return Hely;
}

// Part by part, forwards or backwards.
std::optional<THely> TKeresoMinta::SzakaszbanKeres(TPuffer& Puffer, std::size_t Elso, THely Tol,
                                                   THely Ig, bool Elore) const {
  const TSzakasz& Szakasz = Puffer.Szakasz;
  const auto Reszben = [&](const listing::TSorIndex::TResz& Resz, std::size_t Sor) {
    if (Resz.Rekordok) {
      return RekordokbanKeres(Puffer, Szakasz.Nyers.data() + Resz.Kezdet, Sor, Resz.Db,
                              Resz.SajatFizu, Tol, Ig, Elore);
    }
    const TFutam Futam{Sor, Resz.Db, Szakasz.Bajtok.data() + Resz.Kezdet,
                       Szakasz.Vegek.data() + Resz.ElsoVeg};
    return SorokbanKeres(Futam, Tol, Ig, Elore);
  };
  std::size_t Sor = Elso;
  if (Elore) {
    for (const auto& Resz : Szakasz.Reszek) {
      if (Sor > Ig.Sor) break;
      if (const auto Hely = Reszben(Resz, Sor)) return Hely;
      Sor += Resz.Db;
    }
    return std::nullopt;
  }
  for (const auto& Resz : Szakasz.Reszek) Sor += Resz.Db;
  for (auto Resz = Szakasz.Reszek.rbegin(); Resz != Szakasz.Reszek.rend(); ++Resz) {
    Sor -= Resz->Db;
    if (Sor + Resz->Db <= Tol.Sor) break;
    if (const auto Hely = Reszben(*Resz, Sor)) return Hely;
  }
  return std::nullopt;
}

// The pieces from the one that holds line Tol.Sor on, each as far as it
// lies before Ig.
std::optional<THely> TKeresoMinta::Elso(const TListaDokumentum& Lista, THely Tol, THely Ig) const {
  if (Minta.empty() || Tol.Sor >= Lista.Sorok() || !(Tol < Ig)) return std::nullopt;
  Ig = std::min(Ig, THely{Lista.Sorok(), 0});
  TPuffer Puffer;
  for (std::size_t i = Tol.Sor - Tol.Sor % DarabSorai; i < Lista.Sorok() && i <= Ig.Sor;
       i += DarabSorai) {
    Lista.NyersSzakasz(i, std::min(DarabSorai, Lista.Sorok() - i), Puffer.Szakasz);
    if (const auto Hely = SzakaszbanKeres(Puffer, i, Tol, Ig, true)) return Hely;
  }
  return std::nullopt;
}

// The same pieces, from the last one back.
std::optional<THely> TKeresoMinta::Utolso(const TListaDokumentum& Lista, THely Tol,
                                          THely Ig) const {
  if (Minta.empty() || Tol.Sor >= Lista.Sorok() || !(Tol < Ig)) return std::nullopt;
  Ig = std::min(Ig, THely{Lista.Sorok(), 0});
  TPuffer Puffer;
  const std::size_t Utolso = std::min(Ig.Sor, Lista.Sorok() - 1);
  for (std::size_t i = Utolso - Utolso % DarabSorai;; i -= DarabSorai) {
    Lista.NyersSzakasz(i, std::min(DarabSorai, Lista.Sorok() - i), Puffer.Szakasz);
    if (const auto Hely = SzakaszbanKeres(Puffer, i, Tol, Ig, false)) return Hely;
    if (i <= Tol.Sor) return std::nullopt;
  }
}

std::optional<TTalalat> Keres(const TListaDokumentum& Lista, const TKeresoMinta& Minta,
                              THely Honnan, TIrany Irany) {
  const THely Eleje{};
  const THely Vege{Lista.Sorok(), 0};
  std::optional<THely> Hely;
  bool Korbeert = false;
  if (Irany == TIrany::Elore) {
    Hely = Minta.Elso(Lista, Honnan, Vege);
    if (!Hely) {
      Hely = Minta.Elso(Lista, Eleje, Honnan);
      Korbeert = true;
    }
  } else {
    Hely = Minta.Utolso(Lista, Eleje, Honnan);
    if (!Hely) {
      Hely = Minta.Utolso(Lista, Honnan, Vege);
      Korbeert = true;
    }
  }
  if (!Hely) return std::nullopt;
  return TTalalat{*Hely, THely{Hely->Sor, Hely->Oszlop + Minta.Hossz()}, Korbeert};
}

}  // namespace ui
