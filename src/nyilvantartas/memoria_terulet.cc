#include "nyilvantartas/memoria_terulet.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace nyilvantartas {
namespace {

constexpr std::size_t HugeLap = std::size_t{2} << 20;

}  // namespace

TMemoriaTerulet::TMemoriaTerulet(std::size_t Meret) {
  if (Meret == 0) Meret = 1;
  if (Meret < HugeLap) {
    // A small file: whole pages of the ordinary size.
    void* Terulet =
        ::mmap(nullptr, Meret, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Terulet == MAP_FAILED) throw std::bad_alloc();
    Eleje = static_cast<unsigned char*>(Terulet);
    Hossz = Meret;
    return;
  }
  const std::size_t Kerekitett = (Meret + HugeLap - 1) / HugeLap * HugeLap;
  // One huge page more than needed, so that the block can start on a huge
  // page's edge; the rest is given back.
  const std::size_t Kert = Kerekitett + HugeLap;
  void* Terulet = ::mmap(nullptr, Kert, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (Terulet == MAP_FAILED) throw std::bad_alloc();
  auto* Kezdet = static_cast<unsigned char*>(Terulet);
  const auto Cim = reinterpret_cast<std::uintptr_t>(Kezdet);
  unsigned char* Igazitott = Kezdet + ((HugeLap - Cim % HugeLap) % HugeLap);
  if (Igazitott > Kezdet) ::munmap(Kezdet, static_cast<std::size_t>(Igazitott - Kezdet));
  unsigned char* Vege = Kezdet + Kert;
  if (Vege > Igazitott + Kerekitett) {
    ::munmap(Igazitott + Kerekitett, static_cast<std::size_t>(Vege - (Igazitott + Kerekitett)));
  }
  Eleje = Igazitott;
  Hossz = Kerekitett;
  // Advice: a system without it faults the pages in one by one.
  ::madvise(Eleje, Hossz, MADV_HUGEPAGE);
}

void TMemoriaTerulet::Kitoltes(std::size_t Tol, std::size_t Db) const {
#ifdef MADV_POPULATE_WRITE
  // Whole huge pages (a small block is of ordinary pages): advice, as above.
  if (Hossz < HugeLap || Db == 0 || Tol >= Hossz) return;
  const std::size_t Lapeleje = Tol / HugeLap * HugeLap;
  const std::size_t Vege = std::min(Hossz, (Tol + Db + HugeLap - 1) / HugeLap * HugeLap);
  ::madvise(Eleje + Lapeleje, Vege - Lapeleje, MADV_POPULATE_WRITE);
#else
  static_cast<void>(Tol);
  static_cast<void>(Db);
#endif
}

TMemoriaTerulet::~TMemoriaTerulet() {
  if (Eleje) ::munmap(Eleje, Hossz);
}

TMemoriaTerulet& TMemoriaTerulet::operator=(TMemoriaTerulet&& Masik) noexcept {
  if (this != &Masik) {
    if (Eleje) ::munmap(Eleje, Hossz);
    Eleje = std::exchange(Masik.Eleje, nullptr);
    Hossz = std::exchange(Masik.Hossz, 0);
  }
  return *this;
}

}  // namespace nyilvantartas
