// The memory a summary's units live in: blocks taken in turn and given back
// all together when the last container that uses them is gone. A summary only
// grows, so nothing is given back one by one; and its blocks past the first
// are 2 MiB, aligned, and offered to the kernel for huge pages, so that a
// summary of a hundred thousand departments costs a few page faults instead
// of two thousand (each of which may cost tens of microseconds on a virtual
// machine), nor copies itself as it grows.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace kimutatas {

class TKimutatasTar {
 public:
  TKimutatasTar() = default;
  ~TKimutatasTar();
  TKimutatasTar(const TKimutatasTar&) = delete;
  TKimutatasTar& operator=(const TKimutatasTar&) = delete;

  // Meret bytes aligned to Igazitas (at most alignof(std::max_align_t)).
  void* Foglal(std::size_t Meret, std::size_t Igazitas);

  static constexpr std::size_t ElsoBlokk = std::size_t{64} << 10;
  static constexpr std::size_t NagyBlokk = std::size_t{2} << 20;

 private:
  void UjBlokk(std::size_t Legalabb);

  std::vector<void*> Blokkok;
  char* Szabad = nullptr;  // the free part of the last block
  std::size_t Maradt = 0;
};

// An allocator for the standard containers over one TKimutatasTar, shared by
// its copies (the three lists of a summary use one). It moves, swaps and is
// assigned with its container; a copied container gets a store of its own.
// Deallocating gives nothing back: for containers that only grow.
template <typename T>
class TTarFoglalo {
 public:
  using value_type = T;
  using propagate_on_container_copy_assignment = std::true_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  TTarFoglalo() : Tar(std::make_shared<TKimutatasTar>()) {}
  // Copied even where moved: a container moved from keeps a store to use.
  TTarFoglalo(const TTarFoglalo&) noexcept = default;
  TTarFoglalo& operator=(const TTarFoglalo&) noexcept = default;
  template <typename U>
  TTarFoglalo(const TTarFoglalo<U>& Masik) noexcept : Tar(Masik.Tar) {}

  T* allocate(std::size_t Db) { return static_cast<T*>(Tar->Foglal(Db * sizeof(T), alignof(T))); }
  void deallocate(T*, std::size_t) noexcept {}
  TTarFoglalo select_on_container_copy_construction() const { return {}; }

  template <typename U>
  bool operator==(const TTarFoglalo<U>& Masik) const noexcept {
    return Tar == Masik.Tar;
  }

  std::shared_ptr<TKimutatasTar> Tar;
};

}  // namespace kimutatas
