#include "nyomtatas/jel_tabla.h"

#include <iconv.h>

#include <cmath>
#include <optional>

#include "nyomtatas/nyomtatas_hiba.h"

namespace nyomtatas {
namespace {

class TIconv {
 public:
  TIconv() : Leiro(::iconv_open("UTF-32LE", "WINDOWS-1250")) {
    if (Leiro == reinterpret_cast<iconv_t>(-1)) {
      throw TNyomtatasHiba(
          "A Windows-1250 k\xF3"
          "dol\xE1s nem \xE9rhet\xF5 el (iconv)");
    }
  }
  ~TIconv() { ::iconv_close(Leiro); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;

  // The character of one byte; nothing when the byte is undefined.
  std::optional<char32_t> Egy(unsigned char Bajt) {
    char Be = static_cast<char>(Bajt);
    unsigned char Ki[8] = {};
    char* BeMut = &Be;
    char* KiMut = reinterpret_cast<char*>(Ki);
    std::size_t BeMaradt = 1;
    std::size_t KiMaradt = sizeof Ki;
    ::iconv(Leiro, nullptr, nullptr, nullptr, nullptr);
    if (::iconv(Leiro, &BeMut, &BeMaradt, &KiMut, &KiMaradt) == static_cast<std::size_t>(-1) ||
        KiMut - reinterpret_cast<char*>(Ki) != 4) {
      return std::nullopt;
    }
    return static_cast<char32_t>(Ki[0] | (Ki[1] << 8) | (Ki[2] << 16) |
                                 (static_cast<std::uint32_t>(Ki[3]) << 24));
  }

 private:
  iconv_t Leiro;
};

bool Vezerlo(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

TJelTabla::TJelTabla(const TTrueTypeBetu& Betu) {
  const std::uint16_t M = Betu.Glyph(U'M');
  const unsigned Szeles = Betu.Elolepes(M);
  Cella = static_cast<int>(std::lround(Szeles * 1000.0 / Betu.EmEgyseg()));
  const std::uint16_t Kerdojel = Betu.Glyph(U'?');
  const std::uint16_t Csere = Betu.Glyph(U'\uFFFD');
  const bool CsereJo = Csere != 0 && Betu.Elolepes(Csere) == Szeles;
  Potjel = CsereJo ? U'\uFFFD' : U'?';
  const std::uint16_t PotGlyph = CsereJo ? Csere : Kerdojel;

  TIconv Iconv;
  for (unsigned b = 0; b < 256; ++b) {
    const auto Bajt = static_cast<unsigned char>(b);
    const std::optional<char32_t> Jel = b < 0x80 ? std::optional<char32_t>(b) : Iconv.Egy(Bajt);
    TJel& Cel = Jelek[b];
    if (!Jel || Vezerlo(*Jel)) {
      Cel = {U'\uFFFD', PotGlyph, false};
      continue;
    }
    const std::uint16_t Glyph = Betu.Glyph(*Jel);
    Cel = {*Jel, Glyph != 0 ? Glyph : Kerdojel, Glyph != 0};
  }
}

TBetuArany BetuArany(const TTrueTypeBetu& Betu, const TJelTabla& Jelek) {
  const double Em = Betu.EmEgyseg();
  return TBetuArany{Jelek.CellaEzrelek() / 1000.0, Betu.Emelkedes() / Em, -Betu.Sullyedes() / Em};
}

}  // namespace nyomtatas
