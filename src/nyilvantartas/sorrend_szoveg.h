// What the order rule's reasons (sorrend.h) are called, in the two sentences
// that tell them: the reading's, which refuses a whole file for its first
// record out of place, and the import's, one problem among others at a
// CSV's line and column. One table holds both phrasings of every reason.
#pragma once

#include <cstdint>
#include <string>

#include "nyilvantartas/sorrend.h"

namespace nyilvantartas {

// The reading's sentence for the record at Hely (from 1): "Az adatfájl nem
// szerkeszthető: a(z) 5. rekord dolgozó, de nem tanszék vagy dolgozó után
// áll, hanem kar után. A szerkesztő az egyetem, kar, tanszék, dolgozó
// rendben álló fájlt nyitja meg, ahogy a Generál írja."
std::string OlvasasiSorrendHiba(std::uint64_t Hely, const TSorrendHiba& Hiba);

// The import's rule: "dolgozó közvetlenül kar után: a dolgozó a tanszéke után áll".
std::string ImportSorrendSzabaly(const TSorrendHiba& Hiba);

}  // namespace nyilvantartas
