// The batch-paged listing: reads a page's worth of records (Laphossz - 2)
// into a batch, then prints the batch as one complete page. For a file of at
// least one record it gives the same text as SimaLista; an empty file gives
// no line at all.
#pragma once

#include <string>

#include "data/futas_allapot.h"
#include "listing/kimenet.h"

namespace listing {

void MaskentLista(const std::string& FajlNev, const data::TFutasAllapot& Allapot, TKimenet& Kimenet,
                  data::TLapSzamlalok& Szamlalok);

}  // namespace listing
