// "-" as the data file to read: standard input, when it is redirected from a
// regular file ("< zova.dat"). The core opens a data file by its path and
// reads it by its size, so the file is opened anew through /dev/stdin and read
// whole, from its first byte. Anything else on standard input (a terminal, a
// pipe, a folder, a device, nothing) is no data file: refused at once, never
// waited on.
#pragma once

#include <string>

namespace cli {

inline constexpr const char* SzabvanyosBemenetUt = "/dev/stdin";

// The path the core is to open for the file name Nev: Nev itself, or
// SzabvanyosBemenetUt for "-". Fails with std::runtime_error (its text UTF-8)
// when "-" names no regular file.
std::string OlvasasiUt(const std::string& Nev);

}  // namespace cli
