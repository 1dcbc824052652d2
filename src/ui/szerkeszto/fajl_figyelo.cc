#include "ui/szerkeszto/fajl_figyelo.h"

#include <QFileInfo>

#include "ui/alkalmazas/utvonal.h"

namespace ui {
namespace {

// Writers often change a file in several steps: the comparison waits until
// the notices have stopped for this long.
constexpr int VarakozasMs = 250;

}  // namespace

TFajlFigyelo::TFajlFigyelo(QObject* Szulo) : QObject(Szulo) {
  Varakozas.setSingleShot(true);
  Varakozas.setInterval(VarakozasMs);
  connect(&Varakozas, &QTimer::timeout, this, &TFajlFigyelo::Ellenorzes);
  connect(&Figyelo, &QFileSystemWatcher::fileChanged, this, &TFajlFigyelo::Ertesites);
  connect(&Figyelo, &QFileSystemWatcher::directoryChanged, this, &TFajlFigyelo::Ertesites);
}

void TFajlFigyelo::Figyeles(const QString& Ut, const nyilvantartas::TFajlAllapot& Ismert) {
  if (!Figyelo.files().isEmpty()) Figyelo.removePaths(Figyelo.files());
  if (!Figyelo.directories().isEmpty()) Figyelo.removePaths(Figyelo.directories());
  Utvonal = Ut;
  IsmertAllapot = Ismert;
  if (Ut.isEmpty()) return;
  Figyelo.addPath(QFileInfo(Ut).absolutePath());
  if (QFileInfo::exists(Ut)) Figyelo.addPath(Ut);
}

nyilvantartas::TFajlAllapot TFajlFigyelo::Jelenlegi() const {
  return nyilvantartas::FajlAllapot(ui::Utvonal(Utvonal));
}

void TFajlFigyelo::Ertesites() { Varakozas.start(); }

void TFajlFigyelo::Ellenorzes() {
  Varakozas.stop();
  if (Utvonal.isEmpty()) return;
  // A file replaced or removed is no longer watched: the new one is.
  if (!Figyelo.files().contains(Utvonal) && QFileInfo::exists(Utvonal)) Figyelo.addPath(Utvonal);
  const nyilvantartas::TFajlAllapot Most = Jelenlegi();
  if (Most != IsmertAllapot) emit Megvaltozott(Most);
}

}  // namespace ui
