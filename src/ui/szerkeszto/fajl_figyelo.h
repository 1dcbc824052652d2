// Notices when another program changes, replaces or removes the file being
// edited. It watches the file and its folder (a file replaced by a rename is
// a new file, and one removed may come back) and, a moment after the last
// notice, compares the file with the state the editor read or wrote last: a
// change of its own save is no change.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include "nyilvantartas/fajl_allapot.h"

namespace ui {

class TFajlFigyelo : public QObject {
  Q_OBJECT

 public:
  explicit TFajlFigyelo(QObject* Szulo = nullptr);

  // Watches Ut; Ismert is the file as the editor knows it.
  void Figyeles(const QString& Ut, const nyilvantartas::TFajlAllapot& Ismert);
  // The file as the editor knows it now (after its own save, or once the
  // user has decided about a change).
  void Ismert(const nyilvantartas::TFajlAllapot& Allapot) { IsmertAllapot = Allapot; }
  const nyilvantartas::TFajlAllapot& Ismert() const { return IsmertAllapot; }
  // The state of the file now.
  nyilvantartas::TFajlAllapot Jelenlegi() const;
  // Compares at once instead of after the moment's wait (a save checks first).
  void Ellenorzes();

 signals:
  // The file is not as the editor knows it; Most is how it is.
  void Megvaltozott(const nyilvantartas::TFajlAllapot& Most);

 private:
  void Ertesites();

  QFileSystemWatcher Figyelo;
  QTimer Varakozas;
  QString Utvonal;
  nyilvantartas::TFajlAllapot IsmertAllapot;
};

}  // namespace ui
