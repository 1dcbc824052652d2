#include "listing/lapszerkeszto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "listing/szoveg.h"
#include "listing/utf8_atalakito.h"

namespace listing {
namespace {

using TKod = TUtf8Atalakito::TKod;

// Blanks laid as a whole over what follows a column's text: the fill, and
// whatever a whole copy brought beyond the text, which the next column
// overwrites in turn.
constexpr std::array<char, 32> Szokozok = [] {
  std::array<char, 32> Tomb{};
  Tomb.fill(Kitolto);
  return Tomb;
}();
template <std::size_t Db>
void Kitolt(char* Cel) {
  static_assert(Db <= Szokozok.size());
  std::memcpy(Cel, Szokozok.data(), Db);
}

// The mark of each level as a character (a blank for an empty mark and for
// a level past the last).
constexpr std::array<char, data::SzintekSzama + 1> JelBetuk = [] {
  std::array<char, data::SzintekSzama + 1> Tomb{};
  for (std::size_t i = 0; i < Tomb.size(); ++i) {
    Tomb[i] =
        i < data::SzintJel.size() && !data::SzintJel[i].empty() ? data::SzintJel[i][0] : Kitolto;
  }
  return Tomb;
}();
static_assert(std::ranges::all_of(data::SzintJel,
                                  [](std::string_view Jel) { return Jel.size() <= 1; }));

std::uint32_t Le32(const unsigned char* Bajtok) {
  return std::uint32_t{Bajtok[0]} | std::uint32_t{Bajtok[1]} << 8 | std::uint32_t{Bajtok[2]} << 16 |
         std::uint32_t{Bajtok[3]} << 24;
}

// Hossz bytes of Windows-1250 text in UTF-8 at Cel: eight bytes at a time
// while they are ASCII, a character's code from the table where one is not.
// Reads Szoveg up to 7 bytes past Hossz; Cel has room for 3 bytes a byte
// and 8 more.
char* Utf8Szoveg(char* Cel, const unsigned char* Szoveg, std::size_t Hossz, const TKod* Kodok) {
  std::size_t i = 0;
  while (i < Hossz) {
    std::uint64_t Nyolc;
    std::memcpy(&Nyolc, Szoveg + i, 8);
    std::memcpy(Cel, &Nyolc, 8);
    const std::uint64_t Felso = Nyolc & 0x8080808080808080u;
    std::size_t Ascii = 8;  // the ASCII bytes the eight begin with
    if (Felso != 0) {
      Ascii = static_cast<std::size_t>(std::endian::native == std::endian::little
                                           ? std::countr_zero(Felso)
                                           : std::countl_zero(Felso)) /
              8;
    }
    if (Ascii >= Hossz - i) return Cel + (Hossz - i);
    Cel += Ascii;
    i += Ascii;
    if (Felso == 0) continue;
    const TKod& Kod = Kodok[Szoveg[i++]];
    std::memcpy(Cel, &Kod, sizeof Kod);
    Cel += Kod.Hossz;
  }
  return Cel;
}

// The digits of every number below 100, two characters each.
constexpr std::array<char, 200> KetJegy = [] {
  std::array<char, 200> Tomb{};
  for (std::size_t i = 0; i < 100; ++i) {
    Tomb[2 * i] = static_cast<char>('0' + i / 10);
    Tomb[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return Tomb;
}();

// The decimal digits of Szam written to end at Vege; returns where they begin.
char* JegyekVisszafele(char* Vege, std::uint32_t Szam) {
  while (Szam >= 100) {
    Vege -= 2;
    std::memcpy(Vege, KetJegy.data() + 2 * (Szam % 100), 2);
    Szam /= 100;
  }
  if (Szam >= 10) {
    Vege -= 2;
    std::memcpy(Vege, KetJegy.data() + 2 * Szam, 2);
  } else {
    *--Vege = static_cast<char>('0' + Szam);
  }
  return Vege;
}

// Column i of a record's line written at Cel, with the bar after it; the
// text of a record's text column is read from Bajtok, the record's 76 bytes.
// Kodok: the UTF-8 table (Utf8), else the bytes stay as they are. Unrolled
// column by column: a text is copied whole at once, its fill laid over the
// rest, so that the line is made as fast as by hand.
template <std::size_t i, bool Utf8>
[[gnu::always_inline]] inline char* OszlopIr(char* Cel, std::uint32_t Szint,
                                             const unsigned char* Bajtok, std::int64_t Fizu,
                                             const TKod* Kodok) {
  constexpr TRekordOszlop Oszlop = RekordOszlopok[i];
  constexpr bool Utolso = i + 1 == RekordOszlopok.size();
  if constexpr (Oszlop.Tartalom == TOszlopTartalom::Jel) {
    static_assert(Oszlop.Szelesseg == 1 && !Utolso);
    *Cel++ = JelBetuk[Szint < data::SzintekSzama ? Szint : data::SzintekSzama];
  } else if constexpr (Oszlop.Tartalom == TOszlopTartalom::Szoveg) {
    constexpr std::size_t Kapacitas = Oszlop.Mezo.Kapacitas;
    static_assert(Oszlop.Szelesseg == Kapacitas && !Oszlop.Jobbra && i > 0);
    const std::size_t Hossz = std::min<std::size_t>(Bajtok[Oszlop.Mezo.Hossz], Kapacitas);
    if constexpr (!Utf8) {
      // The length byte and the characters after it, over the bar before
      // the column, which is put back.
      constexpr std::size_t Masolt = Kapacitas < 16 ? 16 : 32;
      static_assert(Oszlop.Mezo.Hossz + Masolt <= data::ElemMeret && Kapacitas < Masolt);
      std::memcpy(Cel - 1, Bajtok + Oszlop.Mezo.Hossz, Masolt);
      Cel[-1] = Elvalaszto;
      Kitolt<Masolt>(Cel + Hossz);
      Cel += Kapacitas;
    } else {
      const unsigned char* Szoveg = Bajtok + Oszlop.Mezo.Hossz + 1;
      if constexpr (Oszlop.Mezo.Hossz + Kapacitas + 8 > data::ElemMeret) {
        // Too near the record's end to read eight bytes past the text.
        std::array<unsigned char, Kapacitas + 8> Masolat{};
        std::memcpy(Masolat.data(), Szoveg, Kapacitas);
        Cel = Utf8Szoveg(Cel, Masolat.data(), Hossz, Kodok);
      } else {
        Cel = Utf8Szoveg(Cel, Szoveg, Hossz, Kodok);
      }
      Kitolt<Szokozok.size()>(Cel);
      Cel += Kapacitas - Hossz;
    }
  } else {
    static_assert(Utolso && Oszlop.Jobbra && Oszlop.Szelesseg < 16);
    // FizuIr's rule: a unit's figure 0 is left out, with its fill.
    if (Szint != static_cast<std::uint32_t>(data::TSzint::Dolgozo) && Fizu == 0) return Cel;
    Kitolt<16>(Cel);
    constexpr std::int64_t Elfer = 100'000'000;  // a figure of up to 8 digits and its sign
    static_assert(Oszlop.Szelesseg == 9);
    if (-Elfer < Fizu && Fizu < Elfer) {
      // Written from the right, two digits at a time, ending where the column does.
      char* const Vege = Cel + Oszlop.Szelesseg;
      char* Eleje = JegyekVisszafele(Vege, static_cast<std::uint32_t>(Fizu < 0 ? -Fizu : Fizu));
      if (Fizu < 0) *--Eleje = '-';
      return Vege;
    }
    char Szam[FizuKapacitas]{};
    const auto Jegyek =
        static_cast<std::size_t>(std::to_chars(Szam, Szam + FizuKapacitas, Fizu).ptr - Szam);
    const std::size_t Elotte = Jegyek < Oszlop.Szelesseg ? Oszlop.Szelesseg - Jegyek : 0;
    std::memcpy(Cel + Elotte, Szam, FizuKapacitas);
    Cel += Elotte + Jegyek;
  }
  if constexpr (!Utolso) *Cel++ = Elvalaszto;
  return Cel;
}

template <bool Utf8, std::size_t... i>
[[gnu::always_inline]] inline char* OszlopokIr(char* Cel, std::uint32_t Szint,
                                               const unsigned char* Bajtok, std::int64_t Fizu,
                                               const TKod* Kodok, std::index_sequence<i...>) {
  ((Cel = OszlopIr<i, Utf8>(Cel, Szint, Bajtok, Fizu, Kodok)), ...);
  return Cel;
}

// A record's line at Cel (room for SorKapacitas bytes, Utf8SorKapacitas in
// UTF-8), from its level, its 76 bytes and the figure it shows.
template <bool Utf8>
[[gnu::always_inline]] inline char* RekordSorIr(char* Cel, std::uint32_t Szint,
                                                const unsigned char* Bajtok, std::int64_t Fizu,
                                                const TKod* Kodok) {
  return OszlopokIr<Utf8>(Cel, Szint, Bajtok, Fizu, Kodok,
                          std::make_index_sequence<RekordOszlopok.size()>());
}

std::int64_t SajatFizuja(const unsigned char* Nyers) {
  return static_cast<std::int32_t>(Le32(Nyers + offsetof(data::TElem, Fizu)));
}

}  // namespace

const std::string& FejlecSor() {
  static const std::string Sor = [] {
    std::string Fejlec;
    for (const TRekordOszlop& Oszlop : RekordOszlopok) {
      if (!Fejlec.empty()) Fejlec += Elvalaszto;
      Fejlec += Kozepre(Oszlop.Felirat, static_cast<int>(Oszlop.Szelesseg));
    }
    return Fejlec;
  }();
  return Sor;
}

std::size_t ElemSorIr(const data::TElem& Elem, std::int64_t Fizu, char* Sor) {
  return static_cast<std::size_t>(RekordSorIr<false>(Sor, static_cast<std::uint32_t>(Elem.Szint),
                                                     reinterpret_cast<const unsigned char*>(&Elem),
                                                     Fizu, nullptr) -
                                  Sor);
}

std::string_view SzintJele(data::TSzint Szint) {
  // The unsigned cast would turn a negative level into a large index, so one comparison covers
  // both ends.
  const auto i = static_cast<std::uint32_t>(Szint);
  return i < data::SzintJel.size() ? data::SzintJel[i] : std::string_view();
}

std::size_t NyersSorIr(const unsigned char* Nyers, bool SajatFizu, char* Sor) {
  return static_cast<std::size_t>(
      RekordSorIr<false>(Sor, Le32(Nyers), Nyers, SajatFizu ? SajatFizuja(Nyers) : 0, nullptr) -
      Sor);
}

std::size_t LapszamSorIr(std::uint64_t Lapszam, char* Sor) {
  char Szam[24];
  const auto Vege = std::to_chars(Szam, Szam + sizeof Szam, Lapszam).ptr;
  return KozepreIde(std::string_view(Szam, static_cast<std::size_t>(Vege - Szam)),
                    static_cast<int>(SorSzelesseg), Sor);
}

TLapszerkeszto::TLapszerkeszto(const data::TFutasAllapot& Allapot, TKimenet& Kimenet,
                               data::TLapSzamlalok& Szamlalok)
    : Hossz(Allapot.Laphossz), Ki(Kimenet), Szamlalo(Szamlalok), Puffer(Kimenet.Kozvetlen()) {
  data::LaphosszEllenoriz(Allapot);
  if (Puffer != nullptr) {
    const TUtf8Atalakito* Utf8 = Puffer->Atalakito();
    KodoltFejlec = Utf8 != nullptr ? Utf8->Atalakit(FejlecSor()) : FejlecSor();
    KodoltFejlec += '\n';
    if (Utf8 != nullptr) Kodok = Utf8->Kodok().data();
  }
}

void TLapszerkeszto::ListaKezdes() {
  Szamlalo.SorDb = 0;
  Szamlalo.LapDb = 0;
  Ki.Torol();
}

void TLapszerkeszto::Fejlec() {
  if (Puffer != nullptr) {
    char* Cel = Puffer->Hely(KodoltFejlec.size());
    Puffer->Elorelep(std::copy(KodoltFejlec.begin(), KodoltFejlec.end(), Cel));
  } else {
    Ki.EredettelHozzafuz({TSorEredet::TFajta::Fejlec}, FejlecSor());
  }
  ++Szamlalo.LapDb;
  Szamlalo.SorDb = 1;
}

void TLapszerkeszto::Lablec() {
  if (Puffer != nullptr) {
    // The blank lines and the page number: ASCII, the same in either encoding.
    const auto Ures = static_cast<std::size_t>(std::max(Hossz - 1 - Szamlalo.SorDb, 0));
    char* Cel = Puffer->Hely(2 * Ures + SorKapacitas + 1);
    for (std::size_t i = 0; i < Ures; ++i) {
      *Cel++ = Kitolto;
      *Cel++ = '\n';
    }
    Cel += LapszamSorIr(Szamlalo.LapDb, Cel);
    *Cel++ = '\n';
    Puffer->Elorelep(Cel);
    return;
  }
  for (std::int32_t i = Szamlalo.SorDb + 1; i <= Hossz - 1; ++i) {
    Ki.EredettelHozzafuz({TSorEredet::TFajta::Kitoltes}, " ");
  }
  char Sor[SorKapacitas];
  const std::size_t Meret = LapszamSorIr(Szamlalo.LapDb, Sor);
  Ki.EredettelHozzafuz(
      {TSorEredet::TFajta::Lapszam, NincsRekord, static_cast<std::int64_t>(Szamlalo.LapDb)},
      std::string_view(Sor, Meret));
}

void TLapszerkeszto::ElemKiir(const data::TElem& Elem, std::uint64_t Rekord) {
  Sor({TSorEredet::TFajta::Rekord, Rekord, Elem.Fizu}, static_cast<std::uint32_t>(Elem.Szint),
      reinterpret_cast<const unsigned char*>(&Elem));
}

void TLapszerkeszto::ElemKiir(const data::TElem& Elem, std::int64_t Fizu, std::uint64_t Rekord) {
  Sor({TSorEredet::TFajta::RekordSzammal, Rekord, Fizu}, static_cast<std::uint32_t>(Elem.Szint),
      reinterpret_cast<const unsigned char*>(&Elem));
}

void TLapszerkeszto::Sor(const TSorEredet& Eredet, std::uint32_t Szint,
                         const unsigned char* Bajtok) {
  Oldaltores();
  if (Puffer != nullptr) {
    char* Cel = Puffer->Hely(Utf8SorKapacitas + 1);
    Cel = Kodok != nullptr ? RekordSorIr<true>(Cel, Szint, Bajtok, Eredet.Szam, Kodok)
                           : RekordSorIr<false>(Cel, Szint, Bajtok, Eredet.Szam, nullptr);
    *Cel++ = '\n';
    Puffer->Elorelep(Cel);
  } else {
    char Szoveg[SorKapacitas];
    const std::size_t Meret = static_cast<std::size_t>(
        RekordSorIr<false>(Szoveg, Szint, Bajtok, Eredet.Szam, nullptr) - Szoveg);
    Ki.EredettelHozzafuz(Eredet, std::string_view(Szoveg, Meret));
  }
  ++Szamlalo.SorDb;
}

template <bool Utf8>
void TLapszerkeszto::NyersenKozvetlenul(const unsigned char* Nyers, std::size_t Db) {
  for (std::size_t k = 0; k < Db; ++k, Nyers += data::ElemMeret) {
    Oldaltores();
    char* Cel = Puffer->Hely(Utf8SorKapacitas + 1);
    Cel = RekordSorIr<Utf8>(Cel, Le32(Nyers), Nyers, SajatFizuja(Nyers), Kodok);
    *Cel++ = '\n';
    Puffer->Elorelep(Cel);
    ++Szamlalo.SorDb;
  }
}

template <bool Utf8>
void TLapszerkeszto::BajtSorokKozvetlenul(const TBajtSor* Sorok, std::size_t Db) {
  for (const TBajtSor* Vege = Sorok + Db; Sorok != Vege; ++Sorok) {
    Oldaltores();
    char* Cel = Puffer->Hely(Utf8SorKapacitas + 1);
    Cel = RekordSorIr<Utf8>(Cel, Sorok->Szint, Sorok->Bajtok, Sorok->Fizu, Kodok);
    *Cel++ = '\n';
    Puffer->Elorelep(Cel);
    ++Szamlalo.SorDb;
  }
}

void TLapszerkeszto::BajtSorokKiir(const TBajtSor* Sorok, std::size_t Db) {
  if (Puffer != nullptr) {
    if (Kodok != nullptr) {
      BajtSorokKozvetlenul<true>(Sorok, Db);
    } else {
      BajtSorokKozvetlenul<false>(Sorok, Db);
    }
    return;
  }
  for (std::size_t i = 0; i < Db; ++i) {
    const TBajtSor& Sor = Sorok[i];
    this->Sor({Sor.SajatFizu ? TSorEredet::TFajta::Rekord : TSorEredet::TFajta::RekordSzammal,
               Sor.Rekord, Sor.Fizu},
              Sor.Szint, Sor.Bajtok);
  }
}

void TLapszerkeszto::NyersKiir(const unsigned char* Nyers, std::size_t Db, std::uint64_t Elso) {
  if (Puffer != nullptr) {
    if (Kodok != nullptr) {
      NyersenKozvetlenul<true>(Nyers, Db);
    } else {
      NyersenKozvetlenul<false>(Nyers, Db);
    }
    return;
  }
  for (std::size_t k = 0; k < Db; ++k) {
    ElemKiir(data::ElemDekodol(Nyers + k * data::ElemMeret), Elso + k);
  }
}

}  // namespace listing
