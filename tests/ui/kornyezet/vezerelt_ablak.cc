#include "kornyezet/vezerelt_ablak.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

namespace teszt {

QString Q(const std::string& Ut) { return QString::fromStdString(Ut); }

TTesztBeallitasok::TTesztBeallitasok(const std::string& Mappa) {
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Q(Mappa));
}

QString TVezeteltAblak::Panel(ui::TPanel Melyik) const {
  return Ablak.sbAllapotok().Szoveg(Melyik);
}

QAction& TVezeteltAblak::Menupont(const char* Nev) {
  auto* Pont = Ablak.findChild<QAction*>(QString::fromLatin1(Nev));
  if (Pont == nullptr) throw std::logic_error(std::string("no menu item ") + Nev);
  return *Pont;
}

bool TVezeteltAblak::Valaszt(const char* Nev) {
  if (!Indit(Nev)) return false;
  EpitesVege();
  return true;
}

bool TVezeteltAblak::Indit(const char* Nev) {
  QAction& Pont = Menupont(Nev);
  const auto* Szulo = qobject_cast<QMenu*>(Pont.parent());
  if (Szulo != nullptr && !Szulo->menuAction()->isEnabled()) return false;
  if (!Pont.isEnabled()) return false;
  Pont.trigger();
  return true;
}

// The build's notices come through the event loop, its timer at the latest;
// so do the scan's of a file being opened.
void TVezeteltAblak::EpitesVege() {
  while (Ablak.Dokumentum().Epul() || Ablak.TanszekKeresesFut()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void TVezeteltAblak::ElsoLapig() {
  while (Ablak.Dokumentum().Epul() && Ablak.Dokumentum().Ures()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void TVezeteltAblak::Megnyit(const std::string& Ut) {
  Parbeszed.Megnyitasok.push_back(Q(Ut));
  Valaszt("miMegnyit");
}

void TVezeteltAblak::General(const std::string& Ut) {
  Parbeszed.Mentesek.push_back(Q(Ut));
  Valaszt("miGeneral");
}

}  // namespace teszt
