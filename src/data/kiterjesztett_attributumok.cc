#include "data/kiterjesztett_attributumok.h"

#include <sys/xattr.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace data {
namespace {

constexpr const char* HozzaferesiAcl = "system.posix_acl_access";

// Whether the new file must have the attribute for the replacement to keep
// what the old one promised (who may read it, what its owner stored on it).
bool Szukseges(std::string_view Nev) {
  return Nev == HozzaferesiAcl || Nev == "system.nfs4_acl" || Nev.starts_with("user.") ||
         Nev.starts_with("trusted.");
}

// The attribute names of the file Leiro, one after the other, each ended by
// NUL; empty when it has none (or the file system keeps none).
std::vector<char> Nevek(int Leiro, int& Hibakod) {
  std::vector<char> Lista;
  for (;;) {
    const ssize_t Meret = ::flistxattr(Leiro, nullptr, 0);
    if (Meret < 0) {
      Hibakod = errno == ENOTSUP ? 0 : errno;
      return {};
    }
    Lista.resize(static_cast<std::size_t>(Meret));
    if (Meret == 0) return Lista;
    const ssize_t Kapott = ::flistxattr(Leiro, Lista.data(), Lista.size());
    if (Kapott >= 0) {
      Lista.resize(static_cast<std::size_t>(Kapott));
      return Lista;
    }
    if (errno != ERANGE) {  // ERANGE: it grew meanwhile
      Hibakod = errno;
      return {};
    }
  }
}

// The value of the attribute Nev; Hibakod ENODATA when it went meanwhile.
std::vector<char> Ertek(int Leiro, const char* Nev, int& Hibakod) {
  std::vector<char> Ertek;
  for (;;) {
    const ssize_t Meret = ::fgetxattr(Leiro, Nev, nullptr, 0);
    if (Meret < 0) {
      Hibakod = errno;
      return {};
    }
    Ertek.resize(static_cast<std::size_t>(Meret));
    const ssize_t Kapott = ::fgetxattr(Leiro, Nev, Ertek.data(), Ertek.size());
    if (Kapott >= 0) {
      Ertek.resize(static_cast<std::size_t>(Kapott));
      return Ertek;
    }
    if (errno != ERANGE) {
      Hibakod = errno;
      return {};
    }
  }
}

}  // namespace

TAttributumHiba AttributumokMasolasa(int Forras, int Cel) {
  int Hibakod = 0;
  const std::vector<char> Lista = Nevek(Forras, Hibakod);
  if (Hibakod != 0) return {Hibakod, ""};
  bool VoltAcl = false;
  for (std::size_t i = 0; i < Lista.size();) {
    const char* Nev = Lista.data() + i;
    const std::string_view NevSzoveg(Nev);
    i += NevSzoveg.size() + 1;
    // A folder's default ACL has no meaning on a file.
    if (NevSzoveg.empty() || NevSzoveg == "system.posix_acl_default") continue;
    VoltAcl = VoltAcl || NevSzoveg == HozzaferesiAcl;
    const bool Kell = Szukseges(NevSzoveg);
    int Kod = 0;
    const std::vector<char> Adat = Ertek(Forras, Nev, Kod);
    if (Kod == ENODATA) continue;  // removed meanwhile
    if (Kod == 0 && ::fsetxattr(Cel, Nev, Adat.data(), Adat.size(), 0) != 0) Kod = errno;
    if (Kod != 0 && Kell) return {Kod, std::string(NevSzoveg)};
  }
  // The new file may have inherited an ACL from its folder's default ACL.
  if (!VoltAcl && ::fremovexattr(Cel, HozzaferesiAcl) != 0 && errno != ENODATA &&
      errno != ENOTSUP) {
    return {errno, HozzaferesiAcl};
  }
  return {};
}

}  // namespace data
