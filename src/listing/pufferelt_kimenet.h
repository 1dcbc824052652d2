// A listing as text: each line followed by "\n", as the raw Windows-1250
// bytes or converted to UTF-8, gathered in blocks of 1 MiB and written to a
// byte sink (data/bajt_cel.h) a block at a time. Standard output and a saved
// text file are this over their own sink.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/bajt_cel.h"
#include "listing/kimenet.h"
#include "listing/utf8_atalakito.h"

namespace listing {

class TPuffereltKimenet final : public TKimenet {
 public:
  // Atalakito: nullptr for the raw Windows-1250 bytes.
  TPuffereltKimenet(data::TBajtCel& Cel, const TUtf8Atalakito* Atalakito);

  // Text handed on cannot be taken back: clearing keeps what was written.
  void Torol() override {}
  void Hozzafuz(std::string_view Sor) override;
  // Hands on what is gathered (and forgets it, whether the write succeeds or not).
  void Kiurit();

 private:
  data::TBajtCel& Ki;
  const TUtf8Atalakito* Utf8;
  std::string Puffer;
  std::size_t Hossz = 0;
};

}  // namespace listing
