// What the program remembers between runs, in QSettings: the folder the file
// dialogs last showed, the main window's geometry, the data files opened or
// generated last, and the import dialog's choices and size. The page length
// is not remembered: it starts at 20.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace ui {

// The import dialog's choices as last left: the encoding's and the
// separator's place in their lists, the university's name, its geometry.
struct TImportValasztas {
  int Kodolas = 0;
  int Elvalaszto = 0;
  QString Egyetem;
  QByteArray Geometria;
};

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

  TImportValasztas ImportValasztas() const;
  void ImportValasztasMentese(const TImportValasztas& Valasztas);

  // The data files opened or generated last, the newest first.
  QStringList LegutobbiFajlok() const;
  void LegutobbiFajl(const QString& Ut);
  void LegutobbiTorlese(const QString& Ut);

  // Whether print, preview and PDF give each sheet its own header and
  // footer; on until it is turned off.
  bool Lapfej() const;
  void LapfejMentese(bool Be);

 private:
  QSettings Tar;
};

}  // namespace ui
