#include "ui/alkalmazas/alkalmazas.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "verzio.h"

namespace ui {
namespace {

const QString Azonosito = QStringLiteral("hu.adatfeldolgozas.Adatfeldolgozas");

}  // namespace

TAlkalmazas::TAlkalmazas(QApplication& Alkalmazas) {
  QCoreApplication::setOrganizationName(QStringLiteral("adatfeldolgozas"));
  QCoreApplication::setApplicationName(QStringLiteral("adatfeldolgozas"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(data::Verzio));
  // The desktop entry's name, so that docks and task bars group the window with it.
  QGuiApplication::setDesktopFileName(Azonosito);
  QApplication::setWindowIcon(
      QIcon::fromTheme(Azonosito, QIcon(QStringLiteral(":/ikon/") + Azonosito + ".svg")));
  QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
  QtForditas = Forditas.Betoltes();
  Alkalmazas.installTranslator(&Forditas);
  Alkalmazas.installEventFilter(&CimSzelesseg);
}

}  // namespace ui
