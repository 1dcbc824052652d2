// The lock on a register open in an editor, as office programs mark an open
// document: a small hidden file beside the data file, ".~lock.NAME#" (for
// "zova.dat", ".~lock.zova.dat#"), that says who holds it (the user's name),
// on which host, since when, and which process of which program. Another
// editor that opens the register reads it and can tell the user, before
// anything is lost, that the register is open elsewhere; a lock whose
// program is gone (on this host, its process ended or the host rebooted) is
// told as such, to be taken over.
//
// The lock is never the data: the listings, the export, the command line and
// everything else that reads the register never look at it, and nothing but
// an editor's opening is held up by it. It is text, UTF-8, a field a line:
//
//   adatfeldolgozas-zar 1
//   felhasznalo=kovacs
//   gep=iroda-1
//   rendszerindulas=5f0c…          (the boot's identity, /proc/sys/kernel/random/boot_id)
//   pid=4321
//   inditas=987654                 (the process's start, clock ticks after boot)
//   program=adatfeldolgozas
//   ota=1767549600                 (seconds since the epoch)
//   fajl=/home/kovacs/zova.dat     (the register's absolute path)
//
// It is written whole before it takes its name: a temporary file made with
// O_EXCL beside it is filled, then linked to the lock's name, which fails
// when a lock is there, so two editors can never both get it, and none ever
// sees half a lock. Where the file system has no links, the lock itself is
// made with O_EXCL. A lock taken over is written the same way and renamed
// over the old one.
//
// Where the register's folder takes no new file (no right to make files
// there, a read-only mount: an office share), the lock goes to the user's
// state folder (data/allapot_mappa.h, zarak/<hash of the path>.zar) instead,
// and the message says so: another user cannot see it there. Every lock
// taken is also noted there (the same name), so that the next start removes
// the locks of a run that crashed or was killed (ElhagyottZarakTorlese).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "nyilvantartas/program_peldany.h"

namespace nyilvantartas {

// Where a lock lives.
enum class TZarHely {
  Mellette,         // beside the register
  AllapotMappaban,  // the user's state folder: the register's folder takes no file
};

// What a lock says.
struct TZarAdatok {
  TProgramPeldany Peldany;
  std::int64_t Ota = 0;  // seconds since the epoch
  std::string Fajl;      // the register's absolute path
  friend bool operator==(const TZarAdatok&, const TZarAdatok&) = default;
};

// The lock's text, and the lock read back: nothing when the text is none.
std::string ZarSzoveg(const TZarAdatok& Adatok);
std::optional<TZarAdatok> ZarErtelmezes(const std::string& Szoveg);

// Where the lock of the register at Ut is beside it: the folder of Ut's
// absolute path (links resolved), ".~lock.NAME#".
std::string ZarUtja(const std::string& Ut);

// A lock another editor holds, as the one who wants the register is told.
struct TFoglaltsag {
  std::optional<TZarAdatok> Adatok;  // nothing: the lock cannot be read (being written, damaged)
  std::string ZarUt;                 // the lock's path
  TZarHely Hely = TZarHely::Mellette;
  TPeldanyAllapot Allapot = TPeldanyAllapot::MasGepen;
  bool EbbenAProgramban = false;  // this very process holds it (another of its editors)
};

// The lock a register is held with. Removed when its owner goes (the editor
// closed, the program ended), where it is still this one's: a lock another
// editor took over meanwhile is left to it.
class TZar {
 public:
  // The lock of the register at Ut taken, or who holds it. Throws data::THiba
  // where no lock can be made at all (neither beside the register nor in the
  // state folder).
  static std::variant<TZar, TFoglaltsag> Megszerzes(const std::string& Ut);
  // The lock of the register at Ut taken whoever holds it: the user's word
  // after the question. Throws data::THiba where it cannot be written.
  static TZar Atvetel(const std::string& Ut);

  TZar(TZar&& Masik) noexcept;
  TZar& operator=(TZar&& Masik) noexcept;
  TZar(const TZar&) = delete;
  TZar& operator=(const TZar&) = delete;
  ~TZar();

  const std::string& Ut() const { return ZarUt; }
  TZarHely Hely() const { return ZarHely; }
  const TZarAdatok& Adatok() const { return Sajat; }
  // Whether the lock is still this one's (another editor may have taken it over).
  bool Sajatja() const;

 private:
  TZar(std::string Ut, TZarHely Hely, TZarAdatok Adatok, std::string Jegyzet);
  void Elengedes() noexcept;

  std::string ZarUt;
  TZarHely ZarHely = TZarHely::Mellette;
  TZarAdatok Sajat;
  std::string JegyzetUt;  // its note in the state folder; empty when none
};

// Who holds the register at Ut now; nothing when no one does.
std::optional<TFoglaltsag> ZarAllapot(const std::string& Ut);

// At start: the locks that runs of this program on this host left (crashed,
// killed, the host rebooted), as their notes in the state folder name them,
// removed where they are still those runs' own. The number removed.
int ElhagyottZarakTorlese();

}  // namespace nyilvantartas
