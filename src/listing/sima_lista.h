// The plain listing: every record in file order, one line each; the page
// composer breaks pages as they fill.
#pragma once

#include <string>

#include "data/futas_allapot.h"
#include "listing/kimenet.h"

namespace listing {

// An empty file gives one page: the header, blank lines and page number 1.
void SimaLista(const std::string& FajlNev, const data::TFutasAllapot& Allapot, TKimenet& Kimenet,
               data::TLapSzamlalok& Szamlalok);

}  // namespace listing
