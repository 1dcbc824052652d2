// Running code as another process: a program with its output captured, or a
// function in a forked child (to drop root's privileges, or lower a limit,
// without touching the test process).
#pragma once

#include <cstdint>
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

// What became of a command HivasnalMegol ran.
enum class TMegolesEredmeny {
  Megolve,       // killed as it entered that call
  Befejezte,     // it ended without making it
  NemKovetheto,  // no process may be traced here (ptrace or seccomp refused)
};

// A system call of a given number (SYS_pwrite64, ...), and where Argumentum
// is not negative, with that argument (counting from 0) equal to Ertek.
struct THivas {
  long Szam = 0;
  int Argumentum = -1;
  std::uint64_t Ertek = 0;
};

// Runs Parancs (its standard streams on /dev/null) traced, as a debugger
// does, and kills it with SIGKILL as it enters its first call Hivas (a
// program it runs in turn, as setpriv runs one, counts too; setpriv makes no
// such call): a kill at an exact point of its work, whatever the
// machine's speed. Only that call stops it (a seccomp filter hands it to the
// tracer); it runs without LeakSanitizer, which cannot work under a tracer.
TMegolesEredmeny HivasnalMegol(const std::vector<std::string>& Parancs, const THivas& Hivas);

// Runs Munka in a forked child and returns the text it returned; a child that
// cannot drop its privileges, throws or dies gives "<gyermek: ...>".
// With JogokatElhagy the child first becomes "nobody" when it is root.
std::string GyermekbenFuttat(const std::function<std::string()>& Munka, bool JogokatElhagy = false);

// In a child of GyermekbenFuttat: a mount namespace of the child's own with a
// fresh tmpfs of Meret (e.g. "64k") on the folder Mappa, gone when the child
// ends. False where none can be had (without root's CAP_SYS_ADMIN).
bool KisLemezCsatolasa(const std::string& Mappa, const std::string& Meret);

}  // namespace teszt
