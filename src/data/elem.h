// The staff record: one unit of the university's hierarchy or one employee,
// 76 bytes in memory and in the data file alike.
//
//   offset size field
//        0    4 Szint      level, unsigned 32-bit little-endian, 0..4
//        4    1 Nev hossz  length of the name, 0..28
//        5   28 Nev        name (Windows-1250)
//       33    1 Cim hossz  length of the address, 0..26
//       34   26 Cim        address
//       60    1 Tel hossz  length of the telephone number, 0..9
//       61    9 Tel        telephone number
//       70    2 (unused)
//       72    4 Fizu       salary, signed 32-bit little-endian
//       76                 (record size)
//
// Bytes after a text's last character and the two unused bytes carry no
// information; this program writes zeros there and never reads them.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace data {

enum class TSzint : std::uint32_t {
  Dolgozo = 0,  // employee
  Tanszek = 1,  // department
  Kar = 2,      // faculty
  Egyetem = 3,  // university
  Ures = 4,     // "no record": a marker used in memory, never written
};
inline constexpr std::uint32_t SzintekSzama = 5;

// A length-prefixed text of fixed capacity. Storing a longer text keeps its
// first Kapacitas bytes.
template <std::size_t BetuDb>
struct TSzovegMezo {
  static constexpr std::size_t Kapacitas = BetuDb;

  std::uint8_t Hossz = 0;
  std::array<char, Kapacitas> Betuk{};

  std::string_view Szoveg() const { return {Betuk.data(), Hossz <= Kapacitas ? Hossz : Kapacitas}; }
  void Beallit(std::string_view Uj) {
    Hossz = static_cast<std::uint8_t>(Uj.size() < Kapacitas ? Uj.size() : Kapacitas);
    Betuk.fill('\0');
    Uj.copy(Betuk.data(), Hossz);
  }
  bool Ervenyes() const { return Hossz <= Kapacitas; }
};

struct TElem {
  TSzint Szint = TSzint::Dolgozo;
  TSzovegMezo<28> Nev;
  TSzovegMezo<26> Cim;
  TSzovegMezo<9> Tel;
  std::array<std::uint8_t, 2> Kitoltes{};
  std::int32_t Fizu = 0;
};

inline constexpr std::size_t ElemMeret = 76;
static_assert(offsetof(TElem, Szint) == 0);
static_assert(offsetof(TElem, Nev) == 4 && sizeof(TElem::Nev) == 1 + 28);
static_assert(offsetof(TElem, Cim) == 33 && sizeof(TElem::Cim) == 1 + 26);
static_assert(offsetof(TElem, Tel) == 60 && sizeof(TElem::Tel) == 1 + 9);
static_assert(offsetof(TElem, Kitoltes) == 70 && sizeof(TElem::Kitoltes) == 2);
static_assert(offsetof(TElem, Fizu) == 72 && sizeof(TElem::Fizu) == 4);
static_assert(sizeof(TElem) == ElemMeret, "a record is exactly 76 bytes");

// Where a record's texts stand in its 76 bytes: the length byte, the
// characters after it.
struct TSzovegHely {
  std::size_t Hossz;
  std::size_t Kapacitas;
};
inline constexpr std::array<TSzovegHely, 3> SzovegHelyek = {{
    {offsetof(TElem, Nev), decltype(TElem::Nev)::Kapacitas},
    {offsetof(TElem, Cim), decltype(TElem::Cim)::Kapacitas},
    {offsetof(TElem, Tel), decltype(TElem::Tel)::Kapacitas},
}};

// The empty record: level Ures, empty texts, salary 0.
inline constexpr TElem UresElem = [] {
  TElem Elem;
  Elem.Szint = TSzint::Ures;
  return Elem;
}();

// One-character level labels, indexed by TSzint; the label of Ures is empty.
inline constexpr std::array<std::string_view, SzintekSzama> SzintJel = {" ", "T", "K", "E", ""};

// Record <-> its 76 file bytes (little-endian on every host). Decoding and
// the check below are inline: a reader of a million records calls them for
// each, and mostly needs a field or two of what it decodes.
void ElemKodol(const TElem& Elem, unsigned char* Cel);
inline TElem ElemDekodol(const unsigned char* Forras) {
  TElem Elem;
  std::memcpy(&Elem, Forras, ElemMeret);
  if constexpr (std::endian::native != std::endian::little) {
    const auto Olvas32 = [Forras](std::size_t Hol) {
      return std::uint32_t{Forras[Hol]} | std::uint32_t{Forras[Hol + 1]} << 8 |
             std::uint32_t{Forras[Hol + 2]} << 16 | std::uint32_t{Forras[Hol + 3]} << 24;
    };
    Elem.Szint = static_cast<TSzint>(Olvas32(offsetof(TElem, Szint)));
    Elem.Fizu = static_cast<std::int32_t>(Olvas32(offsetof(TElem, Fizu)));
  }
  return Elem;
}

// A record read from a file is usable when its level is at most 4 and no
// length byte exceeds its field's capacity.
inline bool ElemErvenyes(const TElem& Elem) {
  return static_cast<std::uint32_t>(Elem.Szint) < SzintekSzama && Elem.Nev.Ervenyes() &&
         Elem.Cim.Ervenyes() && Elem.Tel.Ervenyes();
}
// What is wrong with an invalid record, a message (UTF-8), e.g.
// "a szint értéke 7 (legfeljebb 4 lehet)"; empty for a valid one.
std::string ElemHibaLeiras(const TElem& Elem);

}  // namespace data
