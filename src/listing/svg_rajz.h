// A drawing plan (listing/kimutatas_rajz.h) as an SVG document: one element
// per shape and text, in the plan's order and coordinates. A department's bar
// is a rect with class "sav" and id "sav-N", N its index in the summary.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "listing/kimutatas_rajz.h"

namespace lista {

// Utf8 turns the plan's Windows-1250 texts into UTF-8 (the core converts
// nothing itself). The document is UTF-8; control characters, which XML
// cannot hold, show as U+FFFD.
std::string SvgRajz(const TRajz& Rajz, const std::function<std::string(std::string_view)>& Utf8);

}  // namespace lista
