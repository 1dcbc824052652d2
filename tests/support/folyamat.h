// Running code as another process: a program with its output captured, or a
// function in a forked child (to drop root's privileges, or lower a limit,
// without touching the test process).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace teszt {

struct TFutasEredmeny {
  int Kod = -1;  // exit status; 128 + signal number when killed
  std::string Ki;
  std::string Hiba;
};

// Runs Parancs (argv; the first is the program's path) with Bemenet closed.
TFutasEredmeny ProgramFuttat(const std::vector<std::string>& Parancs);

// The same command run as the unprivileged user "nobody" when the tests run
// as root (through setpriv); unchanged otherwise.
std::vector<std::string> JogokNelkul(std::vector<std::string> Parancs);
bool RootkentFut();

// Runs Munka in a forked child and returns the text it returned; a child that
// cannot drop its privileges, throws or dies gives "<gyermek: ...>".
// With JogokatElhagy the child first becomes "nobody" when it is root.
std::string GyermekbenFuttat(const std::function<std::string()>& Munka, bool JogokatElhagy = false);

// In a child of GyermekbenFuttat: a mount namespace of the child's own with a
// fresh tmpfs of Meret (e.g. "64k") on the folder Mappa, gone when the child
// ends. False where none can be had (without root's CAP_SYS_ADMIN).
bool KisLemezCsatolasa(const std::string& Mappa, const std::string& Meret);

}  // namespace teszt
