#include "ui/kimeneti_nezet/sor_kereses.h"

#include <algorithm>
#include <cstdint>

namespace ablak {
namespace {

using TSzakasz = TBlokkosSorTar::TSzakasz;

// How many blocks the sample looks at, and how much of each.
constexpr std::size_t MintaBlokkok = 16;
constexpr std::size_t MintaHossz = 16 * 1024;

std::size_t SzakaszHossza(const TSzakasz& Szakasz) { return Szakasz.Vegek[Szakasz.Db - 1]; }

// Where place H (a line of the block) stands in the block's bytes; a column
// past the line's end stands at its end.
std::size_t Bajt(const TSzakasz& Szakasz, THely H) {
  const std::size_t k = H.Sor - Szakasz.Elso;
  const std::size_t Kezdet = Szakasz.Kezdet(k);
  return Kezdet + std::min(H.Oszlop, Szakasz.Vegek[k] - Kezdet);
}

// How often each byte occurs in a sample of the store, plus one.
std::array<std::uint64_t, 256> Gyakorisag(const TBlokkosSorTar& Tar) {
  std::array<std::uint64_t, 256> Db;
  Db.fill(1);
  const std::size_t Blokkok = Tar.Szakaszok();
  const std::size_t Lepeskoz = std::max<std::size_t>(1, Blokkok / MintaBlokkok);
  for (std::size_t b = 0; b < Blokkok; b += Lepeskoz) {
    const TSzakasz Szakasz = Tar.Szakasz(b);
    const auto* Adat = reinterpret_cast<const unsigned char*>(Szakasz.Adat);
    const std::size_t Hossz = std::min(SzakaszHossza(Szakasz), MintaHossz);
    for (std::size_t i = 0; i < Hossz; ++i) ++Db[Adat[i]];
  }
  return Db;
}

}  // namespace

// The byte looked at first: the one with the least expected cost per byte
// of the listing, which is what its class costs to scan for, and what a
// check costs at each member found (estimates in tenths of a nanosecond
// from the benchmark).
TKeresoMinta::TKeresoMinta(std::string_view Nyers, const THajtogatas& Hajtogatas,
                           const TBlokkosSorTar& Tar)
    : Hajt(Hajtogatas) {
  Minta.reserve(Nyers.size());
  for (const char c : Nyers) {
    Minta.push_back(static_cast<char>(Hajt[static_cast<unsigned char>(c)]));
  }
  if (Minta.empty()) return;

  const std::array<std::uint64_t, 256> Db = Gyakorisag(Tar);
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
    const double Keresesre = 1.5 + 0.5 * Jelolt.Tesztek();
    const double Koltseg =
        Keresesre + 80.0 * static_cast<double>(Gyakori[Betu]) / static_cast<double>(Osszes);
    if (j == 0 || Koltseg < Legjobb) {
      Legjobb = Koltseg;
      Horgony = j;
      Osztaly = Jelolt;
    }
  }
}

std::optional<THely> TKeresoMinta::Illeszkedes(const TSzakasz& Szakasz, std::size_t o) const {
  const auto* Adat = reinterpret_cast<const unsigned char*>(Szakasz.Adat) + o;
  for (std::size_t t = 0; t < Minta.size(); ++t) {
    if (Hajt[Adat[t]] != static_cast<unsigned char>(Minta[t])) return std::nullopt;
  }
  // The line the match starts in: the first whose end is after o.
  const std::uint32_t* Vege = std::upper_bound(Szakasz.Vegek, Szakasz.Vegek + Szakasz.Db, o);
  if (o + Minta.size() > *Vege) return std::nullopt;  // runs on into the next line
  const auto k = static_cast<std::size_t>(Vege - Szakasz.Vegek);
  return THely{Szakasz.Elso + k, o - Szakasz.Kezdet(k)};
}

