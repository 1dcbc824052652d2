// The page-length field's integer conversion.
//
//   [blanks and tabs] [+|-] digits
//   digits: decimal, or "$" / "0x" hexadecimal, "&" octal, "%" binary
//
// An empty text, any other character (a trailing blank too) and a value
// outside the signed 32-bit range are rejected.
#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

namespace ui {

std::optional<std::int32_t> SzovegbolEgesz(QStringView Szoveg);

}  // namespace ui
