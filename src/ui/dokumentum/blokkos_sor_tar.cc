#include "ui/dokumentum/blokkos_sor_tar.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace ablak {

TBlokkosSorTar::TLekepzes::TLekepzes(std::size_t Meret) : Hossz(Meret) {
  // Map one block more than needed and give back the parts before and after
  // the aligned range.
  const std::size_t Tobb = Meret + BlokkMeret;
  void* Memoria = ::mmap(nullptr, Tobb, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (Memoria == MAP_FAILED) throw std::bad_alloc();
  const auto Eleje = reinterpret_cast<std::uintptr_t>(Memoria);
  const std::uintptr_t Igazitott = (Eleje + BlokkMeret - 1) & ~std::uintptr_t{BlokkMeret - 1};
  if (Igazitott > Eleje) ::munmap(Memoria, Igazitott - Eleje);
  const std::uintptr_t Vege = Eleje + Tobb;
  if (Vege > Igazitott + Meret)
    ::munmap(reinterpret_cast<void*>(Igazitott + Meret), Vege - Igazitott - Meret);
  Kezdet = reinterpret_cast<char*>(Igazitott);
#ifdef MADV_HUGEPAGE
  ::madvise(Kezdet, Meret, MADV_HUGEPAGE);  // a hint: without huge pages all works the same
#endif
}

TBlokkosSorTar::TLekepzes::TLekepzes(TLekepzes&& Masik) noexcept
    : Kezdet(std::exchange(Masik.Kezdet, nullptr)), Hossz(std::exchange(Masik.Hossz, 0)) {}

TBlokkosSorTar::TLekepzes::~TLekepzes() {
  if (Kezdet != nullptr) ::munmap(Kezdet, Hossz);
}

void TBlokkosSorTar::Torol() {
  Blokkok.clear();
  std::vector<std::uint32_t>().swap(Vegek);  // gives the memory back
  LeghosszabbSor = 0;
}

void TBlokkosSorTar::UjBlokk(std::size_t Legalabb) {
  // Ends are kept in 32 bits; a line of 4 GiB is no listing line.
  if (Legalabb > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error(
        "a kimeneti sor t\xFAl hossz\xFA");  // Windows-1250, as every failure text
  }
  const std::size_t Kapacitas =
      (std::max(BlokkMeret, Legalabb) + BlokkMeret - 1) / BlokkMeret * BlokkMeret;
  const std::size_t Elotte = Blokkok.empty() ? 0 : Blokkok.back().ElotteBajt + Blokkok.back().Hossz;
  Blokkok.push_back(TBlokk{TLekepzes(Kapacitas), Kapacitas, 0, Vegek.size(), Elotte});
}

std::size_t TBlokkosSorTar::SzakaszSora(std::size_t i) const {
  // The last block whose first line is not after line i.
  const auto Utana =
      std::upper_bound(Blokkok.begin(), Blokkok.end(), i,
                       [](std::size_t Sor, const TBlokk& Blokk) { return Sor < Blokk.ElsoSor; });
  return static_cast<std::size_t>(Utana - Blokkok.begin()) - 1;
}

std::string_view TBlokkosSorTar::Sor(std::size_t i) const {
  const TBlokk& Blokk = Blokkok[SzakaszSora(i)];
  const std::size_t Eleje = i == Blokk.ElsoSor ? 0 : Vegek[i - 1];
  return {Blokk.Adat.get() + Eleje, Vegek[i] - Eleje};
}

TBlokkosSorTar::TSzakasz TBlokkosSorTar::Szakasz(std::size_t b) const {
  const TBlokk& Blokk = Blokkok[b];
  const std::size_t Vege = b + 1 < Blokkok.size() ? Blokkok[b + 1].ElsoSor : Vegek.size();
  return {Blokk.ElsoSor, Vege - Blokk.ElsoSor, Blokk.Adat.get(), Vegek.data() + Blokk.ElsoSor};
}

std::size_t TBlokkosSorTar::Karakterek() const {
  if (Blokkok.empty()) return 0;
  return Blokkok.back().ElotteBajt + Blokkok.back().Hossz + Vegek.size() - 1;
}

// The bytes before line i, and one line break after each line before it.
std::size_t TBlokkosSorTar::Eltolas(std::size_t i) const {
  if (i >= Vegek.size()) return Karakterek();
  const TBlokk& Blokk = Blokkok[SzakaszSora(i)];
  return Blokk.ElotteBajt + (i == Blokk.ElsoSor ? 0 : Vegek[i - 1]) + i;
}

// Line i starts at ElotteBajt + (its start in the block) + i, which grows
// with i: the last line of the last block that starts at or before e.
std::size_t TBlokkosSorTar::EltolasSora(std::size_t e) const {
  if (Vegek.empty()) return 0;
  const auto Elotte = [](std::size_t Hely, const TBlokk& B) {
    return Hely < B.ElotteBajt + B.ElsoSor;  // where the block's first line starts
  };
  const auto Blokk = std::upper_bound(Blokkok.begin(), Blokkok.end(), e, Elotte) - 1;
  const std::size_t Elso = Blokk->ElsoSor;
  const std::size_t Utolso = (Blokk + 1 != Blokkok.end() ? (Blokk + 1)->ElsoSor : Vegek.size()) - 1;
  // The first line after Elso that starts after e, less one.
  std::size_t Also = Elso + 1;
  std::size_t Felso = Utolso + 1;
  while (Also < Felso) {
    const std::size_t Kozep = Also + (Felso - Also) / 2;
    if (Blokk->ElotteBajt + Vegek[Kozep - 1] + Kozep <= e) {
      Also = Kozep + 1;
    } else {
      Felso = Kozep;
    }
  }
  return Also - 1;
}

std::size_t TBlokkosSorTar::Meret() const {
  std::size_t Osszes = 0;
  for (const TBlokk& Blokk : Blokkok) Osszes += Blokk.Hossz;
  return Osszes;
}

std::size_t TBlokkosSorTar::Foglalas() const {
  std::size_t Osszes =
      Blokkok.capacity() * sizeof(TBlokk) + Vegek.capacity() * sizeof(std::uint32_t);
  for (const TBlokk& Blokk : Blokkok) Osszes += Blokk.Kapacitas;
  return Osszes;
}

}  // namespace ablak
