#include "listing/cp1250_jelek.h"

#include <iconv.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace listing {
namespace {

class TIconv {
 public:
  // Naming the byte order keeps a byte order mark out of the output, which Egy expects to be four
  // bytes.
  TIconv() : Leiro(::iconv_open("UTF-32LE", "WINDOWS-1250")) {}
  ~TIconv() {
    if (Megnyilt()) ::iconv_close(Leiro);
  }
  // A copy would close the same descriptor twice.
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;

  bool Megnyilt() const { return Leiro != reinterpret_cast<iconv_t>(-1); }

  // The character of one byte; U+FFFD when the byte is undefined.
  char32_t Egy(unsigned char Bajt) {
    char Be = static_cast<char>(Bajt);
    unsigned char Ki[8] = {};
    char* BeMut = &Be;
    char* KiMut = reinterpret_cast<char*>(Ki);
    std::size_t BeMaradt = 1;
    std::size_t KiMaradt = sizeof Ki;
    ::iconv(Leiro, nullptr, nullptr, nullptr, nullptr);
    if (::iconv(Leiro, &BeMut, &BeMaradt, &KiMut, &KiMaradt) == static_cast<std::size_t>(-1) ||
        KiMut - reinterpret_cast<char*>(Ki) != 4) {
      return U'\uFFFD';
    }
    // Least significant byte first: 0x80 gives AC 20 00 00, so 0x20AC.
    return static_cast<char32_t>(Ki[0] | (Ki[1] << 8) | (Ki[2] << 16) |
                                 (static_cast<std::uint32_t>(Ki[3]) << 24));
  }

 private:
  iconv_t Leiro;
};

}  // namespace

std::optional<TCp1250Jelek> Cp1250Jelek(TDefinialatlan Mod) {
  TIconv Iconv;
  if (!Iconv.Megnyilt()) return std::nullopt;  // errno as iconv_open left it
  TCp1250Jelek Jelek;
  for (unsigned b = 0; b < 256; ++b) {
    Jelek[b] = b < 0x80 ? char32_t{b} : Iconv.Egy(static_cast<unsigned char>(b));
    // Only the C1 range: a byte above it that iconv did not know would stay
    // U+FFFD rather than become the letter of its value.
    if (Mod == TDefinialatlan::C1Vezerlo && Jelek[b] == U'\uFFFD' && b >= 0x80 && b < 0xA0) {
      Jelek[b] = char32_t{b};
    }
  }
  return Jelek;
}

TCp1250Bajtok::TCp1250Bajtok(const TCp1250Jelek& Jelek) {
  char32_t Legnagyobb = 0;
  for (const char32_t Jel : Jelek) {
    if (Jel != U'\uFFFD') Legnagyobb = std::max(Legnagyobb, Jel);
  }
  Bajtok.assign(static_cast<std::size_t>(Legnagyobb) + 1, -1);
  for (std::size_t b = 0; b < Jelek.size(); ++b) {
    if (Jelek[b] != U'\uFFFD') Bajtok[Jelek[b]] = static_cast<std::int16_t>(b);
  }
}

}  // namespace listing
