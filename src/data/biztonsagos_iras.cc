#include "data/biztonsagos_iras.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "data/fajl_hiba.h"
#include "data/kiterjesztett_attributumok.h"
#include "data/utvonal_bejaras.h"

namespace data {
namespace {

// A temporary name keeps this much of the target's name (the rest of it is
// at most 25 bytes), so that it stays within 255 bytes.
constexpr std::size_t NevReszHossz = 200;
constexpr std::string_view AtmenetiVeg = ".tmp";
// An in-place rewrite copies its content in pieces of this size.
constexpr std::size_t MasoloDarab = std::size_t{1} << 16;

// The folder cannot take a new file, though a file in it may be writable.
bool MappaNemFogad(int Hibakod) {
  return Hibakod == EACCES || Hibakod == EPERM || Hibakod == EROFS;
}

// The file system (or the kernel) has no unnamed temporary files.
bool NincsNevtelen(int Hibakod) {
  return Hibakod == EOPNOTSUPP || Hibakod == EISDIR || Hibakod == EINVAL;
}

// Writes go on when a non-blocking descriptor is full (a pipe): wait for room.
bool Varakozas(int Leiro) {
  pollfd Varas{Leiro, POLLOUT, 0};
  return ::poll(&Varas, 1, -1) >= 0 || errno == EINTR;
}

void Blokkolo(int Leiro) { ::fcntl(Leiro, F_SETFL, ::fcntl(Leiro, F_GETFL) & ~O_NONBLOCK); }

// An unnamed file of this process's own in the temporary folder ($TMPDIR,
// else /tmp), gone when closed: where an in-place rewrite keeps its content
// until it is complete. Not open on failure, errno set.
TLeiro NevtelenPuffer() {
  const char* Valtozo = std::getenv("TMPDIR");
  const std::string Mappa = Valtozo != nullptr && Valtozo[0] == '/' ? Valtozo : "/tmp";
  TLeiro Puffer(::open(Mappa.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600));
  if (Puffer.Nyitva() || !NincsNevtelen(errno)) return Puffer;
  std::string Sablon = Mappa + "/.adatfeldolgozas-XXXXXX";
  Puffer = TLeiro(::mkostemp(Sablon.data(), O_CLOEXEC));
  if (Puffer.Nyitva()) ::unlink(Sablon.c_str());
  return Puffer;
}

// Eight random hexadecimal digits.
std::string Veletlen8() {
  std::uint32_t Szam = 0;
  if (::getrandom(&Szam, sizeof Szam, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof Szam)) {
    timespec Most{};
    ::clock_gettime(CLOCK_MONOTONIC, &Most);
    Szam = static_cast<std::uint32_t>(Most.tv_nsec) ^ static_cast<std::uint32_t>(Most.tv_sec);
  }
  constexpr char Jegyek[] = "0123456789abcdef";
  std::string Szoveg(8, '0');
  for (int i = 7; i >= 0; --i, Szam >>= 4) Szoveg[static_cast<std::size_t>(i)] = Jegyek[Szam & 15];
  return Szoveg;
}

bool HexaJegyek(std::string_view Szoveg) {
  for (const char c : Szoveg) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// The process that owns a temporary name "<pid>-<8 hex digits>", when that
// is what Kozep says; 0 otherwise.
pid_t AtmenetiGazdaja(std::string_view Kozep) {
  const auto Kotojel = Kozep.find('-');
  if (Kotojel == std::string_view::npos || Kozep.size() - Kotojel - 1 != 8 ||
      !HexaJegyek(Kozep.substr(Kotojel + 1))) {
    return 0;
  }
  pid_t Gazda = 0;
  const auto [Vege, Hiba] = std::from_chars(Kozep.data(), Kozep.data() + Kotojel, Gazda);
  if (Hiba != std::errc() || Vege != Kozep.data() + Kotojel || Gazda <= 0) return 0;
  return Gazda;
}

struct TMappaZaro {
  void operator()(DIR* Mappa) const { ::closedir(Mappa); }
};

}  // namespace

TBiztonsagosFajl::TBiztonsagosFajl(std::string Ut, TAtmenetiFajl Atmeneti, TTartalom Tartalom)
    : Utvonal(std::move(Ut)), Fajta(Tartalom) {
  TUtvonalCel Cel = UtvonalFeloldas(Utvonal);
  if (Cel.Sajat.Nyitva()) {
    // A descriptor we hold: written through, if it was opened for writing.
    const int Jelzok = ::fcntl(Cel.Sajat.Szama(), F_GETFL);
    if (Jelzok < 0) Hiba(errno);
    if ((Jelzok & O_ACCMODE) == O_RDONLY || (Jelzok & O_PATH) != 0) {
      throw TFajlHiba(OkkalEgyutt(HozzaferesMegtagadva, "a leíró csak olvasásra nyitott"), Utvonal);
    }
    Fajl = std::move(Cel.Sajat);
    IrasMod = TIrasMod::Leiron;
    return;
  }
  MappaLeiro = std::move(Cel.Mappa);
  Nev = std::move(Cel.Nev);
  if (Cel.Letezik && S_ISDIR(Cel.Adatok.st_mode)) Hiba(EISDIR);
  if (!Cel.Letezik && Cel.MappaKell) Hiba(EISDIR);  // "new/": a folder that is not there
  if (Cel.Letezik) {
    // Never wait in open: a named pipe without a reader would hold the
    // command. Replacing a regular file needs the right to write the file
    // itself, as writing it would.
    TLeiro Megnyitott(::openat(MappaLeiro.Szama(), Nev.c_str(),
                               O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    if (!Megnyitott.Nyitva()) Hiba(errno);
    struct stat Adatok {};
    if (::fstat(Megnyitott.Szama(), &Adatok) != 0) Hiba(errno);
    if (!S_ISREG(Adatok.st_mode)) {
      // /dev/null, a pipe, a terminal: written as it is. Writes may wait (a
      // pipe with a reader); only the open must not.
      Blokkolo(Megnyitott.Szama());
      Fajl = std::move(Megnyitott);
      IrasMod = TIrasMod::Kozvetlen;
      return;
    }
    // A rewrite of it that stopped midway is undone before anything else.
    if (Fajta == TTartalom::Felhasznaloi)
      FelbeszakadtAtirasVisszavonasa(Megnyitott.Szama(), Utvonal);
    Regi = std::move(Megnyitott);
    VoltRegi = true;
    RegiMod = Adatok.st_mode;
    RegiTulajdonos = Adatok.st_uid;
    RegiCsoport = Adatok.st_gid;
  }

  int Kod = EPERM;
  struct stat MappaAdatok {};
  const uid_t En = ::geteuid();
  const bool IdegenRagados = VoltRegi && ::fstat(MappaLeiro.Szama(), &MappaAdatok) == 0 &&
                             (MappaAdatok.st_mode & S_ISVTX) != 0 && En != 0 &&
                             En != RegiTulajdonos && En != MappaAdatok.st_uid;
  if (!IdegenRagados) {
    Kod = AtmenetiNyitas(Atmeneti) ? 0 : errno;
    if (Kod == 0) return;
  }
  if (!VoltRegi || Fajta == TTartalom::Naplo) Hiba(Kod);
  // The folder cannot take a new file, the file can be written: in place.
  HelybenElokeszites();
}

TBiztonsagosFajl::~TBiztonsagosFajl() {
  if (!AtmenetiNev.empty()) ::unlinkat(MappaLeiro.Szama(), AtmenetiNev.c_str(), 0);
}

void TBiztonsagosFajl::Hiba(int Hibakod) const {
  throw TFajlHiba(RendszerHibaSzoveg(Hibakod, Utvonal), Utvonal);
}

bool TBiztonsagosFajl::Terminalra() const noexcept {
  return (IrasMod == TIrasMod::Kozvetlen || IrasMod == TIrasMod::Leiron) && Fajl.Nyitva() &&
         ::isatty(Fajl.Szama()) == 1;
}

// Opens the temporary file. False, with errno set, when the folder cannot
// take a new file; any other failure throws.
bool TBiztonsagosFajl::AtmenetiNyitas(TAtmenetiFajl Atmeneti) {
  ElhagyottakTorlese();
  // The file is the process's own until it is complete: a replacement gets
  // the old file's bits at the end.
  const mode_t Mod = VoltRegi || Fajta == TTartalom::Naplo ? 0600 : 0666;
  struct stat Proc {};
  // An unnamed file is named through /proc/self/fd (or, for root, through
  // its descriptor): without /proc it could not be named at all.
  if (Atmeneti == TAtmenetiFajl::NevtelenHaLehet &&
      (::stat("/proc/self/fd", &Proc) == 0 || ::geteuid() == 0)) {
    Fajl = TLeiro(::openat(MappaLeiro.Szama(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, Mod));
    if (Fajl.Nyitva()) {
      IrasMod = TIrasMod::Nevtelen;
      return true;
    }
    if (MappaNemFogad(errno)) return false;
    if (!NincsNevtelen(errno)) Hiba(errno);
  }
  for (int Probalkozas = 0; Probalkozas < 100; ++Probalkozas) {
    std::string Jelolt = UjAtmenetiNev();
    Fajl = TLeiro(::openat(MappaLeiro.Szama(), Jelolt.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, Mod));
    if (Fajl.Nyitva()) {
      AtmenetiNev = std::move(Jelolt);
      IrasMod = TIrasMod::Nevesitett;
      return true;
    }
    if (errno == EEXIST) continue;
    if (MappaNemFogad(errno)) return false;
    Hiba(errno);
  }
  Hiba(EEXIST);
}

std::string TBiztonsagosFajl::UjAtmenetiNev() const {
  return "." + Nev.substr(0, NevReszHossz) + "." + std::to_string(::getpid()) + "-" + Veletlen8() +
         std::string(AtmenetiVeg);
}

// Removes the temporary files of this target left by processes that no
// longer run (a kill between their link and rename, or a kill of a writer
// whose file system has no unnamed files). A live writer's are left alone.
void TBiztonsagosFajl::ElhagyottakTorlese() const {
  TLeiro Olvaso(::openat(MappaLeiro.Szama(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!Olvaso.Nyitva()) return;
  const std::unique_ptr<DIR, TMappaZaro> Mappa(::fdopendir(Olvaso.Szama()));
  if (!Mappa) return;
  Olvaso.Elenged();  // closed with Mappa
  const std::string Eleje = "." + Nev.substr(0, NevReszHossz) + ".";
  while (const dirent* Bejegyzes = ::readdir(Mappa.get())) {
    const std::string_view Bejegyzett(Bejegyzes->d_name);
    if (!Bejegyzett.starts_with(Eleje) || !Bejegyzett.ends_with(AtmenetiVeg) ||
        Bejegyzett.size() < Eleje.size() + AtmenetiVeg.size()) {
      continue;
    }
    const pid_t Gazda = AtmenetiGazdaja(
        Bejegyzett.substr(Eleje.size(), Bejegyzett.size() - Eleje.size() - AtmenetiVeg.size()));
    if (Gazda != 0 && ::kill(Gazda, 0) != 0 && errno == ESRCH) {
      ::unlinkat(::dirfd(Mappa.get()), Bejegyzes->d_name, 0);
    }
  }
}

// The content of an in-place rewrite waits in the temporary folder; the
// target is not touched yet. Its journal must be possible before any work.
void TBiztonsagosFajl::HelybenElokeszites() {
  Naplo.emplace(Regi.Szama(), Utvonal, MappaLeiro.Szama(), Nev);
  UjCrc = Crc32(0, nullptr, 0);
  Fajl = NevtelenPuffer();
  if (!Fajl.Nyitva()) Hiba(errno);
  Blokkolo(Regi.Szama());
  IrasMod = TIrasMod::Helyben;
}

int TBiztonsagosFajl::TVisszairas::Halad(int Leiro, std::uint64_t Vege) {
  while (Lehet && Vege - Elkuldott >= VisszairasDarab) {
    const auto Eleje = static_cast<off_t>(Elkuldott);
    constexpr auto Darab = static_cast<off_t>(VisszairasDarab);
    // A waited piece's failure is this writer's alone to hear: the flush
    // through the same descriptor would not report it again.
    if (::sync_file_range(Leiro, Eleje, Darab, SYNC_FILE_RANGE_WRITE) != 0 ||
        (Eleje > 0 && ::sync_file_range(Leiro, Eleje - Darab, Darab,
                                        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                                            SYNC_FILE_RANGE_WAIT_AFTER) != 0)) {
      if (errno != EINVAL && errno != ESPIPE && errno != ENOSYS && errno != EOPNOTSUPP) {
        return errno;
      }
      Lehet = false;
    }
    Elkuldott += VisszairasDarab;
  }
  return 0;
}

void TBiztonsagosFajl::Ir(const void* Adat, std::size_t Meret) {
  if (!Fajl.Nyitva()) Hiba(EBADF);
  const auto* Bajtok = static_cast<const char*>(Adat);
  if (IrasMod == TIrasMod::Helyben) UjCrc = Crc32(UjCrc, Adat, Meret);
  while (Meret > 0) {
    const ssize_t Most = ::write(Fajl.Szama(), Bajtok, Meret);
    if (Most < 0) {
      if (errno == EINTR) continue;
      // A descriptor we hold may be non-blocking (a pipe someone set so).
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && Varakozas(Fajl.Szama())) continue;
      Hiba(errno);
    }
    Bajtok += Most;
    Meret -= static_cast<std::size_t>(Most);
    Irva += static_cast<std::uint64_t>(Most);
  }
  // The temporary file goes to the disk as it grows; the content of an
  // in-place rewrite waits in the temporary folder (it is sent as it is
  // copied over), and what is written as it is is not flushed at all.
  if (IrasMod == TIrasMod::Nevtelen || IrasMod == TIrasMod::Nevesitett) {
    if (const int Hibakod = Visszairas.Halad(Fajl.Szama(), Irva); Hibakod != 0) Hiba(Hibakod);
  }
}

void TBiztonsagosFajl::Befejez() {
  if (Kesz) return;
  if (!Fajl.Nyitva()) Hiba(EBADF);
  switch (IrasMod) {
    case TIrasMod::Kozvetlen:
    case TIrasMod::Leiron:  // our duplicate: the descriptor itself stays open
      if (Fajl.Bezar() != 0) Hiba(errno);
      break;
    case TIrasMod::Helyben:
      HelybenIras();
      break;
    case TIrasMod::Nevtelen:
    case TIrasMod::Nevesitett:
      Nevadas();
      break;
  }
  Kesz = true;
}

// The complete content over the old file, under its lock. Everything that
// can be checked is checked before the first byte of it changes.
void TBiztonsagosFajl::HelybenIras() {
  const int Cel = Regi.Szama();
  while (::flock(Cel, LOCK_EX) != 0) {
    if (errno != EINTR) Hiba(errno);
  }
  struct stat Puffer {};
  if (::fstat(Fajl.Szama(), &Puffer) != 0) Hiba(errno);
  const off_t Meret = Puffer.st_size;
  rlimit Korlat{};
  if (::getrlimit(RLIMIT_FSIZE, &Korlat) == 0 && Korlat.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(Meret) > Korlat.rlim_cur) {
    Hiba(EFBIG);
  }
  // Room for the whole content, beyond the old end too, without changing the
  // file: a full disk fails here. A file system that cannot reserve room
  // goes on without.
  if (Meret > 0 && ::fallocate(Cel, FALLOC_FL_KEEP_SIZE, 0, Meret) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS) {
    Hiba(errno);
  }
  // The old content into its journal, on the disk, before the first byte changes.
  Naplo->Mentes(static_cast<std::uint64_t>(Meret), UjCrc);
  try {
    HelybenMasolas(Meret);
    // The content's copy in the temporary folder is done with: a failure
    // closing it still puts the old content back.
    if (Fajl.Bezar() != 0) Hiba(errno);
  } catch (...) {
    Naplo->Visszaallitas();  // else the next run puts it back
    throw;
  }
  Naplo->Torles();
  if (Regi.Bezar() != 0) Hiba(errno);  // the lock goes with it
}

// The content over the file, cut to its length and flushed.
void TBiztonsagosFajl::HelybenMasolas(off_t Meret) {
  const int Cel = Regi.Szama();
  std::vector<char> Darab(std::min<std::size_t>(MasoloDarab, static_cast<std::size_t>(Meret)));
  for (off_t Hely = 0; Hely < Meret;) {
    const ssize_t Olvasott = ::pread(Fajl.Szama(), Darab.data(), Darab.size(), Hely);
    if (Olvasott < 0 && errno == EINTR) continue;
    if (Olvasott <= 0) Hiba(Olvasott < 0 ? errno : EIO);
    for (ssize_t Irt = 0; Irt < Olvasott;) {
      const ssize_t Most =
          ::pwrite(Cel, Darab.data() + Irt, static_cast<std::size_t>(Olvasott - Irt), Hely + Irt);
      if (Most < 0 && errno == EINTR) continue;
      if (Most < 0) Hiba(errno);
      Irt += Most;
    }
    Hely += Olvasott;
    if (const int Hibakod = Visszairas.Halad(Cel, static_cast<std::uint64_t>(Hely)); Hibakod != 0) {
      Hiba(Hibakod);
    }
  }
  if (::ftruncate(Cel, Meret) != 0) Hiba(errno);
  if (::fsync(Cel) != 0) Hiba(errno);
}

// The complete temporary file takes the target's name.
void TBiztonsagosFajl::Nevadas() {
  if (VoltRegi) RegiAdatokMasolasa();
  if (::fsync(Fajl.Szama()) != 0) Hiba(errno);
  const bool Elnevezve = IrasMod == TIrasMod::Nevtelen && NevtelenElnevezese();
  if (Fajl.Bezar() != 0) Hiba(errno);
  if (!Elnevezve) {
    if (::renameat(MappaLeiro.Szama(), AtmenetiNev.c_str(), MappaLeiro.Szama(), Nev.c_str()) != 0) {
      Hiba(errno);  // the destructor removes the temporary name
    }
    AtmenetiNev.clear();
  }
  Regi.Bezar();  // only read, and replaced now: the new file owes it nothing
  // The folder is synced where it may be read (the name it holds is on the disk).
  const TLeiro Mappa(::openat(MappaLeiro.Szama(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (Mappa.Nyitva() && ::fsync(Mappa.Szama()) != 0 && errno != EINVAL) Hiba(errno);
}

// What the replaced file had, onto the new one.
void TBiztonsagosFajl::RegiAdatokMasolasa() {
  const int F = Fajl.Szama();
  // The owner first: changing it may clear the set-id bits set after it.
  if (::fchown(F, RegiTulajdonos, RegiCsoport) != 0) {
    [[maybe_unused]] const int Csoport = ::fchown(F, static_cast<uid_t>(-1), RegiCsoport);
  }
  // Then the ACL and the attributes: who may read the file stays the same.
  if (const TAttributumHiba Attributum = AttributumokMasolasa(Regi.Szama(), F);
      Attributum.Hibakod != 0) {
    const std::string Ok = Attributum.Nev.empty()
                               ? "a régi fájl attribútumai nem olvashatók: "
                               : "a régi fájl " + Attributum.Nev + " attribútuma nem másolható: ";
    throw TFajlHiba(
        OkkalEgyutt(AlapHibaSzoveg(Attributum.Hibakod), Ok + RendszerOk(Attributum.Hibakod)),
        Utvonal);
  }
  if (::fchmod(F, RegiMod & 07777) != 0) Hiba(errno);
}

// The unnamed file given a name in the target's folder: the target's own
// when nothing is there to replace (true), else a temporary one for the
// rename (false).
bool TBiztonsagosFajl::NevtelenElnevezese() {
  const int F = Fajl.Szama();
  const std::string Proc = "/proc/self/fd/" + std::to_string(F);
  const auto Linkel = [&](const std::string& Ide) {
    if (::linkat(AT_FDCWD, Proc.c_str(), MappaLeiro.Szama(), Ide.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return 0;
    }
    const int Kod = errno;
    if (Kod == EEXIST) return Kod;
    return ::linkat(F, "", MappaLeiro.Szama(), Ide.c_str(), AT_EMPTY_PATH) == 0 ? 0 : Kod;
  };
  // Nothing to replace: the name is given at once, in one step.
  if (!VoltRegi) {
    const int Kod = Linkel(Nev);
    if (Kod == 0) return true;
    if (Kod != EEXIST) Hiba(Kod);
    // Another writer made the file meanwhile: replace it.
  }
  // A link cannot replace a file: a temporary name first, then the rename.
  for (int Probalkozas = 0; AtmenetiNev.empty(); ++Probalkozas) {
    std::string Jelolt = UjAtmenetiNev();
    const int Kod = Linkel(Jelolt);
    if (Kod == 0) AtmenetiNev = std::move(Jelolt);
    if (Kod != 0 && (Kod != EEXIST || Probalkozas == 100)) Hiba(Kod);
  }
  return false;
}

void FajlmeretKorlatHibakent() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace data
