/*
 * Holds the input in a single memfd, refilled on each call, so the path and the reference to it
 * stay the same between inputs.
 */
#include "memoria_fajl.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

// The fuzzer cannot go on without its file: stop the whole run.
[[noreturn]] void Leall(const char* Mi) {
  std::perror(Mi);
  std::abort();
}

}  // namespace

TMemoriaFajl::TMemoriaFajl() : Leiro(::memfd_create("adatfajl", MFD_CLOEXEC)) {
  if (Leiro < 0) Leall("memfd_create");
  Utvonal = "/proc/self/fd/" + std::to_string(Leiro);
}

TMemoriaFajl::~TMemoriaFajl() { ::close(Leiro); }

void TMemoriaFajl::Tolt(const std::uint8_t* Adat, std::size_t Meret) {
  // Without this, a shorter input would keep the tail of a longer one before it.
  if (::ftruncate(Leiro, 0) != 0) Leall("ftruncate");
  std::size_t Kiirt = 0;
  while (Kiirt < Meret) {
    // One call may write fewer bytes than asked, so the loop goes on from Kiirt; an interrupted
    // call is repeated.
    const ssize_t Most = ::pwrite(Leiro, Adat + Kiirt, Meret - Kiirt, static_cast<off_t>(Kiirt));
    if (Most < 0 && errno == EINTR) continue;
    if (Most <= 0) Leall("pwrite");
    Kiirt += static_cast<std::size_t>(Most);
  }
}

const std::string& BemenetFajlba(const std::uint8_t* Adat, std::size_t Meret) {
  static TMemoriaFajl Fajl;
  Fajl.Tolt(Adat, Meret);
  return Fajl.Ut();
}

}  // namespace fuzz
