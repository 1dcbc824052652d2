// adatfeldolgozas-parancsmeres N PROGRAM [ARG...]: runs a command N times
// (after one run to warm the caches), its standard output to /dev/null, and
// prints the medians of its wall time and CPU time (user + system) in
// milliseconds and its largest peak resident memory in KiB, tab-separated.
// A run that fails stops the measurement (exit status 1).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

struct TFutas {
  double Fal = 0;    // ms
  double Cpu = 0;    // ms
  long Memoria = 0;  // KiB
  int Allapot = 0;
};

TFutas Futtat(char** Argv) {
  posix_spawn_file_actions_t Muveletek;
  posix_spawn_file_actions_init(&Muveletek);
  posix_spawn_file_actions_addopen(&Muveletek, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto Eleje = std::chrono::steady_clock::now();
  pid_t Gyermek = 0;
  TFutas Futas;
  if (posix_spawn(&Gyermek, Argv[0], &Muveletek, nullptr, Argv, environ) != 0) {
    Futas.Allapot = -1;
    return Futas;
  }
  posix_spawn_file_actions_destroy(&Muveletek);
  struct rusage Hasznalat {};
  wait4(Gyermek, &Futas.Allapot, 0, &Hasznalat);
  Futas.Fal =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Eleje).count();
  const auto Ms = [](const timeval& Ido) { return Ido.tv_sec * 1e3 + Ido.tv_usec / 1e3; };
  Futas.Cpu = Ms(Hasznalat.ru_utime) + Ms(Hasznalat.ru_stime);
  Futas.Memoria = Hasznalat.ru_maxrss;
  return Futas;
}

double Median(std::vector<double> Ertekek) {
  std::sort(Ertekek.begin(), Ertekek.end());
  const std::size_t n = Ertekek.size();
  return n % 2 == 1 ? Ertekek[n / 2] : (Ertekek[n / 2 - 1] + Ertekek[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARG...]\n", argv[0]);
    return 2;
  }
  const long Db = std::strtol(argv[1], nullptr, 10);
  std::vector<double> Fal, Cpu;
  long Memoria = 0;
  for (long i = 0; i <= Db; ++i) {
    const TFutas Futas = Futtat(argv + 2);
    if (Futas.Allapot != 0) {
      std::fprintf(stderr, "%s: failed (status %d)\n", argv[2], Futas.Allapot);
      return 1;
    }
    if (i == 0) continue;  // warming up
    Fal.push_back(Futas.Fal);
    Cpu.push_back(Futas.Cpu);
    Memoria = std::max(Memoria, Futas.Memoria);
  }
  std::printf("%.1f\t%.1f\t%ld\n", Median(Fal), Median(Cpu), Memoria);
  return 0;
}
