#include "ui/alkalmazas/felbeszakadt_atirasok.h"

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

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
  return QString::fromStdString(
      Jelentes.Szoveg([](std::string_view Ut) { return UtvonalSzoveg(Ut).toStdString(); }));
}

}  // namespace ui