// The block's bytes from Tol up to Ig are the match starts allowed; the scan
// runs over the anchor bytes that belong to them, forwards for the first
// match, backwards for the last.
std::optional<THely> TKeresoMinta::SzakaszbanKeres(const TSzakasz& Szakasz, std::size_t Tol,
                                                   std::size_t Ig, bool Elore) const {
  const std::size_t n = Minta.size();
  const std::size_t Hossz = SzakaszHossza(Szakasz);
  if (Hossz < n) return std::nullopt;
  Ig = std::min(Ig, Hossz - n + 1);
  if (Tol >= Ig) return std::nullopt;
  const auto* Adat = reinterpret_cast<const unsigned char*>(Szakasz.Adat);
  std::optional<THely> Hely;
  const auto Proba = [&](std::size_t p) {
    Hely = Illeszkedes(Szakasz, p - Horgony);
    return Hely.has_value();
  };
  if (Elore) {
    Osztaly.Elore(Adat, Tol + Horgony, Ig + Horgony, Proba);
  } else {
    Osztaly.Hatra(Adat, Tol + Horgony, Ig + Horgony, Proba);
  }
  return Hely;
}

std::optional<THely> TKeresoMinta::Elso(const TBlokkosSorTar& Tar, THely Tol, THely Ig) const {
  if (Minta.empty() || Tol.Sor >= Tar.Sorok() || !(Tol < Ig)) return std::nullopt;
  const bool IgAVegen = Ig.Sor >= Tar.Sorok();
  const std::size_t Elso = Tar.SzakaszSora(Tol.Sor);
  const std::size_t Utolso = IgAVegen ? Tar.Szakaszok() - 1 : Tar.SzakaszSora(Ig.Sor);
  for (std::size_t b = Elso; b <= Utolso; ++b) {
    const TSzakasz Szakasz = Tar.Szakasz(b);
    const std::size_t a = b == Elso ? Bajt(Szakasz, Tol) : 0;
    const std::size_t e = b == Utolso && !IgAVegen ? Bajt(Szakasz, Ig) : SzakaszHossza(Szakasz);
    if (const auto Hely = SzakaszbanKeres(Szakasz, a, e, true)) return Hely;
  }
  return std::nullopt;
}

std::optional<THely> TKeresoMinta::Utolso(const TBlokkosSorTar& Tar, THely Tol, THely Ig) const {
  if (Minta.empty() || Tol.Sor >= Tar.Sorok() || !(Tol < Ig)) return std::nullopt;
  const bool IgAVegen = Ig.Sor >= Tar.Sorok();
  const std::size_t Elso = Tar.SzakaszSora(Tol.Sor);
  const std::size_t Utolso = IgAVegen ? Tar.Szakaszok() - 1 : Tar.SzakaszSora(Ig.Sor);
  for (std::size_t b = Utolso + 1; b-- > Elso;) {
    const TSzakasz Szakasz = Tar.Szakasz(b);
    const std::size_t a = b == Elso ? Bajt(Szakasz, Tol) : 0;
    const std::size_t e = b == Utolso && !IgAVegen ? Bajt(Szakasz, Ig) : SzakaszHossza(Szakasz);
    if (const auto Hely = SzakaszbanKeres(Szakasz, a, e, false)) return Hely;
  }
  return std::nullopt;
}

std::optional<TTalalat> Keres(const TBlokkosSorTar& Tar, const TKeresoMinta& Minta, THely Honnan,
                              TIrany Irany) {
  const THely Eleje{};
  const THely Vege{Tar.Sorok(), 0};
  std::optional<THely> Hely;
  bool Korbeert = false;
  if (Irany == TIrany::Elore) {
    Hely = Minta.Elso(Tar, Honnan, Vege);
    if (!Hely) {
      Hely = Minta.Elso(Tar, Eleje, Honnan);
      Korbeert = true;
    }
  } else {
    Hely = Minta.Utolso(Tar, Eleje, Honnan);
    if (!Hely) {
      Hely = Minta.Utolso(Tar, Honnan, Vege);
      Korbeert = true;
    }
  }
  if (!Hely) return std::nullopt;
  return TTalalat{*Hely, THely{Hely->Sor, Hely->Oszlop + Minta.Hossz()}, Korbeert};
}

}  // namespace ablak
