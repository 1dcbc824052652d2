// A listing as text: each line followed by "\n", as the raw Windows-1250
// bytes or converted to UTF-8, gathered in blocks of 1 MiB and handed on by
// Ir a block at a time. Standard output and a saved text file are this with
// their own Ir.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "listing/kimenet.h"
#include "listing/utf8_atalakito.h"

namespace listing {

class TPuffereltKimenet : public TKimenet {
 public:
  // Atalakito: nullptr for the raw Windows-1250 bytes.
  explicit TPuffereltKimenet(const TUtf8Atalakito* Atalakito);

  // Text handed on cannot be taken back: clearing keeps what was written.
  void Torol() override {}
  void Hozzafuz(std::string_view Sor) override;
  // Hands on what is gathered (and forgets it, whether Ir succeeds or not).
  void Kiurit();

 protected:
  ~TPuffereltKimenet() override = default;
  virtual void Ir(std::string_view Bajtok) = 0;

 private:
  const TUtf8Atalakito* Utf8;
  std::string Puffer;
  std::size_t Hossz = 0;
};

}  // namespace listing
