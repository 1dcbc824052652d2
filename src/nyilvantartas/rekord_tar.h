// The records of a register as their 76 file bytes, each under a number that
// never changes: first the records read from the file, in file order, then
// every record made while editing. Nothing is ever given up, so an undone
// deletion finds its records as they were, and a record nobody edited is
// written back byte for byte, its unused bytes included.
//
// One other thread may read records while the window changes them: the
// recovery copy's writer (nyilvantartas_kep.h) copies them through Masolas,
// a piece at a time, and a change waits for the piece under way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <shared_mutex>
#include <span>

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

  // The records numbered Szamok copied to Ide one after another, from any
  // thread, while this one's owner may change others.
  void Masolas(std::span<const TRekordSzam> Szamok, unsigned char* Ide) const;

 private:
  // Beallit and Hozzaad exclusive, Masolas shared; in a box of its own, so
  // that the store moves.
  std::unique_ptr<std::shared_mutex> Zar = std::make_unique<std::shared_mutex>();
  TMemoriaTerulet Beolvasott;
  std::size_t BeolvasottDb = 0;
  std::deque<TRekordBajtok> Ujak;  // a deque: adding never moves the others
};

// A record's bytes as ElemKodol writes them.
TRekordBajtok Kodolt(const data::TElem& Elem);

}  // namespace nyilvantartas
