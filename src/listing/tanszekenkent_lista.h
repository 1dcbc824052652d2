// The department-paged listing: page breaks fall only between groups. A group
// is one record of any level and the employee records that follow it; a group
// that does not leave a free record line below it on the current page begins
// a new page.
#pragma once

#include <string>

#include "data/futas_allapot.h"
#include "listing/kimenet.h"

namespace listing {

// The first record is read before the output is touched: a file that cannot
// be opened or holds no whole record leaves the previous listing in place.
void TanszekenkentLista(const std::string& FajlNev, const data::TFutasAllapot& Allapot,
                        TKimenet& Kimenet, data::TLapSzamlalok& Szamlalok);

}  // namespace listing
