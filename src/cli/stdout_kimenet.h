// A listing's lines on a file descriptor (stdout), each followed by "\n",
// as raw Windows-1250 bytes or converted to UTF-8. Buffered: written in large
// blocks; Kiurit writes what is left (waiting while a non-blocking pipe is
// full). A failed write throws TKimenetHiba (its text, like every text of this
// tool's own, is UTF-8).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "listing/pufferelt_kimenet.h"
#include "listing/utf8_atalakito.h"

namespace cli {

class TKimenetHiba : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The output could not be written: Hibakod (an errno value) as TKimenetHiba,
// "a kimenet nem írható: <the system's reason>".
[[noreturn]] void KimenetHiba(int Hibakod);

class TStdoutKimenet final : public listing::TPuffereltKimenet {
 public:
  // Atalakito: nullptr for raw Windows-1250 bytes.
  TStdoutKimenet(int Leiro, const listing::TUtf8Atalakito* Atalakito)
      : TPuffereltKimenet(Atalakito), Cel(Leiro) {}

 protected:
  void Ir(std::string_view Bajtok) override;

 private:
  int Cel;
};

}  // namespace cli
