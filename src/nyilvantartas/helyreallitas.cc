#include "nyilvantartas/helyreallitas.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <string_view>

#include "data/allapot_mappa.h"
#include "data/biztonsagos_iras.h"
#include "data/fajl_hiba.h"
#include "data/kis_vegu.h"
#include "data/leiro.h"
#include "data/visszaallito_naplo.h"
#include "nyilvantartas/kulcs_ertek.h"
#include "nyilvantartas/nyilvantartas_olvasas.h"

namespace nyilvantartas {
namespace {

constexpr std::string_view Fejlec = "adatfeldolgozas-helyreallitas 1";
constexpr char Jel[9] = "AFHELYRE";
constexpr std::uint32_t Valtozat = 1;
constexpr std::string_view Kiterjesztes = ".helyre";
// A description is a few hundred bytes (and a path).
constexpr std::uint64_t LegfeljebbLeiras = 1 << 20;

using data::Tesz;
using data::Vesz;

std::string LeirasSzoveg(const THelyreallitasLeiras& L) {
  std::string Szoveg = std::string(Fejlec) + "\n";
  Szoveg += KulcsSor("fajl", L.Fajl);
  Szoveg += KulcsSor("letezett", L.Allapot.Letezik ? "1" : "0");
  Szoveg += KulcsSor("eszkoz", std::to_string(L.Allapot.Eszkoz));
  Szoveg += KulcsSor("inode", std::to_string(L.Allapot.Inode));
  Szoveg += KulcsSor("fajlmeret", std::to_string(L.Allapot.Meret));
  Szoveg += KulcsSor("modositas", std::to_string(L.Allapot.ModositasMp));
  Szoveg += KulcsSor("modositas_ns", std::to_string(L.Allapot.ModositasNs));
  Szoveg += KulcsSor("ido", std::to_string(L.Ido));
  Szoveg += KulcsSor("valtozasok", std::to_string(L.Valtozasok));
  Szoveg += KulcsSor("meret", std::to_string(L.Meret));
  Szoveg += PeldanyMezok(L.Peldany);
  return Szoveg;
}

bool LeirasErtelmezes(std::string_view Szoveg, THelyreallitasLeiras& L) {
  if (!Szoveg.starts_with(std::string(Fejlec) + "\n")) return false;
  const std::optional<std::string> Fajl = KulcsErtek(Szoveg, "fajl");
  if (!Fajl || !KulcsSzam(KulcsErtek(Szoveg, "ido"), L.Ido) ||
      !KulcsSzam(KulcsErtek(Szoveg, "valtozasok"), L.Valtozasok) ||
      !KulcsSzam(KulcsErtek(Szoveg, "meret"), L.Meret) || !PeldanyMezokbol(Szoveg, L.Peldany)) {
    return false;
  }
  L.Fajl = *Fajl;
  L.Allapot.Letezik = KulcsErtek(Szoveg, "letezett") == "1";
  if (L.Allapot.Letezik) {
    std::uint64_t Eszkoz = 0;
    std::uint64_t Inode = 0;
    std::int64_t Meret = 0;
    if (!KulcsSzam(KulcsErtek(Szoveg, "eszkoz"), Eszkoz) ||
        !KulcsSzam(KulcsErtek(Szoveg, "inode"), Inode) ||
        !KulcsSzam(KulcsErtek(Szoveg, "fajlmeret"), Meret) ||
        !KulcsSzam(KulcsErtek(Szoveg, "modositas"), L.Allapot.ModositasMp) ||
        !KulcsSzam(KulcsErtek(Szoveg, "modositas_ns"), L.Allapot.ModositasNs)) {
      return false;
    }
    L.Allapot.Eszkoz = static_cast<dev_t>(Eszkoz);
    L.Allapot.Inode = static_cast<ino_t>(Inode);
    L.Allapot.Meret = static_cast<off_t>(Meret);
  }
  return true;
}

[[noreturn]] void NemMasolat(const std::string& Ut, const std::string& Miert) {
  throw data::THiba("A helyreállítási másolat nem olvasható: " + Miert + ".", Ut);
}

// pread of exactly Meret bytes at Hely; false at a failure or the file's end.
bool Olvas(int Leiro, void* Ide, std::size_t Meret, std::uint64_t Hely) {
  auto* Cel = static_cast<char*>(Ide);
  while (Meret > 0) {
    const ssize_t Most = ::pread(Leiro, Cel, Meret, static_cast<off_t>(Hely));
    if (Most < 0 && errno == EINTR) continue;
    if (Most <= 0) return false;
    Cel += Most;
    Hely += static_cast<std::uint64_t>(Most);
    Meret -= static_cast<std::size_t>(Most);
  }
  return true;
}

// The copy open at Leiro (found at Ut): its description, and in BajtCrc the
// checksum its bytes must have. Throws data::THiba where it is no whole copy.
THelyreallitasLeiras Leiras(int Leiro, const std::string& Ut, std::uint32_t& BajtCrc) {
  struct stat Adatok {};
  if (::fstat(Leiro, &Adatok) != 0) {
    throw data::TFajlHiba(data::RendszerHibaSzoveg(errno, Ut), Ut);
  }
  const auto Meret = static_cast<std::uint64_t>(Adatok.st_size);
  if (!S_ISREG(Adatok.st_mode) || Meret < HelyreallitasZaroMeret) NemMasolat(Ut, "túl rövid");
  unsigned char Zaro[HelyreallitasZaroMeret];
  if (!Olvas(Leiro, Zaro, sizeof Zaro, Meret - HelyreallitasZaroMeret)) {
    NemMasolat(Ut, "a zárórésze nem olvasható");
  }
  if (std::memcmp(Zaro + 20, Jel, 8) != 0 || Vesz(Zaro + 16, 4) != Valtozat) {
    NemMasolat(Ut, "nincs benne a záró jel");
  }
  const std::uint64_t LeirasHossz = Vesz(Zaro, 8);
  if (LeirasHossz > LegfeljebbLeiras || LeirasHossz > Meret - HelyreallitasZaroMeret) {
    NemMasolat(Ut, "a leírás hossza hibás");
  }
  const std::uint64_t BajtMeret = Meret - HelyreallitasZaroMeret - LeirasHossz;
  std::string Szoveg(static_cast<std::size_t>(LeirasHossz), '\0');
  if (!Olvas(Leiro, Szoveg.data(), Szoveg.size(), BajtMeret)) {
    NemMasolat(Ut, "a leírása nem olvasható");
  }
  if (data::Crc32(data::Crc32(0, nullptr, 0), Szoveg.data(), Szoveg.size()) != Vesz(Zaro + 12, 4)) {
    NemMasolat(Ut, "a leírása sérült");
  }
  THelyreallitasLeiras L;
  if (!LeirasErtelmezes(Szoveg, L) || L.Meret != BajtMeret) NemMasolat(Ut, "a leírása hibás");
  BajtCrc = static_cast<std::uint32_t>(Vesz(Zaro + 8, 4));
  return L;
}

data::TLeiro Megnyitas(const std::string& Ut) {
  data::TLeiro Fajl(::open(Ut.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!Fajl.Nyitva()) throw data::TFajlHiba(data::RendszerHibaSzoveg(errno, Ut), Ut);
  return Fajl;
}

}  // namespace

std::string HelyreallitasMappa() {
  const std::string Allapot = data::AllapotMappa();
  return Allapot.empty() ? std::string() : data::UtAlatta(Allapot, "helyreallitas");
}

std::string UjHelyreallitasUt() {
  const std::string Mappa = HelyreallitasMappa();
  if (Mappa.empty()) {
    throw data::THiba(
        "A helyreállítási másolatnak nincs helye (nincs XDG_STATE_HOME, HOME, sem saját mappa); "
        "állítsa az XDG_STATE_HOME változót egy saját, írható mappára.");
  }
  if (!data::AllapotMappaLetrehozas(Mappa).Nyitva()) {
    const int Hiba = errno;
    throw data::THiba("A helyreállítási másolatok mappája, " + Mappa + ", nem írható (" +
                      data::RendszerOk(Hiba) +
                      "); állítsa az XDG_STATE_HOME változót egy saját, írható mappára.");
  }
  std::random_device Veletlen;
  char Jegyek[9] = {};
  std::to_chars(Jegyek, Jegyek + 8, Veletlen() & 0xFFFFFFFFu, 16);
  const TProgramPeldany& Sajat = SajatPeldany();
  return data::UtAlatta(Mappa, std::to_string(Sajat.Pid) + "-" + std::to_string(Sajat.Inditas) +
                                   "-" + Jegyek + std::string(Kiterjesztes));
}

void HelyreallitasIras(const std::string& Ut, const TNyilvantartasKep& Kep, THelyreallitasLeiras L,
                       const data::TFolyamat& Folyamat) {
  L.Meret = Kep.Meret();
  L.Peldany = SajatPeldany();
  data::TBiztonsagosFajl Fajl(Ut, data::TAtmenetiFajl::NevtelenHaLehet, data::TTartalom::Naplo);
  std::uint32_t Crc = data::Crc32(0, nullptr, 0);
  Kep.Bejaras(
      [&](const unsigned char* Bajtok, std::size_t Meret) {
        Crc = data::Crc32(Crc, Bajtok, Meret);
        Fajl.Ir(Bajtok, Meret);
      },
      Folyamat);
  const std::string Szoveg = LeirasSzoveg(L);
  std::string Zaro;
  Tesz(Zaro, Szoveg.size(), 8);
  Tesz(Zaro, Crc, 4);
  Tesz(Zaro, data::Crc32(data::Crc32(0, nullptr, 0), Szoveg.data(), Szoveg.size()), 4);
  Tesz(Zaro, Valtozat, 4);
  Zaro.append(Jel, 8);
  Fajl.Ir(Szoveg.data(), Szoveg.size());
  Fajl.Ir(Zaro.data(), Zaro.size());
  Fajl.Befejez();
}

THelyreallitasLeiras HelyreallitasLeirasa(const std::string& Ut) {
  const data::TLeiro Fajl = Megnyitas(Ut);
  std::uint32_t Crc = 0;
  return Leiras(Fajl.Szama(), Ut, Crc);
}

TNyilvantartas HelyreallitasBeolvasasa(const std::string& Ut, const data::TFolyamat& Folyamat) {
  const data::TLeiro Fajl = Megnyitas(Ut);
  std::uint32_t VartCrc = 0;
  const THelyreallitasLeiras L = Leiras(Fajl.Szama(), Ut, VartCrc);
  const std::uint64_t Rekordok = L.Meret / data::ElemMeret;
  std::uint32_t Crc = data::Crc32(0, nullptr, 0);
  std::uint64_t Hely = 0;
  TNyilvantartas N = NyilvantartasRekordokbol(
      Rekordok,
      [&](unsigned char* Ide, std::uint64_t Db) -> std::uint64_t {
        const std::size_t Meret = Db * data::ElemMeret;
        if (!Olvas(Fajl.Szama(), Ide, Meret, Hely)) NemMasolat(Ut, "a rekordjai nem olvashatók");
        Crc = data::Crc32(Crc, Ide, Meret);
        Hely += Meret;
        return Db;
      },
      std::string(), Ut, Folyamat);
  std::string Maradek(static_cast<std::size_t>(L.Meret - Hely), '\0');
  if (!Olvas(Fajl.Szama(), Maradek.data(), Maradek.size(), Hely)) {
    NemMasolat(Ut, "a vége nem olvasható");
  }
  Crc = data::Crc32(Crc, Maradek.data(), Maradek.size());
  if (Crc != VartCrc) NemMasolat(Ut, "a tartalma sérült (az ellenőrzőösszege nem egyezik)");
  N.MaradekBeallitasa(std::move(Maradek));
  return N;
}

std::vector<TElhagyottMasolat> ElhagyottMasolatok() {
  std::vector<TElhagyottMasolat> Masolatok;
  const std::string Mappa = HelyreallitasMappa();
  if (Mappa.empty()) return Masolatok;
  struct TZaro {
    void operator()(DIR* d) const { ::closedir(d); }
  };
  const std::unique_ptr<DIR, TZaro> Bejaro(::opendir(Mappa.c_str()));
  if (!Bejaro) return Masolatok;
  std::vector<std::string> Nevek;
  while (const dirent* Bejegyzes = ::readdir(Bejaro.get())) {
    const std::string_view Nev = Bejegyzes->d_name;
    if (Nev.ends_with(Kiterjesztes) && !Nev.starts_with(".")) Nevek.emplace_back(Nev);
  }
  for (const std::string& Nev : Nevek) {
    const std::string Ut = data::UtAlatta(Mappa, Nev);
    try {
      THelyreallitasLeiras L = HelyreallitasLeirasa(Ut);
      if (PeldanyAllapot(L.Peldany) != TPeldanyAllapot::Megszunt) continue;
      Masolatok.push_back({Ut, std::move(L)});
    } catch (const data::THiba&) {
      // Not a whole copy: nothing to offer.
    }
  }
  std::sort(Masolatok.begin(), Masolatok.end(),
            [](const TElhagyottMasolat& a, const TElhagyottMasolat& b) {
              return a.Leiras.Ido != b.Leiras.Ido ? a.Leiras.Ido < b.Leiras.Ido : a.Ut < b.Ut;
            });
  return Masolatok;
}

}  // namespace nyilvantartas
