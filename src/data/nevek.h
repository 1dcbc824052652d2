// The generator's word tables, in Windows-1250 bytes (each accented word has
// its readable form in a comment). Positions count from 1, as the generator
// draws them; a repeated word at two positions is two separate draws.
#pragma once

#include <array>
#include <string_view>

namespace data {

// 55 surnames.
extern const std::array<std::string_view, 55> VezetekNevek;
// 65 first names: positions 1..25 women's, 26..65 men's.
extern const std::array<std::string_view, 65> KeresztNevek;
inline constexpr int NoiNevekSzama = 25;

// Street kinds (TFajta: utca, ut, krt, ter, dulo, setany) and their texts.
enum class TFajta { utca, ut, krt, ter, dulo, setany };
extern const std::array<std::string_view, 6> FajtaNev;

// The fixed unit names.
extern const std::string_view EgyetemNev;
extern const std::array<std::string_view, 2> KarNevek;
extern const std::array<std::string_view, 6> TtkTanszekek;
extern const std::array<std::string_view, 4> BtkTanszekek;

// Suffixes of a married woman's name: "né " before her own name, "né" after
// her husband's first name.
extern const std::string_view NeKozben;
extern const std::string_view NeVegen;

inline std::string_view VezetekNev(int Hely) { return VezetekNevek[Hely - 1]; }
inline std::string_view KeresztNev(int Hely) { return KeresztNevek[Hely - 1]; }

}  // namespace data
