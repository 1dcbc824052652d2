// How the summary's forms (the table, the CSV, the SVG picture) are written
// to their byte sink (data/bajt_cel.h: standard output, a file written
// safely, a buffer): in blocks, their Windows-1250 texts turned into UTF-8 on
// the way, so that a form of any number of departments is written as it is
// made and nothing of it is held whole.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/bajt_cel.h"
#include "listing/lathato_szoveg.h"
#include "listing/utf8_atalakito.h"

namespace kimutatas {

// Ertek in plain digits written to Cel, which has room for EgeszHossz bytes;
// returns the end.
inline constexpr std::size_t EgeszHossz = 20;
char* EgeszIde(char* Cel, std::int64_t Ertek);
// The number of digits of n.
std::size_t Jegyszam(std::uint64_t n);
// The digits of n written so that they end at Vege; returns where they begin.
char* JegyekIde(char* Vege, std::uint64_t n);

// Writes a form into a data::TBajtCel: pieces gathered into blocks of
// BlokkMeret bytes, handed on when full and by Kiurit, which the writer of a
// form calls at its end (what is left unflushed when a failure stops the form
// is dropped).
class TKimutatasIro {
 public:
  static constexpr std::size_t BlokkMeret = std::size_t{1} << 18;

  TKimutatasIro(data::TBajtCel& Cel, const listing::TUtf8Atalakito& Utf8);
  TKimutatasIro(const TKimutatasIro&) = delete;
  TKimutatasIro& operator=(const TKimutatasIro&) = delete;

  // ASCII (or UTF-8) text, as it is.
  void Nyers(std::string_view Szoveg) {
    char* Cel = Hely(Szoveg.size());
    Hozzaad(Szoveg.copy(Cel, Szoveg.size()) + Cel);
  }
  void Nyers(char Jel) {
    char* Cel = Hely(1);
    *Cel = Jel;
    Hozzaad(Cel + 1);
  }
  // Windows-1250 text in UTF-8.
  void Szoveg(std::string_view Cp1250) { Hozzaad(Utf8.Atalakit(Cp1250, Hely(3 * Cp1250.size()))); }
  // A record's text as the window shows it (listing/lathato_szoveg.h): in
  // UTF-8, each control character (0x00-0x1F, 0x7F), which a terminal or a
  // spreadsheet would act on, as U+FFFD.
  void Lathato(std::string_view Cp1250) { Hozzaad(LathatoIde(Cp1250, Hely(3 * Cp1250.size()))); }
  // Lathato's bytes written to Cel, which has room for 3 bytes a byte;
  // returns the end.
  char* LathatoIde(std::string_view Cp1250, char* Cel) const {
    return Latszo.Atalakit(Cp1250, Cel);
  }
  // A whole number in plain digits.
  void Szam(std::int64_t Ertek) { Hozzaad(EgeszIde(Hely(EgeszHossz), Ertek)); }

  // Room for Legfeljebb more bytes at the end; Hozzaad(Vege) then keeps what
  // was written there up to Vege.
  char* Hely(std::size_t Legfeljebb) {
    if (Hossz + Legfeljebb > Puffer.size()) Tovabbad(Legfeljebb);
    return Puffer.data() + Hossz;
  }
  void Hozzaad(const char* Vege) { Hossz = static_cast<std::size_t>(Vege - Puffer.data()); }
  // Hands on what is gathered.
  void Kiurit();

  const listing::TUtf8Atalakito& Atalakito() const { return Utf8; }

 private:
  // Hands on what is gathered, and makes room for Legfeljebb bytes.
  void Tovabbad(std::size_t Legfeljebb);

  data::TBajtCel& Kimenet;
  const listing::TUtf8Atalakito& Utf8;
  listing::TLathatoSzoveg Latszo;
  std::string Puffer;
  std::size_t Hossz = 0;
};

}  // namespace kimutatas
