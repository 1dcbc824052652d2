#include "listing/lapszerkeszto.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "listing/szoveg.h"

namespace listing {
namespace {

constexpr int FizuSzelesseg = 9;

char* Szokoz(char* Cel, std::size_t Db) {
  std::memset(Cel, ' ', Db);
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

// A text field's column width in the listing: its capacity.
template <class TMezo>
constexpr int Szelesseg() {
  return static_cast<int>(TMezo::Kapacitas);
}

}  // namespace

const std::string& FejlecSor() {
  // Each column as wide as its field.
  static const std::string Sor =
      " |" + Kozepre("n\xE9v", Szelesseg<decltype(data::TElem::Nev)>()) + "|" +  // név
      Kozepre("c\xEDm", Szelesseg<decltype(data::TElem::Cim)>()) + "|" +         // cím
      Kozepre("tel.", Szelesseg<decltype(data::TElem::Tel)>()) + "|" +
      Kozepre("fizu.", FizuSzelesseg);
  return Sor;
}

std::size_t ElemSorIr(const data::TElem& Elem, std::int64_t Fizu, char* Sor) {
  char* p = Balra(Sor, SzintJele(Elem.Szint), 1);
  *p++ = '|';
  p = Balra(p, Elem.Nev.Szoveg(), decltype(Elem.Nev)::Kapacitas);
  *p++ = '|';
  p = Balra(p, Elem.Cim.Szoveg(), decltype(Elem.Cim)::Kapacitas);
  *p++ = '|';
  p = Balra(p, Elem.Tel.Szoveg(), decltype(Elem.Tel)::Kapacitas);
  *p++ = '|';
  char Szam[FizuKapacitas];
  const std::size_t Hossz = FizuIr(Elem, Fizu, Szam);
  if (Hossz > 0) p = Jobbra(p, std::string_view(Szam, Hossz), FizuSzelesseg);
  return static_cast<std::size_t>(p - Sor);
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
