#include "ui/alkalmazas/felbeszakadt_atirasok.h"

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "ui/alkalmazas/cp1250.h"
#include "ui/alkalmazas/utvonal.h"

namespace ui {

void FelbeszakadtAtirasokRendezese(TParbeszed& Parbeszed, QWidget* Szulo) {
  const std::vector<data::TNaploJelentes> Jelentesek = data::FelbeszakadtAtirasok(std::nullopt);
  if (Jelentesek.empty()) return;
  QStringList Szovegek;
  for (const data::TNaploJelentes& Jelentes : Jelentesek) {
    Szovegek << NaploJelentesSzovege(Jelentes);
  }
  Parbeszed.Informacio(Szulo, Szovegek.join(QStringLiteral("\n\n")));
}

QString NaploJelentesSzovege(const data::TNaploJelentes& Jelentes) {
  TCp1250Dekodolo Dekodolo;
  return QString::fromStdString(Jelentes.Szoveg(
      [&Dekodolo](std::string_view Cp1250) { return Dekodolo(Cp1250).toStdString(); },
      [](std::string_view Ut) { return UtvonalSzoveg(Ut).toStdString(); }));
}

}  // namespace ui
