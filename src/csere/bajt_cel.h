// Where an export's bytes go: a file written safely, standard output, a
// test's buffer.
#pragma once

#include <string>
#include <string_view>

#include "data/biztonsagos_iras.h"

namespace csere {

class TBajtCel {
 public:
  virtual ~TBajtCel() = default;
  // Writes all the bytes, or fails with an exception.
  virtual void Ir(std::string_view Bajtok) = 0;
};

// A file written through the safe writer: the target is replaced only by
// Befejez, so that a failure or a cancel before it leaves the old file.
class TBiztonsagosCel final : public TBajtCel {
 public:
  explicit TBiztonsagosCel(const std::string& Ut) : Fajl(Ut) {}
  void Ir(std::string_view Bajtok) override { Fajl.Ir(Bajtok.data(), Bajtok.size()); }
  void Befejez() { Fajl.Befejez(); }
  // The bytes would go straight to a terminal (data::TBiztonsagosFajl::Terminalra).
  bool Terminalra() const noexcept { return Fajl.Terminalra(); }

 private:
  data::TBiztonsagosFajl Fajl;
};

// Bytes gathered in memory (tests, the fuzz target).
class TSzovegCel final : public TBajtCel {
 public:
  void Ir(std::string_view Bajtok) override { Tartalom += Bajtok; }
  std::string Tartalom;
};

}  // namespace csere
