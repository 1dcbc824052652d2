// STAND-IN, to be replaced by the core's safe-write helper
// (adat::TBiztonsagosFajl in src/data/biztonsagos_iras.h, written on its own
// branch). When that lands, this whole file becomes:
//
//   #pragma once
//   #include "data/biztonsagos_iras.h"
//   namespace nyomtatas {
//   using TBiztonsagosFajl = adat::TBiztonsagosFajl;
//   }  // namespace nyomtatas
//
// and nothing else changes: the exports use only the constructor, Ir and
// Befejez below, which the helper has with the same meaning.
//
// A file written safely: the new content goes to a temporary file beside the
// target, is flushed, and takes the target's name in one rename only when it
// is complete. Destroyed before Befejez (a failure, a cancel), the temporary
// file is removed and the target keeps its old content. A target that is not
// a regular file (/dev/null, a pipe) is written as it is.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "data/fajl_hiba.h"

namespace nyomtatas {

class TBiztonsagosFajl {
 public:
  explicit TBiztonsagosFajl(std::string Utvonal) : Ut(std::move(Utvonal)) {
    struct stat Regi {};
    const bool Van = ::stat(Ut.c_str(), &Regi) == 0;
    if (Van && !S_ISREG(Regi.st_mode)) {
      Leiro = ::open(Ut.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
      if (Leiro < 0) Hiba(errno);
      return;
    }
    const auto Per = Ut.rfind('/');
    const std::string Mappa = Per == std::string::npos ? "." : Per == 0 ? "/" : Ut.substr(0, Per);
    const std::string Nev = Per == std::string::npos ? Ut : Ut.substr(Per + 1);
    Atmeneti = Mappa + "/." + Nev + ".XXXXXX";
    Leiro = ::mkstemp(Atmeneti.data());
    if (Leiro < 0) {
      Atmeneti.clear();
      Hiba(errno);
    }
    // The new file gets the old one's permissions, or those a new file gets.
    mode_t Mod = 0;
    if (Van) {
      Mod = Regi.st_mode & 07777;
    } else {
      const mode_t Maszk = ::umask(0);
      ::umask(Maszk);
      Mod = 0666 & ~Maszk;
    }
    ::fchmod(Leiro, Mod);
  }
  ~TBiztonsagosFajl() {
    if (Leiro >= 0) ::close(Leiro);
    if (!Atmeneti.empty()) ::unlink(Atmeneti.c_str());
  }
  TBiztonsagosFajl(const TBiztonsagosFajl&) = delete;
  TBiztonsagosFajl& operator=(const TBiztonsagosFajl&) = delete;

  void Ir(const void* Adat, std::size_t Meret) {
    const char* p = static_cast<const char*>(Adat);
    while (Meret > 0) {
      const ssize_t Irt = ::write(Leiro, p, Meret);
      if (Irt < 0 && errno == EINTR) continue;
      if (Irt <= 0) Hiba(Irt < 0 ? errno : ENOSPC);
      p += Irt;
      Meret -= static_cast<std::size_t>(Irt);
    }
  }
  void Befejez() {
    if (Atmeneti.empty()) {
      if (::close(std::exchange(Leiro, -1)) != 0) Hiba(errno);
      return;
    }
    if (::fsync(Leiro) != 0) Hiba(errno);
    if (::close(std::exchange(Leiro, -1)) != 0) Hiba(errno);
    if (::rename(Atmeneti.c_str(), Ut.c_str()) != 0) Hiba(errno);
    Atmeneti.clear();
  }

 private:
  [[noreturn]] void Hiba(int Hibakod) const {
    throw adat::TFajlHiba(adat::RendszerHibaSzoveg(Hibakod, Ut), Ut);
  }

  std::string Ut;
  std::string Atmeneti;  // the temporary file's name; empty once renamed
  int Leiro = -1;
};

}  // namespace nyomtatas
