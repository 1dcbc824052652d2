// The records of a register as their 76 file bytes, each under a number that
// never changes: first the records read from the file, in file order, then
// every record made while editing. Nothing is ever given up, so an undone
// deletion finds its records as they were, and a record nobody edited is
// written back byte for byte, its unused bytes included.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "data/elem.h"
#include "nyilvantartas/memoria_terulet.h"

namespace nyilvantartas {

using TRekordBajtok = std::array<unsigned char, data::ElemMeret>;
using TRekordSzam = std::uint32_t;

class TRekordTar {
 public:
  TRekordTar() = default;
  // Takes the Db records read from a file: Db * 76 bytes from Beolvasott's start.
  TRekordTar(TMemoriaTerulet Beolvasott, std::size_t Db);

  std::size_t Meret() const { return BeolvasottDb + Ujak.size(); }

  const unsigned char* Bajtok(TRekordSzam Szam) const;
  TRekordBajtok Masolat(TRekordSzam Szam) const;
  data::TElem Elem(TRekordSzam Szam) const { return data::ElemDekodol(Bajtok(Szam)); }

  void Beallit(TRekordSzam Szam, const TRekordBajtok& Uj);
  TRekordSzam Hozzaad(const TRekordBajtok& Uj);

 private:
  TMemoriaTerulet Beolvasott;
  std::size_t BeolvasottDb = 0;
  std::deque<TRekordBajtok> Ujak;  // a deque: adding never moves the others
};

// A record's bytes as ElemKodol writes them.
TRekordBajtok Kodolt(const data::TElem& Elem);

}  // namespace nyilvantartas
