#include "nyilvantartas/fajl_allapot.h"

#include "data/utvonal_bejaras.h"

namespace nyilvantartas {

TFajlAllapot FajlAllapot(const struct stat& Adatok) {
  TFajlAllapot Eredmeny;
  Eredmeny.Letezik = true;
  Eredmeny.Eszkoz = Adatok.st_dev;
  Eredmeny.Inode = Adatok.st_ino;
  Eredmeny.Meret = Adatok.st_size;
  Eredmeny.ModositasMp = Adatok.st_mtim.tv_sec;
  Eredmeny.ModositasNs = Adatok.st_mtim.tv_nsec;
  return Eredmeny;
}

TFajlAllapot FajlAllapot(const std::string& Ut) {
  struct stat Adatok {};
  if (!data::UtvonalAdatai(Ut, Adatok)) return {};
  return FajlAllapot(Adatok);
}

}  // namespace nyilvantartas
