#include "support/rekordok.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/cp1250.h"

// The record makers keep their hand layout: one line each.
// clang-format off

namespace teszt {

data::TElem Elem(data::TSzint Szint, std::string_view Nev, std::string_view Cim,
                 std::string_view Tel, std::int32_t Fizu) {
  data::TElem Uj;
  Uj.Szint = Szint;
  Uj.Nev.Beallit(W(Nev));
  Uj.Cim.Beallit(W(Cim));
  Uj.Tel.Beallit(W(Tel));
  Uj.Fizu = Fizu;
  return Uj;
}

data::TElem Egyetem(std::string_view Nev) { return Elem(data::TSzint::Egyetem, Nev, "Fő tér 1.", "1234567"); }
data::TElem Kar(std::string_view Nev) { return Elem(data::TSzint::Kar, Nev, "Kar utca 2.", "2345678"); }
data::TElem Tanszek(std::string_view Nev) { return Elem(data::TSzint::Tanszek, Nev, "Tan út 3.", "3456789"); }
data::TElem Dolgozo(std::string_view Nev, std::int32_t Fizu) {
  return Elem(data::TSzint::Dolgozo, Nev, "Kövi dűlő 284.", "7514421", Fizu);
}

std::vector<data::TElem> Vaz(std::string_view Betuk) {
  std::vector<data::TElem> Elemek;
  for (const char Betu : Betuk) {
    const std::string Nev = std::string(1, Betu) + std::to_string(Elemek.size() + 1);
    switch (Betu) {
      case 'E': Elemek.push_back(Egyetem(Nev)); break;
      case 'K': Elemek.push_back(Kar(Nev)); break;
      case 'T': Elemek.push_back(Tanszek(Nev)); break;
      case 'D': Elemek.push_back(Dolgozo(Nev, 20000)); break;
      case 'U': Elemek.push_back(Elem(data::TSzint::Ures, Nev)); break;
      default: throw std::invalid_argument("Vaz: " + std::string(1, Betu));
    }
  }
  return Elemek;
}

std::string Bajtok(const std::vector<data::TElem>& Elemek) {
  std::string Tartalom(Elemek.size() * data::ElemMeret, '\0');
  for (std::size_t i = 0; i < Elemek.size(); ++i) {
    data::ElemKodol(Elemek[i], reinterpret_cast<unsigned char*>(Tartalom.data()) + i * data::ElemMeret);
  }
  return Tartalom;
}

void FajlIr(const std::string& Ut, std::string_view Tartalom) {
  std::ofstream Fajl(Ut, std::ios::binary | std::ios::trunc);
  Fajl.write(Tartalom.data(), static_cast<std::streamsize>(Tartalom.size()));
  if (!Fajl) throw std::runtime_error("cannot write " + Ut);
}

void FajlIr(const std::string& Ut, const std::vector<data::TElem>& Elemek) { FajlIr(Ut, Bajtok(Elemek)); }

std::string FajlOlvas(const std::string& Ut) {
  std::ifstream Fajl(Ut, std::ios::binary);
  if (!Fajl) throw std::runtime_error("cannot read " + Ut);
  return std::string(std::istreambuf_iterator<char>(Fajl), {});
}

std::vector<data::TElem> Rekordok(const std::string& Ut) {
  const std::string Tartalom = FajlOlvas(Ut);
  std::vector<data::TElem> Elemek;
  for (std::size_t i = 0; i + data::ElemMeret <= Tartalom.size(); i += data::ElemMeret) {
    Elemek.push_back(data::ElemDekodol(reinterpret_cast<const unsigned char*>(Tartalom.data()) + i));
  }
  return Elemek;
}

}  // namespace teszt
// clang-format on
