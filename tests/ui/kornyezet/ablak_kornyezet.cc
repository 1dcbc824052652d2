#include "kornyezet/ablak_kornyezet.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

#include "support/cp1250.h"
#include "support/rekordok.h"
#include "ui/foablak/allapotsor.h"

namespace teszt {

QString Q(const std::string& Ut) { return QString::fromStdString(Ut); }

TTesztBeallitasok::TTesztBeallitasok(const std::string& Mappa) {
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Q(Mappa));
}

QString TAblakKornyezet::Panel(ablak::TPanel Melyik) const {
  return Ablak.sbAllapotok().Szoveg(Melyik);
}

QAction& TAblakKornyezet::Menupont(const char* Nev) {
  auto* Pont = Ablak.findChild<QAction*>(QString::fromLatin1(Nev));
  if (Pont == nullptr) throw std::logic_error(std::string("no menu item ") + Nev);
  return *Pont;
}

bool TAblakKornyezet::Valaszt(const char* Nev) {
  QAction& Pont = Menupont(Nev);
  const auto* Szulo = qobject_cast<QMenu*>(Pont.parent());
  if (Szulo != nullptr && !Szulo->menuAction()->isEnabled()) return false;
  if (!Pont.isEnabled()) return false;
  Pont.trigger();
  return true;
}

void TAblakKornyezet::Megnyit(const std::string& Ut) {
  Parbeszed.Megnyitasok.push_back(Q(Ut));
  Valaszt("miMegnyit");
}

void TAblakKornyezet::General(const std::string& Ut) {
  Parbeszed.Mentesek.push_back(Q(Ut));
  Valaszt("miGeneral");
}

std::string TAblakKornyezet::Fajl(const std::string& Nev, std::string_view Betuk) {
  const std::string Ut = Mappa / Nev;
  FajlIr(Ut, Vaz(Betuk));
  return Ut;
}

std::string TAblakKornyezet::TanszekFajl(const std::string& Nev, int Dolgozok) {
  return Fajl(Nev, "EKT" + std::string(static_cast<std::size_t>(Dolgozok), 'D') + "TDD");
}

std::vector<std::string> TAblakKornyezet::Sorok() {
  std::vector<std::string> Eredmeny;
  for (std::size_t i = 0; i < Kimenet().Sorok(); ++i) Eredmeny.push_back(U(Kimenet().Sor(i)));
  return Eredmeny;
}

}  // namespace teszt
