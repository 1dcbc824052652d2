#include "listing/utf8_atalakito.h"

#include <iconv.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace lista {
namespace {

bool VanMegEgyMegabajt() {
  constexpr std::size_t Meret = std::size_t{1} << 20;
  void* Terulet =
      ::mmap(nullptr, Meret, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (Terulet == MAP_FAILED) return false;
  ::munmap(Terulet, Meret);
  return true;
}

class TIconv {
 public:
  TIconv() : Leiro(::iconv_open("UTF-8", "WINDOWS-1250")) {
    if (Leiro != reinterpret_cast<iconv_t>(-1)) return;
    const int Hibakod = errno;
    // Loading the conversion module may need more memory than is left, and
    // the C library then says only that the conversion is unknown: when not
    // even a megabyte can be had, memory is what failed.
    if (Hibakod == ENOMEM || !VanMegEgyMegabajt()) throw std::bad_alloc();
    throw std::runtime_error("a Windows-1250 kódolás nem érhető el (iconv)");
  }
  ~TIconv() { ::iconv_close(Leiro); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;

  // The UTF-8 form of one byte; empty when the byte is undefined.
  std::string Egy(unsigned char Bajt) {
    char Be = static_cast<char>(Bajt);
    char Ki[8];
    char* BeMut = &Be;
    char* KiMut = Ki;
    std::size_t BeMaradt = 1;
    std::size_t KiMaradt = sizeof Ki;
    ::iconv(Leiro, nullptr, nullptr, nullptr, nullptr);
    if (::iconv(Leiro, &BeMut, &BeMaradt, &KiMut, &KiMaradt) == static_cast<std::size_t>(-1)) {
      return {};
    }
    return std::string(Ki, static_cast<std::size_t>(KiMut - Ki));
  }

 private:
  iconv_t Leiro;
};

}  // namespace

TUtf8Atalakito::TUtf8Atalakito() {
  TIconv Iconv;
  for (unsigned Bajt = 0; Bajt < 256; ++Bajt) {
    std::string Utf8 = Bajt < 0x80 ? std::string(1, static_cast<char>(Bajt))
                                   : Iconv.Egy(static_cast<unsigned char>(Bajt));
    if (Utf8.empty() || Utf8.size() > 3) Utf8 = "\xEF\xBF\xBD";  // U+FFFD
    auto& Kod = Tabla[Bajt];
    Kod.Hossz = static_cast<std::uint8_t>(Utf8.size());
    Utf8.copy(Kod.Bajtok.data(), Utf8.size());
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

}  // namespace lista
