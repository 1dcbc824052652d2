#include "ui/kimeneti_nezet/sor_kereses.h"

#include <algorithm>
#include <cstdint>

namespace ui {
namespace {

using TFutam = TListaDokumentum::TFutam;

// How many runs of lines the sample looks at, spread over the listing, and
// how much of each.
constexpr std::size_t MintaFutamok = 16;
constexpr std::size_t MintaHossz = 16 * 1024;

// Where place H (a line of the run) stands in the run's bytes; a column past
// the line's end stands at its end.
std::size_t Bajt(const TFutam& Futam, THely H) {
  const std::size_t k = H.Sor - Futam.Elso;
  const std::size_t Kezdet = Futam.Kezdet(k);
  return Kezdet + std::min(H.Oszlop, Futam.Vegek[k] - Kezdet);
}

// How often each byte occurs in a sample of the listing, plus one.
std::array<std::uint64_t, 256> Gyakorisag(const TListaDokumentum& Lista) {
  std::array<std::uint64_t, 256> Db;
  Db.fill(1);
  TListaDokumentum::TFutamPuffer Puffer;
  std::size_t Kovetkezo = 0;  // the first line no sample has looked at
  for (std::size_t m = 0; m < MintaFutamok; ++m) {
    const std::size_t i = Lista.Sorok() * m / MintaFutamok;
    if (i >= Lista.Sorok() || i < Kovetkezo) continue;  // a short listing: fewer runs
    const TFutam Futam = Lista.Futam(i, Puffer);
    Kovetkezo = Futam.Elso + Futam.Db;
    const auto* Adat = reinterpret_cast<const unsigned char*>(Futam.Adat);
    const std::size_t Hossz = std::min(Futam.Hossz(), MintaHossz);
    for (std::size_t j = 0; j < Hossz; ++j) ++Db[Adat[j]];
  }
  return Db;
}

}  // namespace

// The byte looked at first: the one with the least expected cost per byte
// of the listing, which is what its class costs to scan for, and what a
// check costs at each member found (estimates in tenths of a nanosecond
// from the benchmark).
TKeresoMinta::TKeresoMinta(std::string_view Nyers, const THajtogatas& Hajtogatas,
                           const TListaDokumentum& Lista)
    : Hajt(Hajtogatas) {
  Minta.reserve(Nyers.size());
  for (const char c : Nyers) {
    Minta.push_back(static_cast<char>(Hajt[static_cast<unsigned char>(c)]));
  }
  if (Minta.empty()) return;

  const std::array<std::uint64_t, 256> Db = Gyakorisag(Lista);
  std::uint64_t Osszes = 0;
  std::array<std::uint64_t, 256> Gyakori{};  // occurrences of the bytes that fold to each byte
  for (std::size_t b = 0; b < Db.size(); ++b) {
    Gyakori[Hajt[b]] += Db[b];
    Osszes += Db[b];
  }
  double Legjobb = 0;
  for (std::size_t j = 0; j < Minta.size(); ++j) {
    const auto Betu = static_cast<unsigned char>(Minta[j]);
    const TBajtOsztaly Jelolt(Hajt, Betu);
    const double Keresesre = 1.5 + 0.5 * Jelolt.SzoProbak();
    const double Koltseg =
        Keresesre + 80.0 * static_cast<double>(Gyakori[Betu]) / static_cast<double>(Osszes);
    if (j == 0 || Koltseg < Legjobb) {
      Legjobb = Koltseg;
      Horgony = j;
      Osztaly = Jelolt;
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

// The runs from the one that holds line Tol.Sor on, each as far as it lies
// before Ig (Ig past the last line: to the listing's end).
std::optional<THely> TKeresoMinta::Elso(const TListaDokumentum& Lista, THely Tol, THely Ig) const {
  if (Minta.empty() || Tol.Sor >= Lista.Sorok() || !(Tol < Ig)) return std::nullopt;
  const bool IgAVegen = Ig.Sor >= Lista.Sorok();
  TListaDokumentum::TFutamPuffer Puffer;
  for (std::size_t i = Tol.Sor; i < Lista.Sorok() && (IgAVegen || i <= Ig.Sor);) {
    const TFutam Futam = Lista.Futam(i, Puffer);
    const std::size_t Kovetkezo = Futam.Elso + Futam.Db;
    const std::size_t a = Tol.Sor >= Futam.Elso ? Bajt(Futam, Tol) : 0;
    const std::size_t e = !IgAVegen && Ig.Sor < Kovetkezo ? Bajt(Futam, Ig) : Futam.Hossz();
    if (const auto Hely = FutambanKeres(Futam, a, e, true)) return Hely;
    i = Kovetkezo;
  }
  return std::nullopt;
}

// The same runs, from the last one back.
std::optional<THely> TKeresoMinta::Utolso(const TListaDokumentum& Lista, THely Tol,
                                          THely Ig) const {
  if (Minta.empty() || Tol.Sor >= Lista.Sorok() || !(Tol < Ig)) return std::nullopt;
  const bool IgAVegen = Ig.Sor >= Lista.Sorok();
  TListaDokumentum::TFutamPuffer Puffer;
  for (std::size_t i = IgAVegen ? Lista.Sorok() - 1 : Ig.Sor;;) {
    const TFutam Futam = Lista.Futam(i, Puffer);
    const std::size_t Kovetkezo = Futam.Elso + Futam.Db;
    const std::size_t a = Tol.Sor >= Futam.Elso ? Bajt(Futam, Tol) : 0;
    const std::size_t e = !IgAVegen && Ig.Sor < Kovetkezo ? Bajt(Futam, Ig) : Futam.Hossz();
    if (const auto Hely = FutambanKeres(Futam, a, e, false)) return Hely;
    if (Futam.Elso <= Tol.Sor) return std::nullopt;
    i = Futam.Elso - 1;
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
