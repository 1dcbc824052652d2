// A compact line store: every line's bytes in one buffer, and where each line
// ends. About the size of the text itself, however many lines it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "listing/kimenet.h"

namespace lista {

class TSorTar : public TKimenet {
 public:
  void Torol() override;
  void Hozzafuz(std::string_view Sor) override;

  std::size_t Sorok() const { return Vegek.size(); }
  std::string_view Sor(std::size_t i) const {
    const std::size_t Eleje = i == 0 ? 0 : Vegek[i - 1];
    return std::string_view(Bajtok).substr(Eleje, Vegek[i] - Eleje);
  }
  // All lines' bytes, without line ends.
  std::size_t Meret() const { return Bajtok.size(); }

 private:
  std::string Bajtok;
  std::vector<std::uint64_t> Vegek;
};

}  // namespace lista
