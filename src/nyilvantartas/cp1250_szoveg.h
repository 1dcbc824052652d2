// The Windows-1250 of a record's texts, from the core's one conversion (the
// C library's iconv, listing/cp1250_jelek.h), asked once a process: each
// byte's character and each character's byte. The five bytes the code page
// leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) stand for the C1 controls
// of their values (0x81 as U+0081), as the exchange carries them and the
// editor's fields hold them, so that every byte is one character and back;
// where a text is to be Windows-1250 text, they are refused.
//
// The one check of a text: the editor's typed fields and the import's cells.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "listing/cp1250_jelek.h"

namespace nyilvantartas {

// The C1 controls that stand for the undefined bytes: refused (a text that
// is to be Windows-1250 text), or taken as those bytes (a record given back
// as it was).
enum class TDefinialatlanok { Hibak, C1Vezerlokent };

class TSzovegKodolas {
 public:
  // Fails with data::THiba (std::bad_alloc) when iconv cannot convert
  // Windows-1250.
  TSzovegKodolas();

  const listing::TCp1250Jelek& Jelek() const { return Tabla; }
  char32_t Jel(unsigned char Bajt) const { return Tabla[Bajt]; }
  // Jel's byte in a record's text; -1 when it has none.
  int Bajt(char32_t Jel, TDefinialatlanok Definialatlanok = TDefinialatlanok::Hibak) const {
    const int Eredmeny = Forditott.Bajt(Jel);
    if (Definialatlanok == TDefinialatlanok::Hibak && listing::DefinialatlanJele(Tabla, Jel)) {
      return -1;
    }
    return Eredmeny;
  }

 private:
  listing::TCp1250Jelek Tabla;
  listing::TCp1250Bajtok Forditott;
};

// The one table of the process (a failure is not kept: the next call asks again).
const TSzovegKodolas& SzovegKodolas();

// The text check: Jelek as a record's text's bytes; nothing when a character
// has no byte, and then Hibas (when given) is the first such character.
std::optional<std::string> Cp1250Szoveg(std::u32string_view Jelek,
                                        TDefinialatlanok Definialatlanok = TDefinialatlanok::Hibak,
                                        char32_t* Hibas = nullptr);

}  // namespace nyilvantartas
