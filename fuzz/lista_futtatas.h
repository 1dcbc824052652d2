// One listing of the fuzzer's file, its lines kept. A failure of the data file
// (data::TFajlHiba) is an expected outcome and is kept with its text; any
// other exception escapes to the fuzzer, which reports it as a bug.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/futas_allapot.h"
#include "listing/lista_stilusok.h"

namespace fuzz {

// Every input is listed at the shortest, the default and the longest page.
inline constexpr std::array<std::int32_t, 3> Laphosszak = {8, 20, 100};

struct TListaEredmeny {
  std::int32_t Laphossz = 0;
  std::vector<std::string> Sorok;
  std::optional<std::string> Hiba;  // the failure's text when the listing failed
  std::uint64_t LapDb = 0;
};

TListaEredmeny Listaz(listing::TListazo Lista, const std::string& Ut, std::int32_t Laphossz);

}  // namespace fuzz
