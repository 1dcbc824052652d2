// A PNG picture from an SVG one, made by adatfeldolgozas-kep: a small Qt
// program (Qt SVG on the offscreen platform) that this tool runs for PNG only,
// so that everything else it does starts without loading Qt.
//
// The helper lies beside this program in a build folder, and in
// libexec/adatfeldolgozas/ when installed; it is found from this program's
// own path (/proc/self/exe), never from PATH.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

inline constexpr const char* KepSegedNev = "adatfeldolgozas-kep";

// The helper's path; nothing when it is in neither place.
std::optional<std::string> KepSegedUt();

// The PNG bytes of the SVG document Svg. Fails with data::THiba when the
// helper is missing or fails; its own reason is told.
std::string PngKep(std::string_view Svg);

}  // namespace cli
