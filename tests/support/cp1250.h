// Test texts are written in UTF-8 and converted with iconv, so that expected
// lines stay readable: W("név") is the Windows-1250 "n\xE9v".
#pragma once

#include <string>
#include <string_view>

namespace teszt {

std::string W(std::string_view Utf8);    // UTF-8 -> Windows-1250
std::string U(std::string_view Cp1250);  // Windows-1250 -> UTF-8

}  // namespace teszt
