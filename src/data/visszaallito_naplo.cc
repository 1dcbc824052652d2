/*
 * Keeps the old content of a file in a journal while the file is overwritten in place, and puts it
 * back when the overwriting was cut short. A journal is the old bytes, the file's path and a fixed
 * closing block, under a name made from the file's identity. TAtirasNaplo writes one: Mentes must
 * finish before the first byte of the file changes, then Torles drops the journal or Visszaallitas
 * applies it. Journals left behind are found by FelbeszakadtAtirasok and
 * FelbeszakadtAtirasVisszavonasa. All these routes settle a journal through Rendezes, which
 * compares sizes and checksums and needs the file locked by its caller.
 */
#include "data/visszaallito_naplo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "data/allapot_mappa.h"
#include "data/biztonsagos_iras.h"
#include "data/kis_vegu.h"
#include "data/utvonal_bejaras.h"

namespace data {
namespace {

constexpr std::string_view NaploVeg = ".naplo";
// Eight characters and the terminator; only the eight go into the file.
constexpr char Jel[9] = "AFNAPLO\n";
constexpr std::uint32_t Valtozat = 1;
// Files are read and copied in pieces of this size.
constexpr std::size_t Darab = std::size_t{1} << 20;
// A journal that does not say so is not one.
constexpr int NemNaplo = EBADMSG;
constexpr const char* NemNaploOk = "nem teljes napló";

// --- Little-endian fields ----------------------------------------------------------

// --- Files ---------------------------------------------------------------------

TFajlAzonosito Azonosito(const struct stat& Adatok, int Leiro) {
  TFajlAzonosito Az;
  Az.Eszkoz = static_cast<std::uint64_t>(Adatok.st_dev);
  Az.Inode = static_cast<std::uint64_t>(Adatok.st_ino);
  struct statx Szuletes {};
  // Where the file system gives no birth time, the two birth fields are left as they were
  // constructed, and Ugyanaz takes a pair of zeros as unknown.
  if (::statx(Leiro, "", AT_EMPTY_PATH, STATX_BTIME, &Szuletes) == 0 &&
      (Szuletes.stx_mask & STATX_BTIME) != 0) {
    Az.SzuletesMp = Szuletes.stx_btime.tv_sec;
    Az.SzuletesNs = Szuletes.stx_btime.tv_nsec;
  }
  return Az;
}

std::string Hexa(std::uint64_t Szam) {
  // A 64-bit number has at most 16 hexadecimal digits. to_chars writes no terminator, so the
  // string is built up to Vege; 255 gives "ff".
  char Jegyek[17];
  const auto [Vege, Hiba] = std::to_chars(Jegyek, Jegyek + sizeof Jegyek, Szam, 16);
  return std::string(Jegyek, Vege);
}

std::string NaploNev(const TFajlAzonosito& Az) {
  // Device 2049, inode 255, second 16 and nanosecond 0 give "801-ff-10-0.naplo". NaploNevbol reads
  // the same four parts back, so the two must change together.
  return Hexa(Az.Eszkoz) + "-" + Hexa(Az.Inode) + "-" +
         Hexa(static_cast<std::uint64_t>(Az.SzuletesMp)) + "-" + Hexa(Az.SzuletesNs) +
         std::string(NaploVeg);
}

// A journal's name says the identity of the file it keeps.
bool NaploNevbol(std::string_view Nev, TFajlAzonosito& Az) {
  if (!Nev.ends_with(NaploVeg)) return false;
  Nev.remove_suffix(NaploVeg.size());
  std::uint64_t Reszek[4] = {};
  for (int i = 0; i < 4; ++i) {
    // The first three numbers end at a hyphen, the fourth at the end of the name. Since from_chars
    // must use up the whole part, a fifth part or a stray character makes the name invalid.
    const auto Kotojel = i < 3 ? Nev.find('-') : Nev.size();
    if (Kotojel == std::string_view::npos || Kotojel == 0) return false;
    const auto [Vege, Hiba] = std::from_chars(Nev.data(), Nev.data() + Kotojel, Reszek[i], 16);
    if (Hiba != std::errc() || Vege != Nev.data() + Kotojel) return false;
    Nev.remove_prefix(std::min(Nev.size(), Kotojel + 1));
  }
  Az = {Reszek[0], Reszek[1], static_cast<std::int64_t>(Reszek[2]),
        static_cast<std::uint32_t>(Reszek[3])};
  // The fourth number was narrowed to 32 bits; comparing it with the full value rejects a name
  // whose number did not fit.
  return Az.SzuletesNs == Reszek[3];
}

// What the link of a descriptor in /proc says: the open file's path. Empty
// when it cannot be told.
std::string LeiroUtja(int Leiro) {
  std::string Ut(256, '\0');
  const std::string Link = "/proc/self/fd/" + std::to_string(Leiro);
  for (;;) {
    const ssize_t Hossz = ::readlink(Link.c_str(), Ut.data(), Ut.size());
    if (Hossz < 0) return {};
    // readlink does not report truncation, so a completely filled buffer may hold a cut path. Only
    // a shorter result is accepted; otherwise the buffer doubles and the link is read again.
    if (static_cast<std::size_t>(Hossz) < Ut.size()) {
      Ut.resize(static_cast<std::size_t>(Hossz));
      // Pipes and sockets have link texts such as "pipe:[123]", which are no paths.
      return Ut.starts_with('/') ? Ut : std::string();
    }
    Ut.resize(Ut.size() * 2);
  }
}

// The absolute path of the name Nev in the folder open at Mappa.
std::string TeljesUtvonal(int Mappa, const std::string& Nev) {
  std::string Ut = LeiroUtja(Mappa);
  if (Ut.empty() || Nev == ".") return Ut;
  if (!Ut.ends_with('/')) Ut += '/';
  return Ut + Nev;
}

// The file open at Leiro opened again with Jelzok (a new open of its own,
// with the permissions of the file as they are now): through /proc, else by
// the path Ut, where it must be the same file. Not open on failure, errno set.
TLeiro Ujranyitas(int Leiro, const std::string& Ut, const TFajlAzonosito& Vart, int Jelzok) {
  // O_NONBLOCK keeps the open from waiting if the path now names a FIFO, and O_NOCTTY keeps a
  // terminal from becoming the controlling one.
  const int Mind = Jelzok | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  TLeiro Uj;
  if (Leiro >= 0) {
    Uj = TLeiro(::open(("/proc/self/fd/" + std::to_string(Leiro)).c_str(), Mind));
    // Only a missing /proc entry leads on to the path. Another failure, such as a refused
    // permission, is returned with its errno.
    if (!Uj.Nyitva() && errno != ENOENT) return Uj;
  }
  if (!Uj.Nyitva()) Uj = TLeiro(::open(Ut.c_str(), Mind | O_NOFOLLOW));
  struct stat Adatok {};
  // The path may name another file by now, so the identity is checked on the opened descriptor.
  // errno is set after the close, which could otherwise overwrite it.
  if (Uj.Nyitva() &&
      (::fstat(Uj.Szama(), &Adatok) != 0 || !Azonosito(Adatok, Uj.Szama()).Ugyanaz(Vart))) {
    Uj.Bezar();
    errno = ESTALE;
  }
  return Uj;
}

// A regular file at Ut opened for reading, else for writing (a lock needs
// either); Irhato says which. Not open on failure, errno set.
TLeiro CelNyitas(int Mappa, const char* Nev, bool& Irhato) {
  const int Jelzok = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
  Irhato = false;
  TLeiro Cel(::openat(Mappa, Nev, O_RDONLY | Jelzok));
  // Only a refused read permission is worth a second try for writing. Irhato then tells the caller
  // that this descriptor cannot be read.
  if (!Cel.Nyitva() && errno == EACCES) {
    Cel = TLeiro(::openat(Mappa, Nev, O_WRONLY | Jelzok));
    Irhato = Cel.Nyitva();
  }
  struct stat Adatok {};
  // The type is checked on the open descriptor, so it is that of the very file the caller will
  // lock and use.
  if (Cel.Nyitva() && (::fstat(Cel.Szama(), &Adatok) != 0 || !S_ISREG(Adatok.st_mode))) {
    Cel.Bezar();
    errno = EINVAL;
  }
  return Cel;
}

// Reads the whole file at Leiro: its size and CRC-32. An errno value, or 0.
int Tartalom(int Leiro, std::uint64_t& Meret, std::uint32_t& Crc) {
  const auto Puffer = std::make_unique_for_overwrite<char[]>(Darab);
  Meret = 0;
  Crc = Crc32(0, nullptr, 0);
  for (;;) {
    // Reads on until the file really ends instead of relying on a size taken earlier. pread leaves
    // the descriptor's own position alone, which matters when it came from a caller.
    const ssize_t Most = ::pread(Leiro, Puffer.get(), Darab, static_cast<off_t>(Meret));
    if (Most < 0 && errno == EINTR) continue;
    if (Most < 0) return errno;
    if (Most == 0) return 0;
    Crc = Crc32(Crc, Puffer.get(), static_cast<std::size_t>(Most));
    Meret += static_cast<std::uint64_t>(Most);
  }
}

// The first Meret bytes of Innen: their CRC-32, and, where Ide is open, a
// copy there. An errno value (EIO for a file that ends before), or 0.
int Masolas(int Innen, std::uint64_t Meret, std::uint32_t& Crc, int Ide) {
  const auto Puffer = std::make_unique_for_overwrite<char[]>(Darab);
  Crc = Crc32(0, nullptr, 0);
  for (std::uint64_t Hely = 0; Hely < Meret;) {
    // With Meret 2,500,000 the pieces are 1,048,576, 1,048,576 and 402,848 bytes; the last is cut
    // so that nothing past Meret is read. In a journal the path follows there.
    const auto Kell = static_cast<std::size_t>(std::min<std::uint64_t>(Darab, Meret - Hely));
    const ssize_t Most = ::pread(Innen, Puffer.get(), Kell, static_cast<off_t>(Hely));
    if (Most < 0 && errno == EINTR) continue;
    if (Most <= 0) return Most < 0 ? errno : EIO;
    Crc = Crc32(Crc, Puffer.get(), static_cast<std::size_t>(Most));
    // A negative Ide skips the loop, so the call only computes the checksum. Otherwise a short
    // write goes on from where it stopped, at the same offset in the target as in the source.
    for (ssize_t Irt = 0; Ide >= 0 && Irt < Most;) {
      const ssize_t Ki = ::pwrite(Ide, Puffer.get() + Irt, static_cast<std::size_t>(Most - Irt),
                                  static_cast<off_t>(Hely) + Irt);
      if (Ki < 0 && errno == EINTR) continue;
      if (Ki < 0) return errno;
      Irt += Ki;
    }
    Hely += static_cast<std::uint64_t>(Most);
  }
  return 0;
}

// --- The journal -------------------------------------------------------------------

struct TNaplo {
  // RegiMeret and RegiCrc describe the content before the overwriting, UjMeret and UjCrc the
  // content it was to end with. Rendezes tells a finished, an untouched and a torn file apart by
  // these two pairs.
  TFajlAzonosito Cel;
  std::string Ut;
  std::uint64_t RegiMeret = 0;
  std::uint32_t RegiCrc = 0;
  std::uint32_t UjCrc = 0;
  std::uint64_t UjMeret = 0;
};

// The path and the closing block that follow the old content.
std::string Zaro(const TNaplo& Naplo) {
  // After the path come 72 bytes at fixed offsets: device 0, inode 8, birth second 16, nanosecond
  // 24, path length 28, old size 32, old checksum 40, new checksum 44, new size 48, own checksum
  // 56, version 60, mark 64. Olvasas reads by these offsets, so a changed field needs both
  // functions and a new Valtozat.
  std::string Bajtok = Naplo.Ut;
  Tesz(Bajtok, Naplo.Cel.Eszkoz, 8);
  Tesz(Bajtok, Naplo.Cel.Inode, 8);
  Tesz(Bajtok, static_cast<std::uint64_t>(Naplo.Cel.SzuletesMp), 8);
  Tesz(Bajtok, Naplo.Cel.SzuletesNs, 4);
  Tesz(Bajtok, Naplo.Ut.size(), 4);
  Tesz(Bajtok, Naplo.RegiMeret, 8);
  Tesz(Bajtok, Naplo.RegiCrc, 4);
  Tesz(Bajtok, Naplo.UjCrc, 4);
  Tesz(Bajtok, Naplo.UjMeret, 8);
  // Covers all that was appended so far: the path and the first 56 bytes of the block. The old
  // content has a checksum of its own, RegiCrc.
  Tesz(Bajtok, Crc32(Crc32(0, nullptr, 0), Bajtok.data(), Bajtok.size()), 4);
  Tesz(Bajtok, Valtozat, 4);
  Bajtok.append(Jel, 8);
  return Bajtok;
}

// Reads the journal open at Leiro as far as its closing block says: 0, or
// NemNaplo (a file that is not a whole journal), or an errno value.
int Olvasas(int Leiro, TNaplo& Naplo) {
  struct stat Adatok {};
  if (::fstat(Leiro, &Adatok) != 0) return errno;
  const auto Meret = static_cast<std::uint64_t>(Adatok.st_size);
  // The closing block is found by counting back from the end, so a file shorter than the block
  // cannot be a journal.
  if (!S_ISREG(Adatok.st_mode) || Meret < ZaroMeret) return NemNaplo;
  unsigned char Blokk[ZaroMeret];
  if (const ssize_t Most = ::pread(Leiro, Blokk, ZaroMeret, static_cast<off_t>(Meret - ZaroMeret));
      Most != static_cast<ssize_t>(ZaroMeret)) {
    return Most < 0 ? errno : EIO;
  }
  // The mark and the version come first, since the other offsets hold only for this layout.
  if (std::memcmp(Blokk + 64, Jel, 8) != 0 || Vesz(Blokk + 60, 4) != Valtozat) return NemNaplo;
  const std::uint64_t UtHossz = Vesz(Blokk + 28, 4);
  Naplo.RegiMeret = Vesz(Blokk + 32, 8);
  // The three parts must fill the file exactly: 760 bytes of old content, a path of 12 and the
  // block of 72 make 844. The first comparison keeps the unsigned subtraction in the second from
  // wrapping around, and the exact match bounds UtHossz before it is used to allocate.
  if (Naplo.RegiMeret > Meret - ZaroMeret || UtHossz != Meret - ZaroMeret - Naplo.RegiMeret) {
    return NemNaplo;
  }
  std::string Bajtok(static_cast<std::size_t>(UtHossz), '\0');
  if (UtHossz > 0) {
    const ssize_t Most =
        ::pread(Leiro, Bajtok.data(), Bajtok.size(), static_cast<off_t>(Naplo.RegiMeret));
    if (Most != static_cast<ssize_t>(UtHossz)) return Most < 0 ? errno : EIO;
  }
  std::uint32_t Crc = Crc32(Crc32(0, nullptr, 0), Bajtok.data(), Bajtok.size());
  // Continues the path's checksum over the block's first 56 bytes, in the order in which Zaro
  // computed it.
  Crc = Crc32(Crc, Blokk, 56);
  // An absolute path is required because FelbeszakadtAtirasok splits it at its last slash. The old
  // content is not checked here; Rendezes does that before restoring.
  if (Crc != Vesz(Blokk + 56, 4) || Bajtok.empty() || Bajtok.front() != '/') return NemNaplo;
  Naplo.Ut = std::move(Bajtok);
  Naplo.Cel = {Vesz(Blokk, 8), Vesz(Blokk + 8, 8), static_cast<std::int64_t>(Vesz(Blokk + 16, 8)),
               static_cast<std::uint32_t>(Vesz(Blokk + 24, 4))};
  Naplo.RegiCrc = static_cast<std::uint32_t>(Vesz(Blokk + 40, 4));
  Naplo.UjCrc = static_cast<std::uint32_t>(Vesz(Blokk + 44, 4));
  Naplo.UjMeret = Vesz(Blokk + 48, 8);
  return 0;
}

TLeiro MappaNyitas(const std::string& Ut) {
  return TLeiro(::open(Ut.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

TNaploJelentes Jelentes(TNaploAllapot Allapot, const TNaplo& Naplo, std::string NaploUt,
                        std::string Ok = {}) {
  return {Allapot, Naplo.Ut, std::move(NaploUt), Naplo.RegiMeret, std::move(Ok)};
}

// The failure Hibakod as a reason: "Access denied (Permission denied)".
std::string Okkent(int Hibakod) {
  return OkkalEgyutt(AlapHibaSzoveg(Hibakod), RendszerOk(Hibakod));
}

// Settles the journal Nev in the folder Mappa (MappaUt) of the file whose
// identity is Cel, which the caller holds locked, open for reading at Olvaso
// and for writing at Iro (either may be -1): nothing when there was no such
// journal, or the file was whole or untouched (the journal removed), else
// what happened.
std::optional<TNaploJelentes> Rendezes(int Mappa, const std::string& MappaUt,
                                       const std::string& Nev, const TFajlAzonosito& Cel,
                                       int Olvaso, int Iro) {
  const std::string NaploUt = MappaUt + "/" + Nev;
  const TLeiro Fajl(::openat(Mappa, Nev.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  // The caller may have seen this journal before it got the lock, and another process may have
  // settled it in between.
  if (!Fajl.Nyitva() && errno == ENOENT) return std::nullopt;  // settled meanwhile
  TNaplo Naplo;
  if (const int Kod = Fajl.Nyitva() ? Olvasas(Fajl.Szama(), Naplo) : errno; Kod != 0) {
    return TNaploJelentes{
        TNaploAllapot::Serult, {}, NaploUt, 0, Kod == NemNaplo ? NemNaploOk : Okkent(Kod)};
  }
  // The journal tells of another file, so neither the target nor the journal is touched.
  if (!Naplo.Cel.Ugyanaz(Cel)) return Jelentes(TNaploAllapot::Cserelt, Naplo, NaploUt);
  // Every return through this keeps the journal, which still holds the old content for a later try
  // or for the user.
  const auto Hianyos = [&](std::string Ok) {
    return Jelentes(TNaploAllapot::Hianyos, Naplo, NaploUt, std::move(Ok));
  };

  // Whole (the run stopped after its copy) or untouched (before it): the
  // journal has done its work.
  TLeiro SajatOlvaso;
  // The caller had the file open for writing only, but its present content has to be read to
  // decide its state. The reopened descriptor must match Cel, so the locked file is the one
  // judged.
  if (Olvaso < 0) {
    SajatOlvaso = Ujranyitas(Iro, Naplo.Ut, Cel, O_RDONLY);
    if (!SajatOlvaso.Nyitva()) {
      return Hianyos(Okkent(errno) + ", így nem dönthető el, egész-e");
    }
    Olvaso = SajatOlvaso.Szama();
  }
  std::uint64_t Meret = 0;
  std::uint32_t Crc = 0;
  if (const int Kod = Tartalom(Olvaso, Meret, Crc); Kod != 0) return Hianyos(Okkent(Kod));
  // Size and checksum must both match, for the new content or for the old. In either case the file
  // is complete and nothing needs writing back, so the journal can go.
  if ((Meret == Naplo.UjMeret && Crc == Naplo.UjCrc) ||
      (Meret == Naplo.RegiMeret && Crc == Naplo.RegiCrc)) {
    ::unlinkat(Mappa, Nev.c_str(), 0);
    return std::nullopt;
  }

  // Torn: the old content back, once the journal proves whole.
  std::uint32_t RegiCrc = 0;
  // This pass with -1 writes nothing. It proves the whole old content before the first byte of the
  // target is replaced, so a damaged journal cannot make the file worse.
  if (const int Kod = Masolas(Fajl.Szama(), Naplo.RegiMeret, RegiCrc, -1); Kod != 0) {
    return Hianyos(Okkent(Kod));
  }
  if (RegiCrc != Naplo.RegiCrc) {
    return Hianyos("a napló sérült: a régi tartalom ellenőrzőösszege nem egyezik");
  }
  TLeiro SajatIro;
  if (Iro < 0) {
    SajatIro = Ujranyitas(Olvaso, Naplo.Ut, Cel, O_WRONLY);
    if (!SajatIro.Nyitva()) return Hianyos(Okkent(errno));
    Iro = SajatIro.Szama();
  }
  if (const int Kod = Masolas(Fajl.Szama(), Naplo.RegiMeret, RegiCrc, Iro); Kod != 0) {
    return Hianyos(Okkent(Kod));
  }
  // Cuts off what the interrupted run wrote beyond the old size: if 900 bytes are there and the
  // old size is 760, the last 140 go. The fsync must come before the journal is removed, or a
  // crash could lose the restored bytes along with their only copy.
  if (::ftruncate(Iro, static_cast<off_t>(Naplo.RegiMeret)) != 0 || ::fsync(Iro) != 0) {
    return Hianyos(Okkent(errno));
  }
  ::unlinkat(Mappa, Nev.c_str(), 0);
  return Jelentes(TNaploAllapot::Visszaallitva, Naplo, NaploUt);
}

void Zarolas(int Leiro) {
  // A signal may interrupt the wait for the lock; it is then taken up again.
  while (::flock(Leiro, LOCK_EX) != 0 && errno == EINTR) {
  }
}

// A file a command names, as the journals name theirs.
struct TParancsFajl {
  TLeiro Leiro;
  bool Irhato = false;  // Leiro is open for writing, not reading
  TFajlAzonosito Az;
  bool Van = false;  // a regular file is there
  std::string TeljesUt;
};

TParancsFajl ParancsFajl(const std::string& Ut) {
  TParancsFajl Fajl;
  try {
    TUtvonalCel Cel = UtvonalFeloldas(Ut);
    if (Cel.Sajat.Nyitva()) {
      Fajl.TeljesUt = LeiroUtja(Cel.Sajat.Szama());
      // A descriptor the process already holds keeps its own access mode. One open for both
      // reading and writing counts as readable here, and Rendezes opens a writer itself if it
      // needs one.
      const int Mod = ::fcntl(Cel.Sajat.Szama(), F_GETFL) & O_ACCMODE;
      Fajl.Irhato = Mod == O_WRONLY;
      if (S_ISREG(Cel.Adatok.st_mode)) Fajl.Leiro = std::move(Cel.Sajat);
    } else {
      // Filled in even when the file does not exist, so that a journal of a vanished file can
      // still be matched by its path.
      Fajl.TeljesUt = TeljesUtvonal(Cel.Mappa.Szama(), Cel.Nev);
      if (Cel.Letezik) Fajl.Leiro = CelNyitas(Cel.Mappa.Szama(), Cel.Nev.c_str(), Fajl.Irhato);
    }
  } catch (const TFajlHiba&) {
    return Fajl;
  }
  struct stat Adatok {};
  // Without an open regular file Van stays false and Az is not filled in, so callers test Van
  // before they compare identities.
  Fajl.Van = Fajl.Leiro.Nyitva() && ::fstat(Fajl.Leiro.Szama(), &Adatok) == 0;
  if (Fajl.Van) Fajl.Az = Azonosito(Adatok, Fajl.Leiro.Szama());
  return Fajl;
}

struct TMappaZaro {
  void operator()(DIR* Mappa) const { ::closedir(Mappa); }
};

// The names of the journals in the folder open at Mappa, sorted.
std::vector<std::string> Naplok(int Mappa) {
  std::vector<std::string> Nevek;
  // A fresh open of the same folder, since closing the DIR closes its descriptor too. Mappa stays
  // open for the caller, with its reading position unmoved.
  TLeiro Masolat(::openat(Mappa, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!Masolat.Nyitva()) return Nevek;
  const std::unique_ptr<DIR, TMappaZaro> Bejaro(::fdopendir(Masolat.Szama()));
  if (!Bejaro) return Nevek;
  Masolat.Elenged();  // closed with Bejaro
  TFajlAzonosito Az;
  while (const dirent* Bejegyzes = ::readdir(Bejaro.get())) {
    if (NaploNevbol(Bejegyzes->d_name, Az)) Nevek.emplace_back(Bejegyzes->d_name);
  }
  // readdir gives no particular order; sorting makes the order of the reports repeatable.
  std::sort(Nevek.begin(), Nevek.end());
  return Nevek;
}

// Shows the path Ut for a shell: in single quotes, each quote in it closed,
// escaped and opened again.
std::string Idezve(std::string_view Ut) {
  std::string Szoveg = "'";
  // The path a'b becomes 'a'\''b', which a shell reads back as a'b.
  for (const char c : Ut) Szoveg += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return Szoveg + "'";
}

}  // namespace

bool TFajlAzonosito::Ugyanaz(const TFajlAzonosito& Masik) const {
  // The birth time tells apart two files that had the same inode number one after the other. It
  // counts only when both sides know it; otherwise device and inode alone decide.
  const bool Szuletes =
      (SzuletesMp != 0 || SzuletesNs != 0) && (Masik.SzuletesMp != 0 || Masik.SzuletesNs != 0);
  return Eszkoz == Masik.Eszkoz && Inode == Masik.Inode &&
         (!Szuletes || (SzuletesMp == Masik.SzuletesMp && SzuletesNs == Masik.SzuletesNs));
}

std::uint32_t Crc32(std::uint32_t Crc, const void* Adat, std::size_t Meret) {
  // Crc is the checksum so far, so data can be fed in pieces; a call with a null pointer gives the
  // starting value.
  return static_cast<std::uint32_t>(
      ::crc32_z(Crc, static_cast<const Bytef*>(Adat), static_cast<z_size_t>(Meret)));
}

std::string TNaploJelentes::Szoveg(
    const std::function<std::string(std::string_view)>& Utbol) const {
  const std::string Db = std::to_string(RegiMeret);
  const std::string NaploParancs = Idezve(Utbol(Naplo));
  // head -c N 'napló' > 'cél'; rm 'napló'
  const auto Visszaadas = [&](std::string_view Hova) {
    return "head -c " + Db + " " + NaploParancs + " > " + std::string(Hova);
  };
  const std::string Torles = "rm " + NaploParancs;
  // A journal that could not be read names no file, so the message then begins with the journal's
  // own path.
  const std::string Elotag = Cel.empty() ? Utbol(Naplo) + ": " : Utbol(Cel) + ": ";
  switch (Allapot) {
    case TNaploAllapot::Visszaallitva:
      return Elotag + "egy félbeszakadt átírása után a régi tartalma (" + Db +
             " bájt) visszaállt a naplóból.";
    case TNaploAllapot::Hianyos:
      return Elotag + "egy félbeszakadt átírása után hiányos, és a régi tartalma nem állítható " +
             "vissza: " + Ok + ". A régi tartalom a(z) " + Utbol(Naplo) + " napló első " + Db +
             " bájtja; írási joggal így tehető vissza: " + Visszaadas(Idezve(Utbol(Cel))) +
             ", utána a napló törölhető: " + Torles;
    case TNaploAllapot::Cserelt:
    case TNaploAllapot::Eltunt:
      return Elotag + "a(z) " + Utbol(Naplo) +
             " napló a fájl egy félbeszakadt átírásáról szól, de " +
             (Allapot == TNaploAllapot::Cserelt
                  ? "a nevét azóta másik fájl viseli, ezt nem írom felül"
                  : "azóta nincs ilyen nevű fájl") +
             ". A napló első " + Db +
             " bájtja a régi tartalom, így menthető ki: " + Visszaadas("régi.dat") +
             "; ha nincs rá szükség, a napló törölhető: " + Torles;
    case TNaploAllapot::Serult:
      if (Cel.empty()) {
        return Elotag + "egy félbeszakadt átírás naplója, de nem olvasható (" + Ok +
               "), így semmit nem állít vissza. Ha nincs rá szükség, törölhető: " + Torles;
      }
      return Elotag + "egy félbeszakadt átírásának naplója, a(z) " + Utbol(Naplo) +
             ", nem olvasható (" + Ok +
             "), így nem dönthető el, egész-e a fájl. Ha egész, a napló törölhető: " + Torles;
  }
  return Elotag;
}

TNaploHiba::TNaploHiba(TNaploJelentes Uj)
    : TFajlHiba(Uj.Szoveg([](std::string_view Nev) { return std::string(Nev); }), Uj.Cel),
      Adatok(std::move(Uj)) {}

std::string NaploMappa() { return AllapotMappa(); }

std::vector<TNaploJelentes> FelbeszakadtAtirasok(
    const std::optional<std::vector<std::string>>& Celok) {
  std::vector<TNaploJelentes> Jelentesek;
  const std::string MappaUt = NaploMappa();
  if (MappaUt.empty()) return Jelentesek;
  const TLeiro Mappa = MappaNyitas(MappaUt);
  if (!Mappa.Nyitva()) return Jelentesek;
  const std::vector<std::string> Nevek = Naplok(Mappa.Szama());
  if (Nevek.empty()) return Jelentesek;

  std::vector<TParancsFajl> Fajlok;
  if (Celok) {
    // The files are opened once, before the journals are gone through, and stay open. The identity
    // compared, the lock and the restoring thus all concern the same open file.
    for (const std::string& Ut : *Celok) Fajlok.push_back(ParancsFajl(Ut));
  }
  for (const std::string& Nev : Nevek) {
    const std::string NaploUt = MappaUt + "/" + Nev;
    TNaplo Naplo;
    int Kod = 0;
    {
      // Read before the lock, only to learn which file it is about. Rendezes opens and reads it
      // again under the lock, because its state may have changed by then.
      const TLeiro Fajl(
          ::openat(Mappa.Szama(), Nev.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
      if (!Fajl.Nyitva() && errno == ENOENT) continue;
      Kod = Fajl.Nyitva() ? Olvasas(Fajl.Szama(), Naplo) : errno;
    }
    TParancsFajl Cel;
    TParancsFajl* Talalt = nullptr;
    if (Kod != 0) {
      // A journal that cannot be read: told with a command's file its name
      // says it keeps, or at start.
      TFajlAzonosito Az;
      // The content tells nothing here, but the name carries the identity too. Naplok let through
      // only names that parse, so the result needs no check.
      NaploNevbol(Nev, Az);
      const auto Ezt = std::find_if(Fajlok.begin(), Fajlok.end(), [&](const TParancsFajl& F) {
        return F.Van && F.Az.Ugyanaz(Az);
      });
      if (!Celok || Ezt != Fajlok.end()) {
        Jelentesek.push_back({TNaploAllapot::Serult, Ezt != Fajlok.end() ? Ezt->TeljesUt : "",
                              NaploUt, 0, Kod == NemNaplo ? NemNaploOk : Okkent(Kod)});
      }
      continue;
    }
    if (Celok) {
      const auto Ezt = std::find_if(Fajlok.begin(), Fajlok.end(), [&](const TParancsFajl& F) {
        return F.Van && F.Az.Ugyanaz(Naplo.Cel);
      });
      if (Ezt == Fajlok.end()) {
        // No named file has the journal's identity, but one may have its path: then the file was
        // replaced (Cserelt) or is gone (Eltunt). A journal that matches neither way has nothing
        // to do with this command and is passed over.
        const auto Nevu = std::find_if(Fajlok.begin(), Fajlok.end(), [&](const TParancsFajl& F) {
          return !F.TeljesUt.empty() && F.TeljesUt == Naplo.Ut;
        });
        if (Nevu != Fajlok.end()) {
          Jelentesek.push_back(
              Jelentes(Nevu->Van ? TNaploAllapot::Cserelt : TNaploAllapot::Eltunt, Naplo, NaploUt));
        }
        continue;
      }
      Talalt = &*Ezt;
      // Waits for a running writer to finish; judged earlier, its half-written file would look
      // torn.
      Zarolas(Talalt->Leiro.Szama());
    } else {
      // At start: the file the journal names, unless a writer holds it now.
      struct stat Adatok {};
      // Olvasas accepted only a path that begins with a slash, so one is always found. For
      // "/a.dat" Per is 0 and the folder is "/"; for "/home/a.dat" it is "/home". The name begins
      // at Per + 1 in both cases.
      const std::string::size_type Per = Naplo.Ut.find_last_of('/');
      const std::string MappaResz = Per == 0 ? "/" : Naplo.Ut.substr(0, Per);
      const TLeiro CelMappa(::open(MappaResz.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
      if (CelMappa.Nyitva()) {
        Cel.Leiro = CelNyitas(CelMappa.Szama(), Naplo.Ut.c_str() + Per + 1, Cel.Irhato);
      }
      Cel.Van = Cel.Leiro.Nyitva() && ::fstat(Cel.Leiro.Szama(), &Adatok) == 0;
      if (Cel.Van) Cel.Az = Azonosito(Adatok, Cel.Leiro.Szama());
      if (!Cel.Van || !Cel.Az.Ugyanaz(Naplo.Cel)) {
        // lstat separates the two reports: anything at the path, even a symbolic link or a file
        // that cannot be opened, counts as replaced.
        const bool Van = ::lstat(Naplo.Ut.c_str(), &Adatok) == 0;
        Jelentesek.push_back(
            Jelentes(Van ? TNaploAllapot::Cserelt : TNaploAllapot::Eltunt, Naplo, NaploUt));
        continue;
      }
      // Start-up does not wait. A held lock means the overwriting may still be going on, so its
      // journal is left alone.
      if (::flock(Cel.Leiro.Szama(), LOCK_EX | LOCK_NB) != 0) continue;  // a writer's now
      Talalt = &Cel;
    }
    const int Leiro = Talalt->Leiro.Szama();
    std::optional<TNaploJelentes> Eredmeny =
        Rendezes(Mappa.Szama(), MappaUt, Nev, Talalt->Az, Talalt->Irhato ? -1 : Leiro,
                 Talalt->Irhato ? Leiro : -1);
    ::flock(Leiro, LOCK_UN);
    if (Eredmeny) Jelentesek.push_back(std::move(*Eredmeny));
  }
  return Jelentesek;
}

// Called with a file already open: settles its journal, if there is one, and throws when the file
// may be left incomplete.
void FelbeszakadtAtirasVisszavonasa(int Leiro, const std::string& Utvonal) {
  struct stat Adatok {};
  if (::fstat(Leiro, &Adatok) != 0 || !S_ISREG(Adatok.st_mode)) return;
  const std::string MappaUt = NaploMappa();
  if (MappaUt.empty()) return;
  const TFajlAzonosito Az = Azonosito(Adatok, Leiro);
  const std::string Nev = NaploNev(Az);
  // The usual case, cheaply: no journal of this file.
  struct stat NaploAdatok {};
  // The name follows from the identity alone, so one stat settles the question without listing the
  // folder or taking the lock.
  if (::stat((MappaUt + "/" + Nev).c_str(), &NaploAdatok) != 0) return;
  const TLeiro Mappa = MappaNyitas(MappaUt);
  if (!Mappa.Nyitva()) return;
  const int Mod = ::fcntl(Leiro, F_GETFL) & O_ACCMODE;
  Zarolas(Leiro);
  // A descriptor open for both reading and writing is passed as both. With one direction only, the
  // other is -1 and Rendezes reopens the file when it needs it.
  std::optional<TNaploJelentes> Eredmeny = Rendezes(
      Mappa.Szama(), MappaUt, Nev, Az, Mod == O_WRONLY ? -1 : Leiro, Mod == O_RDONLY ? -1 : Leiro);
  ::flock(Leiro, LOCK_UN);
  // A restored file is complete, and a journal of another file does not concern this one, so
  // neither stops the caller.
  if (Eredmeny &&
      (Eredmeny->Allapot == TNaploAllapot::Hianyos || Eredmeny->Allapot == TNaploAllapot::Serult)) {
    if (Eredmeny->Cel.empty()) Eredmeny->Cel = Utvonal;
    throw TNaploHiba(std::move(*Eredmeny));
  }
}

// --- Keeping a journal ---------------------------------------------------------------

TAtirasNaplo::TAtirasNaplo(int Iro, const std::string& Utvonal, int MappaLeiro,
                           const std::string& Nev)
    : Cel(Iro), Ut(Utvonal), TeljesUt(TeljesUtvonal(MappaLeiro, Nev)) {
  // "Access denied (a mappa nem fogad új fájlt, a fájl pedig csak naplóval írható át helyben: ...)"
  const auto Hiba = [&](const std::string& Ok) {
    throw TFajlHiba(
        OkkalEgyutt(
            HozzaferesMegtagadva,
            "a mappa nem fogad új fájlt, a fájl pedig csak naplóval írható át helyben: " + Ok),
        Ut);
  };
  // All that can be refused is tried here, before Mentes: the file's full path, a second
  // descriptor to read the old content, and the journal folder.
  struct stat Adatok {};
  if (::fstat(Iro, &Adatok) != 0) throw TFajlHiba(RendszerHibaSzoveg(errno, Ut), Ut);
  const TFajlAzonosito Az = Azonosito(Adatok, Iro);
  NaploNeve = NaploNev(Az);
  if (TeljesUt.empty()) Hiba("a fájl teljes útvonala nem deríthető ki");
  // Iro need not be readable, so the old content gets a reader of its own, checked to be the same
  // file.
  Olvaso = Ujranyitas(Iro, TeljesUt, Az, O_RDONLY);
  if (!Olvaso.Nyitva()) {
    Hiba("a régi tartalma nem olvasható (" + RendszerOk(errno) + ")");
  }
  MappaUt = NaploMappa();
  if (MappaUt.empty()) {
    Hiba(
        "a napló mappája nem található (nincs XDG_STATE_HOME, HOME, sem saját mappa); állítsa "
        "az XDG_STATE_HOME változót egy saját, írható mappára");
  }
  Mappa = AllapotMappaLetrehozas(MappaUt);
  if (!Mappa.Nyitva()) {
    Hiba("a napló mappája, " + MappaUt + ", nem írható (" + RendszerOk(errno) +
         "); állítsa az XDG_STATE_HOME változót egy saját, írható mappára");
  }
}

void TAtirasNaplo::Mentes(std::uint64_t UjMeret, std::uint32_t UjCrc) {
  struct stat Adatok {};
  if (::fstat(Olvaso.Szama(), &Adatok) != 0) throw TFajlHiba(RendszerHibaSzoveg(errno, Ut), Ut);
  const TFajlAzonosito Az = Azonosito(Adatok, Olvaso.Szama());
  // The new journal will have the same name, so one left by an earlier run is settled first.
  // Overwriting it unsettled could lose the only whole copy of the old content.
  if (std::optional<TNaploJelentes> Korabbi =
          Rendezes(Mappa.Szama(), MappaUt, NaploNeve, Az, Olvaso.Szama(), Cel)) {
    if (Korabbi->Allapot == TNaploAllapot::Hianyos || Korabbi->Allapot == TNaploAllapot::Serult) {
      if (Korabbi->Cel.empty()) Korabbi->Cel = TeljesUt;
      throw TNaploHiba(std::move(*Korabbi));
    }
  }
  // Asked again, because settling the earlier journal may have changed the file's size.
  if (::fstat(Olvaso.Szama(), &Adatok) != 0) throw TFajlHiba(RendszerHibaSzoveg(errno, Ut), Ut);
  // The zero stands for RegiCrc until the copying loop below has computed it; Zaro is called only
  // after that.
  TNaplo Naplo{Az, TeljesUt, static_cast<std::uint64_t>(Adatok.st_size), 0, UjCrc, UjMeret};
  const std::string NaploUt = MappaUt + "/" + NaploNeve;
  try {
    TBiztonsagosFajl Fajl(NaploUt, TAtmenetiFajl::NevtelenHaLehet, TTartalom::Naplo);
    const auto Puffer = std::make_unique_for_overwrite<char[]>(Darab);
    Naplo.RegiCrc = Crc32(0, nullptr, 0);
    for (std::uint64_t Hely = 0; Hely < Naplo.RegiMeret;) {
      const auto Kell =
          static_cast<std::size_t>(std::min<std::uint64_t>(Darab, Naplo.RegiMeret - Hely));
      const ssize_t Most = ::pread(Olvaso.Szama(), Puffer.get(), Kell, static_cast<off_t>(Hely));
      if (Most < 0 && errno == EINTR) continue;
      // A file that ends before the size just taken is a failure: the journal would lack bytes
      // that its closing block promises.
      if (Most <= 0) throw TFajlHiba(RendszerHibaSzoveg(Most < 0 ? errno : EIO, Ut), Ut);
      Naplo.RegiCrc = Crc32(Naplo.RegiCrc, Puffer.get(), static_cast<std::size_t>(Most));
      Fajl.Ir(Puffer.get(), static_cast<std::size_t>(Most));
      Hely += static_cast<std::uint64_t>(Most);
    }
    // Written last, so a journal cut off during the copying has no valid closing block and Olvasas
    // does not accept it.
    const std::string Vege = Zaro(Naplo);
    Fajl.Ir(Vege.data(), Vege.size());
    Fajl.Befejez();
  } catch (const TFajlHiba& Hiba) {
    // A failure naming another path, such as one in reading the old content, passes on unchanged.
    // One about the journal is told as a failure of the file being written, with the journal as
    // the reason.
    if (Hiba.Utvonal() != NaploUt) throw;
    // "Unknown Run-Time error : 028 (No space left on device) (a régi tartalom naplója, ...)"
    throw TFajlHiba(
        OkkalEgyutt(Hiba.Szoveg(), "a régi tartalom naplója, " + NaploUt + ", nem írható"), Ut);
  }
  // Set only once Befejez has returned; until then Torles and Visszaallitas have nothing to act
  // on.
  Mentve = true;
}

void TAtirasNaplo::Torles() noexcept {
  // Does nothing without a saved journal, so a second call is harmless and a journal left by
  // another run is not removed.
  if (Mentve) ::unlinkat(Mappa.Szama(), NaploNeve.c_str(), 0);
  Mentve = false;
}

bool TAtirasNaplo::Visszaallitas() noexcept {
  // Without a saved journal there is nothing to put back, which counts as success.
  if (!Mentve) return true;
  try {
    struct stat Adatok {};
    if (::fstat(Olvaso.Szama(), &Adatok) != 0) return false;
    const std::optional<TNaploJelentes> Eredmeny = Rendezes(
        Mappa.Szama(), MappaUt, NaploNeve, Azonosito(Adatok, Olvaso.Szama()), Olvaso.Szama(), Cel);
    // No result means the file was whole or untouched, and Visszaallitva that it was restored; in
    // both the journal is gone and the call returns true. Any other state keeps Mentve set and
    // returns false.
    Mentve = Eredmeny && Eredmeny->Allapot != TNaploAllapot::Visszaallitva;
    return !Mentve;
  } catch (...) {
    // The function is noexcept, so a failure in building paths or messages becomes false, with
    // Mentve still set.
    return false;
  }
}

}  // namespace data
