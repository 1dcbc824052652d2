#include "data/utvonal_bejaras.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "data/fajl_hiba.h"

namespace data {
namespace {

// Symbolic links may chain this deep, as the kernel allows.
constexpr int MaxLinkSzam = 40;

// Why a link is not followed.
constexpr const char* IdegenLinkOk =
    "nem követem: idegen szimbolikus link ragadós, mindenki által írható mappában";
constexpr const char* LetrehozoLinkOk =
    "nem hozok létre fájlt ragadós, mindenki által írható mappában álló szimbolikus linken át";

[[noreturn]] void Hiba(int Hibakod, const std::string& Ut) {
  // A missing name here is always a folder on the way (a missing final name
  // is no failure).
  throw TFajlHiba(Hibakod == ENOENT ? OkkalEgyutt(ErvenytelenFajlnev, RendszerOk(Hibakod))
                                    : RendszerHibaSzoveg(Hibakod, Ut),
                  Ut);
}

[[noreturn]] void LinkHiba(const char* Ok, const std::string& Ut) {
  throw TFajlHiba(OkkalEgyutt(HozzaferesMegtagadva, Ok), Ut);
}

// Pushes the names of Ut so that its first name is on top of Verem.
void Nevekre(std::string_view Ut, std::vector<std::string>& Verem) {
  std::vector<std::string_view> Nevek;
  while (!Ut.empty()) {
    const auto Per = Ut.find('/');
    const std::string_view Nev = Ut.substr(0, Per);
    if (!Nev.empty()) Nevek.push_back(Nev);
    if (Per == std::string_view::npos) break;
    Ut.remove_prefix(Per + 1);
  }
  for (auto It = Nevek.rbegin(); It != Nevek.rend(); ++It) Verem.emplace_back(*It);
}

// The text of the link Nev in the folder Mappa; errno is set when empty.
std::string LinkSzoveg(int Mappa, const std::string& Nev, off_t Meret) {
  std::string Szoveg(static_cast<std::size_t>(Meret > 0 ? Meret : 255) + 1, '\0');
  for (;;) {
    const ssize_t Hossz = ::readlinkat(Mappa, Nev.c_str(), Szoveg.data(), Szoveg.size());
    if (Hossz < 0) return {};
    if (static_cast<std::size_t>(Hossz) < Szoveg.size()) {
      Szoveg.resize(static_cast<std::size_t>(Hossz));
      if (Szoveg.empty()) errno = ENOENT;
      return Szoveg;
    }
    Szoveg.resize(Szoveg.size() * 2);  // a procfs link tells no size
  }
}

bool UgyanazaMappa(const struct stat& Adatok, const char* Ut) {
  struct stat Masik {};
  return ::stat(Ut, &Masik) == 0 && Masik.st_dev == Adatok.st_dev && Masik.st_ino == Adatok.st_ino;
}

// The descriptor the link Nev in the procfs folder Mappa names, when Mappa is
// this process's own table of descriptors; -1 otherwise.
int SajatLeiro(int Mappa, const std::string& Nev) {
  int Szam = -1;
  const auto [Vege, Hibas] = std::from_chars(Nev.data(), Nev.data() + Nev.size(), Szam);
  if (Hibas != std::errc() || Vege != Nev.data() + Nev.size() || Szam < 0) return -1;
  struct stat Adatok {};
  if (::fstat(Mappa, &Adatok) != 0) return -1;
  if (!UgyanazaMappa(Adatok, "/proc/self/fd") && !UgyanazaMappa(Adatok, "/proc/thread-self/fd")) {
    return -1;
  }
  return ::fcntl(Szam, F_GETFD) >= 0 ? Szam : -1;
}

bool ProcMappa(int Mappa) {
  struct statfs Adatok {};
  return ::fstatfs(Mappa, &Adatok) == 0 && Adatok.f_type == PROC_SUPER_MAGIC;
}

TLeiro Gyoker() { return TLeiro(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)); }

}  // namespace

