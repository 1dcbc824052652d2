#include "nyilvantartas/fajl_allapot.h"

#include <sys/stat.h>

namespace nyilvantartas {
namespace {

TFajlAllapot Allapot(const struct stat& Adatok) {
  TFajlAllapot Eredmeny;
  Eredmeny.Letezik = true;
  Eredmeny.Eszkoz = Adatok.st_dev;
  Eredmeny.Inode = Adatok.st_ino;
  Eredmeny.Meret = Adatok.st_size;
  Eredmeny.ModositasMp = Adatok.st_mtim.tv_sec;
  Eredmeny.ModositasNs = Adatok.st_mtim.tv_nsec;
  return Eredmeny;
}

}  // namespace

TFajlAllapot FajlAllapot(const std::string& Ut) {
  struct stat Adatok {};
  if (::stat(Ut.c_str(), &Adatok) != 0) return {};
  return Allapot(Adatok);
}

TFajlAllapot FajlAllapot(int Leiro) {
  struct stat Adatok {};
  if (::fstat(Leiro, &Adatok) != 0) return {};
  return Allapot(Adatok);
}

}  // namespace nyilvantartas
