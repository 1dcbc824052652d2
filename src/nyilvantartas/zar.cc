#include "nyilvantartas/zar.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "data/allapot_mappa.h"
#include "data/biztonsagos_iras.h"
#include "data/fajl_hiba.h"
#include "data/hiba.h"
#include "data/leiro.h"
#include "nyilvantartas/kulcs_ertek.h"

namespace nyilvantartas {
namespace {

constexpr std::string_view Fejlec = "adatfeldolgozas-zar 1";
constexpr std::string_view JegyzetKulcs = "zar";
// A lock is a few hundred bytes: anything longer is none.
constexpr std::size_t LegfeljebbBajt = 64 * 1024;

// --- Files -------------------------------------------------------------------------

// The whole small file at Ut; nothing when it cannot be read (errno set).
std::optional<std::string> Beolvasas(const std::string& Ut) {
  const data::TLeiro Fajl(::open(Ut.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!Fajl.Nyitva()) return std::nullopt;
  std::string Tartalom;
  char Puffer[4096];
  for (;;) {
    const ssize_t Most = ::read(Fajl.Szama(), Puffer, sizeof Puffer);
    if (Most < 0 && errno == EINTR) continue;
    if (Most < 0) return std::nullopt;
    if (Most == 0) return Tartalom;
    Tartalom.append(Puffer, static_cast<std::size_t>(Most));
    if (Tartalom.size() > LegfeljebbBajt) return Tartalom;
  }
}

// Writes Szoveg whole into the descriptor; an errno value, or 0.
int Kiiras(int Leiro, const std::string& Szoveg) {
  for (std::size_t Kesz = 0; Kesz < Szoveg.size();) {
    const ssize_t Most = ::write(Leiro, Szoveg.data() + Kesz, Szoveg.size() - Kesz);
    if (Most < 0 && errno == EINTR) continue;
    if (Most < 0) return errno;
    Kesz += static_cast<std::size_t>(Most);
  }
  return 0;
}

// A hidden temporary name beside Ut that no other writer uses.
std::string AtmenetiNev(const std::string& Ut) {
  std::random_device Veletlen;
  char Jegyek[9] = {};
  std::to_chars(Jegyek, Jegyek + 8, Veletlen() & 0xFFFFFFFFu, 16);
  return Ut + "." + std::to_string(::getpid()) + "-" + Jegyek + ".tmp";
}

// A new file at Ut (none may be there) holding Szoveg, or none: 0 or an errno value.
int UjFajlba(const std::string& Ut, const std::string& Szoveg, mode_t Mod) {
  const data::TLeiro Fajl(
      ::open(Ut.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, Mod));
  if (!Fajl.Nyitva()) return errno;
  if (const int Hiba = Kiiras(Fajl.Szama(), Szoveg); Hiba != 0) {
    ::unlink(Ut.c_str());
    return Hiba;
  }
  return 0;
}

// A new file at Ut holding Szoveg, made whole before it takes the name and
// only where no file has it: 0, EEXIST (a file is there), or an errno value.
int KizarolagosIras(const std::string& Ut, const std::string& Szoveg, mode_t Mod) {
  const std::string Atmeneti = AtmenetiNev(Ut);
  if (const int Hiba = UjFajlba(Atmeneti, Szoveg, Mod); Hiba != 0) return Hiba;
  const int Eredmeny = ::link(Atmeneti.c_str(), Ut.c_str()) == 0 ? 0 : errno;
  ::unlink(Atmeneti.c_str());
  if (Eredmeny == 0 || Eredmeny == EEXIST) return Eredmeny;
  if (Eredmeny != EPERM && Eredmeny != EOPNOTSUPP && Eredmeny != ENOSYS && Eredmeny != EMLINK &&
      Eredmeny != EXDEV) {
    return Eredmeny;
  }
  // A file system without links (vfat, some network shares): the name made
  // exclusively, then filled.
  return UjFajlba(Ut, Szoveg, Mod);
}

// Szoveg at Ut whatever was there, written whole and renamed over it: 0 or an errno value.
int CsereloIras(const std::string& Ut, const std::string& Szoveg, mode_t Mod) {
  const std::string Atmeneti = AtmenetiNev(Ut);
  if (const int Hiba = UjFajlba(Atmeneti, Szoveg, Mod); Hiba != 0) return Hiba;
  if (::rename(Atmeneti.c_str(), Ut.c_str()) != 0) {
    const int Hiba = errno;
    ::unlink(Atmeneti.c_str());
    return Hiba;
  }
  return 0;
}

// The failures that say the folder takes no new file from this user.
bool MappaNemFogad(int Hiba) { return Hiba == EACCES || Hiba == EPERM || Hiba == EROFS; }

// --- Places ------------------------------------------------------------------------

std::string TeljesUt(const std::string& Ut) {
  std::error_code Hiba;
  std::filesystem::path Abszolut = std::filesystem::absolute(Ut, Hiba);
  if (Hiba) return Ut;
  std::filesystem::path Kanonikus = std::filesystem::weakly_canonical(Abszolut, Hiba);
  return Hiba ? Abszolut.lexically_normal().string() : Kanonikus.string();
}

// The state folder's folder of locks and notes; empty when it cannot be had.
std::string ZarMappa(bool Letrehozas) {
  const std::string Allapot = data::AllapotMappa();
  if (Allapot.empty()) return {};
  const std::string Mappa = data::UtAlatta(Allapot, "zarak");
  if (Letrehozas && !data::AllapotMappaLetrehozas(Mappa).Nyitva()) return {};
  return Mappa;
}

// The name in the state folder of the register at the absolute path Teljes
// (FNV-1a of its bytes): one per register, whatever its name's length.
std::string JegyzetNev(const std::string& Teljes) {
  std::uint64_t Hash = 0xcbf29ce484222325ULL;
  for (const char c : Teljes) {
    Hash ^= static_cast<unsigned char>(c);
    Hash *= 0x100000001b3ULL;
  }
  char Jegyek[17] = {};
  std::to_chars(Jegyek, Jegyek + 16, Hash, 16);
  return std::string(Jegyek) + ".zar";
}

TZarAdatok UjAdatok(const std::string& Teljes) {
  return {SajatPeldany(), static_cast<std::int64_t>(std::time(nullptr)), Teljes};
}

TFoglaltsag Foglaltsag(std::string ZarUt, TZarHely Hely) {
  TFoglaltsag F;
  const std::optional<std::string> Szoveg = Beolvasas(ZarUt);
  if (Szoveg) F.Adatok = ZarErtelmezes(*Szoveg);
  F.ZarUt = std::move(ZarUt);
  F.Hely = Hely;
  if (F.Adatok) {
    F.Allapot = PeldanyAllapot(F.Adatok->Peldany);
    F.EbbenAProgramban = F.Adatok->Peldany == SajatPeldany();
  }
  return F;
}

// The note of a lock beside the register: the lock's own text and its path.
std::string JegyzetSzoveg(const TZarAdatok& Adatok, const std::string& ZarUt) {
  return ZarSzoveg(Adatok) + KulcsSor(JegyzetKulcs, ZarUt);
}

// The note written (best effort: a lock works without it; only a crash's
// lock then stays until it is taken over). Its path, or empty.
std::string JegyzetIras(const TZarAdatok& Adatok, const std::string& ZarUt) {
  const std::string Mappa = ZarMappa(true);
  if (Mappa.empty()) return {};
  const std::string Ut = data::UtAlatta(Mappa, JegyzetNev(Adatok.Fajl));
  try {
    data::TBiztonsagosFajl Fajl(Ut, data::TAtmenetiFajl::NevtelenHaLehet, data::TTartalom::Naplo);
    const std::string Szoveg = JegyzetSzoveg(Adatok, ZarUt);
    Fajl.Ir(Szoveg.data(), Szoveg.size());
    Fajl.Befejez();
  } catch (const data::THiba&) {
    return {};
  }
  return Ut;
}

// Removes the file at Ut where it still says Adatok.
void SajatTorlese(const std::string& Ut, const TZarAdatok& Adatok) {
  const std::optional<std::string> Szoveg = Beolvasas(Ut);
  if (!Szoveg) return;
  const std::optional<TZarAdatok> Benne = ZarErtelmezes(*Szoveg);
  if (Benne && *Benne == Adatok) ::unlink(Ut.c_str());
}

[[noreturn]] void ZarHiba(const std::string& Ut, const std::string& ZarUt, int Hibakod) {
  throw data::THiba(
      "A nyilvántartás zárja (" + ZarUt + ") nem hozható létre: " +
          data::OkkalEgyutt(data::AlapHibaSzoveg(Hibakod), data::RendszerOk(Hibakod)) + ".",
      Ut);
}

}  // namespace

std::string ZarSzoveg(const TZarAdatok& A) {
  return std::string(Fejlec) + "\n" + PeldanyMezok(A.Peldany) +
         KulcsSor("ota", std::to_string(A.Ota)) + KulcsSor("fajl", A.Fajl);
}

std::optional<TZarAdatok> ZarErtelmezes(const std::string& Szoveg) {
  if (!Szoveg.starts_with(std::string(Fejlec) + "\n")) return std::nullopt;
  TZarAdatok A;
  if (!PeldanyMezokbol(Szoveg, A.Peldany) || !KulcsSzam(KulcsErtek(Szoveg, "ota"), A.Ota)) {
    return std::nullopt;
  }
  A.Fajl = KulcsErtek(Szoveg, "fajl").value_or("");
  return A;
}

std::string ZarUtja(const std::string& Ut) {
  const std::filesystem::path Teljes(TeljesUt(Ut));
  return (Teljes.parent_path() / (".~lock." + Teljes.filename().string() + "#")).string();
}

// --- The lock ------------------------------------------------------------------------

TZar::TZar(std::string Ut, TZarHely Hely, TZarAdatok Adatok, std::string Jegyzet)
    : ZarUt(std::move(Ut)),
      ZarHely(Hely),
      Sajat(std::move(Adatok)),
      JegyzetUt(std::move(Jegyzet)) {}

TZar::TZar(TZar&& Masik) noexcept
    : ZarUt(std::exchange(Masik.ZarUt, {})),
      ZarHely(Masik.ZarHely),
      Sajat(std::move(Masik.Sajat)),
      JegyzetUt(std::exchange(Masik.JegyzetUt, {})) {}

TZar& TZar::operator=(TZar&& Masik) noexcept {
  if (this != &Masik) {
    Elengedes();
    ZarUt = std::exchange(Masik.ZarUt, {});
    ZarHely = Masik.ZarHely;
    Sajat = std::move(Masik.Sajat);
    JegyzetUt = std::exchange(Masik.JegyzetUt, {});
  }
  return *this;
}

TZar::~TZar() { Elengedes(); }

void TZar::Elengedes() noexcept {
  if (!ZarUt.empty()) SajatTorlese(ZarUt, Sajat);
  if (!JegyzetUt.empty() && JegyzetUt != ZarUt) SajatTorlese(JegyzetUt, Sajat);
  ZarUt.clear();
  JegyzetUt.clear();
}

bool TZar::Sajatja() const {
  const std::optional<std::string> Szoveg = Beolvasas(ZarUt);
  if (!Szoveg) return false;
  const std::optional<TZarAdatok> Benne = ZarErtelmezes(*Szoveg);
  return Benne && *Benne == Sajat;
}

std::variant<TZar, TFoglaltsag> TZar::Megszerzes(const std::string& Ut) {
  const std::string Teljes = TeljesUt(Ut);
  const TZarAdatok Adatok = UjAdatok(Teljes);
  const std::string Mellette = ZarUtja(Teljes);
  struct stat Allapot {};
  if (::lstat(Mellette.c_str(), &Allapot) == 0) return Foglaltsag(Mellette, TZarHely::Mellette);
  const int Hiba = KizarolagosIras(Mellette, ZarSzoveg(Adatok), 0644);
  if (Hiba == 0) return TZar(Mellette, TZarHely::Mellette, Adatok, JegyzetIras(Adatok, Mellette));
  if (Hiba == EEXIST) return Foglaltsag(Mellette, TZarHely::Mellette);
  if (!MappaNemFogad(Hiba)) ZarHiba(Ut, Mellette, Hiba);
  // The folder takes no file: the lock in the state folder.
  const std::string Mappa = ZarMappa(true);
  if (Mappa.empty()) ZarHiba(Ut, Mellette, Hiba);
  const std::string Masutt = data::UtAlatta(Mappa, JegyzetNev(Teljes));
  const int Masodik = KizarolagosIras(Masutt, ZarSzoveg(Adatok), 0600);
  if (Masodik == 0) return TZar(Masutt, TZarHely::AllapotMappaban, Adatok, {});
  if (Masodik == EEXIST) return Foglaltsag(Masutt, TZarHely::AllapotMappaban);
  ZarHiba(Ut, Masutt, Masodik);
}

TZar TZar::Atvetel(const std::string& Ut) {
  const std::string Teljes = TeljesUt(Ut);
  const TZarAdatok Adatok = UjAdatok(Teljes);
  const std::string Mellette = ZarUtja(Teljes);
  const int Hiba = CsereloIras(Mellette, ZarSzoveg(Adatok), 0644);
  if (Hiba == 0) return TZar(Mellette, TZarHely::Mellette, Adatok, JegyzetIras(Adatok, Mellette));
  if (!MappaNemFogad(Hiba)) ZarHiba(Ut, Mellette, Hiba);
  const std::string Mappa = ZarMappa(true);
  if (Mappa.empty()) ZarHiba(Ut, Mellette, Hiba);
  const std::string Masutt = data::UtAlatta(Mappa, JegyzetNev(Teljes));
  if (const int Masodik = CsereloIras(Masutt, ZarSzoveg(Adatok), 0600); Masodik != 0) {
    ZarHiba(Ut, Masutt, Masodik);
  }
  return TZar(Masutt, TZarHely::AllapotMappaban, Adatok, {});
}

std::optional<TFoglaltsag> ZarAllapot(const std::string& Ut) {
  const std::string Teljes = TeljesUt(Ut);
  const std::string Mellette = ZarUtja(Teljes);
  struct stat Allapot {};
  if (::lstat(Mellette.c_str(), &Allapot) == 0) return Foglaltsag(Mellette, TZarHely::Mellette);
  const std::string Mappa = ZarMappa(false);
  if (Mappa.empty()) return std::nullopt;
  const std::string Masutt = data::UtAlatta(Mappa, JegyzetNev(Teljes));
  const std::optional<std::string> Szoveg = Beolvasas(Masutt);
  // A note of a lock beside the register is no lock of its own.
  if (!Szoveg || KulcsErtek(*Szoveg, JegyzetKulcs)) return std::nullopt;
  return Foglaltsag(Masutt, TZarHely::AllapotMappaban);
}

int ElhagyottZarakTorlese() {
  const std::string Mappa = ZarMappa(false);
  if (Mappa.empty()) return 0;
  struct TZaro {
    void operator()(DIR* d) const { ::closedir(d); }
  };
  const std::unique_ptr<DIR, TZaro> Bejaro(::opendir(Mappa.c_str()));
  if (!Bejaro) return 0;
  std::vector<std::string> Nevek;
  while (const dirent* Bejegyzes = ::readdir(Bejaro.get())) {
    const std::string_view Nev = Bejegyzes->d_name;
    if (Nev.ends_with(".zar") && !Nev.starts_with(".")) Nevek.emplace_back(Nev);
  }
  int Torolt = 0;
  for (const std::string& Nev : Nevek) {
    const std::string Ut = data::UtAlatta(Mappa, Nev);
    const std::optional<std::string> Szoveg = Beolvasas(Ut);
    if (!Szoveg) continue;
    const std::optional<TZarAdatok> Adatok = ZarErtelmezes(*Szoveg);
    if (!Adatok || PeldanyAllapot(Adatok->Peldany) != TPeldanyAllapot::Megszunt) continue;
    if (const std::optional<std::string> Mellette = KulcsErtek(*Szoveg, JegyzetKulcs)) {
      const std::optional<std::string> Ott = Beolvasas(*Mellette);
      const std::optional<TZarAdatok> OttAdatok = Ott ? ZarErtelmezes(*Ott) : std::nullopt;
      if (OttAdatok && *OttAdatok == *Adatok && ::unlink(Mellette->c_str()) == 0) ++Torolt;
    } else {
      ++Torolt;  // a lock of its own
    }
    ::unlink(Ut.c_str());
  }
  return Torolt;
}

}  // namespace nyilvantartas
