// A CSV reader as spreadsheets read RFC 4180: fields apart by commas, records
// ended by CR LF, quoted fields that may hold commas, line ends and doubled
// quotes. Anything else (a bare line feed, a quote inside an unquoted field,
// an unterminated quote) fails the test that reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace teszt {

using TCsvRekord = std::vector<std::string>;

std::vector<TCsvRekord> CsvOlvas(std::string_view Szoveg);

}  // namespace teszt
