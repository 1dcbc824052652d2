#include "csere/kodolas.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

#include "csere/definialatlan.h"
#include "listing/cp1250_jelek.h"

namespace csere {
namespace {

// Ertek in Jegyek hexadecimal digits: capitals for a character's number
// (U+00F5), small letters in an escape (\x1b), as the command line writes them.
std::string Hex(std::uint32_t Ertek, int Jegyek, bool Kisbetu = false) {
  const char* const Jegy = Kisbetu ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string Szoveg(static_cast<std::size_t>(Jegyek), '0');
  for (int i = Jegyek - 1; i >= 0; --i, Ertek >>= 4) {
    Szoveg[static_cast<std::size_t>(i)] = Jegy[Ertek & 0xF];
  }
  return Szoveg;
}

// Characters that would act on a terminal or hide in a message: controls,
// line and paragraph separators, invisible formatting and bidirectional marks.
bool Lathatatlan(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
         (c >= 0xFFF9 && c <= 0xFFFB);
}

template <typename T>
void Felvesz(std::vector<T>& Lista, T Elem) {
  if (std::find(Lista.begin(), Lista.end(), Elem) == Lista.end()) Lista.push_back(Elem);
}

}  // namespace

void Utf8Ir(char32_t Jel, std::string& Cel) {
  const auto c = static_cast<std::uint32_t>(Jel);
  if (c < 0x80) {
    Cel += static_cast<char>(c);
  } else if (c < 0x800) {
    Cel += static_cast<char>(0xC0 | (c >> 6));
    Cel += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    Cel += static_cast<char>(0xE0 | (c >> 12));
    Cel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    Cel += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    Cel += static_cast<char>(0xF0 | (c >> 18));
    Cel += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    Cel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    Cel += static_cast<char>(0x80 | (c & 0x3F));
  }
}

TUtf8Jel Utf8Jel(const char* p, const char* Vege) {
  const auto b0 = static_cast<unsigned char>(*p);
  if (b0 < 0x80) return {b0, 1};
  std::size_t Hossz = 0;
  char32_t Jel = 0;
  char32_t Legkisebb = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    Hossz = 2, Jel = b0 & 0x1F, Legkisebb = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    Hossz = 3, Jel = b0 & 0x0F, Legkisebb = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    Hossz = 4, Jel = b0 & 0x07, Legkisebb = 0x10000;
  } else {
    return {U'\uFFFD', 0};
  }
  if (static_cast<std::size_t>(Vege - p) < Hossz) return {U'\uFFFD', 0};
  for (std::size_t i = 1; i < Hossz; ++i) {
    const auto b = static_cast<unsigned char>(p[i]);
    if ((b & 0xC0) != 0x80) return {U'\uFFFD', 0};
    Jel = (Jel << 6) | (b & 0x3F);
  }
  if (Jel < Legkisebb || Jel > 0x10FFFF || (Jel >= 0xD800 && Jel <= 0xDFFF)) return {U'\uFFFD', 0};
  return {Jel, Hossz};
}

TUtf8Kep Utf8Kep(TBemenet& Bemenet) {
  const listing::TCp1250Jelek& Tabla = nyilvantartas::SzovegKodolas().Jelek();
  TUtf8Kep Kep;
  const std::size_t Darab = DarabMeret(Bemenet);
  const auto Puffer = std::make_unique_for_overwrite<char[]>(Darab + 4);
  std::size_t Maradek = 0;  // the bytes of a sequence cut by the last read
  Bemenet.Elejere();
  for (;;) {
    const std::size_t Olvasott = Bemenet.Olvas(Puffer.get() + Maradek, Darab);
    const bool Vege = Olvasott == 0;
    const char* p = Puffer.get();
    const char* const Hatar = p + Maradek + Olvasott;
    while (p != Hatar) {
      std::uint64_t Nyolc;
      if (Hatar - p >= 8 && (std::memcpy(&Nyolc, p, 8), (Nyolc & 0x8080808080808080u) == 0)) {
        p += 8;
        continue;
      }
      const auto b = static_cast<unsigned char>(*p);
      if (b < 0x80) {
        ++p;
        continue;
      }
      if (!Vege && Hatar - p < 4) break;  // read on
      // A byte no sequence begins with, or a lead not followed by a
      // continuation (a Windows-1250 letter before an ASCII one, mostly):
      // told at once.
      std::size_t Hossz = 1;
      if (b < 0xC2 || b > 0xF4 || p + 1 == Hatar ||
          (static_cast<unsigned char>(p[1]) & 0xC0) != 0x80) {
        ++Kep.Ervenytelen;
      } else {
        const TUtf8Jel Jel = Utf8Jel(p, Hatar);
        Hossz = std::max<std::size_t>(Jel.Hossz, 1);
        ++(Jel.Hossz == 0 ? Kep.Ervenytelen : Kep.Sorozatok);
      }
      // Of use only while the file may be UTF-8 through and through.
      for (std::size_t i = 0; i < Hossz && Kep.Ervenytelen == 0; ++i) {
        const auto Bajt = static_cast<unsigned char>(p[i]);
        Kep.Definialatlan = Kep.Definialatlan || listing::DefinialatlanJele(Tabla, Bajt);
      }
      p += Hossz;
    }
    if (Vege) return Kep;
    Maradek = static_cast<std::size_t>(Hatar - p);
    std::memmove(Puffer.get(), p, Maradek);
  }
}

