// The page composer shared by every listing: a page is Laphossz lines, the
// header, record lines (or blank fill " "), and the centred page number.
//
//   " |            név             |           cím            |  tel.   |  fizu.  "
//   "T|Informatika Szakmódszertani |Gábor krt. 171.           |1980306  |"
//   " |Vasi Ottó                   |Méhi sétány 262.          |7478457  |    26000"
//
// It keeps the page counters SorDb and LapDb of the run state.
#pragma once

#include <cstdint>
#include <string>

#include "data/elem.h"
#include "data/futas_allapot.h"
#include "listing/kimenet.h"

namespace lista {

// The header line, 77 characters.
const std::string& FejlecSor();

class TLapszerkeszto {
 public:
  // Fails with THibasLaphossz unless Laphossz is within MinLaphossz..100.
  TLapszerkeszto(adat::TFutasAllapot& Allapot, TKimenet& Kimenet);

  // Starts a listing: both counters to 0, the output cleared.
  void ListaKezdes();
  // Begins a page: the header, the next page number, SorDb 1.
  void Fejlec();
  // Ends a page: blank lines up to line Laphossz-1, then the page number.
  void Lablec();
  // Breaks the page if it is full, then writes the record's line.
  void ElemKiir(const adat::TElem& Elem);
  // The same with a salary figure of its own (a total that may exceed 32 bits).
  void ElemKiir(const adat::TElem& Elem, std::int64_t Fizu);

  const adat::TFutasAllapot& Allapot() const { return Futas; }

 private:
  adat::TFutasAllapot& Futas;
  TKimenet& Ki;
};

}  // namespace lista
