#include "listing/kereso_minta.h"

#include <algorithm>
#include <cstdint>

#include "data/elem.h"
#include "listing/kereses_hangolas.h"
#include "listing/lapszerkeszto.h"

namespace listing {
namespace {

using TFutam = TSorokBajtjai;
using TSzakasz = TSorIndex::TNyersSzakasz;

constexpr std::size_t Rekordhossz = data::ElemMeret;

// What the search takes from the record line's columns: a text stands
// after a bar (no text is the first column) and is filled on its right.
constexpr bool SzovegekBarUtanBalra() {
  for (std::size_t i = 0; i < RekordOszlopok.size(); ++i) {
    const TRekordOszlop& Oszlop = RekordOszlopok[i];
    if (Oszlop.Tartalom == TOszlopTartalom::Szoveg && (i == 0 || Oszlop.Jobbra)) return false;
  }
  return true;
}
static_assert(SzovegekBarUtanBalra());

// Where place H (a line of the run) stands in the run's bytes; a column past
// the line's end stands at its end.
std::size_t Bajt(const TFutam& Futam, TListaHely H) {
  const std::size_t k = H.Sor - Futam.Elso;
  const std::size_t Kezdet = Futam.Kezdet(k);
  return Kezdet + std::min(H.Oszlop, Futam.Vegek[k] - Kezdet);
}

// A sample of the listing: how often each byte occurs, plus one, in its
// lines and in what a search that looks into the records reads (the
// records' bytes as the file holds them, and the lines of no record); and
// the records' bytes.
struct TMintavetel {
  std::array<std::uint64_t, 256> Sorokban;
  std::array<std::uint64_t, 256> Nyersen;
  std::vector<unsigned char> Rekordok;
  std::vector<bool> SajatFizuk;  // each record's line shows its salary
};

TMintavetel Mintavetel(const TKeresettLista& Lista) {
  TMintavetel Minta;
  Minta.Sorokban.fill(1);
  Minta.Nyersen.fill(1);
  TSzakasz Szakasz;
  std::size_t Kovetkezo = 0;  // the first line no sample has looked at
  for (std::size_t m = 0; m < MintaDarabok; ++m) {
    const std::size_t i = Lista.Sorok * m / MintaDarabok;
    if (i >= Lista.Sorok || i < Kovetkezo) continue;  // a short listing: fewer pieces
    const std::size_t Sorok = std::min(MintaSorok, Lista.Sorok - i);
    Lista.Index.NyersSzakasz(i, Sorok, Lista.Olvaso, Szakasz);
    Kovetkezo = i + Sorok;
    for (const char c : Szakasz.Bajtok) {
      ++Minta.Sorokban[static_cast<unsigned char>(c)];
      ++Minta.Nyersen[static_cast<unsigned char>(c)];
    }
    for (const TSorIndex::TResz& Resz : Szakasz.Reszek) {
      if (!Resz.Rekordok) continue;
      for (std::size_t k = 0; k < Resz.Db; ++k) {
        const unsigned char* Rekord = Szakasz.Nyers.data() + Resz.Kezdet + k * Rekordhossz;
        for (std::size_t j = 0; j < Rekordhossz; ++j) ++Minta.Nyersen[Rekord[j]];
        Minta.Rekordok.insert(Minta.Rekordok.end(), Rekord, Rekord + Rekordhossz);
        Minta.SajatFizuk.push_back(Resz.SajatFizu);
        char Sor[SorKapacitas];
        const std::size_t Hossz = NyersSorIr(Rekord, Resz.SajatFizu, Sor);
        for (std::size_t j = 0; j < Hossz; ++j)
          ++Minta.Sorokban[static_cast<unsigned char>(Sor[j])];
      }
    }
  }
  return Minta;
}

}  // namespace

// The byte looked at first: the one with the least expected cost per record
// line, which is what its class costs to scan for, and what a check costs
// at each member found (the costs of kereses_hangolas.h). Where some byte of the pattern is a
// letter of the records' texts only, the records may be looked into instead of their lines: the
// scan reads 76 bytes a record and makes the line of a record only where
// the anchor's text holds the pattern's bytes around it, against making
// every line and reading its bytes. How many records get so far is counted
// on the sample.
TKeresoMinta::TKeresoMinta(std::string_view Nyers, const THajtogatas& Hajtogatas,
                           const TKeresettLista& Lista)
    : Hajt(Hajtogatas) {
  Minta.reserve(Nyers.size());
  for (const char c : Nyers) {
    Minta.push_back(static_cast<char>(Hajt[static_cast<unsigned char>(c)]));
  }
  if (Minta.empty()) return;

  const TMintavetel Mintak = Mintavetel(Lista);
  std::uint64_t SorBajtok = 0;
  std::uint64_t NyersBajtok = 0;
  std::array<std::uint64_t, 256> SorGyakori{};  // occurrences of the bytes that fold to each byte
  std::array<std::uint64_t, 256> NyersGyakori{};
  for (std::size_t b = 0; b < 256; ++b) {
    SorGyakori[Hajt[b]] += Mintak.Sorokban[b];
    NyersGyakori[Hajt[b]] += Mintak.Nyersen[b];
    SorBajtok += Mintak.Sorokban[b];
    NyersBajtok += Mintak.Nyersen[b];
  }
  const std::size_t MintaRekordok =
      std::min(Mintak.Rekordok.size() / Rekordhossz, MintaRekordokLegfeljebb);
  double Legjobb = 0;
  for (std::size_t j = 0; j < Minta.size(); ++j) {
    const auto Betu = static_cast<unsigned char>(Minta[j]);
    const TBajtOsztaly Jelolt(Hajt, Betu);
    const double Keresesre = BajtKoltsege + SzoProbaKoltsege * Jelolt.SzoProbak();
    // A record's line, about as long as its record: its cost either way.
    const double Sorban =
        SorIrasKoltsege +
        Rekordhossz * (Keresesre + SorProbaKoltsege * static_cast<double>(SorGyakori[Betu]) /
                                       static_cast<double>(SorBajtok));
    double Rekordban = Sorban;
    const TSzovegFutam Futam = SzovegFutam(j);
    if (Futam.Szovegben) {
      std::size_t Jeloltek = 0;  // records of the sample whose line is made
      for (std::size_t r = 0; r < MintaRekordok; ++r) {
        const unsigned char* Rekord = Mintak.Rekordok.data() + r * Rekordhossz;
        if (KeretbenLehet(Rekord, Mintak.SajatFizuk[r], Futam)) {
          ++Jeloltek;
          continue;
        }
        for (std::size_t i = 0; i < Rekordhossz; ++i) {
          if (Hajt[Rekord[i]] == Betu && RekordbanLehet(Rekord, i, Futam)) {
            ++Jeloltek;
            break;
          }
        }
      }
      const double Tagok =
          Rekordhossz * static_cast<double>(NyersGyakori[Betu]) / static_cast<double>(NyersBajtok);
      const double Talalat =
          static_cast<double>(Jeloltek + 1) / static_cast<double>(MintaRekordok + 1);
      Rekordban = Rekordhossz * Keresesre + Tagok * ElobiralasKoltsege +
                  (Futam.Szamban || Futam.Jelben ? KeretKoltsege : 0) +
                  Talalat * (SorIrasKoltsege + Rekordhossz * Keresesre);
    }
    const double Koltseg = std::min(Sorban, Rekordban);
    if (j == 0 || Koltseg < Legjobb) {
      Legjobb = Koltseg;
      Horgony = Futam;
      Osztaly = Jelolt;
      Nyersen = Rekordban < Sorban;
    }
  }
}

// A record's line is its columns (RekordOszlopok): the level's mark, the
// texts left-aligned, the figure right-aligned, each filled with blanks and
// parted by bars. So a byte of a text is followed by the text's next byte,
// a blank or a bar, and preceded by the text's byte before it or a bar:
// pattern bytes around the anchor that match neither blank nor bar stand
// next to each other in the anchor's text. The same holds where the anchor
// stands in the figure (a blank or a bar around it) or is the mark (a bar
// after it).
TKeresoMinta::TSzovegFutam TKeresoMinta::SzovegFutam(std::size_t j) const {
  const auto Szovegben = [&](char c) {
    return c != static_cast<char>(Hajt[static_cast<unsigned char>(Kitolto)]) &&
           c != static_cast<char>(Hajt[static_cast<unsigned char>(Elvalaszto)]);
  };
  const auto Hajtja = [&](char c, std::string_view Bajtok) {
    return std::any_of(Bajtok.begin(), Bajtok.end(), [&](char b) {
      return static_cast<char>(Hajt[static_cast<unsigned char>(b)]) == c;
    });
  };
  TSzovegFutam Futam{j, j, j + 1};
  Futam.Szovegben = Szovegben(Minta[j]);
  if (!Futam.Szovegben) return Futam;
  while (Futam.Eleje > 0 && Szovegben(Minta[Futam.Eleje - 1])) --Futam.Eleje;
  while (Futam.Vege < Minta.size() && Szovegben(Minta[Futam.Vege])) ++Futam.Vege;
  Futam.Szamban = std::all_of(Minta.begin() + static_cast<std::ptrdiff_t>(Futam.Eleje),
                              Minta.begin() + static_cast<std::ptrdiff_t>(Futam.Vege),
                              [&](char c) { return Hajtja(c, FizuJegyek); });
  Futam.Jelben = Futam.Vege - Futam.Eleje == 1 &&
                 std::any_of(data::SzintJel.begin(), data::SzintJel.end(),
                             [&](std::string_view Jel) { return Hajtja(Minta[j], Jel); });
  return Futam;
}

bool TKeresoMinta::KeretbenLehet(const unsigned char* Rekord, bool SajatFizu,
                                 const TSzovegFutam& Futam) const {
  if (!Futam.Szamban && !Futam.Jelben) return false;
  const data::TElem Elem = data::ElemDekodol(Rekord);
  if (Futam.Jelben) {
    for (const char c : SzintJele(Elem.Szint)) {
      if (Hajt[static_cast<unsigned char>(c)] == static_cast<unsigned char>(Minta[Futam.Horgony])) {
        return true;
      }
    }
  }
  if (!Futam.Szamban) return false;
  char Szam[FizuKapacitas];
  const std::size_t Hossz = FizuIr(Elem, SajatFizu ? Elem.Fizu : 0, Szam);
  const std::size_t n = Futam.Vege - Futam.Eleje;
  for (std::size_t o = 0; o + n <= Hossz; ++o) {
    std::size_t t = 0;
    while (t < n && Hajt[static_cast<unsigned char>(Szam[o + t])] ==
                        static_cast<unsigned char>(Minta[Futam.Eleje + t])) {
      ++t;
    }
    if (t == n) return true;
  }
  return false;
}

bool TKeresoMinta::RekordbanLehet(const unsigned char* Rekord, std::size_t j,
                                  const TSzovegFutam& Futam) const {
  const std::size_t Elotte = Futam.Horgony - Futam.Eleje;
  for (const TRekordOszlop& Oszlop : RekordOszlopok) {
    if (Oszlop.Tartalom != TOszlopTartalom::Szoveg) continue;
    const std::size_t Eleje = Oszlop.Mezo.Hossz + 1;
    if (j < Eleje || j >= Eleje + Oszlop.Mezo.Kapacitas) continue;
    const std::size_t Vege = Eleje + OszlopSzovege(Oszlop, Rekord).size();
    if (j - Eleje < Elotte || j + (Futam.Vege - Futam.Horgony) > Vege) return false;
    const unsigned char* Szoveg = Rekord + j - Elotte;
    for (std::size_t t = Futam.Eleje; t < Futam.Vege; ++t) {
      if (Hajt[Szoveg[t - Futam.Eleje]] != static_cast<unsigned char>(Minta[t])) return false;
    }
    return true;
  }
  return false;  // no text's byte
}

std::optional<TListaHely> TKeresoMinta::Illeszkedes(const TFutam& Futam, std::size_t o) const {
  const auto* Adat = reinterpret_cast<const unsigned char*>(Futam.Adat) + o;
  for (std::size_t t = 0; t < Minta.size(); ++t) {
    if (Hajt[Adat[t]] != static_cast<unsigned char>(Minta[t])) return std::nullopt;
  }
  // The line the match starts in: the first whose end is after o.
  const std::uint32_t* Vege = std::upper_bound(Futam.Vegek, Futam.Vegek + Futam.Db, o);
  if (o + Minta.size() > *Vege) return std::nullopt;  // runs on into the next line
  const auto k = static_cast<std::size_t>(Vege - Futam.Vegek);
  return TListaHely{Futam.Elso + k, o - Futam.Kezdet(k)};
}

// The run's bytes from Tol up to Ig are the match starts allowed; the scan
// runs over the anchor bytes that belong to them, forwards for the first
// match, backwards for the last.
std::optional<TListaHely> TKeresoMinta::FutambanKeres(const TFutam& Futam, std::size_t Tol,
                                                      std::size_t Ig, bool Elore) const {
  const std::size_t n = Minta.size();
  const std::size_t Hossz = Futam.Hossz();
  if (Hossz < n) return std::nullopt;
  Ig = std::min(Ig, Hossz - n + 1);
  if (Tol >= Ig) return std::nullopt;
  const auto* Adat = reinterpret_cast<const unsigned char*>(Futam.Adat);
  std::optional<TListaHely> Hely;
  const auto Proba = [&](std::size_t p) {
    Hely = Illeszkedes(Futam, p - Horgony.Horgony);
    return Hely.has_value();
  };
  if (Elore) {
    Osztaly.Elore(Adat, Tol + Horgony.Horgony, Ig + Horgony.Horgony, Proba);
  } else {
    Osztaly.Hatra(Adat, Tol + Horgony.Horgony, Ig + Horgony.Horgony, Proba);
  }
  return Hely;
}

std::optional<TListaHely> TKeresoMinta::SorokbanKeres(const TFutam& Futam, TListaHely Tol,
                                                      TListaHely Ig, bool Elore) const {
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
std::optional<TListaHely> TKeresoMinta::RekordokbanKeres(TPuffer& Puffer,
                                                         const unsigned char* Nyers,
                                                         std::size_t Elso, std::size_t Db,
                                                         bool SajatFizu, TListaHely Tol,
                                                         TListaHely Ig, bool Elore) const {
  const std::size_t Eleje = std::max(Elso, Tol.Sor);
  const std::size_t Utolso = std::min(Elso + Db - 1, Ig.Sor);
  if (Db == 0 || Eleje > Utolso) return std::nullopt;
  const unsigned char* Rekordok = Nyers + (Eleje - Elso) * Rekordhossz;
  const std::size_t Rekordszam = Utolso - Eleje + 1;
  if (!Nyersen) {
    Puffer.Bajtok.resize(Rekordszam * SorKapacitas);
    Puffer.Vegek.resize(Rekordszam);
    std::size_t Hossz = 0;
    for (std::size_t k = 0; k < Rekordszam; ++k) {
      Hossz += NyersSorIr(Rekordok + k * Rekordhossz, SajatFizu, Puffer.Bajtok.data() + Hossz);
      Puffer.Vegek[k] = static_cast<std::uint32_t>(Hossz);
    }
    const TFutam Futam{Eleje, Rekordszam, Puffer.Bajtok.data(), Puffer.Vegek.data()};
    return SorokbanKeres(Futam, Tol, Ig, Elore);
  }
  std::optional<TListaHely> Hely;
  // The line of record k, searched.
  const auto Soraban = [&](std::size_t k) {
    char Sor[SorKapacitas];
    const auto Vege =
        static_cast<std::uint32_t>(NyersSorIr(Rekordok + k * Rekordhossz, SajatFizu, Sor));
    Hely = SorokbanKeres(TFutam{Eleje + k, 1, Sor, &Vege}, Tol, Ig, Elore);
    return Hely.has_value();
  };
  if (!Horgony.Szamban && !Horgony.Jelben) {
    // Only a text can hold the anchor: the records' bytes are scanned for it
    // as one piece.
    std::size_t Nezett = Rekordszam;  // the record looked at last
    const auto Proba = [&](std::size_t i) {
      const std::size_t k = i / Rekordhossz;
      if (k == Nezett || !RekordbanLehet(Rekordok + k * Rekordhossz, i % Rekordhossz, Horgony)) {
        return false;
      }
      Nezett = k;
      return Soraban(k);
    };
    if (Elore) {
      Osztaly.Elore(Rekordok, 0, Rekordszam * Rekordhossz, Proba);
    } else {
      Osztaly.Hatra(Rekordok, 0, Rekordszam * Rekordhossz, Proba);
    }
    return Hely;
  }
  // The figure or the mark may hold it too: record by record.
  const auto Rekordban = [&](std::size_t k) {
    const unsigned char* Rekord = Rekordok + k * Rekordhossz;
    const bool Lehet = KeretbenLehet(Rekord, SajatFizu, Horgony) ||
                       Osztaly.Elore(Rekord, 0, Rekordhossz, [&](std::size_t i) {
                         return RekordbanLehet(Rekord, i, Horgony);
                       }) != Rekordhossz;
    return Lehet && Soraban(k);
  };
  if (Elore) {
    for (std::size_t k = 0; k < Rekordszam; ++k) {
      if (Rekordban(k)) return Hely;
    }
  } else {
    for (std::size_t k = Rekordszam; k-- > 0;) {
      if (Rekordban(k)) return Hely;
    }
  }
  return std::nullopt;
}

// Part by part, forwards or backwards.
std::optional<TListaHely> TKeresoMinta::SzakaszbanKeres(TPuffer& Puffer, std::size_t Elso,
                                                        TListaHely Tol, TListaHely Ig,
                                                        bool Elore) const {
  const TSzakasz& Szakasz = Puffer.Szakasz;
  const auto Reszben = [&](const TSorIndex::TResz& Resz, std::size_t Sor) {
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
// lies before Ig, or the same pieces from the last one back; until a piece
// has a match or Allj is set.
std::optional<TListaHely> TKeresoMinta::Darabonkent(const TKeresettLista& Lista, TListaHely Tol,
                                                    TListaHely Ig, bool Elore,
                                                    data::TRekordOlvaso& Olvaso,
                                                    const std::atomic<bool>& Allj) const {
  constexpr std::size_t Darab = KeresesDarabSorai;
  TPuffer Puffer;
  const auto Darabban = [&](std::size_t i) {
    Lista.Index.NyersSzakasz(i, std::min<std::uint64_t>(Darab, Lista.Sorok - i), Olvaso,
                             Puffer.Szakasz);
    return SzakaszbanKeres(Puffer, i, Tol, Ig, Elore);
  };
  if (Elore) {
    for (std::size_t i = Tol.Sor - Tol.Sor % Darab;
         TListaHely{i, 0} < Ig && !Allj.load(std::memory_order_relaxed); i += Darab) {
      if (const auto Hely = Darabban(i)) return Hely;
    }
    return std::nullopt;
  }
  const std::size_t Utolso = UtolsoKezdoSor(Ig);
  for (std::size_t i = Utolso - Utolso % Darab; !Allj.load(std::memory_order_relaxed); i -= Darab) {
    if (const auto Hely = Darabban(i)) return Hely;
    if (i <= Tol.Sor) break;
  }
  return std::nullopt;
}

}  // namespace listing
