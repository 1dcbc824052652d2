// What the program remembers between runs, in QSettings: the folder the file
// dialogs last showed, the main window's geometry, and the data files opened
// or generated last. The page length is not remembered: it starts at 20.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace ui {

class TBeallitasok {
 public:
  TBeallitasok();

  // How many recent files are kept.
  static constexpr int LegutobbiKorlat = 8;

  // The folder a kind of file dialog showed last ("adatfajl", "kimenet");
  // empty when none yet.
  QString Mappa(const QString& Fajta) const;
  void MappaMentese(const QString& Fajta, const QString& Mappa);

  // The main window's geometry as saveGeometry() gives it; empty at the
  // first start.
  QByteArray Geometria() const;
  void GeometriaMentese(const QByteArray& Geometria);

  // The data files opened or generated last, the newest first.
  QStringList LegutobbiFajlok() const;
  void LegutobbiFajl(const QString& Ut);
  void LegutobbiTorlese(const QString& Ut);

 private:
  QSettings Tar;
};

}  // namespace ui
