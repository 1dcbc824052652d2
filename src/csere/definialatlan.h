// The bytes Windows-1250 leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) in
// the register's exchange: carried both ways as the C1 controls of their
// values, as the WHATWG encoding standard maps them (listing/cp1250_jelek.h),
// so that a record holding one comes back as it was, as the register's texts
// hold them (nyilvantartas/cp1250_szoveg.h). Here are the Windows-1250 ->
// UTF-8 conversion the export writes with, and what an export tells of the
// undefined bytes it carried.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "data/elem.h"
#include "listing/cp1250_jelek.h"
#include "listing/utf8_atalakito.h"
#include "nyilvantartas/mezok.h"

namespace csere {

// Windows-1250 -> UTF-8, an undefined byte as the C1 control of its value:
// every CSV and XLSX text of the export.
listing::TUtf8Atalakito CsereUtf8Atalakito();

// The undefined bytes an export met in its records' texts.
struct TDefinialatlanBajtok {
  std::vector<unsigned char> Bajtok;  // every different one, ascending
  std::uint64_t Rekordok = 0;         // the records holding one
  std::uint64_t ElsoRekord = 0;       // the first of them, from 1
};

class TDefinialatlanGyujto {
 public:
  TDefinialatlanGyujto();
  // The Sorszam-th record (from 1) written; Bajtok, when given, every byte
  // the record's texts were written from (its CSV row in Windows-1250), for
  // a quicker look.
  void Rekord(const data::TElem& Elem, std::uint64_t Sorszam, std::string_view Bajtok = {}) {
    if (Bajtok.empty() ? SzovegeGyanus(Elem) : Gyanus(Bajtok)) Felvesz(Elem, Sorszam);
  }
  const TDefinialatlanBajtok& Eredmeny() const { return Talalt; }

 private:
  // Whether a byte of 0x80-0x9F, where the undefined ones are, stands in
  // Szoveg: eight bytes at a time (the last eight overlapping), as nearly
  // no text has one.
  static bool SzovegeGyanus(const data::TElem& Elem) {
    const auto Szovegek = nyilvantartas::Szovegei(Elem);
    return std::any_of(Szovegek.begin(), Szovegek.end(), Gyanus);
  }
  static bool Gyanus(std::string_view Szoveg) {
    const auto Szo = [](const char* p) {
      std::uint64_t Ertek;
      std::memcpy(&Ertek, p, 8);
      return (Ertek & ~(Ertek << 1) & ~(Ertek << 2) & 0x8080808080808080u) != 0;
    };
    if (Szoveg.size() < 8) {
      for (const char c : Szoveg) {
        if ((static_cast<unsigned char>(c) & 0xE0) == 0x80) return true;
      }
      return false;
    }
    const char* const Vege = Szoveg.data() + Szoveg.size();
    for (const char* p = Szoveg.data(); Vege - p > 8; p += 8) {
      if (Szo(p)) return true;
    }
    return Szo(Vege - 8);
  }
  void Felvesz(const data::TElem& Elem, std::uint64_t Sorszam);

  bool Definialatlan[256] = {};
  bool Latott[256] = {};
  TDefinialatlanBajtok Talalt;
};

// What an export says of them (UTF-8), its CSV or XLSX holding them as C1
// controls, or as the bytes themselves (Nyers: a Windows-1250 CSV):
//   "2 rekord szövegében (először a(z) 3. rekordéban) a Windows-1250 kódlapon
//    karaktert nem jelölő bájt áll: 0x81, 0x90; U+0081, U+0090
//    vezérlőkarakterként kerültek ki, az import visszaalakítja őket"
// Tabla: the employee table's, which the import does not take them back in
// ("..., a dolgozói táblázat importja viszont hibának veszi őket").
std::string DefinialatlanLeiras(const TDefinialatlanBajtok& Bajtok, bool Nyers, bool Tabla = false);

}  // namespace csere
