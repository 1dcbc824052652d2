#include "data/fajl_hiba.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace data {
namespace {

// The folder the path points into exists (the file itself may not).
bool SzuloMappaLetezik(const std::string& Utvonal) {
  const auto Per = Utvonal.find_last_of('/');
  if (Per == std::string::npos) return true;  // the working folder
  const std::string Mappa = Per == 0 ? "/" : Utvonal.substr(0, Per);
  struct stat Adatok {};
  return ::stat(Mappa.c_str(), &Adatok) == 0 && S_ISDIR(Adatok.st_mode);
}

}  // namespace

// The system's own reason, in English whatever the locale, so that it reads
// the same everywhere.
std::string RendszerOk(int Hibakod) {
  const char* Ok = ::strerrordesc_np(Hibakod);
  return Ok != nullptr ? std::string(Ok) : std::string();
}

std::string OkkalEgyutt(const std::string& Alap, const std::string& Ok) {
  return Ok.empty() ? Alap : Alap + " (" + Ok + ")";
}

TFajlHiba HibasRekord(const std::string& Utvonal, std::uint64_t Hely, const std::string& Leiras) {
  return TFajlHiba("Hibás adat a(z) " + std::to_string(Hely) + ". rekordban: " + Leiras, Utvonal);
}

std::string IsmeretlenHibaSzoveg(int Szam) {
  char Szoveg[48];
  std::snprintf(Szoveg, sizeof Szoveg, "Unknown Run-Time error : %3.3d", Szam);
  return Szoveg;
}

std::string AlapHibaSzoveg(int Hibakod) {
  switch (Hibakod) {
    case ENOENT:
      return FajlNemTalalhato;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return ErvenytelenFajlnev;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return HozzaferesMegtagadva;
    case EMFILE:
    case ENFILE:
      return TulSokNyitottFajl;
    default:
      return IsmeretlenHibaSzoveg(Hibakod);
  }
}

std::string RendszerHibaSzoveg(int Hibakod, const std::string& Utvonal) {
  switch (Hibakod) {
    case ENOENT:
      if (SzuloMappaLetezik(Utvonal)) return FajlNemTalalhato;
      return OkkalEgyutt(ErvenytelenFajlnev, RendszerOk(Hibakod));
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return OkkalEgyutt(ErvenytelenFajlnev, RendszerOk(Hibakod));
    default: {
      const std::string Alap = AlapHibaSzoveg(Hibakod);
      // A text of its own says enough; a number needs its reason.
      return Alap == IsmeretlenHibaSzoveg(Hibakod) ? OkkalEgyutt(Alap, RendszerOk(Hibakod)) : Alap;
    }
  }
}

}  // namespace data
