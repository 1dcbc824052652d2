#include "data/utvonal_bejaras.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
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

// One walk from the start folder down the names of a path, a link's names
// put in its place as they are met.
class TBejaras {
 public:
  TBejaras(const std::string& Utvonal, TVegsoLink VegsoLink)
      : Ut(Utvonal), Vegso(VegsoLink), MappaKell(Ut.ends_with('/')) {
    Itt = Ut.starts_with('/') ? Gyoker() : TLeiro(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!Itt.Nyitva()) Hiba(errno);
    Nevekre(Ut, Verem);
  }

  TUtvonalCel Vegig() {
    while (!Verem.empty()) {
      const std::string Nev = std::move(Verem.back());
      Verem.pop_back();
      if (std::optional<TUtvonalCel> Cel = Lepes(Nev, Verem.empty())) return std::move(*Cel);
    }
    // No name at all: "/" itself, or a link that led there.
    struct stat Adatok {};
    if (::fstat(Itt.Szama(), &Adatok) != 0) Hiba(errno);
    return Eredmeny(std::move(Itt), ".", &Adatok);
  }

 private:
  // Where a folder that the kernel's own link names leads: a descriptor of
  // ours (Sajat), or the folder the kernel says.
  struct TUgras {
    TLeiro Leiro;
    struct stat Adatok {};
    bool Sajat = false;
  };

  // The name Nev looked up in Itt: the result when the walk ends there, or
  // nothing when it goes on.
  std::optional<TUtvonalCel> Lepes(const std::string& Nev, bool Utolso) {
    struct stat Adatok {};
    if (::fstatat(Itt.Szama(), Nev.c_str(), &Adatok, AT_SYMLINK_NOFOLLOW) != 0) {
      return Hianyzo(Nev, Utolso);
    }
    const bool Kovetendo =
        S_ISLNK(Adatok.st_mode) && (!Utolso || MappaKell || Vegso == TVegsoLink::Kovet);
    if (!Kovetendo) return Bejegyzes(Nev, Adatok, Utolso);
    return Link(Nev, Adatok, Utolso);
  }

  // Nothing of that name: only the final name may be missing, and then it
  // is a name to create, where one can be.
  TUtvonalCel Hianyzo(const std::string& Nev, bool Utolso) {
    if (errno != ENOENT || !Utolso) Hiba(errno);
    if (RagadosLinken) LinkHiba(LetrehozoLinkOk);
    // Nothing can be made in /proc: a descriptor not open (/dev/stdout
    // when standard output is closed) is simply not there.
    if (ProcMappa(Itt.Szama())) throw TFajlHiba(FajlNemTalalhato, Ut);
    return Eredmeny(std::move(Itt), Nev, nullptr);
  }

