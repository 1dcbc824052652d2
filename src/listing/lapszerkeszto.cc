#include "listing/lapszerkeszto.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "listing/szoveg.h"

namespace lista {
namespace {

constexpr int SorSzelesseg = 77;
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

std::string_view Jel(adat::TSzint Szint) {
  const auto i = static_cast<std::uint32_t>(Szint);
  return i < adat::SzintJel.size() ? adat::SzintJel[i] : std::string_view();
}

}  // namespace

const std::string& FejlecSor() {
  static const std::string Sor = " |" + Kozepre("n\xE9v", 28) + "|" +  // név
                                 Kozepre("c\xEDm", 26) + "|" +         // cím
                                 Kozepre("tel.", 9) + "|" + Kozepre("fizu.", FizuSzelesseg);
  return Sor;
}

TLapszerkeszto::TLapszerkeszto(adat::TFutasAllapot& Allapot, TKimenet& Kimenet)
    : Futas(Allapot), Ki(Kimenet) {
  adat::LaphosszEllenoriz(Allapot);
}

void TLapszerkeszto::ListaKezdes() {
  Futas.SorDb = 0;
  Futas.LapDb = 0;
  Ki.Torol();
}

void TLapszerkeszto::Fejlec() {
  Ki.Hozzafuz(FejlecSor());
  ++Futas.LapDb;
  Futas.SorDb = 1;
}

void TLapszerkeszto::Lablec() {
  for (std::int32_t i = Futas.SorDb + 1; i <= Futas.Laphossz - 1; ++i) Ki.Hozzafuz(" ");
  char Szam[24];
  const auto Vege = std::to_chars(Szam, Szam + sizeof Szam, Futas.LapDb).ptr;
  char Sor[SorSzelesseg];
  KozepreIde(std::string_view(Szam, static_cast<std::size_t>(Vege - Szam)), SorSzelesseg, Sor);
  Ki.Hozzafuz(std::string_view(Sor, SorSzelesseg));
}

void TLapszerkeszto::ElemKiir(const adat::TElem& Elem) { ElemKiir(Elem, Elem.Fizu); }

void TLapszerkeszto::ElemKiir(const adat::TElem& Elem, std::int64_t Fizu) {
  if (Futas.SorDb == Futas.Laphossz - 1) {
    Lablec();
    Fejlec();
  }
  char Sor[128];
  char* p = Balra(Sor, Jel(Elem.Szint), 1);
  *p++ = '|';
  p = Balra(p, Elem.Nev.Szoveg(), decltype(Elem.Nev)::kKapacitas);
  *p++ = '|';
  p = Balra(p, Elem.Cim.Szoveg(), decltype(Elem.Cim)::kKapacitas);
  *p++ = '|';
  p = Balra(p, Elem.Tel.Szoveg(), decltype(Elem.Tel)::kKapacitas);
  *p++ = '|';
  if (Elem.Szint == adat::TSzint::Dolgozo || Fizu != 0) {
    char Szam[24];
    const auto Vege = std::to_chars(Szam, Szam + sizeof Szam, Fizu).ptr;
    p = Jobbra(p, std::string_view(Szam, static_cast<std::size_t>(Vege - Szam)), FizuSzelesseg);
  }
  Ki.Hozzafuz(std::string_view(Sor, static_cast<std::size_t>(p - Sor)));
  ++Futas.SorDb;
}

}  // namespace lista
