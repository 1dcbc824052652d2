// The recovery copy of an editor's unsaved changes, as editors people trust
// keep one (a word processor's document recovery, vim's swap file): while a
// register has changes not saved, its editor writes the whole register, as a
// save would, into a copy of its own in the user's state folder
// (data/allapot_mappa.h, helyreallitas/), written safely (the one safe
// writer: a copy under its name is always whole, and a kill while one is
// written leaves the one before). The editor removes it when the changes are
// saved or thrown away; a copy whose editor is gone (crashed, killed, the
// power cut) is what the next start offers to open. Nothing is ever written
// to the register from it but by the user's save.
//
// A copy, "<pid>-<start of the process>-<8 hex digits>.helyre" (the
// editor's process and a number of its own), holds:
//
//   offset          size        what
//   0               Meret       the register's bytes, as a save writes them
//                               (so that `head -c Meret` gives the register)
//   Meret           LeirasHossz its description, text, a field a line
//                               (kulcs_ertek.h): the register's path, its
//                               identity when it was opened (device, inode,
//                               size, modification time), when the copy was
//                               made, how many changes it holds, the editor
//                               (program_peldany.h)
//   end - 28        28          the closing block, little-endian:
//     +0  8  LeirasHossz    +8   4  CRC-32 of the bytes     +12 4  CRC-32 of the description
//     +16 4  the format's version, 1                         +20 8  "AFHELYRE"
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/folyamat.h"
#include "nyilvantartas/fajl_allapot.h"
#include "nyilvantartas/nyilvantartas.h"
#include "nyilvantartas/nyilvantartas_kep.h"
#include "nyilvantartas/program_peldany.h"

namespace nyilvantartas {

inline constexpr std::size_t HelyreallitasZaroMeret = 28;
static_assert(HelyreallitasZaroMeret == 8 + 4 + 4 + 4 + 8);

// What a copy says of what it keeps.
struct THelyreallitasLeiras {
  std::string Fajl;      // the register's path; empty: a new register never saved
  TFajlAllapot Allapot;  // the file as the editor read or saved it last (Letezik: there was one)
  std::int64_t Ido = 0;  // when the copy was made, seconds since the epoch
  std::uint64_t Valtozasok = 0;  // the changes not saved
  std::uint64_t Meret = 0;       // the register's bytes
  TProgramPeldany Peldany;       // the editor that made it
};

// The folder of the copies; empty when the state folder cannot be named.
std::string HelyreallitasMappa();

// A new copy's path for an editor of this process (the folder made where it
// is missing). Throws data::THiba where there is no state folder to be had.
std::string UjHelyreallitasUt();

// The copy at Ut written safely from Kep, described by Leiras (its Meret
// and Peldany filled in here). Folyamat hears the records written and may
// stop the writing (data::TMegszakitva): the copy before stays as it was.
// Throws data::THiba (data::TFajlHiba) naming Ut.
void HelyreallitasIras(const std::string& Ut, const TNyilvantartasKep& Kep,
                       THelyreallitasLeiras Leiras, const data::TFolyamat& Folyamat = {});

// The description of the copy at Ut; throws data::THiba where it is no whole copy.
THelyreallitasLeiras HelyreallitasLeirasa(const std::string& Ut);

// The register the copy at Ut keeps, checked as a data file is (its order,
// its bytes against their checksum). Throws data::THiba naming Ut.
TNyilvantartas HelyreallitasBeolvasasa(const std::string& Ut, const data::TFolyamat& Folyamat = {});

// A copy that can be recovered.
struct TElhagyottMasolat {
  std::string Ut;
  THelyreallitasLeiras Leiras;
};

// The copies in the folder whose editors are gone (on this host: the
// process ended, or the host rebooted), oldest first. A copy that is no
// whole copy is left out (and left alone).
std::vector<TElhagyottMasolat> ElhagyottMasolatok();

}  // namespace nyilvantartas
