#include "kimutatas/kimutatas_kimenet.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kimutatas {

namespace {

// "00" to "99": two digits at a time.
constexpr std::array<char, 200> Parok = [] {
  std::array<char, 200> Tabla{};
  for (std::size_t i = 0; i < 100; ++i) {
    Tabla[2 * i] = static_cast<char>('0' + i / 10);
    Tabla[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return Tabla;
}();

}  // namespace

std::size_t Jegyszam(std::uint64_t n) {
  // The powers of ten; the bits of n tell its digits but for one.
  static constexpr std::array<std::uint64_t, 20> Hatvanyok = [] {
    std::array<std::uint64_t, 20> Tabla{};
    std::uint64_t Hatvany = 1;
    for (std::uint64_t& Egy : Tabla) {
      Egy = Hatvany;
      Hatvany *= 10;
    }
    return Tabla;
  }();
  const auto Becsles = static_cast<std::size_t>(std::bit_width(n | 1) * 1233 >> 12);
  return Becsles + ((n | 1) < Hatvanyok[Becsles] ? 0 : 1);
}

char* JegyekIde(char* Vege, std::uint64_t n) {
  while (n >= 100) {
    Vege -= 2;
    std::memcpy(Vege, &Parok[2 * (n % 100)], 2);
    n /= 100;
  }
  if (n >= 10) {
    Vege -= 2;
    std::memcpy(Vege, &Parok[2 * n], 2);
  } else {
    *--Vege = static_cast<char>('0' + n);
  }
  return Vege;
}

char* EgeszIde(char* Cel, std::int64_t Ertek) {
  const std::uint64_t n =
      Ertek < 0 ? 0 - static_cast<std::uint64_t>(Ertek) : static_cast<std::uint64_t>(Ertek);
  if (Ertek < 0) *Cel++ = '-';
  char* const Vege = Cel + Jegyszam(n);
  JegyekIde(Vege, n);
  return Vege;
}

TKimutatasIro::TKimutatasIro(data::TBajtCel& Cel, const listing::TUtf8Atalakito& Atalakito)
    : Kimenet(Cel), Utf8(Atalakito), Latszo(Atalakito), Puffer(BlokkMeret, '\0') {}

void TKimutatasIro::Kiurit() {
  const std::string_view Bajtok(Puffer.data(), Hossz);
  Hossz = 0;
  if (!Bajtok.empty()) Kimenet.Ir(Bajtok);
}

void TKimutatasIro::Tovabbad(std::size_t Legfeljebb) {
  Kiurit();
  if (Legfeljebb > Puffer.size()) Puffer.resize(Legfeljebb);
}

}  // namespace kimutatas
