// The options of adatfeldolgozas-cli as the line spells them, in one table:
// the reader of the command line (cli/kapcsolo_olvaso.h) and the usage
// text's list of options read it; the bash completion's test (through the
// usage text) and the manual page's test compare their options with it.
// Which commands take an option, and what each makes of its value, each
// command's own reading says (cli/parancs_kapcsolok.h).
//
// A new option is a value of TKapcsoloAzonosito and its row.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "cli/ertek_szavak.h"

namespace cli {

// An option, as the commands name it; the value is its row in Kapcsolok.
enum class TKapcsoloAzonosito : std::size_t {
  Laphossz,
  Kodolas,
  Pdf,
  Egyseg,
  Lapfej,
  Formatum,
  Alak,
  Celfajl,
  Elvalaszto,
  Egyetem,
  Ellenorzes,
  Sugo,
  Verzio,
};

struct TKapcsolo {
  TKapcsoloAzonosito Azonosito;
  std::string_view Nev;  // the long form without "--": "laphossz"
  char Betu;             // the short form's letter: 'l'; '\0' for none
  // Its value as the usage shows it: "N"; "" when it takes none, or when it
  // is one of Szavak.
  std::string_view Ertek;
  // The words it takes, in the order the usage lists them (cli/ertek_szavak.h);
  // empty for any other value.
  std::span<const std::string_view> Szavak;
  std::string_view Sugo;  // its line in the usage text (UTF-8), without the commands
  // Stands anywhere, before a command too, and is the whole command itself
  // (--help, --version): the first one met decides, whatever else the line
  // holds.
  bool ParancsHelyett;
  // The fewest letters of its name a shortening needs (0: any): an option
  // added later leaves the older ones' shortenings as they were ("--lap"
  // stays --laphossz beside --lapfej).
  std::size_t Legrovidebb;
};

// The rows, in TKapcsoloAzonosito's order; its names stand unqualified only
// here.
namespace kapcsolo_tabla {
using enum TKapcsoloAzonosito;
inline constexpr auto Kodolasok = Szavai(KodolasSzavak);
inline constexpr auto Formatumok = Szavai(FormatumSzavak);
inline constexpr auto Alakok = Szavai(AlakSzavak);
inline constexpr TKapcsolo Sorok[] = {
    {Laphossz, "laphossz", 'l', "N", {}, "sorok száma laponként", false, 0},
    {Kodolas, "kodolas", 'k', "", Kodolasok, "a szöveg kódolása", false, 0},
    {Pdf, "pdf", '\0', "KIMENET.pdf", {}, "a lista PDF-be (-: a szabványos kimenet)", false, 0},
    {Egyseg, "egyseg", '\0', "KAR[/TANSZEK]", {}, "csak egy kar vagy tanszék listája", false, 0},
    {Lapfej, "lapfej", '\0', "", {}, "fejléc és lábléc a PDF lapjain", false, 4},
    {Formatum, "formatum", 'f', "", Formatumok, "a kimenet formája", false, 0},
    {Alak, "alak", '\0', "", Alakok, "soronként egy rekord vagy egy dolgozó", false, 0},
    {Celfajl, "celfajl", 'o', "CELFAJL", {}, "a kimenet fájlja", false, 0},
    {Elvalaszto, "elvalaszto", '\0', "JEL", {}, "CSV-elválasztó: , ; tab vagy auto", false, 0},
    {Egyetem, "egyetem", '\0', "NEV", {}, "az egyetem neve egyetem oszlop helyett", false, 0},
    {Ellenorzes, "ellenorzes", '\0', "", {}, "csak ellenőrzi a CSV-t, nem ír", false, 0},
    {Sugo, "help", 'h', "", {}, "ez a súgó", true, 0},
    {Verzio, "version", 'V', "", {}, "a program változata", true, 0},
};
constexpr bool Sorrendben() {
  for (std::size_t i = 0; i < std::size(Sorok); ++i) {
    if (static_cast<std::size_t>(Sorok[i].Azonosito) != i) return false;
  }
  return true;
}
static_assert(Sorrendben());
}  // namespace kapcsolo_tabla

inline constexpr std::span<const TKapcsolo> Kapcsolok(kapcsolo_tabla::Sorok);

const TKapcsolo& Kapcsolo(TKapcsoloAzonosito Azonosito);

// Whether it takes a value, and the value as the usage shows it: "N",
// "utf8|cp1250|auto"; "" for none.
bool ErteketKap(const TKapcsolo& Kapcsolo);
std::string ErtekAlak(const TKapcsolo& Kapcsolo);

// "--laphossz"
std::string HosszuAlak(const TKapcsolo& Kapcsolo);

}  // namespace cli
