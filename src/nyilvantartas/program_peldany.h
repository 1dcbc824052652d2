// A running copy of the program as a lock or a recovery copy names it: who
// runs it (the user's name), where (the host's name and the boot it runs
// in), which process (its number and its start, the clock ticks after boot
// that /proc/PID/stat gives as its 22nd field) and which program. A number
// alone is not enough: a process number is given again to another process
// once its own has ended, and after a reboot it means nothing; the start
// tells the process that took the number apart.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace nyilvantartas {

struct TProgramPeldany {
  std::string Felhasznalo;  // the user's login name (or number, where the user database has none)
  std::string Gep;          // the host's name
  std::string Rendszerindulas;  // the boot's identity (/proc/sys/kernel/random/boot_id)
  std::int64_t Pid = 0;
  std::uint64_t Inditas = 0;  // the process's start, clock ticks after boot
  std::string Program;        // the program's name ("adatfeldolgozas")
  friend bool operator==(const TProgramPeldany&, const TProgramPeldany&) = default;
};

// This process (another one in a child after a fork).
const TProgramPeldany& SajatPeldany();

// Whether the copy that Peldany names runs now, as far as this host can tell.
enum class TPeldanyAllapot {
  Fut,       // on this host, in this boot, the same process (its start the same)
  Megszunt,  // on this host, but not running: the process ended, or the host rebooted since
  MasGepen,  // on another host: this host cannot tell
};
TPeldanyAllapot PeldanyAllapot(const TProgramPeldany& Peldany);

// The copy's fields as lines of a small text file (kulcs_ertek.h):
// felhasznalo, gep, rendszerindulas, pid, inditas, program; and read back
// (false when the user, the host or the number is missing).
std::string PeldanyMezok(const TProgramPeldany& Peldany);
bool PeldanyMezokbol(std::string_view Szoveg, TProgramPeldany& Peldany);

// The start of the process Pid in clock ticks after boot; 0 when there is
// no such process (or /proc cannot tell).
std::uint64_t FolyamatInditasa(pid_t Pid);

}  // namespace nyilvantartas
