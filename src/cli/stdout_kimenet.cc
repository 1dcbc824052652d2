#include "cli/stdout_kimenet.h"

#include <cstring>

#include "cli/teljes_iras.h"

namespace cli {

void TStdoutCel::Ir(std::string_view Bajtok) {
  if (const int Hibakod = MindetIr(Cel, {Bajtok}); Hibakod != 0) KimenetHiba(Hibakod);
}

void KimenetHiba(int Hibakod) {
  throw TKimenetHiba(std::string("a kimenet nem írható: ") + std::strerror(Hibakod));
}

}  // namespace cli
