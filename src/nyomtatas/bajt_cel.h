// Where a writer's bytes go: a file written safely, or a test's buffer.
#pragma once

#include <cstddef>

namespace nyomtatas {

class TBajtCel {
 public:
  virtual ~TBajtCel() = default;
  // Writes all Meret bytes, or fails with an exception.
  virtual void Ir(const char* Adat, std::size_t Meret) = 0;
};

}  // namespace nyomtatas
