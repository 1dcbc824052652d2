// The options a window program answers on the command line, before Qt is
// started, so that they need no display:
//   -h, --help      a short Hungarian usage text on stdout
//   -V, --version   the program's name and version, e.g. "adatfeldolgozas 0.1.0"
// Every other argument is left to Qt (-platform, -style, ...); what Qt does
// not take is the window's: one data file to open at start.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ui {

// Answers --help or --version when one is among argv[1..argc-1] and returns
// the exit status (0; 1 when stdout cannot be written, with the reason on
// stderr); returns nothing when the program is to start. Fejlesztoi: the
// development build, adatfeldolgozas-fejlesztoi, is asking.
std::optional<int> InditoKapcsolok(bool Fejlesztoi, int argc, char** argv);

// The window's own words, once Qt has taken its options out of the command
// line (QApplication does, in argv): at most one data file, as the file
// system spells it; "--" ends the options, and "-" is a file's name. Hiba is
// the reason the line is not the window's (an option neither Qt's nor ours,
// a second file), empty when it is.
struct TKezdoArgumentumok {
  std::optional<std::string> Fajl;
  std::string Hiba;
};
TKezdoArgumentumok KezdoArgumentumok(std::span<const std::string> Argumentumok);

// A usage error on stderr as the command line says one: the program's name
// and Ok on one line, the hint to --help on the next. Returns the exit
// status, 2.
int HasznalatiHiba(bool Fejlesztoi, std::string_view Ok);

}  // namespace ui
