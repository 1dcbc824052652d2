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

TKimutatasIro::TKimutatasIro(TKimutatasKimenet& Cel, const listing::TUtf8Atalakito& Atalakito)
    : Kimenet(Cel), Utf8(Atalakito), Puffer(BlokkMeret, '\0') {
  for (std::size_t Bajt = 0; Bajt < Latszo.size(); ++Bajt) {
    const char Jel = static_cast<char>(Bajt);
    char* Vege = VezerloJel(Jel) ? std::copy(Helyettesito.begin(), Helyettesito.end(),
                                             Latszo[Bajt].Bajtok.data())
                                 : Utf8.Atalakit({&Jel, 1}, Latszo[Bajt].Bajtok.data());
    Latszo[Bajt].Hossz = static_cast<std::uint8_t>(Vege - Latszo[Bajt].Bajtok.data());
  }
}

char* TKimutatasIro::LathatoIde(std::string_view Cp1250, char* Cel) const {
  const char* p = Cp1250.data();
  const char* const Vege = p + Cp1250.size();
  while (p != Vege) {
    // Eight printable ASCII characters (0x20-0x7E) at a time, as they are:
    // no high bit, none below 0x20 (subtracting 0x20 would borrow), none 0x7F
    // (adding 1 would set the high bit).
    constexpr std::uint64_t Egyek = 0x0101010101010101u, Felsok = 0x8080808080808080u;
    std::uint64_t Nyolc;
    if (Vege - p >= 8 && (std::memcpy(&Nyolc, p, 8),
                          ((Nyolc | (Nyolc - 0x20 * Egyek) | (Nyolc + Egyek)) & Felsok) == 0)) {
      std::memcpy(Cel, p, 8);
      Cel += 8;
      p += 8;
      continue;
    }
    const TJel& Jel = Latszo[static_cast<unsigned char>(*p++)];
    std::memcpy(Cel, Jel.Bajtok.data(), 3);  // Cel has room for 3 bytes a byte
    Cel += Jel.Hossz;
  }
  return Cel;
}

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
