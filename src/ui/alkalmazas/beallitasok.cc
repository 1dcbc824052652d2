#include "ui/alkalmazas/beallitasok.h"

#include <QFileInfo>
#include <QSettings>

namespace ui {

// ~/.config/adatfeldolgozas/adatfeldolgozas.ini
TBeallitasok::TBeallitasok()
    : Tar(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("adatfeldolgozas"),
          QStringLiteral("adatfeldolgozas")) {}

QString TBeallitasok::Mappa(const QString& Fajta) const {
  return Tar.value(QStringLiteral("mappak/") + Fajta).toString();
}

void TBeallitasok::MappaMentese(const QString& Fajta, const QString& Mappa) {
  Tar.setValue(QStringLiteral("mappak/") + Fajta, Mappa);
}

bool TBeallitasok::Lapfej() const {
  return Tar.value(QStringLiteral("nyomtatas/lapfej"), true).toBool();
}

void TBeallitasok::LapfejMentese(bool Be) { Tar.setValue(QStringLiteral("nyomtatas/lapfej"), Be); }

QByteArray TBeallitasok::Geometria() const {
  return Tar.value(QStringLiteral("ablak/geometria")).toByteArray();
}

void TBeallitasok::GeometriaMentese(const QByteArray& Geometria) {
  Tar.setValue(QStringLiteral("ablak/geometria"), Geometria);
}

TImportValasztas TBeallitasok::ImportValasztas() const {
  TImportValasztas Valasztas;
  Valasztas.Kodolas = Tar.value(QStringLiteral("import/kodolas"), 0).toInt();
  Valasztas.Elvalaszto = Tar.value(QStringLiteral("import/elvalaszto"), 0).toInt();
  Valasztas.Egyetem = Tar.value(QStringLiteral("import/egyetem")).toString();
  Valasztas.Geometria = Tar.value(QStringLiteral("import/geometria")).toByteArray();
  return Valasztas;
}

void TBeallitasok::ImportValasztasMentese(const TImportValasztas& Valasztas) {
  Tar.setValue(QStringLiteral("import/kodolas"), Valasztas.Kodolas);
  Tar.setValue(QStringLiteral("import/elvalaszto"), Valasztas.Elvalaszto);
  Tar.setValue(QStringLiteral("import/egyetem"), Valasztas.Egyetem);
  Tar.setValue(QStringLiteral("import/geometria"), Valasztas.Geometria);
}

QStringList TBeallitasok::LegutobbiFajlok() const {
  return Tar.value(QStringLiteral("legutobbi/fajlok")).toStringList();
}

void TBeallitasok::LegutobbiFajl(const QString& Ut) {
  const QString Teljes = QFileInfo(Ut).absoluteFilePath();
  QStringList Fajlok = LegutobbiFajlok();
  Fajlok.removeAll(Teljes);
  Fajlok.prepend(Teljes);
  while (Fajlok.size() > LegutobbiKorlat) Fajlok.removeLast();
  Tar.setValue(QStringLiteral("legutobbi/fajlok"), Fajlok);
}

void TBeallitasok::LegutobbiTorlese(const QString& Ut) {
  QStringList Fajlok = LegutobbiFajlok();
  if (Fajlok.removeAll(QFileInfo(Ut).absoluteFilePath()) > 0) {
    Tar.setValue(QStringLiteral("legutobbi/fajlok"), Fajlok);
  }
}

}  // namespace ui
