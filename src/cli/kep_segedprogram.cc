#include "cli/kep_segedprogram.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "cli/teljes_iras.h"
#include "data/hiba.h"
#include "data/leiro.h"

extern char** environ;

namespace cli {
namespace {

// The helper's folder from this program's folder when installed: set by the
// build from the install layout (bin -> libexec/adatfeldolgozas).
#ifndef KEP_SEGED_RELATIV
#define KEP_SEGED_RELATIV "../libexec/adatfeldolgozas"
#endif

[[noreturn]] void Hiba(const std::string& Szoveg) {
  throw data::THiba("a PNG-kép nem készült el: " + Szoveg);
}

// Mi: the call that failed; Hibakod: its errno value.
[[noreturn]] void RendszerHiba(const char* Mi, int Hibakod = errno) {
  Hiba(std::string(Mi) + ": " + std::strerror(Hibakod));
}

// An unnamed file in memory: the helper's input and outputs (no pipe that
// could fill up while the other side waits).
data::TLeiro MemoriaFajl(const char* Nev) {
  data::TLeiro Fajl(::memfd_create(Nev, MFD_CLOEXEC));
  if (!Fajl.Nyitva()) RendszerHiba("memfd_create");
  return Fajl;
}

void TartalomIr(int Leiro, std::string_view Adat) {
  if (const int Hibakod = MindetIr(Leiro, {Adat}); Hibakod != 0) RendszerHiba("write", Hibakod);
  if (::lseek(Leiro, 0, SEEK_SET) != 0) RendszerHiba("lseek");
}

std::string MindetOlvas(int Leiro) {
  struct stat Adatok {};
  if (::fstat(Leiro, &Adatok) != 0) RendszerHiba("fstat");
  std::string Tartalom(static_cast<std::size_t>(Adatok.st_size), '\0');
  std::size_t Olvasott = 0;
  while (Olvasott < Tartalom.size()) {
    const ssize_t Most = ::pread(Leiro, Tartalom.data() + Olvasott, Tartalom.size() - Olvasott,
                                 static_cast<off_t>(Olvasott));
    if (Most < 0 && errno == EINTR) continue;
    if (Most < 0) RendszerHiba("read");
    if (Most == 0) break;
    Olvasott += static_cast<std::size_t>(Most);
  }
  Tartalom.resize(Olvasott);
  return Tartalom;
}

// The helper's last line on stderr: its reason (Qt's warnings come before it).
std::string UtolsoSor(std::string Szoveg) {
  while (!Szoveg.empty() && (Szoveg.back() == '\n' || Szoveg.back() == '\r')) Szoveg.pop_back();
  const auto Vege = Szoveg.rfind('\n');
  return Vege == std::string::npos ? Szoveg : Szoveg.substr(Vege + 1);
}

}  // namespace

std::optional<std::string> KepSegedUt() {
  std::vector<char> Ut(PATH_MAX + 1);
  const ssize_t Hossz = ::readlink("/proc/self/exe", Ut.data(), Ut.size() - 1);
  if (Hossz <= 0) return std::nullopt;
  std::string Sajat(Ut.data(), static_cast<std::size_t>(Hossz));
  const std::string Mappa = Sajat.substr(0, Sajat.rfind('/') + 1);
  for (const std::string& Jelolt :
       {Mappa + KepSegedNev, Mappa + KEP_SEGED_RELATIV + "/" + KepSegedNev}) {
    struct stat Adatok {};
    if (::stat(Jelolt.c_str(), &Adatok) == 0 && S_ISREG(Adatok.st_mode) &&
        ::access(Jelolt.c_str(), X_OK) == 0) {
      return Jelolt;
    }
  }
  return std::nullopt;
}

std::string PngKep(std::string_view Svg) {
  const std::optional<std::string> Seged = KepSegedUt();
  if (!Seged) {
    Hiba(std::string("nem található a segédprogramja (") + KepSegedNev + ", " + KEP_SEGED_RELATIV +
         "/); az svg formátumhoz nem kell");
  }
  data::TLeiro Be = MemoriaFajl("svg");
  data::TLeiro Ki = MemoriaFajl("png");
  data::TLeiro Hibak = MemoriaFajl("hibak");
  TartalomIr(Be.Szama(), Svg);

  posix_spawn_file_actions_t Atiranyitas;
  if (::posix_spawn_file_actions_init(&Atiranyitas) != 0) RendszerHiba("posix_spawn");
  ::posix_spawn_file_actions_adddup2(&Atiranyitas, Be.Szama(), STDIN_FILENO);
  ::posix_spawn_file_actions_adddup2(&Atiranyitas, Ki.Szama(), STDOUT_FILENO);
  ::posix_spawn_file_actions_adddup2(&Atiranyitas, Hibak.Szama(), STDERR_FILENO);
  std::string Nev = *Seged;
  char* Argv[] = {Nev.data(), nullptr};
  pid_t Gyermek = 0;
  const int Inditas = ::posix_spawn(&Gyermek, Nev.c_str(), &Atiranyitas, nullptr, Argv, environ);
  ::posix_spawn_file_actions_destroy(&Atiranyitas);
  if (Inditas != 0) Hiba(*Seged + ": " + std::strerror(Inditas));

  int Allapot = 0;
  while (::waitpid(Gyermek, &Allapot, 0) < 0) {
    if (errno != EINTR) RendszerHiba("waitpid");
  }
  if (WIFSIGNALED(Allapot)) {
    Hiba(std::string(KepSegedNev) + " leállt: " + ::strsignal(WTERMSIG(Allapot)));
  }
  if (WEXITSTATUS(Allapot) != 0) {
    const std::string Ok = UtolsoSor(MindetOlvas(Hibak.Szama()));
    Hiba(Ok.empty()
             ? std::string(KepSegedNev) + " kilépési kódja " + std::to_string(WEXITSTATUS(Allapot))
             : Ok);
  }
  return MindetOlvas(Ki.Szama());
}

}  // namespace cli
