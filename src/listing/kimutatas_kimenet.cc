/*
 * Gathers converted text and numbers in one buffer, which Kiurit hands to the sink in blocks.
 */
#include "listing/kimutatas_kimenet.h"

#include <algorithm>
#include <charconv>

namespace lista {

TKimutatasIro::TKimutatasIro(TKimutatasKimenet& Cel, const TUtf8Atalakito& Atalakito)
    : Kimenet(Cel), Utf8(Atalakito), Puffer(BlokkMeret, '\0') {}

void TKimutatasIro::Lathato(std::string_view Cp1250) {
  // A Windows-1250 character takes at most three bytes in UTF-8.
  char* Cel = Hely(3 * Cp1250.size());
  std::size_t Eleje = 0;
  for (std::size_t i = 0; i < Cp1250.size(); ++i) {
    if (!VezerloJel(Cp1250[i])) continue;
    Cel = Utf8.Atalakit(Cp1250.substr(Eleje, i - Eleje), Cel);
    Cel = std::copy(Helyettesito.begin(), Helyettesito.end(), Cel);
    Eleje = i + 1;
  }
  Hozzaad(Utf8.Atalakit(Cp1250.substr(Eleje), Cel));
}

void TKimutatasIro::Szam(std::int64_t Ertek) {
  // The longest value, -9223372036854775808, has 20 characters.
  char* Cel = Hely(20);
  Hozzaad(std::to_chars(Cel, Cel + 20, Ertek).ptr);
}

void TKimutatasIro::Kiurit() {
  const std::string_view Bajtok(Puffer.data(), Hossz);
  // Bajtok has already kept the length.
  Hossz = 0;
  if (!Bajtok.empty()) Kimenet.Ir(Bajtok);
}

void TKimutatasIro::Tovabbad(std::size_t Legfeljebb) {
  Kiurit();
  if (Legfeljebb > Puffer.size()) Puffer.resize(Legfeljebb);
}

}  // namespace lista
