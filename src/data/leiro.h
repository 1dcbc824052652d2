// An owned file descriptor: closed when its owner goes, on every path.
#pragma once

#include <unistd.h>

#include <utility>

namespace data {

class TLeiro {
 public:
  TLeiro() = default;
  explicit TLeiro(int Uj) noexcept : Szam(Uj) {}
  ~TLeiro() { Bezar(); }
  TLeiro(TLeiro&& Masik) noexcept : Szam(std::exchange(Masik.Szam, -1)) {}
  TLeiro& operator=(TLeiro&& Masik) noexcept {
    if (this != &Masik) {
      Bezar();
      Szam = std::exchange(Masik.Szam, -1);
    }
    return *this;
  }
  TLeiro(const TLeiro&) = delete;
  TLeiro& operator=(const TLeiro&) = delete;

  int Szama() const noexcept { return Szam; }
  bool Nyitva() const noexcept { return Szam >= 0; }
  // Hands the descriptor over: the caller closes it.
  int Elenged() noexcept { return std::exchange(Szam, -1); }
  // Closes it; the result of close(2), 0 when nothing was open.
  int Bezar() noexcept {
    const int Regi = std::exchange(Szam, -1);
    return Regi >= 0 ? ::close(Regi) : 0;
  }

 private:
  int Szam = -1;
};

}  // namespace data
