#include "listing/lathato_szoveg.h"

#include <algorithm>
#include <cstring>

namespace listing {

TLathatoSzoveg::TLathatoSzoveg(const TUtf8Atalakito& Utf8, bool Nyers) {
  for (std::size_t Bajt = 0; Bajt < Latszo.size(); ++Bajt) {
    const char Jel = static_cast<char>(Bajt);
    TJel& Ide = Latszo[Bajt];
    char* Vege = VezerloJel(Jel)
                     ? std::copy(Helyettesito.begin(), Helyettesito.end(), Ide.Bajtok.data())
                     : Utf8.Atalakit({&Jel, 1}, Ide.Bajtok.data());
    if (Nyers) {
      const bool Csere =
          std::string_view(Ide.Bajtok.data(), static_cast<std::size_t>(Vege - Ide.Bajtok.data())) ==
          Helyettesito;
      Ide.Bajtok[0] = Csere ? '?' : Jel;
      Vege = Ide.Bajtok.data() + 1;
    }
    Ide.Hossz = static_cast<std::uint8_t>(Vege - Ide.Bajtok.data());
  }
}

char* TLathatoSzoveg::Atalakit(std::string_view Cp1250, char* Cel) const {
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

}  // namespace listing
