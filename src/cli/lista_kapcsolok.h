// The reading of lista: a listing style, then one data file; the page length,
// the lines' encoding (UTF-8 by default, or the raw Windows-1250 bytes) or a
// PDF instead (--pdf; "-": standard output's descriptor), which has no
// encoding: --kodolas beside it is a usage error; one unit alone (--egyseg).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/parancs_kapcsolok.h"
#include "data/futas_allapot.h"
#include "listing/lista_stilusok.h"

namespace cli {

// The encoding goes to TParancs::Utf8, the PDF to TParancs::Celfajl.
struct TListaKapcsolok {
  listing::TStilus Stilus = listing::TStilus::Sima;
  std::int32_t Laphossz = data::AlapLaphossz;
  // --egyseg: the unit listed alone, its path as given (UTF-8;
  // listing/egyseg_kereses.h).
  std::optional<std::string> Egyseg;
  // --lapfej: the PDF's sheets carry their own header and footer.
  bool Lapfej = false;
};

extern const TParancsErtelmezes ListaErtelmezes;

// The styles' words, in the styles' order: "sima", "maskent", ...
std::vector<std::string_view> StilusSzavak();

}  // namespace cli
