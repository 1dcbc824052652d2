// The encodings a CSV comes in: UTF-8 (with or without a byte-order mark)
// and Windows-1250, told apart as a spreadsheet would (a mark means UTF-8,
// and so does a file mostly of valid multi-byte UTF-8), and one field's bytes
// decoded: to the Windows-1250 text a record holds, to characters, or to a
// UTF-8 text a message can quote.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "csere/bemenet.h"
#include "nyilvantartas/cp1250_szoveg.h"

namespace csere {

enum class TBeKodolas { Auto, Utf8, Cp1250 };

inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// The character at p (before Vege) of a UTF-8 text, and its length in bytes;
// length 0 for a byte that begins no valid sequence (a stray continuation
// byte, an overlong form, a surrogate, a value beyond U+10FFFF, a cut one).
struct TUtf8Jel {
  char32_t Jel;
  std::size_t Hossz;
};
TUtf8Jel Utf8Jel(const char* p, const char* Vege);

// The character Jel (at most U+10FFFF, no surrogate) appended to Cel in UTF-8.
void Utf8Ir(char32_t Jel, std::string& Cel);

// What the whole input is as UTF-8, read from the start (the position is
// left anywhere): its valid multi-byte sequences, the bytes that begin none
// (each counted where a field's decoding would meet it), and, while it is
// valid UTF-8, whether a byte Windows-1250 leaves undefined stands in it.
struct TUtf8Kep {
  std::uint64_t Sorozatok = 0;
  std::uint64_t Ervenytelen = 0;
  bool Definialatlan = false;
};
TUtf8Kep Utf8Kep(TBemenet& Bemenet);

// Whether the whole input is UTF-8 (a byte-order mark included).
bool Utf8Ervenyes(TBemenet& Bemenet);

// The byte-order mark a file begins with (UTF-32's before UTF-16's, whose
// first two bytes it shares).
enum class TJelolo { Nincs, Utf8, Utf16, Utf32 };
TJelolo Jelolo(std::string_view Eleje);

// The encoding a file is read in, decided once for the import and its
// preview. Auto: a UTF-8 mark means UTF-8; otherwise the whole file is read,
// and UTF-8 it is when it holds valid multi-byte sequences at least as many
// as its bytes that are no UTF-8 (a UTF-8 file with a stray Windows-1250 row
// stays UTF-8, its stray bytes told at their lines), else Windows-1250.
struct TKodolasDontes {
  bool Utf8 = true;
  TJelolo Jelolo = TJelolo::Nincs;
  // A guess that could have gone the other way: Auto took a file without a
  // mark as UTF-8 while its bytes beyond ASCII are Windows-1250 text too
  // (none of them one the code page leaves undefined).
  bool Ketertelmu = false;
  // Where the fields start: after a UTF-8 mark read as UTF-8.
  std::size_t Kihagy() const { return Utf8 && Jelolo == TJelolo::Utf8 ? Utf8Bom.size() : 0; }
};
// Eleje: the file's first bytes (its mark). Reads Bemenet whole for Auto.
TKodolasDontes KodolasDontes(TBemenet& Bemenet, std::string_view Eleje, TBeKodolas Kodolas);

// The rule (UTF-8) a file breaks by its mark alone, before any row is read:
// UTF-16 or UTF-32, or a UTF-8 mark on a file read as Windows-1250; empty
// when none.
std::string JeloloHiba(const TKodolasDontes& Dontes);

// A character as a message names it: „õ” (U+00F5); a control or an invisible
// formatting character by its number only: U+200E.
std::string JelNeve(char32_t Jel);

// What of a field cannot become Windows-1250: its characters that the code
// page has no byte for, its bytes that are no UTF-8 (when read as UTF-8) and
// its bytes that Windows-1250 leaves undefined (when read as Windows-1250);
// of each kind every different one, in the order met.
struct TRosszJelek {
  std::vector<char32_t> Jelek;
  std::vector<unsigned char> NemUtf8;
  std::vector<unsigned char> Definialatlan;
  bool Ures() const { return Jelek.empty() && NemUtf8.empty() && Definialatlan.empty(); }
};

// The rules (UTF-8) that what Rossz holds breaks, one for each kind it has;
// every byte Windows-1250 leaves undefined named, of the others the first
// few and how many more: "érvénytelen UTF-8 bájt: 0xE1, 0xE9".
std::vector<std::string> RosszJelekSzabalyai(const TRosszJelek& Rossz);

class TMezoDekodolo {
 public:
  // Utf8: the fields are UTF-8, otherwise Windows-1250. Fails with
  // data::THiba (std::bad_alloc) when the C library's iconv cannot convert
  // Windows-1250.
  explicit TMezoDekodolo(bool Utf8);

  bool Utf8() const { return Utf8Mod; }
  // The field as Windows-1250 bytes, appended to Cel, each character by the
  // register's text check (nyilvantartas/cp1250_szoveg.h: the undefined
  // bytes' C1 controls refused or carried); false, with Rossz filled, when
  // something of it cannot be (Cel then holds the rest).
  bool Cp1250(std::string_view Mezo, std::string& Cel, TRosszJelek& Rossz,
              nyilvantartas::TDefinialatlanok Definialatlanok =
                  nyilvantartas::TDefinialatlanok::Hibak) const;
  // The field's characters; a byte that is no character gives U+FFFD.
  std::u32string Jelek(std::string_view Mezo) const;
  // The field as a message quotes it: UTF-8, at most MaxJel characters (then
  // "…"), control and invisible formatting characters written as \n, \t,
  // \x1b, \u200e, bytes that are no character as \xHH.
  std::string Idezet(std::string_view Mezo, std::size_t MaxJel = 60) const;
  // A record's Windows-1250 text quoted the same way.
  std::string Cp1250Idezet(std::string_view Cp1250, std::size_t MaxJel = 60) const;

 private:
  char32_t Cp1250Jel(unsigned char Bajt) const { return Kodolas.Jel(Bajt); }
  std::string Idezo(std::string_view Mezo, std::size_t MaxJel, bool Utf8) const;

  bool Utf8Mod;
  const nyilvantartas::TSzovegKodolas& Kodolas;
};

}  // namespace csere
