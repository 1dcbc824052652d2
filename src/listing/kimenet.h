// Where a listing's lines go: the window's output view, a line store, stdout.
// A listing only clears it and appends whole lines (without line ends).
#pragma once

#include <string_view>

namespace lista {

class TKimenet {
 public:
  virtual ~TKimenet() = default;
  virtual void Torol() = 0;
  virtual void Hozzafuz(std::string_view Sor) = 0;
};

}  // namespace lista
