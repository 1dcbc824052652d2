#include "listing/lapszerkeszto.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>

#include "listing/szoveg.h"

namespace listing {
namespace {

char* Szokoz(char* Cel, std::size_t Db) {
  std::memset(Cel, Kitolto, Db);
  return Cel + Db;
}

// Szoveg, then spaces up to Szelesseg (none when it is longer).
char* Balra(char* Cel, std::string_view Szoveg, std::size_t Szelesseg) {
  Cel = std::copy(Szoveg.begin(), Szoveg.end(), Cel);
  return Szoveg.size() < Szelesseg ? Szokoz(Cel, Szelesseg - Szoveg.size()) : Cel;
}

// Spaces, then Szoveg, ending at Szelesseg (no spaces when it is longer).
char* Jobbra(char* Cel, std::string_view Szoveg, std::size_t Szelesseg) {
  if (Szoveg.size() < Szelesseg) Cel = Szokoz(Cel, Szelesseg - Szoveg.size());
  return std::copy(Szoveg.begin(), Szoveg.end(), Cel);
}

// Column i of a record's line written at Cel, with the bar after it; the
// text of a record's text column is read from Bajtok, the record's bytes.
// Unrolled column by column, so that the line is made as fast as by hand.
template <std::size_t i>
char* OszlopIr(char* Cel, const data::TElem& Elem, const unsigned char* Bajtok, std::int64_t Fizu) {
  constexpr TRekordOszlop Oszlop = RekordOszlopok[i];
  constexpr bool Utolso = i + 1 == RekordOszlopok.size();
  char Szam[FizuKapacitas];
  std::string_view Szoveg;
  if constexpr (Oszlop.Tartalom == TOszlopTartalom::Jel) {
    Szoveg = SzintJele(Elem.Szint);
  } else if constexpr (Oszlop.Tartalom == TOszlopTartalom::Szoveg) {
    Szoveg = OszlopSzovege(Oszlop, Bajtok);
  } else {
    Szoveg = std::string_view(Szam, FizuIr(Elem, Fizu, Szam));
  }
  if (Utolso && Szoveg.empty()) return Cel;
  Cel =
      Oszlop.Jobbra ? Jobbra(Cel, Szoveg, Oszlop.Szelesseg) : Balra(Cel, Szoveg, Oszlop.Szelesseg);
  if constexpr (!Utolso) *Cel++ = Elvalaszto;
  return Cel;
}

template <std::size_t... i>
char* OszlopokIr(char* Cel, const data::TElem& Elem, std::int64_t Fizu, std::index_sequence<i...>) {
  const auto* Bajtok = reinterpret_cast<const unsigned char*>(&Elem);
  ((Cel = OszlopIr<i>(Cel, Elem, Bajtok, Fizu)), ...);
  return Cel;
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
  return static_cast<std::size_t>(
      OszlopokIr(Sor, Elem, Fizu, std::make_index_sequence<RekordOszlopok.size()>()) - Sor);
}

std::string_view SzintJele(data::TSzint Szint) {
  const auto i = static_cast<std::uint32_t>(Szint);
  return i < data::SzintJel.size() ? data::SzintJel[i] : std::string_view();
}

std::size_t NyersSorIr(const unsigned char* Nyers, bool SajatFizu, char* Sor) {
  const data::TElem Elem = data::ElemDekodol(Nyers);
  return ElemSorIr(Elem, SajatFizu ? Elem.Fizu : 0, Sor);
}

std::size_t LapszamSorIr(std::uint64_t Lapszam, char* Sor) {
  char Szam[24];
  const auto Vege = std::to_chars(Szam, Szam + sizeof Szam, Lapszam).ptr;
  return KozepreIde(std::string_view(Szam, static_cast<std::size_t>(Vege - Szam)),
                    static_cast<int>(SorSzelesseg), Sor);
}

TLapszerkeszto::TLapszerkeszto(const data::TFutasAllapot& Allapot, TKimenet& Kimenet,
                               data::TLapSzamlalok& Szamlalok)
    : Hossz(Allapot.Laphossz), Ki(Kimenet), Szamlalo(Szamlalok) {
  data::LaphosszEllenoriz(Allapot);
}

void TLapszerkeszto::ListaKezdes() {
  Szamlalo.SorDb = 0;
  Szamlalo.LapDb = 0;
  Ki.Torol();
}

void TLapszerkeszto::Fejlec() {
  Ki.EredettelHozzafuz({TSorEredet::TFajta::Fejlec}, FejlecSor());
  ++Szamlalo.LapDb;
  Szamlalo.SorDb = 1;
}

void TLapszerkeszto::Lablec() {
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
  Sor({TSorEredet::TFajta::Rekord, Rekord, Elem.Fizu}, Elem);
}

void TLapszerkeszto::ElemKiir(const data::TElem& Elem, std::int64_t Fizu, std::uint64_t Rekord) {
  Sor({TSorEredet::TFajta::RekordSzammal, Rekord, Fizu}, Elem);
}

void TLapszerkeszto::Sor(const TSorEredet& Eredet, const data::TElem& Elem) {
  if (Szamlalo.SorDb == Hossz - 1) {
    Lablec();
    Fejlec();
  }
  char Szoveg[SorKapacitas];
  const std::size_t Meret = ElemSorIr(Elem, Eredet.Szam, Szoveg);
  Ki.EredettelHozzafuz(Eredet, std::string_view(Szoveg, Meret));
  ++Szamlalo.SorDb;
}

}  // namespace listing
