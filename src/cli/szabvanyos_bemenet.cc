#include "cli/szabvanyos_bemenet.h"

#include <sys/stat.h>
#include <unistd.h>

#include "data/hiba.h"

namespace cli {
namespace {

// What standard input is when it is no regular file, as a noun.
std::string Fajta(mode_t Mod) {
  if (S_ISFIFO(Mod)) return "csővezeték";
  if (S_ISCHR(Mod)) return ::isatty(STDIN_FILENO) ? "terminál" : "eszköz";
  if (S_ISDIR(Mod)) return "mappa";
  if (S_ISSOCK(Mod)) return "socket";
  return "eszköz";
}

}  // namespace

std::string OlvasasiUt(const std::string& Nev) {
  if (Nev != "-") return Nev;
  const std::string Pelda =
      ": a \"-\" csak fájlból átirányított bemenetet olvas (például < zova.dat)";
  struct stat Adatok {};
  if (::fstat(STDIN_FILENO, &Adatok) != 0) {
    throw data::THiba("a szabványos bemenet zárva van" + Pelda);
  }
  if (!S_ISREG(Adatok.st_mode)) {
    throw data::THiba("a szabványos bemenet " + Fajta(Adatok.st_mode) + ", nem fájl" + Pelda);
  }
  return SzabvanyosBemenetUt;
}

}  // namespace cli
