#include "ui/alkalmazas/felbeszakadt_atirasok.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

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
  return QString::fromStdString(Jelentes.Szoveg([](std::string_view Ut) {
    return QFile::decodeName(QByteArray(Ut.data(), static_cast<qsizetype>(Ut.size())))
        .toStdString();
  }));
}

}  // namespace ui
