#include "kimutatas/kimutatas_tar.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace kimutatas {

TKimutatasTar::~TKimutatasTar() {
  for (void* Blokk : Blokkok) std::free(Blokk);
}

void TKimutatasTar::UjBlokk(std::size_t Legalabb) {
  Blokkok.reserve(Blokkok.size() + 1);  // before the block, which then cannot leak
  if (Blokkok.empty() && Legalabb <= ElsoBlokk) {
    // A small summary (a file of the generator) stays in a small block.
    Szabad = static_cast<char*>(std::malloc(ElsoBlokk));
    Maradt = ElsoBlokk;
  } else {
    Maradt = (Legalabb + NagyBlokk - 1) / NagyBlokk * NagyBlokk;
    Szabad = static_cast<char*>(std::aligned_alloc(NagyBlokk, Maradt));
#ifdef MADV_HUGEPAGE
    // Only advice: where the kernel has no huge pages, small ones serve.
    if (Szabad != nullptr) ::madvise(Szabad, Maradt, MADV_HUGEPAGE);
#endif
  }
  if (Szabad == nullptr) {
    Maradt = 0;
    throw std::bad_alloc();
  }
  Blokkok.push_back(Szabad);
}

void* TKimutatasTar::Foglal(std::size_t Meret, std::size_t Igazitas) {
  const auto Cim = reinterpret_cast<std::uintptr_t>(Szabad);
  std::size_t Kihagy = (Igazitas - Cim % Igazitas) % Igazitas;
  if (Szabad == nullptr || Kihagy + Meret > Maradt) {
    UjBlokk(Meret);
    Kihagy = 0;  // a block is aligned for anything
  }
  void* Eredmeny = Szabad + Kihagy;
  Szabad += Kihagy + Meret;
  Maradt -= Kihagy + Meret;
  return Eredmeny;
}

}  // namespace kimutatas
