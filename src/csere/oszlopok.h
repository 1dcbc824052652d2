// The columns of an exchange CSV and the header captions that name them,
// matched whatever their case and accents, as a spreadsheet's own header
// row writes them: "Név", "NÉV" and "nev" name one column, "Tanszék",
// "Fizetés" and "Fizu" likewise.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "nyilvantartas/mezok.h"

namespace csere {

enum class TOszlop { Szint, Nev, Cim, Tel, Fizu, Kar, Tanszek, Egyetem };
inline constexpr std::size_t OszlopokSzama = 8;

// The column of each of the register's fields (nyilvantartas/mezok.h).
inline constexpr std::array<TOszlop, nyilvantartas::MezokSzama> MezoOszlopok = {
    TOszlop::Nev, TOszlop::Cim, TOszlop::Tel, TOszlop::Fizu};
constexpr TOszlop MezoOszlopa(nyilvantartas::TMezo Mezo) {
  return MezoOszlopok[static_cast<std::size_t>(Mezo)];
}

// The columns of an export, in order: the level, then each field's.
inline constexpr std::array<TOszlop, 1 + nyilvantartas::MezokSzama> ExportOszlopok = {
    TOszlop::Szint, MezoOszlopok[0], MezoOszlopok[1], MezoOszlopok[2], MezoOszlopok[3]};

// The column's word in an export's header: "szint", "nev", "cim", "tel",
// "fizu"; "kar", "tanszek", "egyetem".
std::string_view OszlopSzo(TOszlop Oszlop);

// The captions accepted for the column, as the manual lists them: "fizu,
// fizetés, bér, ...".
std::string ElfogadottFeliratok(TOszlop Oszlop);

// The column's caption in the employee table an export writes (UTF-8), one
// of the captions accepted for it: "Egyetem", "Kar", "Tanszék", "Név",
// "Cím", "Telefon", "Fizetés"; empty for the level, which the table has not.
std::string_view TablaFelirat(TOszlop Oszlop);

// A Windows-1250 caption in the form captions are compared in: small letters
// without accents, digits, nothing else ("Tel. szám" -> "telszam").
std::string Kulcs(std::string_view Cp1250);

// The column a Windows-1250 caption names; nothing for any other caption.
std::optional<TOszlop> FeliratOszlopa(std::string_view Cp1250);

// A level as its word: egyetem, kar, tanszek, dolgozo (and ures for the
// empty level, which no register holds); the word read back whatever its
// case and accents ("Dolgozó", "TANSZÉK"), and nothing else: unlike a
// caption's, no character of it is dropped ("dolgozo~" is no level).
std::string_view SzintSzo(unsigned Szint);
std::optional<unsigned> SzintSzobol(std::string_view Cp1250);

}  // namespace csere
