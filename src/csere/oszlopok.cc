#include "csere/oszlopok.h"

#include <utility>
#include <vector>

#include "csere/kodolas.h"
#include "data/elem.h"

namespace csere {
namespace {

// A letter of Windows-1250 without its accent (small), for the letters a
// Hungarian or a neighbouring spreadsheet may write in a caption.
char Ekezetlen(unsigned char c) {
  switch (c) {
    case 0xE1:
    case 0xC1:
    case 0xE4:
    case 0xC4:  // á Á ä Ä
      return 'a';
    case 0xE8:
    case 0xC8:  // č Č
      return 'c';
    case 0xEF:
    case 0xCF:  // ď Ď
      return 'd';
    case 0xE9:
    case 0xC9:  // é É
      return 'e';
    case 0xED:
    case 0xCD:  // í Í
      return 'i';
    case 0xBE:
    case 0xBC:
    case 0xB3:
    case 0xA3:  // ľ Ľ ł Ł
      return 'l';
    case 0xF2:
    case 0xD2:  // ň Ň
      return 'n';
    case 0xF3:
    case 0xD3:
    case 0xF6:
    case 0xD6:
    case 0xF5:
    case 0xD5:
    case 0xF4:
    case 0xD4:
      return 'o';  // ó Ó ö Ö ő Ő ô Ô
    case 0xF8:
    case 0xD8:  // ř Ř
      return 'r';
    case 0x9A:
    case 0x8A:  // š Š
      return 's';
    case 0x9D:
    case 0x8D:  // ť Ť
      return 't';
    case 0xFA:
    case 0xDA:
    case 0xFC:
    case 0xDC:
    case 0xFB:
    case 0xDB:  // ú Ú ü Ü ű Ű
      return 'u';
    case 0xFD:
    case 0xDD:  // ý Ý
      return 'y';
    case 0x9E:
    case 0x8E:  // ž Ž
      return 'z';
    default:
      return '\0';
  }
}

struct TOszlopLeiras {
  TOszlop Oszlop;
  std::string_view Szo;
  std::string_view Feliratok;  // ", " between them
  std::string_view Felirat;    // the employee table's caption, one of them
};

constexpr std::array<TOszlopLeiras, OszlopokSzama> Leirasok = {{
    {TOszlop::Szint, "szint", "szint, típus", ""},
    {TOszlop::Nev, "nev", "név, neve, dolgozó, dolgozó neve, munkatárs, munkatárs neve, teljes név",
     "Név"},
    {TOszlop::Cim, "cim", "cím, címe, lakcím, lakcíme, postacím, lakhely", "Cím"},
    {TOszlop::Tel, "tel", "tel, telefon, telefonszám, telefonszáma, telszám", "Telefon"},
    {TOszlop::Fizu, "fizu",
     "fizu, fizetés, fizetése, bér, bére, alapbér, havi bér, havi fizetés, bruttó, bruttó bér, "
     "bruttó fizetés, kereset, fizetés (Ft), bér (Ft)",
     "Fizetés"},
    {TOszlop::Kar, "kar", "kar, kara, kar neve, fakultás", "Kar"},
    {TOszlop::Tanszek, "tanszek", "tanszék, tanszéke, tanszék neve, osztály, szervezeti egység",
     "Tanszék"},
    {TOszlop::Egyetem, "egyetem", "egyetem, egyetem neve, intézmény, intézmény neve", "Egyetem"},
}};

const TOszlopLeiras& Leiras(TOszlop Oszlop) { return Leirasok[static_cast<std::size_t>(Oszlop)]; }

// Every accepted caption's key with its column: the caption in Windows-1250,
// as a header's cell is compared.
const std::vector<std::pair<std::string, TOszlop>>& Kulcsok() {
  static const std::vector<std::pair<std::string, TOszlop>> Tabla = [] {
    const TMezoDekodolo Utf8(true);
    std::vector<std::pair<std::string, TOszlop>> Uj;
    std::string Cp1250;
    for (const TOszlopLeiras& L : Leirasok) {
      std::string_view Maradek = L.Feliratok;
      while (!Maradek.empty()) {
        const std::size_t Vesszo = Maradek.find(", ");
        Cp1250.clear();
        TRosszJelek Rossz;
        Utf8.Cp1250(Maradek.substr(0, Vesszo), Cp1250, Rossz);
        Uj.emplace_back(Kulcs(Cp1250), L.Oszlop);
        Maradek = Vesszo == std::string_view::npos ? "" : Maradek.substr(Vesszo + 2);
      }
    }
    return Uj;
  }();
  return Tabla;
}

constexpr std::array<std::string_view, data::SzintekSzama> SzintSzavak = {"dolgozo", "tanszek",
                                                                          "kar", "egyetem", "ures"};

// A letter as captions and levels compare it: small, without its accent;
// '\0' for anything else (ß, the one letter of two, is the caller's).
char Betu(unsigned char b) {
  if (b >= 'a' && b <= 'z') return static_cast<char>(b);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b - 'A' + 'a');
  return Ekezetlen(b);
}

}  // namespace

std::string_view OszlopSzo(TOszlop Oszlop) { return Leiras(Oszlop).Szo; }

std::string ElfogadottFeliratok(TOszlop Oszlop) { return std::string(Leiras(Oszlop).Feliratok); }

std::string_view TablaFelirat(TOszlop Oszlop) { return Leiras(Oszlop).Felirat; }

std::string Kulcs(std::string_view Cp1250) {
  std::string Eredmeny;
  for (const char c : Cp1250) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= '0' && b <= '9') {
      Eredmeny += c;
    } else if (b == 0xDF) {  // ß
      Eredmeny += "ss";
    } else if (const char Kicsi = Betu(b); Kicsi != '\0') {
      Eredmeny += Kicsi;
    }
  }
  return Eredmeny;
}

std::optional<TOszlop> FeliratOszlopa(std::string_view Cp1250) {
  const std::string Keresett = Kulcs(Cp1250);
  if (Keresett.empty()) return std::nullopt;
  for (const auto& [K, Oszlop] : Kulcsok()) {
    if (K == Keresett) return Oszlop;
  }
  return std::nullopt;
}

std::string_view SzintSzo(unsigned Szint) {
  return Szint < SzintSzavak.size() ? SzintSzavak[Szint] : std::string_view();
}

std::optional<unsigned> SzintSzobol(std::string_view Cp1250) {
  // Letters only, every one of them: a sign, a digit or a space is no part
  // of a level's word, not even dropped.
  std::string Keresett;
  for (const char c : Cp1250) {
    const char Kicsi = Betu(static_cast<unsigned char>(c));
    if (Kicsi == '\0') return std::nullopt;
    Keresett += Kicsi;
  }
  // The empty level is no level of a register: it is not read back.
  for (unsigned Szint = 0; Szint < static_cast<unsigned>(data::TSzint::Ures); ++Szint) {
    if (SzintSzavak[Szint] == Keresett) return Szint;
  }
  return std::nullopt;
}

}  // namespace csere
