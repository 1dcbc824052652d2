#include "ui/alkalmazas/adatfajl_parbeszed.h"

#include <QFileInfo>

#include "data/fajl.h"
#include "ui/alkalmazas/beallitasok.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"

namespace ui {
namespace {

// The kind of file dialog the settings remember the folder of.
const QString AdatfajlMappa = QStringLiteral("adatfajl");

}  // namespace

TFajlParbeszed AdatfajlParbeszed(const TBeallitasok& Beallitasok, const char* Nev, const char* Cim,
                                 bool Mentes) {
  TFajlParbeszed Leiras;
  Leiras.Nev = QString::fromLatin1(Nev);
  Leiras.Cim = Utf8(Cim);
  Leiras.Mentes = Mentes;
  Leiras.FelulirasKerdes = false;
  Leiras.Kiterjesztes = QStringLiteral("dat");
  Leiras.Szurok = {QStringLiteral("dat (*.dat)"), QStringLiteral("minden (*)")};
  Leiras.Mappa = Beallitasok.Mappa(AdatfajlMappa);
  Leiras.Fajl = QStringLiteral("zova");
  return Leiras;
}

void AdatfajlMappaMentese(TBeallitasok& Beallitasok, const QString& Ut) {
  Beallitasok.MappaMentese(AdatfajlMappa, QFileInfo(Ut).absolutePath());
}

std::optional<QString> UjAdatfajl(TParbeszed& Parbeszed, QWidget* Szulo, TBeallitasok& Beallitasok,
                                  const TFajlParbeszed& Leiras,
                                  const std::function<void(const QString&)>& Valasztva,
                                  const QString& Sajat) {
  for (;;) {
    const std::optional<TValasztottFajl> Valasztott = Parbeszed.FajlValasztas(Szulo, Leiras);
    if (!Valasztott) return std::nullopt;
    AdatfajlMappaMentese(Beallitasok, Valasztott->Ut);
    if (Valasztva) Valasztva(Valasztott->Ut);
    const bool Kerdeses =
        data::Letezik(Utvonal(Valasztott->Ut)) && (Sajat.isEmpty() || Valasztott->Ut != Sajat);
    if (!Kerdeses || Parbeszed.Kerdes(Szulo, Utf8("Ez a fájl már létezik! Jó lesz?"))) {
      return Valasztott->Ut;
    }
  }
}

}  // namespace ui
