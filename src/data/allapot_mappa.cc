#include "data/allapot_mappa.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace data {

std::string UtAlatta(std::string Ut, std::string_view Utana) {
  while (!Ut.empty() && Ut.ends_with('/')) Ut.pop_back();
  return Ut + "/" + std::string(Utana);
}

std::string AllapotMappa() {
  const char* Allapot = std::getenv("XDG_STATE_HOME");
  if (Allapot != nullptr && Allapot[0] == '/') return UtAlatta(Allapot, "adatfeldolgozas");
  const char* Otthon = std::getenv("HOME");
  if (Otthon != nullptr && Otthon[0] == '/') {
    return UtAlatta(Otthon, ".local/state/adatfeldolgozas");
  }
  passwd Bejegyzes{};
  passwd* Talalt = nullptr;
  std::string Puffer(16384, '\0');
  if (::getpwuid_r(::geteuid(), &Bejegyzes, Puffer.data(), Puffer.size(), &Talalt) == 0 &&
      Talalt != nullptr && Talalt->pw_dir != nullptr && Talalt->pw_dir[0] == '/') {
    return UtAlatta(Talalt->pw_dir, ".local/state/adatfeldolgozas");
  }
  return {};
}

TLeiro AllapotMappaLetrehozas(const std::string& Ut) {
  int Elso = 0;  // the first making that failed
  for (std::size_t Per = Ut.find('/', 1);; Per = Ut.find('/', Per + 1)) {
    const std::string Resz = Ut.substr(0, Per);
    if (::mkdir(Resz.c_str(), 0700) != 0 && errno != EEXIST && Elso == 0) Elso = errno;
    if (Per == std::string::npos) break;
  }
  TLeiro Mappa(::open(Ut.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (Mappa.Nyitva() && ::faccessat(Mappa.Szama(), ".", W_OK | X_OK, AT_EACCESS) != 0) {
    Mappa.Bezar();
  }
  if (!Mappa.Nyitva() && Elso != 0) errno = Elso;
  return Mappa;
}

}  // namespace data