bool Utf8Ervenyes(TBemenet& Bemenet) { return Utf8Kep(Bemenet).Ervenytelen == 0; }

TJelolo Jelolo(std::string_view Eleje) {
  using namespace std::string_view_literals;
  if (Eleje.starts_with(Utf8Bom)) return TJelolo::Utf8;
  if (Eleje.starts_with("\xFF\xFE\0\0"sv) || Eleje.starts_with("\0\0\xFE\xFF"sv)) {
    return TJelolo::Utf32;
  }
  if (Eleje.starts_with("\xFF\xFE") || Eleje.starts_with("\xFE\xFF")) return TJelolo::Utf16;
  return TJelolo::Nincs;
}

TKodolasDontes KodolasDontes(TBemenet& Bemenet, std::string_view Eleje, TBeKodolas Kodolas) {
  TKodolasDontes Dontes;
  Dontes.Jelolo = Jelolo(Eleje);
  switch (Kodolas) {
    case TBeKodolas::Utf8:
      break;
    case TBeKodolas::Cp1250:
      Dontes.Utf8 = false;
      break;
    case TBeKodolas::Auto:
      if (Dontes.Jelolo == TJelolo::Nincs && !Eleje.empty()) {
        const TUtf8Kep Kep = Utf8Kep(Bemenet);
        Dontes.Utf8 = Kep.Sorozatok >= Kep.Ervenytelen;
        Dontes.Ketertelmu = Kep.Ervenytelen == 0 && Kep.Sorozatok > 0 && !Kep.Definialatlan;
      }
      break;
  }
  return Dontes;
}

std::string JeloloHiba(const TKodolasDontes& Dontes) {
  switch (Dontes.Jelolo) {
    case TJelolo::Utf16:
      return "UTF-16 kódolású fájl: mentse CSV-ként UTF-8 vagy Windows-1250 kódolással";
    case TJelolo::Utf32:
      return "UTF-32 kódolású fájl: mentse CSV-ként UTF-8 vagy Windows-1250 kódolással";
    case TJelolo::Utf8:
      if (Dontes.Utf8) return {};
      return "a fájl UTF-8 bájtsorrend-jellel (EF BB BF) kezdődik, nem Windows-1250 kódolású: "
             "olvassa UTF-8-ként vagy a kódolás felismerésével";
    case TJelolo::Nincs:
      break;
  }
  return {};
}

std::vector<std::string> RosszJelekSzabalyai(const TRosszJelek& Rossz) {
  constexpr std::size_t Felsorolt = 8;  // of the kinds that can have many
  const auto Lista = [](const auto& Ertekek, std::size_t Legfeljebb, auto Nev) {
    std::string Szoveg;
    for (std::size_t i = 0; i < Ertekek.size() && i < Legfeljebb; ++i) {
      if (i > 0) Szoveg += ", ";
      Szoveg += Nev(Ertekek[i]);
    }
    if (Ertekek.size() > Legfeljebb) {
      Szoveg += " és még " + std::to_string(Ertekek.size() - Legfeljebb) + " másik";
    }
    return Szoveg;
  };
  const auto Bajt = [](unsigned char b) { return "0x" + Hex(b, 2); };
  std::vector<std::string> Szabalyok;
  if (!Rossz.Jelek.empty()) {
    Szabalyok.push_back("a(z) " + Lista(Rossz.Jelek, Felsorolt, JelNeve) +
                        " karakter nem fér el a Windows-1250 kódlapon");
  }
  if (!Rossz.NemUtf8.empty()) {
    Szabalyok.push_back("érvénytelen UTF-8 bájt: " + Lista(Rossz.NemUtf8, Felsorolt, Bajt));
  }
  if (!Rossz.Definialatlan.empty()) {  // five at most: all of them named
    Szabalyok.push_back("a Windows-1250 kódlapon karaktert nem jelölő bájt: " +
                        Lista(Rossz.Definialatlan, Rossz.Definialatlan.size(), Bajt));
  }
  return Szabalyok;
}

std::string JelNeve(char32_t Jel) {
  const std::string Szam = "U+" + Hex(Jel, Jel > 0xFFFF ? 6 : 4);
  if (Lathatatlan(Jel)) return Szam;
  std::string Nev = "„";
  Utf8Ir(Jel, Nev);
  return Nev + "” (" + Szam + ")";
}

TMezoDekodolo::TMezoDekodolo(bool Utf8) : Utf8Mod(Utf8), Kodolas(nyilvantartas::SzovegKodolas()) {}

