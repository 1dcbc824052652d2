#include "support/futtatas.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace teszt {
namespace {

constexpr uid_t Senki = 65534;  // nobody / nogroup on Debian

int Allapot(int Nyers) {
  if (WIFEXITED(Nyers)) return WEXITSTATUS(Nyers);
  if (WIFSIGNALED(Nyers)) return 128 + WTERMSIG(Nyers);
  return -1;
}

}  // namespace

bool RootkentFut() { return ::geteuid() == 0; }

std::vector<std::string> JogokNelkul(std::vector<std::string> Parancs) {
  if (!RootkentFut()) return Parancs;
  std::vector<std::string> Uj = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                                 "--clear-groups", "--"};
  Uj.insert(Uj.end(), Parancs.begin(), Parancs.end());
  return Uj;
}

TFutasEredmeny ProgramFuttat(const std::vector<std::string>& Parancs) {
  std::array<int, 2> Ki{}, Hiba{};
  if (::pipe(Ki.data()) != 0 || ::pipe(Hiba.data()) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t Muveletek;
  posix_spawn_file_actions_init(&Muveletek);
  posix_spawn_file_actions_addopen(&Muveletek, 0, "/dev/null", 0, 0);
  posix_spawn_file_actions_adddup2(&Muveletek, Ki[1], 1);
  posix_spawn_file_actions_adddup2(&Muveletek, Hiba[1], 2);
  for (int Leiro : {Ki[0], Ki[1], Hiba[0], Hiba[1]})
    posix_spawn_file_actions_addclose(&Muveletek, Leiro);
  std::vector<char*> Argv;
  for (const auto& Arg : Parancs) Argv.push_back(const_cast<char*>(Arg.c_str()));
  Argv.push_back(nullptr);
  pid_t Azonosito = 0;
  const int Indult = ::posix_spawn(&Azonosito, Argv[0], &Muveletek, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Muveletek);
  ::close(Ki[1]);
  ::close(Hiba[1]);
  if (Indult != 0) {
    ::close(Ki[0]);
    ::close(Hiba[0]);
    throw std::runtime_error("cannot start " + Parancs.front());
  }
  TFutasEredmeny Eredmeny;
  std::array<pollfd, 2> Figyelt = {pollfd{Ki[0], POLLIN, 0}, pollfd{Hiba[0], POLLIN, 0}};
  std::array<std::string*, 2> Cel = {&Eredmeny.Ki, &Eredmeny.Hiba};
  int Nyitott = 2;
  char Puffer[65536];
  while (Nyitott > 0) {
    if (::poll(Figyelt.data(), Figyelt.size(), -1) < 0) continue;
    for (std::size_t i = 0; i < Figyelt.size(); ++i) {
      if (Figyelt[i].fd < 0 || Figyelt[i].revents == 0) continue;
      const ssize_t Olvasott = ::read(Figyelt[i].fd, Puffer, sizeof Puffer);
      if (Olvasott > 0) {
        Cel[i]->append(Puffer, static_cast<std::size_t>(Olvasott));
      } else {
        ::close(Figyelt[i].fd);
        Figyelt[i].fd = -1;
        --Nyitott;
      }
    }
  }
  int Nyers = 0;
  ::waitpid(Azonosito, &Nyers, 0);
  Eredmeny.Kod = Allapot(Nyers);
  return Eredmeny;
}

TMegolesEredmeny HivasnalMegol(const std::vector<std::string>& Parancs, const THivas& Hivas) {
  std::vector<char*> Argv;
  for (const auto& Arg : Parancs) Argv.push_back(const_cast<char*>(Arg.c_str()));
  Argv.push_back(nullptr);
  const char* Asan = ::getenv("ASAN_OPTIONS");
  const std::string AsanBeallitas =
      (Asan != nullptr && Asan[0] != '\0' ? std::string(Asan) + ":" : std::string()) +
      "detect_leaks=0";
  // Only that call stops the program for the tracer (a seccomp filter), so
  // that every other runs at full speed.
  constexpr std::uint32_t Kihagy = 5;  // the filter's jumps to its last line (allow)
  const auto Szo = [&](bool Felso) {
    const std::size_t Hely =
        offsetof(seccomp_data, args) + 8 * static_cast<std::size_t>(std::max(Hivas.Argumentum, 0));
    const bool Kicsi = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
    return static_cast<std::uint32_t>(Hely + (Felso == Kicsi ? 4 : 0));
  };
  const bool Argumentummal = Hivas.Argumentum >= 0;
  constexpr auto Szam = static_cast<std::uint32_t>(offsetof(seccomp_data, nr));
  const sock_filter Szuro[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, Szam),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(Hivas.Szam), 0, Kihagy),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, Argumentummal ? Szo(false) : Szam),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K,
               Argumentummal ? static_cast<std::uint32_t>(Hivas.Ertek)
                             : static_cast<std::uint32_t>(Hivas.Szam),
               0, Kihagy - 2),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, Argumentummal ? Szo(true) : Szam),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K,
               Argumentummal ? static_cast<std::uint32_t>(Hivas.Ertek >> 32)
                             : static_cast<std::uint32_t>(Hivas.Szam),
               0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog Program{static_cast<unsigned short>(std::size(Szuro)),
                           const_cast<sock_filter*>(Szuro)};
  constexpr int NemKovetheto = 125;
  const pid_t Gyermek = ::fork();
  if (Gyermek < 0) throw std::runtime_error("fork");
  if (Gyermek == 0) {
    const int Semmi = ::open("/dev/null", O_RDWR);
    for (int Leiro = 0; Leiro < 3; ++Leiro) ::dup2(Semmi, Leiro);
    ::setenv("ASAN_OPTIONS", AsanBeallitas.c_str(), 1);
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 ||
        ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &Program) != 0) {
      ::_exit(NemKovetheto);
    }
    ::raise(SIGSTOP);
    ::execv(Argv[0], Argv.data());
    ::_exit(127);
  }
  int Nyers = 0;
  if (::waitpid(Gyermek, &Nyers, 0) != Gyermek) throw std::runtime_error("waitpid");
  if (WIFEXITED(Nyers)) {
    return WEXITSTATUS(Nyers) == NemKovetheto ? TMegolesEredmeny::NemKovetheto
                                              : TMegolesEredmeny::Befejezte;
  }
  if (::ptrace(PTRACE_SETOPTIONS, Gyermek, nullptr,
               PTRACE_O_TRACESECCOMP | PTRACE_O_EXITKILL | PTRACE_O_TRACEEXEC) != 0) {
    ::kill(Gyermek, SIGKILL);
    ::waitpid(Gyermek, nullptr, 0);
    return TMegolesEredmeny::NemKovetheto;
  }
  bool Kezdodott = false;  // the program runs (the fork's own calls do not count)
  int Jel = 0;             // the signal a stop holds back, passed on
  for (;;) {
    ::ptrace(PTRACE_CONT, Gyermek, nullptr, Jel);
    Jel = 0;
    if (::waitpid(Gyermek, &Nyers, 0) != Gyermek) throw std::runtime_error("waitpid");
    if (WIFEXITED(Nyers) || WIFSIGNALED(Nyers)) return TMegolesEredmeny::Befejezte;
    if (!WIFSTOPPED(Nyers)) continue;
    const int Esemeny = Nyers >> 16;
    if (Esemeny == PTRACE_EVENT_EXEC) {
      Kezdodott = true;
    } else if (Esemeny == PTRACE_EVENT_SECCOMP && Kezdodott) {
      // Stopped before the call is made.
      ::kill(Gyermek, SIGKILL);
      while (::waitpid(Gyermek, &Nyers, 0) == Gyermek && !WIFSIGNALED(Nyers) && !WIFEXITED(Nyers)) {
      }
      return TMegolesEredmeny::Megolve;
    } else if (WSTOPSIG(Nyers) != SIGSTOP && WSTOPSIG(Nyers) != SIGTRAP) {
      Jel = WSTOPSIG(Nyers);
    }
  }
}

