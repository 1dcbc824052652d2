#include "data/biztonsagos_iras.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/fajl_hiba.h"

namespace adat {
namespace {

// Symbolic links may chain this deep, as the kernel allows.
constexpr int MaxLinkMelyseg = 40;
// A temporary name keeps this much of the target's name (the rest of it is
// at most 25 bytes), so that it stays within 255 bytes.
constexpr std::size_t NevReszHossz = 200;
constexpr std::string_view AtmenetiVeg = ".tmp";

// The folder cannot take a new file, though a file in it may be writable.
bool MappaNemFogad(int Hibakod) {
  return Hibakod == EACCES || Hibakod == EPERM || Hibakod == EROFS;
}

// The file system (or the kernel) has no unnamed temporary files.
bool NincsNevtelen(int Hibakod) {
  return Hibakod == EOPNOTSUPP || Hibakod == EISDIR || Hibakod == EINVAL;
}

// "dir/name" -> {"dir", "name"}; "name" -> {".", "name"}; "/name" -> {"/", "name"}.
std::pair<std::string, std::string> Szetvalaszt(const std::string& Ut) {
  const auto Per = Ut.find_last_of('/');
  if (Per == std::string::npos) return {".", Ut};
  return {Per == 0 ? "/" : Ut.substr(0, Per), Ut.substr(Per + 1)};
}

// The path of the folder entry that Ut leads to through its symbolic links
// (the link itself is replaced by nothing: the file it points to is). 0, or
// the errno value that stopped the search.
int LinkekKovetese(const std::string& Ut, std::string& Valodi) {
  Valodi = Ut;
  for (int Melyseg = 0;; ++Melyseg) {
    struct stat Adatok {};
    if (::lstat(Valodi.c_str(), &Adatok) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(Adatok.st_mode)) return 0;
    if (Melyseg == MaxLinkMelyseg) return ELOOP;
    std::string Cel(static_cast<std::size_t>(Adatok.st_size > 0 ? Adatok.st_size : 255) + 1, '\0');
    const ssize_t Hossz = ::readlink(Valodi.c_str(), Cel.data(), Cel.size());
    if (Hossz < 0) return errno;
    if (static_cast<std::size_t>(Hossz) >= Cel.size()) return ENAMETOOLONG;  // changed meanwhile
    Cel.resize(static_cast<std::size_t>(Hossz));
    Valodi = Cel.starts_with('/') ? Cel : Szetvalaszt(Valodi).first + "/" + Cel;
  }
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

TBiztonsagosFajl::TBiztonsagosFajl(std::string Ut, TAtmenetiFajl Atmeneti)
    : Utvonal(std::move(Ut)) {
  struct stat Cel {};
  if (::stat(Utvonal.c_str(), &Cel) == 0) {
    if (S_ISDIR(Cel.st_mode)) Hiba(EISDIR);
    if (!S_ISREG(Cel.st_mode)) {
      KozvetlenMegnyitas();
      return;
    }
    VoltRegi = true;
    RegiMod = Cel.st_mode;
    RegiTulajdonos = Cel.st_uid;
    RegiCsoport = Cel.st_gid;
  } else if (errno != ENOENT) {
    Hiba(errno);
  }

  std::string Valodi;
  if (const int Kod = LinkekKovetese(Utvonal, Valodi); Kod != 0) Hiba(Kod);
  auto [Mappa, FajlNev] = Szetvalaszt(Valodi);
  if (FajlNev.empty()) Hiba(EISDIR);  // "folder/"
  Nev = std::move(FajlNev);

  TLeiro Regi;
  if (VoltRegi) {
    struct stat Bejegyzes {};
    if (::lstat(Valodi.c_str(), &Bejegyzes) != 0 || Bejegyzes.st_dev != Cel.st_dev ||
        Bejegyzes.st_ino != Cel.st_ino) {
      // Reached through a link that names no folder entry of it (such as
      // /proc/self/fd/N of a deleted file): there is nothing to rename over.
      KozvetlenMegnyitas();
      return;
    }
    // Replacing needs the right to write the file itself, as writing it would.
    Regi = TLeiro(::open(Valodi.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!Regi.Nyitva()) Hiba(errno);
  }
  MappaMegnyitasa(Mappa);

  int Kod = EPERM;
  struct stat MappaAdatok {};
  const uid_t En = ::geteuid();
  const bool IdegenRaglyas = VoltRegi && ::fstat(MappaLeiro.Get(), &MappaAdatok) == 0 &&
                             (MappaAdatok.st_mode & S_ISVTX) != 0 && En != 0 &&
                             En != RegiTulajdonos && En != MappaAdatok.st_uid;
  if (!IdegenRaglyas) {
    Kod = AtmenetiNyitas(Atmeneti) ? 0 : errno;
    if (Kod == 0) return;
  }
  if (!VoltRegi) Hiba(Kod);
  // The folder cannot take a new file, the file can be written: in place.
  if (::ftruncate(Regi.Get(), 0) != 0) Hiba(errno);
  ::fcntl(Regi.Get(), F_SETFL, ::fcntl(Regi.Get(), F_GETFL) & ~O_NONBLOCK);
  Fajl = std::move(Regi);
  IrasMod = TIrasMod::Helyben;
}

TBiztonsagosFajl::~TBiztonsagosFajl() {
  if (!AtmenetiNev.empty()) ::unlinkat(MappaLeiro.Get(), AtmenetiNev.c_str(), 0);
}

void TBiztonsagosFajl::Hiba(int Hibakod) const {
  throw TFajlHiba(RendszerHibaSzoveg(Hibakod, Utvonal), Utvonal);
}

void TBiztonsagosFajl::KozvetlenMegnyitas() {
  // Never wait in open: a named pipe without a reader would hold the command.
  Fajl = TLeiro(::open(Utvonal.c_str(),
                       O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
  if (!Fajl.Nyitva()) Hiba(errno);
  // Writes may wait (a pipe with a reader); only the open must not.
  ::fcntl(Fajl.Get(), F_SETFL, ::fcntl(Fajl.Get(), F_GETFL) & ~O_NONBLOCK);
  IrasMod = TIrasMod::Kozvetlen;
}

void TBiztonsagosFajl::MappaMegnyitasa(const std::string& Mappa) {
  MappaLeiro = TLeiro(::open(Mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  MappaSzinkronizalhato = MappaLeiro.Nyitva();
  // A folder we may enter but not read is still one to write in.
  if (!MappaLeiro.Nyitva() && errno == EACCES) {
    MappaLeiro = TLeiro(::open(Mappa.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  }
  if (!MappaLeiro.Nyitva()) Hiba(errno);
}

// Opens the temporary file. False, with errno set, when the folder cannot
// take a new file; any other failure throws.
bool TBiztonsagosFajl::AtmenetiNyitas(TAtmenetiFajl Atmeneti) {
  ElhagyottakTorlese();
  // The file is the process's own until it is complete: a replacement gets
  // the old file's bits at the end.
  const mode_t Mod = VoltRegi ? 0600 : 0666;
  struct stat Proc {};
  // An unnamed file is named through /proc/self/fd (or, for root, through
  // its descriptor): without /proc it could not be named at all.
  if (Atmeneti == TAtmenetiFajl::NevtelenHaLehet &&
      (::stat("/proc/self/fd", &Proc) == 0 || ::geteuid() == 0)) {
    Fajl = TLeiro(::openat(MappaLeiro.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, Mod));
    if (Fajl.Nyitva()) {
      IrasMod = TIrasMod::Nevtelen;
      return true;
    }
    if (MappaNemFogad(errno)) return false;
    if (!NincsNevtelen(errno)) Hiba(errno);
  }
  for (int Probalkozas = 0; Probalkozas < 100; ++Probalkozas) {
    std::string Jelolt = UjAtmenetiNev();
    Fajl = TLeiro(::openat(MappaLeiro.Get(), Jelolt.c_str(),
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
  TLeiro Olvaso(::openat(MappaLeiro.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!Olvaso.Nyitva()) return;
  const std::unique_ptr<DIR, TMappaZaro> Mappa(::fdopendir(Olvaso.Get()));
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

void TBiztonsagosFajl::Ir(const void* Adat, std::size_t Meret) {
  if (!Fajl.Nyitva()) Hiba(EBADF);
  const auto* Bajtok = static_cast<const char*>(Adat);
  while (Meret > 0) {
    const ssize_t Most = ::write(Fajl.Get(), Bajtok, Meret);
    if (Most < 0) {
      if (errno == EINTR) continue;
      Hiba(errno);
    }
    Bajtok += Most;
    Meret -= static_cast<std::size_t>(Most);
  }
}

void TBiztonsagosFajl::Befejez() {
  if (Kesz) return;
  if (!Fajl.Nyitva()) Hiba(EBADF);
  switch (IrasMod) {
    case TIrasMod::Kozvetlen:
      if (Fajl.Bezar() != 0) Hiba(errno);
      break;
    case TIrasMod::Helyben:
      if (::fsync(Fajl.Get()) != 0) Hiba(errno);
      if (Fajl.Bezar() != 0) Hiba(errno);
      break;
    case TIrasMod::Nevtelen:
    case TIrasMod::Nevesitett:
      Nevadas();
      break;
  }
  Kesz = true;
}

// The complete temporary file takes the target's name.
void TBiztonsagosFajl::Nevadas() {
  const int F = Fajl.Get();
  if (VoltRegi) {
    // The owner first: changing it may clear the set-id bits set after it.
    if (::fchown(F, RegiTulajdonos, RegiCsoport) != 0) {
      [[maybe_unused]] const int Csoport = ::fchown(F, static_cast<uid_t>(-1), RegiCsoport);
    }
    if (::fchmod(F, RegiMod & 07777) != 0) Hiba(errno);
  }
  if (::fsync(F) != 0) Hiba(errno);

  bool Elnevezve = false;
  if (IrasMod == TIrasMod::Nevtelen) {
    const std::string Proc = "/proc/self/fd/" + std::to_string(F);
    const auto Linkel = [&](const std::string& Ide) {
      if (::linkat(AT_FDCWD, Proc.c_str(), MappaLeiro.Get(), Ide.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
      }
      const int Kod = errno;
      if (Kod == EEXIST) return Kod;
      return ::linkat(F, "", MappaLeiro.Get(), Ide.c_str(), AT_EMPTY_PATH) == 0 ? 0 : Kod;
    };
    // Nothing to replace: the name is given at once, in one step.
    if (!VoltRegi) {
      const int Kod = Linkel(Nev);
      if (Kod != 0 && Kod != EEXIST) Hiba(Kod);
      Elnevezve = Kod == 0;  // else another writer made the file meanwhile: replace it
    }
    // A link cannot replace a file: a temporary name first, then the rename.
    for (int Probalkozas = 0; !Elnevezve && AtmenetiNev.empty(); ++Probalkozas) {
      std::string Jelolt = UjAtmenetiNev();
      const int Kod = Linkel(Jelolt);
      if (Kod == 0) AtmenetiNev = std::move(Jelolt);
      if (Kod != 0 && (Kod != EEXIST || Probalkozas == 100)) Hiba(Kod);
    }
  }
  if (Fajl.Bezar() != 0) Hiba(errno);
  if (!Elnevezve) {
    if (::renameat(MappaLeiro.Get(), AtmenetiNev.c_str(), MappaLeiro.Get(), Nev.c_str()) != 0) {
      Hiba(errno);  // the destructor removes the temporary name
    }
    AtmenetiNev.clear();
  }
  if (MappaSzinkronizalhato && ::fsync(MappaLeiro.Get()) != 0 && errno != EINVAL) Hiba(errno);
}

void FajlmeretKorlatHibakent() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace adat