bool TMezoDekodolo::Cp1250(std::string_view Mezo, std::string& Cel, TRosszJelek& Rossz,
                           nyilvantartas::TDefinialatlanok Definialatlanok) const {
  // Windows-1250 is never longer than its source: written in place, cut to size.
  const std::size_t Eleje = Cel.size();
  Cel.resize(Eleje + Mezo.size());
  char* Ki = Cel.data() + Eleje;
  bool Rendben = true;
  const auto* p = reinterpret_cast<const unsigned char*>(Mezo.data());
  const auto* const Vege = p + Mezo.size();
  const bool Utf8 = Utf8Mod;
  while (p != Vege) {
    // ASCII is the same in both: eight bytes at a time while it lasts.
    if (std::uint64_t Nyolc;
        Vege - p >= 8 && (std::memcpy(&Nyolc, p, 8), (Nyolc & 0x8080808080808080u) == 0)) {
      std::memcpy(Ki, p, 8);
      Ki += 8;
      p += 8;
      continue;
    }
    const unsigned char b = *p;
    if (b < 0x80) {
      *Ki++ = static_cast<char>(b);
      ++p;
      continue;
    }
    if (!Utf8) {
      ++p;
      if (Kodolas.Bajt(Kodolas.Jel(b), Definialatlanok) < 0) {
        Felvesz(Rossz.Definialatlan, b);
        Rendben = false;
      } else {
        *Ki++ = static_cast<char>(b);
      }
      continue;
    }
    TUtf8Jel Jel{};
    if (b >= 0xC2 && b <= 0xDF && Vege - p >= 2 && (p[1] & 0xC0) == 0x80) {
      // Two bytes, as every accented letter of Windows-1250 but a few signs.
      Jel = {static_cast<char32_t>((b & 0x1F) << 6 | (p[1] & 0x3F)), 2};
    } else {
      Jel = Utf8Jel(reinterpret_cast<const char*>(p), reinterpret_cast<const char*>(Vege));
    }
    if (Jel.Hossz == 0) {
      Felvesz(Rossz.NemUtf8, b);
      Rendben = false;
      ++p;
      continue;
    }
    p += Jel.Hossz;
    if (const int Bajt = Kodolas.Bajt(Jel.Jel, Definialatlanok); Bajt >= 0) {
      *Ki++ = static_cast<char>(Bajt);
    } else {
      Felvesz(Rossz.Jelek, Jel.Jel);
      Rendben = false;
    }
  }
  Cel.resize(static_cast<std::size_t>(Ki - Cel.data()));
  return Rendben;
}

std::u32string TMezoDekodolo::Jelek(std::string_view Mezo) const {
  std::u32string Eredmeny;
  const char* p = Mezo.data();
  const char* const Vege = p + Mezo.size();
  while (p != Vege) {
    if (!Utf8Mod) {
      Eredmeny += Cp1250Jel(static_cast<unsigned char>(*p++));
      continue;
    }
    const TUtf8Jel Jel = Utf8Jel(p, Vege);
    Eredmeny += Jel.Jel;
    p += std::max<std::size_t>(Jel.Hossz, 1);
  }
  return Eredmeny;
}

std::string TMezoDekodolo::Idezet(std::string_view Mezo, std::size_t MaxJel) const {
  return Idezo(Mezo, MaxJel, Utf8Mod);
}

std::string TMezoDekodolo::Cp1250Idezet(std::string_view Cp1250, std::size_t MaxJel) const {
  return Idezo(Cp1250, MaxJel, false);
}

std::string TMezoDekodolo::Idezo(std::string_view Mezo, std::size_t MaxJel, bool Utf8) const {
  std::string Szoveg;
  std::size_t Db = 0;
  const char* p = Mezo.data();
  const char* const Vege = p + Mezo.size();
  while (p != Vege) {
    if (Db++ == MaxJel) {
      Szoveg += "…";
      break;
    }
    const auto b = static_cast<unsigned char>(*p);
    char32_t Jel = 0;
    std::size_t Hossz = 1;
    if (Utf8) {
      const TUtf8Jel Olvasott = Utf8Jel(p, Vege);
      Jel = Olvasott.Jel;
      Hossz = Olvasott.Hossz;
    } else {
      Jel = Cp1250Jel(b);
    }
    if (Hossz == 0 || (!Utf8 && Jel == U'\uFFFD')) {  // a byte that is no character
      Szoveg += "\\x" + Hex(b, 2, true);
      ++p;
      continue;
    }
    p += Hossz;
    if (Jel == U'\n') {
      Szoveg += "\\n";
    } else if (Jel == U'\r') {
      Szoveg += "\\r";
    } else if (Jel == U'\t') {
      Szoveg += "\\t";
    } else if (Jel == U'\\') {
      Szoveg += "\\\\";
    } else if (Lathatatlan(Jel)) {
      Szoveg += Jel < 0x100 ? "\\x" + Hex(Jel, 2, true) : "\\u" + Hex(Jel, 4, true);
    } else {
      Utf8Ir(Jel, Szoveg);
    }
  }
  return Szoveg;
}

}  // namespace csere
