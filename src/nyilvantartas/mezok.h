// A record's fields as the register's columns hold them: the name, the
// address and the telephone number (texts of a fixed capacity, where
// data/elem.h lays them out) and the salary. Each column's field is found
// here: the editor's columns, the import's cells and the export's rows go
// through this table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "data/elem.h"

namespace nyilvantartas {

enum class TMezo { Nev, Cim, Tel, Fizu };
inline constexpr std::size_t MezokSzama = 4;
// The texts, in their columns' order.
inline constexpr std::array<TMezo, 3> SzovegMezok = {TMezo::Nev, TMezo::Cim, TMezo::Tel};

// The field as a message names it, with its article.
inline std::string_view MezoNeve(TMezo Mezo) {
  constexpr std::array<std::string_view, MezokSzama> Nevek = {"a név", "a cím", "a telefonszám",
                                                              "a fizetés"};
  return Nevek[static_cast<std::size_t>(Mezo)];
}

// The text field Mezo (not the salary) of Elem, a data::TSzovegMezo of its
// capacity, handed to Tenni.
template <typename TElemTipus, typename F>
[[gnu::always_inline]] inline decltype(auto) SzovegMezon(TElemTipus& Elem, TMezo Mezo, F&& Tenni) {
  switch (Mezo) {
    case TMezo::Nev:
      return Tenni(Elem.Nev);
    case TMezo::Cim:
      return Tenni(Elem.Cim);
    default:
      return Tenni(Elem.Tel);
  }
}

// A text field's capacity in bytes; 0 for the salary.
inline std::size_t Kapacitas(TMezo Mezo) {
  if (Mezo == TMezo::Fizu) return 0;
  return SzovegMezon(data::UresElem, Mezo, [](const auto& Szoveg) { return Szoveg.Kapacitas; });
}

// A text field's bytes (empty for the salary).
inline std::string_view Szovege(const data::TElem& Elem, TMezo Mezo) {
  if (Mezo == TMezo::Fizu) return {};
  return SzovegMezon(Elem, Mezo, [](const auto& Szoveg) { return Szoveg.Szoveg(); });
}

// The record's texts, in SzovegMezok's order.
inline std::array<std::string_view, SzovegMezok.size()> Szovegei(const data::TElem& Elem) {
  return {Szovege(Elem, SzovegMezok[0]), Szovege(Elem, SzovegMezok[1]),
          Szovege(Elem, SzovegMezok[2])};
}

// Bajtok into a text field; false, the record unchanged, when they do not
// fit (and for the salary).
inline bool SzovegBeallitasa(data::TElem& Elem, TMezo Mezo, std::string_view Bajtok) {
  if (Mezo == TMezo::Fizu || Bajtok.size() > Kapacitas(Mezo)) return false;
  SzovegMezon(Elem, Mezo, [Bajtok](auto& Szoveg) { Szoveg.Beallit(Bajtok); });
  return true;
}

}  // namespace nyilvantartas
