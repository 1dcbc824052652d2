/*
 * Decodes the whole records in order and stops at the first invalid one; Rekordok comes from the
 * size alone, whatever the records hold.
 */
#include "bemenet.h"

#include "data/elem.h"

namespace fuzz {

TBemenet Felmer(const std::uint8_t* Adat, std::size_t Meret) {
  TBemenet Bemenet;
  Bemenet.Rekordok = Meret / data::ElemMeret;
  for (std::size_t i = 0; i < Bemenet.Rekordok; ++i) {
    if (!data::ElemErvenyes(data::ElemDekodol(Adat + i * data::ElemMeret))) {
      Bemenet.MindErvenyes = false;
      Bemenet.ElsoHibas = i;
      break;
    }
  }
  return Bemenet;
}

}  // namespace fuzz
