// The rollback journal of a rewrite in place (data/biztonsagos_iras.h,
// TIrasMod::Helyben), as a database keeps one for a write it cannot make in
// one step. Before the first byte of the file changes, its old content goes
// into a journal of the user's own, on the disk; the journal goes only once
// the new content is on the disk. A run stopped in between (a kill, a crash,
// a power failure) leaves the journal, and the next run that opens the file
// finds it: where the file is not whole (its size and checksum are not the
// new content's), the old content is put back first, under the file's lock.
//
// The journals live in the user's state folder (data/allapot_mappa.h,
// $XDG_STATE_HOME/adatfeldolgozas), made 0700, each file 0600: the old
// content may be private. A journal is named after the file it keeps (its device, inode and
// birth time, so that a file that reused the inode is another file) and
// names its path too, so that a file that took the name is never written over.
//
// A journal file, "<device>-<inode>-<birth seconds>-<birth nanoseconds>.naplo"
// (all in hexadecimal):
//
//   offset                size       what
//   0                     RegiMeret  the old content, byte for byte (so that
//                                    `head -c RegiMeret` gives it back)
//   RegiMeret             UtHossz    the file's absolute path
//   RegiMeret + UtHossz   ZaroMeret  the closing block, little-endian:
//     +0   8  the device (st_dev)        +32  8  RegiMeret
//     +8   8  the inode (st_ino)         +40  4  CRC-32 of the old content
//     +16  8  birth time, seconds        +44  4  CRC-32 of the new content
//     +24  4  birth time, nanoseconds    +48  8  the new content's size
//             (both 0: not kept)         +56  4  CRC-32 of the path and bytes 0..55
//     +28  4  UtHossz                    +60  4  the format's version, 1
//                                        +64  8  "AFNAPLO\n"
//
// The journal is written as every file is (a temporary file renamed into
// place when complete and flushed), so one under its name is whole; its
// closing block and checksums still say whether it is, so that a damaged one
// never writes anything.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fajl_hiba.h"
#include "data/leiro.h"

namespace data {

inline constexpr std::size_t ZaroMeret = 72;
static_assert(ZaroMeret == 8 + 8 + 8 + 4 + 4 + 8 + 4 + 4 + 8 + 4 + 4 + 8);

// Which file a journal keeps.
struct TFajlAzonosito {
  std::uint64_t Eszkoz = 0;
  std::uint64_t Inode = 0;
  std::int64_t SzuletesMp = 0;  // birth time; 0 and 0 where the file system keeps none
  std::uint32_t SzuletesNs = 0;

  // The same file: device and inode, and the birth time where both have one.
  bool Ugyanaz(const TFajlAzonosito& Masik) const;
};

// What a run did with a journal it found.
enum class TNaploAllapot {
  Visszaallitva,  // the file was not whole: its old content is back, the journal gone
  Hianyos,        // the file is not whole and cannot be put back: it stays torn
  Cserelt,        // another file took the name since: nothing written, the journal kept
  Eltunt,         // no file has the name any more: the journal kept
  Serult,         // the journal itself cannot be read: kept
};

// What a run tells of a journal it found. The front ends show it with Szoveg.
struct TNaploJelentes {
  TNaploAllapot Allapot = TNaploAllapot::Serult;
  std::string Cel;    // the file's path, as the journal names it
  std::string Naplo;  // the journal's path
  std::uint64_t RegiMeret = 0;
  std::string Ok;  // why it could not be put back; empty when it was

  // The report in Hungarian: what happened, and where the file is not put
  // back, exactly what to do (the shell commands that restore the old
  // content and remove the journal), UTF-8. Utbol shows a path; the paths
  // in the commands are quoted for the shell.
  std::string Szoveg(const std::function<std::string(std::string_view)>& Utbol) const;
};

// A file left torn that cannot be put back (TNaploAllapot::Hianyos): whatever
// was to read or write it stops here. The text is Szoveg with its paths as
// they are.
class TNaploHiba : public TFajlHiba {
 public:
  explicit TNaploHiba(TNaploJelentes Uj);
  const TNaploJelentes& Jelentes() const noexcept { return Adatok; }

 private:
  TNaploJelentes Adatok;
};

// The folder of the journals; empty when none can be named (no HOME and no
// home folder in the user database).
std::string NaploMappa();

// The journals of runs that stopped midway, settled: each file that is not
// whole gets its old content back. Celok: a command's files (their journals
// only; the command waits for a writer of one of them to finish); nullopt:
// every journal (the window at start; a file a writer holds now is left to
// it). Returns a report of each journal not simply removed; never fails.
std::vector<TNaploJelentes> FelbeszakadtAtirasok(
    const std::optional<std::vector<std::string>>& Celok);

// The same for the one file open at Leiro (found at Utvonal), where every
// reader and writer of a file passes: a journal of it is settled first,
// silently. A file that stays torn, or whose journal cannot be read (so
// that no one can tell whether it is whole), throws TNaploHiba; a journal of
// another file that took this one's place is left for the reports above.
void FelbeszakadtAtirasVisszavonasa(int Leiro, const std::string& Utvonal);

// The journal of one rewrite in place, kept by TBiztonsagosFajl.
class TAtirasNaplo {
 public:
  // Before the rewrite starts: the file (open for writing at Iro, found at
  // Utvonal, its folder MappaLeiro, its name Nev there) opened for reading
  // too, and the folder of journals made where it is missing. Throws
  // TFajlHiba naming Utvonal where the old content could not be kept: no
  // folder of journals to be had, or a file that may not be read.
  TAtirasNaplo(int Iro, const std::string& Utvonal, int MappaLeiro, const std::string& Nev);
  TAtirasNaplo(const TAtirasNaplo&) = delete;
  TAtirasNaplo& operator=(const TAtirasNaplo&) = delete;

  // With the file locked, before its first byte changes: the journal a
  // stopped run left for it settled (TNaploHiba where it stays torn), then
  // the old content kept in a new journal, on the disk when this returns.
  // The new content will be UjMeret bytes of checksum UjCrc.
  void Mentes(std::uint64_t UjMeret, std::uint32_t UjCrc);
  // The new content is on the disk: the journal goes.
  void Torles() noexcept;
  // The copy failed midway: the old content back into the file (still
  // locked). True when it is back and the journal gone; otherwise the
  // journal stays for the next run.
  bool Visszaallitas() noexcept;

 private:
  int Cel;                // the file, open for writing (its owner's)
  std::string Ut;         // as given: failures name it
  TLeiro Olvaso;          // the file, open for reading
  TLeiro Mappa;           // the folder of journals
  std::string MappaUt;    // its path
  std::string TeljesUt;   // the file's absolute path, as the journal names it
  std::string NaploNeve;  // the journal's name in Mappa
  bool Mentve = false;    // the journal is on the disk
};

// CRC-32 (as zlib computes it) of Meret more bytes at Adat, after Crc.
std::uint32_t Crc32(std::uint32_t Crc, const void* Adat, std::size_t Meret);

}  // namespace data
