// The small text files the editor keeps beside a register and in the state
// folder (its lock, its recovery copy's description): a first line that
// names the format, then one field a line, "kulcs=érték", UTF-8. An unknown
// key is left alone, so that a later version may add fields.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace nyilvantartas {

// The value of the line "Kulcs=..." in Szoveg; nothing when there is none.
std::optional<std::string> KulcsErtek(std::string_view Szoveg, std::string_view Kulcs);

// The line "Kulcs=Ertek\n", a line end in Ertek made a space (it would make another field).
std::string KulcsSor(std::string_view Kulcs, std::string_view Ertek);

// A field's value as a number; false when it is missing or no number.
template <typename T>
bool KulcsSzam(const std::optional<std::string>& Szoveg, T& Ertek) {
  if (!Szoveg || Szoveg->empty()) return false;
  const auto [Vege, Hiba] = std::from_chars(Szoveg->data(), Szoveg->data() + Szoveg->size(), Ertek);
  return Hiba == std::errc() && Vege == Szoveg->data() + Szoveg->size();
}

}  // namespace nyilvantartas
