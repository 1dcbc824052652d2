// Standard output (or another descriptor) as a byte sink: a listing's
// buffered text (listing/pufferelt_kimenet.h), an export, a summary's forms
// written through it as they are made. Each write takes all of its bytes
// (waiting while a non-blocking pipe is full). A failed write throws
// TKimenetHiba.
#pragma once

#include <unistd.h>

#include <string_view>

#include "data/bajt_cel.h"
#include "data/hiba.h"

namespace cli {

class TKimenetHiba : public data::THiba {
 public:
  using data::THiba::THiba;
};

// The output could not be written: Hibakod (an errno value) as TKimenetHiba,
// "a kimenet nem írható: <the system's reason>".
[[noreturn]] void KimenetHiba(int Hibakod);

class TStdoutCel final : public data::TBajtCel {
 public:
  explicit TStdoutCel(int Leiro = STDOUT_FILENO) : Cel(Leiro) {}
  void Ir(std::string_view Bajtok) override;

 private:
  int Cel;
};

}  // namespace cli
