// Where a writer's bytes go. Every writer of a whole form (an export, a PDF,
// a summary, a listing as text) writes into one TBajtCel, whatever is behind
// it: a file written safely, a descriptor (standard output), a buffer.
#pragma once

#include <string>
#include <string_view>

#include "data/biztonsagos_iras.h"

namespace data {

class TBajtCel {
 public:
  virtual ~TBajtCel() = default;
  // Takes all of Bajtok, or fails with an exception.
  virtual void Ir(std::string_view Bajtok) = 0;
};

// A file written through the safe writer. Its owner keeps the file and calls
// Befejez on it when the content is whole: a failure or a cancel before that
// leaves the old file as it was.
class TBiztonsagosCel final : public TBajtCel {
 public:
  explicit TBiztonsagosCel(TBiztonsagosFajl& Fajl) : Cel(Fajl) {}
  void Ir(std::string_view Bajtok) override { Cel.Ir(Bajtok.data(), Bajtok.size()); }

 private:
  TBiztonsagosFajl& Cel;
};

// Bytes gathered in memory: a form made whole before it is written (a small
// picture), a test's, a fuzz target's.
class TSzovegCel final : public TBajtCel {
 public:
  void Ir(std::string_view Bajtok) override { Tartalom += Bajtok; }
  std::string Tartalom;
};

}  // namespace data
