#include "listing/kereso_minta.h"

#include <algorithm>
#include <cstdint>

#include "data/elem.h"
#include "listing/kereses_hangolas.h"
#include "listing/lapszerkeszto.h"

namespace listing {
namespace {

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

// Where place H (a line of Sorbajtok) stands in its bytes; a column past
// the line's end stands at its end.
std::size_t Bajt(const TSorokBajtjai& Sorbajtok, TListaHely H) {
  const std::size_t k = H.Sor - Sorbajtok.Elso;
  const std::size_t Kezdet = Sorbajtok.Kezdet(k);
  return Kezdet + std::min(H.Oszlop, Sorbajtok.Vegek[k] - Kezdet);
}

// A sample of the listing: how often each byte occurs, plus one, in its
// lines and in what a search that looks into the records reads (the
// records' bytes as the file holds them, and the lines of no record); and
// the records' bytes.
struct TSzemle {
  std::array<std::uint64_t, 256> Sorokban;
  std::array<std::uint64_t, 256> Nyersen;
  std::vector<unsigned char> Rekordok;
  std::vector<bool> SajatFizuk;  // each record's line shows its salary
};

TSzemle Szemleje(const TKeresettLista& Lista) {
  TSzemle Szemle;
  Szemle.Sorokban.fill(1);
  Szemle.Nyersen.fill(1);
  TSzakasz Szakasz;
  std::size_t Kovetkezo = 0;  // the first line no sample has looked at
  for (std::size_t m = 0; m < SzemleSzakaszok; ++m) {
    const std::size_t i = Lista.Sorok * m / SzemleSzakaszok;
    if (i >= Lista.Sorok || i < Kovetkezo) continue;  // a short listing: fewer pieces
    const std::size_t Sorok = std::min(SzemleSorok, Lista.Sorok - i);
    Lista.Index.NyersSzakasz(i, Sorok, Lista.Olvaso, Szakasz);
    Kovetkezo = i + Sorok;
    for (const char c : Szakasz.Bajtok) {
      ++Szemle.Sorokban[static_cast<unsigned char>(c)];
      ++Szemle.Nyersen[static_cast<unsigned char>(c)];
    }
    for (const TSorIndex::TResz& Resz : Szakasz.Reszek) {
      if (!Resz.Rekordok) continue;
      for (std::size_t k = 0; k < Resz.Db; ++k) {
        const unsigned char* Rekord = Szakasz.Nyers.data() + Resz.Kezdet + k * Rekordhossz;
        for (std::size_t j = 0; j < Rekordhossz; ++j) ++Szemle.Nyersen[Rekord[j]];
        Szemle.Rekordok.insert(Szemle.Rekordok.end(), Rekord, Rekord + Rekordhossz);
        Szemle.SajatFizuk.push_back(Resz.SajatFizu);
        char Sor[SorKapacitas];
        const std::size_t Hossz = NyersSorIr(Rekord, Resz.SajatFizu, Sor);
        for (std::size_t j = 0; j < Hossz; ++j)
          ++Szemle.Sorokban[static_cast<unsigned char>(Sor[j])];
      }
    }
  }
  return Szemle;
}

// How often the bytes that fold to each byte occur in the sample, in its
// lines and in what a search that looks into the records reads, and how
// many bytes each of them holds.
struct TGyakorisag {
  std::array<std::uint64_t, 256> Sorban{};
  std::array<std::uint64_t, 256> Nyersen{};
  std::uint64_t SorBajtDb = 0;
  std::uint64_t NyersBajtDb = 0;
};

TGyakorisag Gyakorisaga(const TSzemle& Szemle, const THajtogatas& Hajt) {
  TGyakorisag Gyakori;
  for (std::size_t b = 0; b < 256; ++b) {
    Gyakori.Sorban[Hajt[b]] += Szemle.Sorokban[b];
    Gyakori.Nyersen[Hajt[b]] += Szemle.Nyersen[b];
    Gyakori.SorBajtDb += Szemle.Sorokban[b];
    Gyakori.NyersBajtDb += Szemle.Nyersen[b];
  }
  return Gyakori;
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

  const TSzemle Szemle = Szemleje(Lista);
  const TGyakorisag Gyakori = Gyakorisaga(Szemle, Hajt);
  const std::size_t SzemleRekordok =
      std::min(Szemle.Rekordok.size() / Rekordhossz, SzemleRekordokLegfeljebb);
  double Legjobb = 0;
  for (std::size_t j = 0; j < Minta.size(); ++j) {
    const auto Betu = static_cast<unsigned char>(Minta[j]);
    const TBajtOsztaly Jelolt(Hajt, Betu);
    const double Keresesre = BajtKoltsege + SzoProbaKoltsege * Jelolt.SzoProbak();
    // A record's line, about as long as its record: its cost either way.
    const double Sorban =
        SorIrasKoltsege +
        Rekordhossz * (Keresesre + SorProbaKoltsege * static_cast<double>(Gyakori.Sorban[Betu]) /
                                       static_cast<double>(Gyakori.SorBajtDb));
    double Rekordban = Sorban;
    const TTampont Tampontja = TampontBajtnal(j);
    if (Tampontja.Szovegben) {
      const std::size_t Jeloltek =
          JeloltRekordok(Szemle.Rekordok.data(), Szemle.SajatFizuk, SzemleRekordok, Tampontja);
      const double Tagok = Rekordhossz * static_cast<double>(Gyakori.Nyersen[Betu]) /
                           static_cast<double>(Gyakori.NyersBajtDb);
      const double Talalat =
          static_cast<double>(Jeloltek + 1) / static_cast<double>(SzemleRekordok + 1);
      Rekordban = Rekordhossz * Keresesre + Tagok * ElobiralasKoltsege +
                  (Tampontja.Szamban || Tampontja.Jelben ? KeretKoltsege : 0) +
                  Talalat * (SorIrasKoltsege + Rekordhossz * Keresesre);
    }
    const double Koltseg = std::min(Sorban, Rekordban);
    if (j == 0 || Koltseg < Legjobb) {
      Legjobb = Koltseg;
      Tampont = Tampontja;
      Osztaly = Jelolt;
      Nyersen = Rekordban < Sorban;
    }
  }
}

std::size_t TKeresoMinta::JeloltRekordok(const unsigned char* Rekordok,
                                         const std::vector<bool>& SajatFizuk, std::size_t Db,
                                         const TTampont& Tampontja) const {
  const auto Betu = static_cast<unsigned char>(Minta[Tampontja.Helye]);
  std::size_t Jeloltek = 0;
  for (std::size_t r = 0; r < Db; ++r) {
    const unsigned char* Rekord = Rekordok + r * Rekordhossz;
    if (KeretbenLehet(Rekord, SajatFizuk[r], Tampontja)) {
      ++Jeloltek;
      continue;
    }
    for (std::size_t i = 0; i < Rekordhossz; ++i) {
      if (Hajt[Rekord[i]] == Betu && RekordbanLehet(Rekord, i, Tampontja)) {
        ++Jeloltek;
        break;
      }
    }
  }
  return Jeloltek;
}

// A record's line is its columns (RekordOszlopok): the level's mark, the
// texts left-aligned, the figure right-aligned, each filled with blanks and
// parted by bars. So a byte of a text is followed by the text's next byte,
// a blank or a bar, and preceded by the text's byte before it or a bar:
// pattern bytes around the anchor that match neither blank nor bar stand
// next to each other in the anchor's text. The same holds where the anchor
// stands in the figure (a blank or a bar around it) or is the mark (a bar
// after it).
TKeresoMinta::TTampont TKeresoMinta::TampontBajtnal(std::size_t j) const {
  const auto Szovegben = [&](char c) {
    return c != static_cast<char>(Hajt[static_cast<unsigned char>(Kitolto)]) &&
           c != static_cast<char>(Hajt[static_cast<unsigned char>(Elvalaszto)]);
  };
  const auto Hajtja = [&](char c, std::string_view Bajtok) {
    return std::any_of(Bajtok.begin(), Bajtok.end(), [&](char b) {
      return static_cast<char>(Hajt[static_cast<unsigned char>(b)]) == c;
    });
  };
  TTampont Tampontja{j, j, j + 1};
  Tampontja.Szovegben = Szovegben(Minta[j]);
  if (!Tampontja.Szovegben) return Tampontja;
  while (Tampontja.Eleje > 0 && Szovegben(Minta[Tampontja.Eleje - 1])) --Tampontja.Eleje;
  while (Tampontja.Vege < Minta.size() && Szovegben(Minta[Tampontja.Vege])) ++Tampontja.Vege;
  Tampontja.Szamban = std::all_of(Minta.begin() + static_cast<std::ptrdiff_t>(Tampontja.Eleje),
                                  Minta.begin() + static_cast<std::ptrdiff_t>(Tampontja.Vege),
                                  [&](char c) { return Hajtja(c, FizuJegyek); });
  Tampontja.Jelben = Tampontja.Vege - Tampontja.Eleje == 1 &&
                     std::any_of(data::SzintJel.begin(), data::SzintJel.end(),
                                 [&](std::string_view Jel) { return Hajtja(Minta[j], Jel); });
  return Tampontja;
}

bool TKeresoMinta::KeretbenLehet(const unsigned char* Rekord, bool SajatFizu,
                                 const TTampont& Tampontja) const {
  if (!Tampontja.Szamban && !Tampontja.Jelben) return false;
  const data::TElem Elem = data::ElemDekodol(Rekord);
  if (Tampontja.Jelben) {
    for (const char c : SzintJele(Elem.Szint)) {
      if (Hajt[static_cast<unsigned char>(c)] ==
          static_cast<unsigned char>(Minta[Tampontja.Helye])) {
        return true;
      }
    }
  }
  if (!Tampontja.Szamban) return false;
  char Szam[FizuKapacitas];
  const std::size_t Hossz = FizuIr(Elem, SajatFizu ? Elem.Fizu : 0, Szam);
  const std::size_t n = Tampontja.Vege - Tampontja.Eleje;
  for (std::size_t o = 0; o + n <= Hossz; ++o) {
    std::size_t t = 0;
    while (t < n && Hajt[static_cast<unsigned char>(Szam[o + t])] ==
                        static_cast<unsigned char>(Minta[Tampontja.Eleje + t])) {
      ++t;
    }
    if (t == n) return true;
  }
  return false;
}

bool TKeresoMinta::RekordbanLehet(const unsigned char* Rekord, std::size_t j,
                                  const TTampont& Tampontja) const {
  const std::size_t Elotte = Tampontja.Helye - Tampontja.Eleje;
  for (const TRekordOszlop& Oszlop : RekordOszlopok) {
    if (Oszlop.Tartalom != TOszlopTartalom::Szoveg) continue;
    const std::size_t Eleje = Oszlop.Mezo.Hossz + 1;
    if (j < Eleje || j >= Eleje + Oszlop.Mezo.Kapacitas) continue;
    const std::size_t Vege = Eleje + OszlopSzovege(Oszlop, Rekord).size();
    if (j - Eleje < Elotte || j + (Tampontja.Vege - Tampontja.Helye) > Vege) return false;
    const unsigned char* Szoveg = Rekord + j - Elotte;
    for (std::size_t t = Tampontja.Eleje; t < Tampontja.Vege; ++t) {
      if (Hajt[Szoveg[t - Tampontja.Eleje]] != static_cast<unsigned char>(Minta[t])) return false;
    }
    return true;
  }
  return false;  // no text's byte
}

std::optional<TListaHely> TKeresoMinta::Illeszkedes(const TSorokBajtjai& Sorbajtok,
                                                    std::size_t o) const {
  const auto* Adat = reinterpret_cast<const unsigned char*>(Sorbajtok.Adat) + o;
  for (std::size_t t = 0; t < Minta.size(); ++t) {
    if (Hajt[Adat[t]] != static_cast<unsigned char>(Minta[t])) return std::nullopt;
  }
  // The line the match starts in: the first whose end is after o.
  const std::uint32_t* Vege = std::upper_bound(Sorbajtok.Vegek, Sorbajtok.Vegek + Sorbajtok.Db, o);
  if (o + Minta.size() > *Vege) return std::nullopt;  // runs on into the next line
  const auto k = static_cast<std::size_t>(Vege - Sorbajtok.Vegek);
  return TListaHely{Sorbajtok.Elso + k, o - Sorbajtok.Kezdet(k)};
}

// Sorbajtok's bytes from Tol up to Ig are the match starts allowed; the scan
// runs over the anchor bytes that belong to them, forwards for the first
// match, backwards for the last.
std::optional<TListaHely> TKeresoMinta::BajtokbanKeres(const TSorokBajtjai& Sorbajtok,
                                                       std::size_t Tol, std::size_t Ig,
                                                       bool Elore) const {
  const std::size_t n = Minta.size();
  const std::size_t Hossz = Sorbajtok.Hossz();
  if (Hossz < n) return std::nullopt;
  Ig = std::min(Ig, Hossz - n + 1);
  if (Tol >= Ig) return std::nullopt;
  const auto* Adat = reinterpret_cast<const unsigned char*>(Sorbajtok.Adat);
  std::optional<TListaHely> Hely;
  const auto Proba = [&](std::size_t p) {
    Hely = Illeszkedes(Sorbajtok, p - Tampont.Helye);
    return Hely.has_value();
  };
  if (Elore) {
    Osztaly.Elore(Adat, Tol + Tampont.Helye, Ig + Tampont.Helye, Proba);
  } else {
    Osztaly.Hatra(Adat, Tol + Tampont.Helye, Ig + Tampont.Helye, Proba);
  }
  return Hely;
}

std::optional<TListaHely> TKeresoMinta::SorokbanKeres(const TSorokBajtjai& Sorbajtok,
                                                      TListaHely Tol, TListaHely Ig,
                                                      bool Elore) const {
  const std::size_t Vege = Sorbajtok.Elso + Sorbajtok.Db;
  if (Sorbajtok.Db == 0 || Tol.Sor >= Vege || Ig.Sor < Sorbajtok.Elso) return std::nullopt;
  const std::size_t a = Tol.Sor >= Sorbajtok.Elso ? Bajt(Sorbajtok, Tol) : 0;
  const std::size_t e = Ig.Sor < Vege ? Bajt(Sorbajtok, Ig) : Sorbajtok.Hossz();
  return BajtokbanKeres(Sorbajtok, a, e, Elore);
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
  const TRekordKereses Kereses{
      Nyers + (Eleje - Elso) * Rekordhossz, Eleje, Utolso - Eleje + 1, SajatFizu, Tol, Ig, Elore};
  if (!Nyersen) return SoraikbanKeres(Puffer, Kereses);
  if (!Tampont.Szamban && !Tampont.Jelben) return SzovegeikbenKeres(Kereses);
  return RekordonkentKeres(Kereses);
}

std::optional<TListaHely> TKeresoMinta::SoraikbanKeres(TPuffer& Puffer,
                                                       const TRekordKereses& K) const {
  Puffer.Bajtok.resize(K.Db * SorKapacitas);
  Puffer.Vegek.resize(K.Db);
  std::size_t Hossz = 0;
  for (std::size_t k = 0; k < K.Db; ++k) {
    Hossz += NyersSorIr(K.Rekordok + k * Rekordhossz, K.SajatFizu, Puffer.Bajtok.data() + Hossz);
    Puffer.Vegek[k] = static_cast<std::uint32_t>(Hossz);
  }
  const TSorokBajtjai Sorbajtok{K.Elso, K.Db, Puffer.Bajtok.data(), Puffer.Vegek.data()};
  return SorokbanKeres(Sorbajtok, K.Tol, K.Ig, K.Elore);
}

std::optional<TListaHely> TKeresoMinta::RekordSoraban(const TRekordKereses& K,
                                                      std::size_t k) const {
  char Sor[SorKapacitas];
  const auto Vege =
      static_cast<std::uint32_t>(NyersSorIr(K.Rekordok + k * Rekordhossz, K.SajatFizu, Sor));
  return SorokbanKeres(TSorokBajtjai{K.Elso + k, 1, Sor, &Vege}, K.Tol, K.Ig, K.Elore);
}

// Only a text can hold the anchor: the records' bytes are scanned for it as
// one piece.
std::optional<TListaHely> TKeresoMinta::SzovegeikbenKeres(const TRekordKereses& K) const {
  std::optional<TListaHely> Hely;
  std::size_t Nezett = K.Db;  // the record looked at last
  const auto Proba = [&](std::size_t i) {
    const std::size_t k = i / Rekordhossz;
    if (k == Nezett || !RekordbanLehet(K.Rekordok + k * Rekordhossz, i % Rekordhossz, Tampont)) {
      return false;
    }
    Nezett = k;
    Hely = RekordSoraban(K, k);
    return Hely.has_value();
  };
  if (K.Elore) {
    Osztaly.Elore(K.Rekordok, 0, K.Db * Rekordhossz, Proba);
  } else {
    Osztaly.Hatra(K.Rekordok, 0, K.Db * Rekordhossz, Proba);
  }
  return Hely;
}

// The figure or the mark may hold the anchor too: record by record.
std::optional<TListaHely> TKeresoMinta::RekordonkentKeres(const TRekordKereses& K) const {
  const auto Rekordban = [&](std::size_t k) -> std::optional<TListaHely> {
    const unsigned char* Rekord = K.Rekordok + k * Rekordhossz;
    const bool Lehet = KeretbenLehet(Rekord, K.SajatFizu, Tampont) ||
                       Osztaly.Elore(Rekord, 0, Rekordhossz, [&](std::size_t i) {
                         return RekordbanLehet(Rekord, i, Tampont);
                       }) != Rekordhossz;
    if (!Lehet) return std::nullopt;
    return RekordSoraban(K, k);
  };
  if (K.Elore) {
    for (std::size_t k = 0; k < K.Db; ++k) {
      if (const auto Hely = Rekordban(k)) return Hely;
    }
  } else {
    for (std::size_t k = K.Db; k-- > 0;) {
      if (const auto Hely = Rekordban(k)) return Hely;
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
    const TSorokBajtjai Sorbajtok{Sor, Resz.Db, Szakasz.Bajtok.data() + Resz.Kezdet,
                                  Szakasz.Vegek.data() + Resz.ElsoVeg};
    return SorokbanKeres(Sorbajtok, Tol, Ig, Elore);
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
std::optional<TListaHely> TKeresoMinta::Szakaszonkent(const TKeresettLista& Lista, TListaHely Tol,
                                                      TListaHely Ig, bool Elore,
                                                      data::TRekordOlvaso& Olvaso,
                                                      const std::atomic<bool>& Allj) const {
  constexpr std::size_t SzakaszSorai = KeresesSzakaszSorai;
  TPuffer Puffer;
  const auto Szakaszban = [&](std::size_t i) {
    Lista.Index.NyersSzakasz(i, std::min<std::uint64_t>(SzakaszSorai, Lista.Sorok - i), Olvaso,
                             Puffer.Szakasz);
    return SzakaszbanKeres(Puffer, i, Tol, Ig, Elore);
  };
  if (Elore) {
    for (std::size_t i = Tol.Sor - Tol.Sor % SzakaszSorai;
         TListaHely{i, 0} < Ig && !Allj.load(std::memory_order_relaxed); i += SzakaszSorai) {
      if (const auto Hely = Szakaszban(i)) return Hely;
    }
    return std::nullopt;
  }
  const std::size_t Utolso = UtolsoKezdoSor(Ig);
  for (std::size_t i = Utolso - Utolso % SzakaszSorai; !Allj.load(std::memory_order_relaxed);
       i -= SzakaszSorai) {
    if (const auto Hely = Szakaszban(i)) return Hely;
    if (i <= Tol.Sor) break;
  }
  return std::nullopt;
}

}  // namespace listing
