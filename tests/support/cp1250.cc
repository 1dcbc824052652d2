#include "support/cp1250.h"

#include <iconv.h>

#include <stdexcept>

namespace teszt {
namespace {

std::string Atalakit(std::string_view Szoveg, const char* Cel, const char* Forras) {
  iconv_t Leiro = ::iconv_open(Cel, Forras);
  if (Leiro == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open");
  std::string Be(Szoveg);
  std::string Ki(Szoveg.size() * 4 + 4, '\0');
  char* BeMut = Be.data();
  char* KiMut = Ki.data();
  std::size_t BeMaradt = Be.size();
  std::size_t KiMaradt = Ki.size();
  const auto Eredmeny = ::iconv(Leiro, &BeMut, &BeMaradt, &KiMut, &KiMaradt);
  ::iconv_close(Leiro);
  if (Eredmeny == static_cast<std::size_t>(-1)) {
    throw std::runtime_error("not convertible: " + std::string(Szoveg));
  }
  Ki.resize(static_cast<std::size_t>(KiMut - Ki.data()));
  return Ki;
}

}  // namespace

std::string W(std::string_view Utf8) { return Atalakit(Utf8, "WINDOWS-1250", "UTF-8"); }
std::string U(std::string_view Cp1250) { return Atalakit(Cp1250, "UTF-8", "WINDOWS-1250"); }

}  // namespace teszt