std::string GyermekbenFuttat(const std::function<std::string()>& Munka, bool JogokatElhagy) {
  std::array<int, 2> Cso{};
  if (::pipe(Cso.data()) != 0) throw std::runtime_error("pipe");
  const pid_t Azonosito = ::fork();
  if (Azonosito < 0) throw std::runtime_error("fork");
  if (Azonosito == 0) {
    ::close(Cso[0]);
    std::string Valasz;
    if (JogokatElhagy && RootkentFut() &&
        (::setgroups(0, nullptr) != 0 || ::setresgid(Senki, Senki, Senki) != 0 ||
         ::setresuid(Senki, Senki, Senki) != 0)) {
      Valasz = "<gyermek: nem tudott jogokat elhagyni>";
    } else {
      try {
        Valasz = Munka();
      } catch (const std::exception& Hiba) {
        Valasz = std::string("<gyermek: kivétel: ") + Hiba.what() + ">";
      }
    }
    std::size_t Kiirt = 0;
    while (Kiirt < Valasz.size()) {
      const ssize_t Most = ::write(Cso[1], Valasz.data() + Kiirt, Valasz.size() - Kiirt);
      if (Most <= 0) break;
      Kiirt += static_cast<std::size_t>(Most);
    }
    ::_exit(0);
  }
  ::close(Cso[1]);
  std::string Valasz;
  char Puffer[4096];
  ssize_t Olvasott = 0;
  while ((Olvasott = ::read(Cso[0], Puffer, sizeof Puffer)) > 0) {
    Valasz.append(Puffer, static_cast<std::size_t>(Olvasott));
  }
  ::close(Cso[0]);
  int Nyers = 0;
  ::waitpid(Azonosito, &Nyers, 0);
  if (Allapot(Nyers) != 0) return "<gyermek: " + std::to_string(Allapot(Nyers)) + ">";
  return Valasz;
}

bool KisLemezCsatolasa(const std::string& Mappa, const std::string& Meret) {
  // Private, so that the mount does not show outside the namespace.
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("kislemez", Mappa.c_str(), "tmpfs", 0, ("size=" + Meret).c_str()) == 0;
}

}  // namespace teszt
