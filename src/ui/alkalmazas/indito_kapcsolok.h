// The options a window program answers on the command line, before Qt is
// started, so that they need no display (its one argument, a data file to
// open at start, is for the window: alkalmazas.h):
//   -h, --help      a short Hungarian usage text on stdout
//   -V, --version   the program's name and version, e.g. "adatfeldolgozas 0.1.0"
// Every other argument is left to Qt (-platform, -style, ...).
#pragma once

#include <optional>

namespace ui {

// Answers --help or --version when one is among argv[1..argc-1] and returns
// the exit status (0; 1 when stdout cannot be written, with the reason on
// stderr); returns nothing when the program is to start. Fejlesztoi: the
// development build, adatfeldolgozas-fejlesztoi, is asking.
std::optional<int> InditoKapcsolok(bool Fejlesztoi, int argc, char** argv);

}  // namespace ui
