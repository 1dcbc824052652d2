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

  // Writing in place (the page composer): Hely gives where the text goes on,
  // with room for Db bytes (what is gathered is handed on first when they
  // would not fit); Elorelep takes what was written there, up to Vege, with
  // its line ends, in the encoding the sink writes.
  TPuffereltKimenet* Kozvetlen() override { return this; }
  char* Hely(std::size_t Db) {
    if (Hossz + Db > Puffer.size()) Helyteremtes(Db);
    return Puffer.data() + Hossz;
  }
  void Elorelep(const char* Vege) { Hossz = static_cast<std::size_t>(Vege - Puffer.data()); }
  // The UTF-8 table, or nullptr for the raw Windows-1250 bytes.
  const TUtf8Atalakito* Atalakito() const { return Utf8; }

 private:
  void Helyteremtes(std::size_t Db);

  data::TBajtCel& Ki;
  const TUtf8Atalakito* Utf8;
  std::string Puffer;
  std::size_t Hossz = 0;
};

}  // namespace listing
