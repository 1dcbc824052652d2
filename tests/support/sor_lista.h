// An output sink that keeps every line as a string: the listings' output in tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "listing/kimenet.h"

namespace teszt {

class TSorLista : public listing::TKimenet {
 public:
  void Torol() override { Sorok.clear(); }
  void Hozzafuz(std::string_view Sor) override { Sorok.emplace_back(Sor); }

  std::vector<std::string> Sorok;
};

}  // namespace teszt
