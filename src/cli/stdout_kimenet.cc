#include "cli/stdout_kimenet.h"

#include <algorithm>
#include <cstring>

#include "cli/teljes_iras.h"

namespace cli {
namespace {

constexpr std::size_t BlokkMeret = 1 << 20;

}  // namespace

TStdoutKimenet::TStdoutKimenet(int Leiro, const lista::TUtf8Atalakito* Atalakito)
    : Cel(Leiro), Utf8(Atalakito), Puffer(BlokkMeret, '\0') {}

void TStdoutKimenet::Hozzafuz(std::string_view Sor) {
  const std::size_t Legfeljebb = Sor.size() * 3 + 1;
  if (Hossz + Legfeljebb > Puffer.size()) {
    Kiurit();
    if (Legfeljebb > Puffer.size()) Puffer.resize(Legfeljebb);
  }
  char* Vege = Puffer.data() + Hossz;
  Vege = Utf8 != nullptr ? Utf8->Atalakit(Sor, Vege) : std::copy(Sor.begin(), Sor.end(), Vege);
  *Vege++ = '\n';
  Hossz = static_cast<std::size_t>(Vege - Puffer.data());
}

void TStdoutKimenet::Kiurit() {
  const int Hibakod = MindetIr(Cel, {std::string_view(Puffer.data(), Hossz)});
  Hossz = 0;
  if (Hibakod != 0) KimenetHiba(Hibakod);
}

void KimenetHiba(int Hibakod) {
  throw TKimenetHiba(std::string("a kimenet nem írható: ") + std::strerror(Hibakod));
}

}  // namespace cli
