#include "listing/pufferelt_kimenet.h"

#include <algorithm>

namespace listing {
namespace {

constexpr std::size_t BlokkMeret = std::size_t{1} << 20;

}  // namespace

TPuffereltKimenet::TPuffereltKimenet(data::TBajtCel& Cel, const TUtf8Atalakito* Atalakito)
    : Ki(Cel), Utf8(Atalakito), Puffer(BlokkMeret, '\0') {}

void TPuffereltKimenet::Hozzafuz(std::string_view Sor) {
  // A line takes at most three bytes a byte, and its line end.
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

void TPuffereltKimenet::Helyteremtes(std::size_t Db) {
  Kiurit();
  if (Db > Puffer.size()) Puffer.resize(Db);
}

void TPuffereltKimenet::Kiurit() {
  const std::string_view Bajtok(Puffer.data(), Hossz);
  Hossz = 0;
  Ki.Ir(Bajtok);
}

}  // namespace listing
