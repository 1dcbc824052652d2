#include "cli/stdout_kimenet.h"

#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

namespace cli {
namespace {

constexpr std::size_t BlokkMeret = 1 << 20;

}  // namespace

TStdoutKimenet::TStdoutKimenet(int Leiro, const TUtf8Atalakito* Atalakito)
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
  std::size_t Kiirt = 0;
  while (Kiirt < Hossz) {
    const ssize_t Most = ::write(Cel, Puffer.data() + Kiirt, Hossz - Kiirt);
    if (Most < 0) {
      if (errno == EINTR) continue;
      const int Hibakod = errno;
      Hossz = 0;
      throw TKimenetHiba(std::string("a kimenet nem írható: ") + std::strerror(Hibakod));
    }
    Kiirt += static_cast<std::size_t>(Most);
  }
  Hossz = 0;
}

}  // namespace cli