TUtvonalCel UtvonalFeloldas(const std::string& Ut, TVegsoLink Vegso) {
  TUtvonalCel Cel;
  if (Ut.empty()) throw TFajlHiba(FajlNemTalalhato, Ut);
  TLeiro Itt =
      Ut.starts_with('/') ? Gyoker() : TLeiro(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!Itt.Nyitva()) Hiba(errno, Ut);
  std::vector<std::string> Verem;
  Nevekre(Ut, Verem);
  bool MappaKell = Ut.ends_with('/');
  // The final name came through a link in a sticky folder open to all.
  bool RagadosLinken = false;
  int Linkek = 0;

  while (!Verem.empty()) {
    const std::string Nev = std::move(Verem.back());
    Verem.pop_back();
    const bool Utolso = Verem.empty();
    struct stat Adatok {};
    if (::fstatat(Itt.Szama(), Nev.c_str(), &Adatok, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT || !Utolso) Hiba(errno, Ut);
      if (RagadosLinken) LinkHiba(LetrehozoLinkOk, Ut);
      // Nothing can be made in /proc: a descriptor not open (/dev/stdout
      // when standard output is closed) is simply not there.
      if (ProcMappa(Itt.Szama())) throw TFajlHiba(FajlNemTalalhato, Ut);
      Cel.Mappa = std::move(Itt);
      Cel.Nev = Nev;
      Cel.MappaKell = MappaKell;
      return Cel;
    }
    const bool Kovetendo =
        S_ISLNK(Adatok.st_mode) && (!Utolso || MappaKell || Vegso == TVegsoLink::Kovet);
    if (!Kovetendo) {
      if (!Utolso) {
        if (!S_ISDIR(Adatok.st_mode)) Hiba(ENOTDIR, Ut);
        TLeiro Kovetkezo(
            ::openat(Itt.Szama(), Nev.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!Kovetkezo.Nyitva()) Hiba(errno, Ut);
        Itt = std::move(Kovetkezo);
        continue;
      }
      if (MappaKell && !S_ISDIR(Adatok.st_mode)) Hiba(ENOTDIR, Ut);
      Cel.Mappa = std::move(Itt);
      Cel.Nev = Nev;
      Cel.Letezik = true;
      Cel.Adatok = Adatok;
      Cel.MappaKell = MappaKell;
      return Cel;
    }

    // A link. The kernel's protected_symlinks rule first.
    if (++Linkek > MaxLinkSzam) Hiba(ELOOP, Ut);
    struct stat MappaAdatok {};
    if (::fstat(Itt.Szama(), &MappaAdatok) != 0) Hiba(errno, Ut);
    if ((MappaAdatok.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH)) {
      if (Adatok.st_uid != ::geteuid() && Adatok.st_uid != MappaAdatok.st_uid) {
        LinkHiba(IdegenLinkOk, Ut);
      }
      if (Utolso) RagadosLinken = true;
    }

    if (ProcMappa(Itt.Szama())) {
      // A descriptor of ours: used as it is open.
      if (const int Szam = SajatLeiro(Itt.Szama(), Nev); Szam >= 0) {
        TLeiro Masolat(::fcntl(Szam, F_DUPFD_CLOEXEC, 0));
        if (!Masolat.Nyitva()) Hiba(errno, Ut);
        struct stat Nyitott {};
        if (::fstat(Masolat.Szama(), &Nyitott) != 0) Hiba(errno, Ut);
        if (Utolso && !MappaKell) {
          Cel.Sajat = std::move(Masolat);
          Cel.Letezik = true;
          Cel.Adatok = Nyitott;
          return Cel;
        }
        if (!S_ISDIR(Nyitott.st_mode)) Hiba(ENOTDIR, Ut);
        if (Utolso) {
          Cel.Mappa = std::move(Masolat);
          Cel.Nev = ".";
          Cel.Letezik = true;
          Cel.Adatok = Nyitott;
          return Cel;
        }
        Itt = std::move(Masolat);
        continue;
      }
      // Another of the kernel's own links to a folder (/proc/self,
      // /proc/self/cwd): where the kernel says it leads, whatever its text.
      TLeiro Ugras(::openat(Itt.Szama(), Nev.c_str(), O_PATH | O_CLOEXEC));
      struct stat Hova {};
      if (Ugras.Nyitva() && ::fstat(Ugras.Szama(), &Hova) == 0 && S_ISDIR(Hova.st_mode)) {
        if (Utolso) {
          Cel.Mappa = std::move(Ugras);
          Cel.Nev = ".";
          Cel.Letezik = true;
          Cel.Adatok = Hova;
          Cel.MappaKell = MappaKell;
          return Cel;
        }
        Itt = std::move(Ugras);
        continue;
      }
    }

    const std::string Szoveg = LinkSzoveg(Itt.Szama(), Nev, Adatok.st_size);
    if (Szoveg.empty()) Hiba(errno, Ut);
    if (Utolso && Szoveg.ends_with('/')) MappaKell = true;
    Nevekre(Szoveg, Verem);
    if (Szoveg.starts_with('/')) {
      Itt = Gyoker();
      if (!Itt.Nyitva()) Hiba(errno, Ut);
    }
    if (Verem.empty()) {  // a link to "/"
      Verem.emplace_back(".");
    }
  }
  // No name at all: "/" itself, or a link that led there.
  struct stat Adatok {};
  if (::fstat(Itt.Szama(), &Adatok) != 0) Hiba(errno, Ut);
  Cel.Mappa = std::move(Itt);
  Cel.Nev = ".";
  Cel.Letezik = true;
  Cel.Adatok = Adatok;
  Cel.MappaKell = MappaKell;
  return Cel;
}

bool UtvonalAdatai(const std::string& Ut, struct stat& Adatok) {
  try {
    const TUtvonalCel Cel = UtvonalFeloldas(Ut);
    if (!Cel.Letezik) return false;
    Adatok = Cel.Adatok;
    return true;
  } catch (const TFajlHiba&) {
    return false;
  }
}

}  // namespace data
