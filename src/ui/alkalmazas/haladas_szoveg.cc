#include "ui/alkalmazas/haladas_szoveg.h"

#include <QLocale>
#include <algorithm>

#include "ui/alkalmazas/szoveg.h"

namespace ui {

QString Szamkent(std::uint64_t Szam) {
  return QLocale(QLocale::Hungarian, QLocale::Hungary).toString(static_cast<qulonglong>(Szam));
}

QString HaladasSzoveg(std::uint64_t Kesz, std::uint64_t Osszes, TFolyamatEgyseg Egyseg) {
  Kesz = std::min(Kesz, Osszes);
  switch (Egyseg) {
    case TFolyamatEgyseg::Rekord:
      return Utf8("%1 / %2 rekord").arg(Szamkent(Kesz), Szamkent(Osszes));
    case TFolyamatEgyseg::Szazalek:
      return Utf8("%1%").arg(Kesz);
    case TFolyamatEgyseg::Lap:
      break;
  }
  return Utf8("%1 / %2 lap").arg(Szamkent(Kesz), Szamkent(Osszes));
}

}  // namespace ui
