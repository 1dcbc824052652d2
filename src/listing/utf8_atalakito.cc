#include "listing/utf8_atalakito.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "data/hiba.h"
#include "listing/cp1250_jelek.h"

namespace listing {
namespace {

bool VanMegEgyMegabajt() {
  constexpr std::size_t Meret = std::size_t{1} << 20;
  void* Terulet =
      ::mmap(nullptr, Meret, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (Terulet == MAP_FAILED) return false;
  ::munmap(Terulet, Meret);
  return true;
}

// The UTF-8 form of a character of the Basic Multilingual Plane, where every
// Windows-1250 character (and C1 control) is.
std::string Utf8(char32_t Jel) {
  const auto c = static_cast<std::uint32_t>(Jel);
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  if (c < 0x800) {
    return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  }
  if (c < 0x10000) {
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
  }
  return "\xEF\xBF\xBD";  // U+FFFD
}

}  // namespace

static_assert(sizeof(TUtf8Atalakito::TKod) == 4, "a code is stored whole, four bytes at once");

TUtf8Atalakito::TUtf8Atalakito(TDefinialatlan Mod) {
  const std::optional<TCp1250Jelek> Jelek = Cp1250Jelek(Mod);
  if (!Jelek) {
    const int Hibakod = errno;
    // Loading the conversion module may need more memory than is left, and
    // the C library then says only that the conversion is unknown: when not
    // even a megabyte can be had, memory is what failed.
    if (Hibakod == ENOMEM || !VanMegEgyMegabajt()) throw std::bad_alloc();
    throw data::THiba(Cp1250NemErhetoEl);
  }
  for (std::size_t Bajt = 0; Bajt < Tabla.size(); ++Bajt) {
    const std::string Kod = Utf8((*Jelek)[Bajt]);
    Tabla[Bajt].Hossz = static_cast<std::uint8_t>(Kod.size());
    Kod.copy(Tabla[Bajt].Bajtok.data(), Kod.size());
  }
}

char* TUtf8Atalakito::Atalakit(std::string_view Szoveg, char* Cel) const {
  const char* p = Szoveg.data();
  const char* const Vege = p + Szoveg.size();
  while (p != Vege) {
    // Runs of ASCII bytes, eight at a time, are copied as they are.
    std::uint64_t Nyolc;
    if (Vege - p >= 8 && (std::memcpy(&Nyolc, p, 8), (Nyolc & 0x8080808080808080u) == 0)) {
      std::memcpy(Cel, p, 8);
      Cel += 8;
      p += 8;
      continue;
    }
    const auto Bajt = static_cast<unsigned char>(*p++);
    if (Bajt < 0x80) {
      *Cel++ = static_cast<char>(Bajt);
    } else {
      const TKod& Kod = Tabla[Bajt];
      std::memcpy(Cel, Kod.Bajtok.data(), 3);  // Cel has room for 3 bytes a byte
      Cel += Kod.Hossz;
    }
  }
  return Cel;
}

std::string TUtf8Atalakito::Atalakit(std::string_view Szoveg) const {
  std::string Eredmeny(Szoveg.size() * 3, '\0');
  Eredmeny.resize(static_cast<std::size_t>(Atalakit(Szoveg, Eredmeny.data()) - Eredmeny.data()));
  return Eredmeny;
}

}  // namespace listing
