// The batch-paged listing: reads a page's worth of records (Laphossz - 2)
// into a batch, then prints the batch as one complete page. For a file of at
// least one record it gives the same text as SimaLista; an empty file gives
// no line at all.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/elem.h"
#include "data/fajl.h"
#include "data/futas_allapot.h"
#include "listing/kimenet.h"
#include "listing/lapszerkeszto.h"

namespace lista {

// One page's batch: Elemek[0 .. Db-1] in file order; never more than 98.
struct TBeLap {
  std::uint8_t Db = 0;
  std::array<adat::TElem, 100> Elemek;
};

void MaskentLista(const std::string& FajlNev, adat::TFutasAllapot& Allapot, TKimenet& Kimenet);

// Fills the batch until it holds Laphossz - 2 records or the file ends.
void LapOlvasas(adat::TFile& Fajl, TBeLap& BeLap, std::int32_t Laphossz);
// Prints the batch as one page: header, its records, blank fill, page number.
void LapKiiras(TLapszerkeszto& Lap, const TBeLap& BeLap);

}  // namespace lista
