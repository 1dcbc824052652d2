// "-" as the data file to read: standard input, when it is redirected from a
// regular file ("< zova.dat"). The core reads a data file by its size, from
// its first byte: given /dev/stdin, it reads the open descriptor itself (not
// the file opened anew, which its permissions might refuse), leaving the
// descriptor's offset as it was. Anything else on standard input (a terminal,
// a pipe, a folder, a device, nothing) is no data file: refused at once, never
// waited on.
#pragma once

#include <string>

namespace cli {

inline constexpr const char* SzabvanyosBemenetUt = "/dev/stdin";

// The path the core is to open for the file name Nev: Nev itself, or
// SzabvanyosBemenetUt for "-". Fails with data::THiba when "-" names no
// regular file.
std::string OlvasasiUt(const std::string& Nev);

}  // namespace cli
