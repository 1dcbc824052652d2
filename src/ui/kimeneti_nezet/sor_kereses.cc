#include "ui/kimeneti_nezet/sor_kereses.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <thread>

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
// A search over at least so many pieces is shared with a second thread.
constexpr std::size_t KetSzalon = 16;
// The most lines a slice of a search in steps reads: sixteen times two
// threads' worth.
constexpr std::size_t SzeletSorai = 32 * KetSzalon * DarabSorai;

// The last line a match that starts before Ig may start in (Ig is after
// some place, so not at the top).
std::size_t UtolsoSor(THely Ig) { return Ig.Oszlop == 0 ? Ig.Sor - 1 : Ig.Sor; }

// Where place H (a line of the run) stands in the run's bytes; a column past
// the line's end stands at its end.
std::size_t Bajt(const TFutam& Futam, THely H) {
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

TMintavetel Mintavetel(const TListaDokumentum& Lista) {
  TMintavetel Minta;
  Minta.Sorokban.fill(1);
  Minta.Nyersen.fill(1);
  TSzakasz Szakasz;
  std::size_t Kovetkezo = 0;  // the first line no sample has looked at
  for (std::size_t m = 0; m < MintaDarabok; ++m) {
    const std::size_t i = Lista.Sorok() * m / MintaDarabok;
    if (i >= Lista.Sorok() || i < Kovetkezo) continue;  // a short listing: fewer pieces
    const std::size_t Sorok = std::min(MintaSorok, Lista.Sorok() - i);
    Lista.NyersSzakasz(i, Sorok, Szakasz);
    Kovetkezo = i + Sorok;
    for (const char c : Szakasz.Bajtok) {
      ++Minta.Sorokban[static_cast<unsigned char>(c)];
      ++Minta.Nyersen[static_cast<unsigned char>(c)];
    }
    for (const listing::TSorIndex::TResz& Resz : Szakasz.Reszek) {
      if (!Resz.Rekordok) continue;
      for (std::size_t k = 0; k < Resz.Db; ++k) {
        const unsigned char* Rekord = Szakasz.Nyers.data() + Resz.Kezdet + k * Rekordhossz;
        for (std::size_t j = 0; j < Rekordhossz; ++j) ++Minta.Nyersen[Rekord[j]];
        Minta.Rekordok.insert(Minta.Rekordok.end(), Rekord, Rekord + Rekordhossz);
        Minta.SajatFizuk.push_back(Resz.SajatFizu);
        char Sor[listing::SorKapacitas];
        const std::size_t Hossz = listing::NyersSorIr(Rekord, Resz.SajatFizu, Sor);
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
// at each member found (estimates in tenths of a nanosecond from the
// benchmark). Where some byte of the pattern is a letter of the records'
// texts only, the records may be looked into instead of their lines: the
// scan reads 76 bytes a record and makes the line of a record only where
// the anchor's text holds the pattern's bytes around it, against making
// every line and reading its bytes. How many records get so far is counted
// on the sample.
TKeresoMinta::TKeresoMinta(std::string_view Nyers, const THajtogatas& Hajtogatas,
                           const TListaDokumentum& Lista)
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
      std::min<std::size_t>(Mintak.Rekordok.size() / Rekordhossz, 1024);
  constexpr double SorIras = 250;    // making a record's line
  constexpr double Elobiralas = 30;  // looking at the text around a member
  constexpr double Keretben = 150;   // looking at a record's figure or mark
  double Legjobb = 0;
  for (std::size_t j = 0; j < Minta.size(); ++j) {
    const auto Betu = static_cast<unsigned char>(Minta[j]);
    const TBajtOsztaly Jelolt(Hajt, Betu);
    const double Keresesre = 1.5 + 0.5 * Jelolt.SzoProbak();
    // A record's line, about as long as its record: its cost either way.
    const double Sorban =
        SorIras + Rekordhossz * (Keresesre + 80.0 * static_cast<double>(SorGyakori[Betu]) /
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
      Rekordban = Rekordhossz * Keresesre + Tagok * Elobiralas +
                  (Futam.Szamban || Futam.Jelben ? Keretben : 0) +
                  Talalat * (SorIras + Rekordhossz * Keresesre);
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

// A record's line is its level's mark, then its three texts, each followed
// by blanks up to its column's width, then its salary's figure (blanks
// before it), the columns parted by bars. So a byte of a text is followed by
// the text's next byte, a blank or a bar, and preceded by the text's byte
// before it or a bar: pattern bytes around the anchor that match neither
// blank nor bar stand next to each other in the anchor's text. The same
// holds where the anchor stands in the figure (a blank or a bar around it)
// or is the mark (a bar after it).
TKeresoMinta::TSzovegFutam TKeresoMinta::SzovegFutam(std::size_t j) const {
  const auto Szovegben = [&](char c) {
    return c != static_cast<char>(Hajt[' ']) && c != static_cast<char>(Hajt['|']);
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
                              [&](char c) { return Hajtja(c, listing::FizuJegyek); });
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
    for (const char c : listing::SzintJele(Elem.Szint)) {
      if (Hajt[static_cast<unsigned char>(c)] == static_cast<unsigned char>(Minta[Futam.Horgony])) {
        return true;
      }
    }
  }
  if (!Futam.Szamban) return false;
  char Szam[listing::FizuKapacitas];
  const std::size_t Hossz = listing::FizuIr(Elem, SajatFizu ? Elem.Fizu : 0, Szam);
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
  for (const data::TSzovegHely& Hely : data::SzovegHelyek) {
    const std::size_t Eleje = Hely.Hossz + 1;
    if (j < Eleje || j >= Eleje + Hely.Kapacitas) continue;
    const std::size_t Vege = Eleje + std::min<std::size_t>(Rekord[Hely.Hossz], Hely.Kapacitas);
    if (j - Eleje < Elotte || j + (Futam.Vege - Futam.Horgony) > Vege) return false;
    const unsigned char* Szoveg = Rekord + j - Elotte;
    for (std::size_t t = Futam.Eleje; t < Futam.Vege; ++t) {
      if (Hajt[Szoveg[t - Futam.Eleje]] != static_cast<unsigned char>(Minta[t])) return false;
    }
    return true;
  }
  return false;  // no text's byte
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
      Hossz +=
          listing::NyersSorIr(Rekordok + k * Rekordhossz, SajatFizu, Puffer.Bajtok.data() + Hossz);
      Puffer.Vegek[k] = static_cast<std::uint32_t>(Hossz);
    }
    const TFutam Futam{Eleje, Rekordszam, Puffer.Bajtok.data(), Puffer.Vegek.data()};
    return SorokbanKeres(Futam, Tol, Ig, Elore);
  }
  std::optional<THely> Hely;
  // The line of record k, searched.
  const auto Soraban = [&](std::size_t k) {
    char Sor[listing::SorKapacitas];
    const auto Vege =
        static_cast<std::uint32_t>(listing::NyersSorIr(Rekordok + k * Rekordhossz, SajatFizu, Sor));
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
// lies before Ig, or the same pieces from the last one back; until a piece
// has a match or Allj is set.
std::optional<THely> TKeresoMinta::Darabonkent(const TListaDokumentum& Lista, THely Tol, THely Ig,
                                               bool Elore, data::TRekordOlvaso* Olvaso,
                                               const std::atomic<bool>& Allj) const {
  TPuffer Puffer;
  const auto Darab = [&](std::size_t i) {
    const std::size_t Db = std::min(DarabSorai, Lista.Sorok() - i);
    if (Olvaso) {
      Lista.NyersSzakasz(i, Db, Puffer.Szakasz, *Olvaso);
    } else {
      Lista.NyersSzakasz(i, Db, Puffer.Szakasz);
    }
    return SzakaszbanKeres(Puffer, i, Tol, Ig, Elore);
  };
  if (Elore) {
    for (std::size_t i = Tol.Sor - Tol.Sor % DarabSorai;
         THely{i, 0} < Ig && !Allj.load(std::memory_order_relaxed); i += DarabSorai) {
      if (const auto Hely = Darab(i)) return Hely;
    }
    return std::nullopt;
  }
  const std::size_t Utolso = UtolsoSor(Ig);
  for (std::size_t i = Utolso - Utolso % DarabSorai; !Allj.load(std::memory_order_relaxed);
       i -= DarabSorai) {
    if (const auto Hely = Darab(i)) return Hely;
    if (i <= Tol.Sor) break;
  }
  return std::nullopt;
}

// A search over many pieces is shared with a second thread, which has a
// reader of the file of its own: the caller's thread takes the half where
// the answer is looked for first (the first half forwards, the second
// backwards), the other thread the other half; an answer of the caller's
// half is the answer, and the other thread stops at its next piece.
std::optional<THely> TKeresoMinta::Kereses(const TListaDokumentum& Lista, THely Tol, THely Ig,
                                           bool Elore) const {
  if (Minta.empty() || Tol.Sor >= Lista.Sorok() || !(Tol < Ig)) return std::nullopt;
  Ig = std::min(Ig, THely{Lista.Sorok(), 0});
  std::atomic<bool> Allj = false;
  const std::size_t Utolso = UtolsoSor(Ig);
  const std::size_t Darabok = Utolso / DarabSorai - Tol.Sor / DarabSorai + 1;
  std::optional<data::TRekordOlvaso> Masik;
  if (Darabok >= KetSzalon && std::thread::hardware_concurrency() > 1) {
    Masik = Lista.OlvasoMasolat();
  }
  if (!Masik) return Darabonkent(Lista, Tol, Ig, Elore, nullptr, Allj);

  const THely Kozep{(Tol.Sor / DarabSorai + Darabok / 2) * DarabSorai, 0};
  const THely MasikTol = Elore ? Kozep : Tol;
  const THely MasikIg = Elore ? Ig : Kozep;
  std::optional<THely> MasikHely;
  std::exception_ptr MasikHiba;
  std::thread Szal([&] {
    try {
      MasikHely = Darabonkent(Lista, MasikTol, MasikIg, Elore, &*Masik, Allj);
    } catch (...) {
      MasikHiba = std::current_exception();
    }
  });
  std::optional<THely> Hely;
  try {
    Hely = Elore ? Darabonkent(Lista, Tol, Kozep, true, nullptr, Allj)
                 : Darabonkent(Lista, Kozep, Ig, false, nullptr, Allj);
  } catch (...) {
    Allj = true;
    Szal.join();
    throw;
  }
  if (Hely) Allj = true;
  Szal.join();
  if (Hely) return Hely;
  if (MasikHiba) std::rethrow_exception(MasikHiba);
  return MasikHely;
}

std::optional<THely> TKeresoMinta::Elso(const TListaDokumentum& Lista, THely Tol, THely Ig) const {
  return Kereses(Lista, Tol, Ig, true);
}

std::optional<THely> TKeresoMinta::Utolso(const TListaDokumentum& Lista, THely Tol,
                                          THely Ig) const {
  return Kereses(Lista, Tol, Ig, false);
}

std::optional<TTalalat> Keres(const TListaDokumentum& Lista, const TKeresoMinta& Minta,
                              THely Honnan, TIrany Irany) {
  TKeresesMenet Menet(Lista, Minta, Honnan, Irany);
  while (!Menet.Halad(Lista, TKeresesMenet::TIdopont::max())) {
  }
  return Menet.Talalat();
}

TKeresesMenet::TKeresesMenet(const TListaDokumentum& Lista, TKeresoMinta Keresett, THely Tol,
                             TIrany Irany)
    : Minta(std::move(Keresett)),
      Honnan(Tol),
      Elore(Irany == TIrany::Elore),
      Vege{Lista.Sorok(), 0},
      Utemezo(DarabSorai, SzeletSorai) {
  Hatar = Elore ? Tartomany().first : Tartomany().second;
}

// Forward: from Honnan to the end, then from the top to Honnan. Backward:
// from Honnan back to the top, then from the end back to Honnan.
std::pair<THely, THely> TKeresesMenet::Tartomany() const {
  if (Elore == (Kor == 0)) return {Honnan, Vege};
  return {THely{}, Honnan};
}

// A slice ends at a multiple of the piece's lines, or where the round does
// (a match belongs to the slice it starts in), so that the pieces a slice
// reads are whole; the step's scheduler tells how many lines it takes,
// before each slice.
bool TKeresesMenet::Halad(const TListaDokumentum& Lista, TIdopont Hatarido, const TOra& Ora) {
  bool ElsoSzelet = true;
  while (!Kesz) {
    const auto [Tol, Ig] = Tartomany();
    if (Elore ? Hatar < Ig : Tol < Hatar) {
      // The lines this round still searches.
      const std::size_t Hatra = Elore ? (Ig.Oszlop == 0 ? Ig.Sor : Ig.Sor + 1) - Hatar.Sor
                                      : UtolsoSor(Hatar) + 1 - Tol.Sor;
      const TIdopont Kezdet = Ora();
      const std::size_t Sorok = Utemezo.Kovetkezo(
          Hatarido > Kezdet ? Hatarido - Kezdet : TIdopont::duration::zero(), ElsoSzelet, Hatra);
      if (Sorok == 0) break;
      ElsoSzelet = false;
      std::optional<THely> Hely;
      std::size_t Atnezett = Hatra;  // the lines of this slice
      if (Elore) {
        const THely Eleje = Hatar;
        const std::size_t Utan = Hatar.Sor + Sorok;
        Hatar = Sorok >= Hatra ? Ig : THely{Utan - Utan % DarabSorai, 0};
        if (Sorok < Hatra) Atnezett = Hatar.Sor - Eleje.Sor;
        Hely = Minta.Elso(Lista, Eleje, Hatar);
      } else {
        const THely Veg = Hatar;
        const std::size_t Utolso = UtolsoSor(Hatar);
        const std::size_t Eleje = Utolso + 1 - std::min(Sorok, Hatra);
        Hatar = Sorok >= Hatra ? Tol : THely{(Eleje + DarabSorai - 1) / DarabSorai * DarabSorai, 0};
        if (Sorok < Hatra) Atnezett = Utolso + 1 - Hatar.Sor;
        Hely = Minta.Utolso(Lista, Hatar, Veg);
      }
      Atnezve += Atnezett;
      Utemezo.Mert(Atnezett, Ora() - Kezdet);
      if (Hely) {
        Eredmeny = TTalalat{*Hely, THely{Hely->Sor, Hely->Oszlop + Minta.Hossz()}, Kor == 1};
        Kesz = true;
      }
    } else if (++Kor == 2) {
      Kesz = true;  // no match anywhere
    } else {
      Hatar = Elore ? Tartomany().first : Tartomany().second;
    }
  }
  return Kesz;
}

}  // namespace ui