  // An entry that is not followed: a folder on the way, or the target.
  std::optional<TUtvonalCel> Bejegyzes(const std::string& Nev, const struct stat& Adatok,
                                       bool Utolso) {
    if (Utolso) {
      if (MappaKell && !S_ISDIR(Adatok.st_mode)) Hiba(ENOTDIR);
      return Eredmeny(std::move(Itt), Nev, &Adatok);
    }
    if (!S_ISDIR(Adatok.st_mode)) Hiba(ENOTDIR);
    TLeiro Kovetkezo(
        ::openat(Itt.Szama(), Nev.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!Kovetkezo.Nyitva()) Hiba(errno);
    Itt = std::move(Kovetkezo);
    return std::nullopt;
  }

  // A link to follow: the kernel's protected_symlinks rule first, then a
  // link of /proc where the kernel says it leads, any other by its text.
  std::optional<TUtvonalCel> Link(const std::string& Nev, const struct stat& Adatok, bool Utolso) {
    if (++Linkek > MaxLinkSzam) Hiba(ELOOP);
    VedettLinkSzabaly(Adatok, Utolso);
    if (ProcMappa(Itt.Szama())) {
      if (std::optional<TUgras> Ugras = ProcUgras(Nev)) {
        // A descriptor of ours: used as it is open.
        if (Ugras->Sajat && Utolso && !MappaKell) {
          return Eredmeny(std::move(Ugras->Leiro), {}, &Ugras->Adatok);
        }
        if (!S_ISDIR(Ugras->Adatok.st_mode)) Hiba(ENOTDIR);
        if (Utolso) return Eredmeny(std::move(Ugras->Leiro), ".", &Ugras->Adatok);
        Itt = std::move(Ugras->Leiro);
        return std::nullopt;
      }
    }
    LinkSzovegere(Nev, Adatok, Utolso);
    return std::nullopt;
  }

  // A link in a sticky folder open to all is followed only when the
  // follower owns it or its owner owns the folder.
  void VedettLinkSzabaly(const struct stat& Link, bool Utolso) {
    struct stat MappaAdatok {};
    if (::fstat(Itt.Szama(), &MappaAdatok) != 0) Hiba(errno);
    if ((MappaAdatok.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return;
    if (Link.st_uid != ::geteuid() && Link.st_uid != MappaAdatok.st_uid) LinkHiba(IdegenLinkOk);
    if (Utolso) RagadosLinken = true;
  }

  // The link Nev of the procfs folder Itt when it names a descriptor of
  // ours or a folder (/proc/self, /proc/self/cwd), whatever its text;
  // nothing for any other.
  std::optional<TUgras> ProcUgras(const std::string& Nev) {
    TUgras Ugras;
    if (const int Szam = SajatLeiro(Itt.Szama(), Nev); Szam >= 0) {
      Ugras.Leiro = TLeiro(::fcntl(Szam, F_DUPFD_CLOEXEC, 0));
      if (!Ugras.Leiro.Nyitva()) Hiba(errno);
      if (::fstat(Ugras.Leiro.Szama(), &Ugras.Adatok) != 0) Hiba(errno);
      Ugras.Sajat = true;
      return Ugras;
    }
    Ugras.Leiro = TLeiro(::openat(Itt.Szama(), Nev.c_str(), O_PATH | O_CLOEXEC));
    if (Ugras.Leiro.Nyitva() && ::fstat(Ugras.Leiro.Szama(), &Ugras.Adatok) == 0 &&
        S_ISDIR(Ugras.Adatok.st_mode)) {
      return Ugras;
    }
    return std::nullopt;
  }

  // The link's names in its place, from the root when its text is absolute.
  void LinkSzovegere(const std::string& Nev, const struct stat& Adatok, bool Utolso) {
    const std::string Szoveg = LinkSzoveg(Itt.Szama(), Nev, Adatok.st_size);
    if (Szoveg.empty()) Hiba(errno);
    if (Utolso && Szoveg.ends_with('/')) MappaKell = true;
    Nevekre(Szoveg, Verem);
    if (Szoveg.starts_with('/')) {
      Itt = Gyoker();
      if (!Itt.Nyitva()) Hiba(errno);
    }
    if (Verem.empty()) Verem.emplace_back(".");  // a link to "/"
  }

  // The one place a result is made: Leiro is the folder that holds Nev, or,
  // when Nev is empty, a descriptor of ours that the path names; Adatok is
  // the entry's, when there is one.
  TUtvonalCel Eredmeny(TLeiro Leiro, std::string Nev, const struct stat* Adatok) const {
    TUtvonalCel Cel;
    (Nev.empty() ? Cel.Sajat : Cel.Mappa) = std::move(Leiro);
    Cel.Nev = std::move(Nev);
    Cel.Letezik = Adatok != nullptr;
    if (Adatok != nullptr) Cel.Adatok = *Adatok;
    Cel.MappaKell = MappaKell;
    return Cel;
  }

  [[noreturn]] void Hiba(int Hibakod) const { data::Hiba(Hibakod, Ut); }
  [[noreturn]] void LinkHiba(const char* Ok) const { data::LinkHiba(Ok, Ut); }

  const std::string& Ut;
  const TVegsoLink Vegso;
  bool MappaKell;  // only a folder will do: the path, or the link it ends in, ends in "/"
  bool RagadosLinken = false;  // the final name came through a link in a sticky folder open to all
  int Linkek = 0;
  TLeiro Itt;                      // the folder the next name is looked up in
  std::vector<std::string> Verem;  // the names still to go, the next on top
};

}  // namespace

TUtvonalCel UtvonalFeloldas(const std::string& Ut, TVegsoLink Vegso) {
  if (Ut.empty()) throw TFajlHiba(FajlNemTalalhato, Ut);
  return TBejaras(Ut, Vegso).Vegig();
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
