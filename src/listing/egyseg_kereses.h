// A unit named by its path, as the command line gives it: "KAR" (a faculty)
// or "KAR/TANSZÉK" (a department of that faculty). Names are compared as
// their records hold them, byte for byte in Windows-1250: case, accents and
// blanks count. Within a name "\/" stands for a "/" and "\\" for a "\"
// (a faculty whose name holds a "/"), and "\#" for a "#"; any other "\" for
// itself. A department outside any faculty is "/TANSZÉK". "#N" (N a number
// from 1) names the unit whose own record is the file's N-th, where a path
// names several (faculties of the same name under several universities).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "listing/egysegek.h"

namespace listing {

struct TEgysegUtvonal {
  std::string Kar;
  std::optional<std::string> Tanszek;   // none: the faculty itself
  std::optional<std::uint64_t> Rekord;  // "#N": the unit of record N-1, whatever its name
};

// The path's parts; nothing for a path of more than two parts.
std::optional<TEgysegUtvonal> EgysegUtvonal(std::string_view Szoveg);
// A unit's path as EgysegUtvonal reads it back (Windows-1250).
std::string UtvonalSzovege(const TEgyseg& Egyseg);

// What a search found, in file order. More than one unit: the path names
// them all. None: the units offered instead, of Jeloltek's kind, each path
// once.
struct TEgysegTalalat {
  // Those kept of each list: the first ones, at most this many.
  static constexpr std::size_t Korlat = 20;

  std::vector<TEgyseg> Egysegek;
  std::uint64_t EgysegekSzama = 0;
  enum class TJeloltek {
    Karok,             // no faculty of that name (no unit at "#N"): the faculties
    KarTanszekei,      // the faculty is there, not the department: its departments
    AzonosNevuTanszek  // no faculty of that name, but departments of it
  };
  TJeloltek Fajta = TJeloltek::Karok;
  std::vector<TEgyseg> Jeloltek;
  std::uint64_t JeloltekSzama = 0;
};

// One pass over FajlNev (EgysegBejaras, and its failures).
TEgysegTalalat EgysegKereses(const std::string& FajlNev, const TEgysegUtvonal& Utvonal);

}  // namespace listing
