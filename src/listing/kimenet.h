// Where a listing's lines go: the window's listing, a line store, stdout.
// A listing only clears it and appends whole lines (without line ends).
#pragma once

#include <string_view>

#include "listing/sor_eredet.h"

namespace listing {

class TPuffereltKimenet;

class TKimenet {
 public:
  virtual ~TKimenet() = default;
  virtual void Torol() = 0;
  virtual void Hozzafuz(std::string_view Sor) = 0;
  // A line together with what it is (the page composer's lines). A sink that
  // only needs the bytes takes the default.
  virtual void EredettelHozzafuz(const TSorEredet& Eredet, std::string_view Sor) {
    static_cast<void>(Eredet);
    Hozzafuz(Sor);
  }
  // A sink that gathers text in a buffer of its own may offer it: the page
  // composer then writes its lines there in place, already in the sink's
  // encoding, instead of handing each over.
  virtual TPuffereltKimenet* Kozvetlen() { return nullptr; }
};

}  // namespace listing
