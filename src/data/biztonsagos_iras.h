// Writing a file safely, whatever the file holds (a data file, a listing
// saved as text, a PDF, a picture): the new content goes to a temporary file
// in the target's folder, is flushed to the disk, and takes the target's name
// in one rename only when it is complete. Whatever stops the writing before
// that (a failure, a full disk, a file-size limit, a kill), the target keeps
// its old content byte for byte, and no torn file ever carries its name.
//
//   TBiztonsagosFajl Fajl(Ut);  // a failure throws TFajlHiba naming Ut
//   Fajl.Ir(Adat, Meret);       // as many times as needed
//   Fajl.Befejez();             // flush, rename over the target, sync the folder
//   // destroyed without Befejez: the new content is thrown away
//
// The path is found as data/utvonal_bejaras.h says: a name of a descriptor
// the process holds (/dev/stdout, /proc/self/fd/N) is written through that
// descriptor, never replaced; a link is followed only where the kernel's
// protected_symlinks rule would follow it, and never to create a file from a
// sticky folder open to all.
//
// A replaced file keeps its permission bits, its ACL and extended attributes
// (data/kiterjesztett_attributumok.h: where a needed one cannot be copied,
// nothing is replaced and the failure says which), and its owner and group
// as far as the process may set them; a new file gets what open(2) would give
// it (0666 less the umask, or the folder's default ACL). Two writers of one
// path each leave a whole file: the last rename wins.
//
// A large content goes to the disk while it is still being written: each
// completed piece of a few megabytes is sent at once, and the piece before it
// waited for, so that the flush at the end has little left to do and the
// memory the writing holds dirty stays bounded.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "data/leiro.h"
#include "data/visszaallito_naplo.h"

namespace data {

// How a TBiztonsagosFajl writes.
enum class TIrasMod {
  // An unnamed temporary file (O_TMPFILE), given a name only when it is
  // complete: a kill leaves nothing behind, but in the instant between that
  // link and the rename over the target.
  Nevtelen,
  // A hidden temporary file ".<name>.<pid>-<8 hex digits>.tmp" beside the
  // target, where the file system has no unnamed ones. It is removed on every
  // failure the program sees; one left by a killed process is removed by the
  // next writer of the same target.
  Nevesitett,
  // The existing file itself: its folder cannot take a new file (no write
  // permission there, or a sticky folder where the process may not replace
  // another's file) but the file may be written. Nothing touches it before
  // Befejez: the content waits in an unnamed file of the temporary folder
  // ($TMPDIR, else /tmp), and Befejez, holding the file's lock (flock, so
  // that writers in place take turns), makes room for it first (a full disk
  // or a size limit then fails with the file untouched), keeps the old
  // content in a rollback journal on the disk (data/visszaallito_naplo.h),
  // copies the new one over, cuts the file to its length, flushes it and
  // removes the journal. The file keeps its inode, so its owner, mode, ACL
  // and attributes. A failure in the copy puts the old content back at once;
  // a kill (or a crash) leaves the journal, and the next run that opens the
  // file puts it back. Where no journal can be kept (no folder for it, a
  // file that may not be read), the rewrite is refused, the file untouched.
  Helyben,
  // A target that is not a regular file (/dev/null, a pipe, a terminal):
  // written as it is.
  Kozvetlen,
  // A descriptor the process holds already (/dev/stdout, /proc/self/fd/N):
  // written through it, at its position and in its append mode, like `cat`;
  // it stays open.
  Leiron,
};

// Whether an unnamed temporary file is tried first (the tests also exercise
// the named one on file systems that have both).
enum class TAtmenetiFajl { NevtelenHaLehet, Nevesitett };

// What is written.
enum class TTartalom {
  // A file of the user's. A journal a stopped rewrite left for it is settled
  // first (data/visszaallito_naplo.h); where its folder takes no new file,
  // it is rewritten in place.
  Felhasznaloi,
  // A rollback journal: a new one is the user's alone (0600), and it is never
  // rewritten in place (that would need a journal of its own).
  Naplo,
};

class TBiztonsagosFajl {
 public:
  // The pieces the content is sent to the disk in.
  static constexpr std::uint64_t VisszairasDarab = std::uint64_t{8} << 20;

  explicit TBiztonsagosFajl(std::string Utvonal,
                            TAtmenetiFajl Atmeneti = TAtmenetiFajl::NevtelenHaLehet,
                            TTartalom Tartalom = TTartalom::Felhasznaloi);
  ~TBiztonsagosFajl();
  TBiztonsagosFajl(const TBiztonsagosFajl&) = delete;
  TBiztonsagosFajl& operator=(const TBiztonsagosFajl&) = delete;

  // Writes all Meret bytes; a failure throws TFajlHiba.
  void Ir(const void* Adat, std::size_t Meret);
  // The content is complete: flushed, given the target's name, the folder
  // synced. A failure throws TFajlHiba and leaves the target as it was.
  void Befejez();

  TIrasMod Mod() const noexcept { return IrasMod; }
  // The bytes go straight to a terminal (/dev/tty, or /dev/stdout on one):
  // a front end refuses binary content there.
  bool Terminalra() const noexcept;

 private:
  // The pieces of a file being written that were sent to the disk.
  struct TVisszairas {
    std::uint64_t Elkuldott = 0;  // the bytes before this went to the disk
    bool Lehet = true;            // false: the file system cannot; the flush does it all
    // The bytes before Vege of Leiro are written: each whole piece not yet
    // sent goes, the one before it is waited for. The errno of a failed
    // write (which the flush would no longer report), or 0.
    int Halad(int Leiro, std::uint64_t Vege);
  };

  // The failure Hibakod (an errno value) of writing this file, as TFajlHiba.
  [[noreturn]] void Hiba(int Hibakod) const;
  bool AtmenetiNyitas(TAtmenetiFajl Atmeneti);
  void ElhagyottakTorlese() const;
  std::string UjAtmenetiNev() const;
  void HelybenElokeszites();
  void HelybenIras();
  void HelybenMasolas(off_t Meret);
  void Nevadas();
  void RegiAdatokMasolasa();
  bool NevtelenElnevezese();

  std::string Utvonal;  // as given: failures name it
  TIrasMod IrasMod = TIrasMod::Kozvetlen;
  TLeiro Fajl;              // what Ir writes to
  TLeiro Regi;              // the regular file that was there (replaced, or written in place)
  TLeiro MappaLeiro;        // the target's folder (O_PATH)
  std::string Nev;          // the target's name in its folder
  std::string AtmenetiNev;  // a temporary name given in the folder; empty when none
  bool VoltRegi = false;    // a regular file was there, with these:
  mode_t RegiMod = 0;
  uid_t RegiTulajdonos = 0;
  gid_t RegiCsoport = 0;
  std::uint64_t Irva = 0;  // the bytes Ir wrote
  TVisszairas Visszairas;
  bool Kesz = false;
  TTartalom Fajta = TTartalom::Felhasznaloi;
  // In place: the journal, and the checksum of the content Ir wrote.
  std::optional<TAtirasNaplo> Naplo;
  std::uint32_t UjCrc = 0;
};

// A write beyond the process's file-size limit (ulimit -f) fails with EFBIG,
// which a TBiztonsagosFajl reports, instead of killing the process silently
// with SIGXFSZ. Each program calls it once, at start.
void FajlmeretKorlatHibakent();

}  // namespace data
