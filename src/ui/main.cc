// Adatfeldolgozás: the staff register's data file generator and paged lister,
// with its main window and page-length window. Built twice from this source:
// adatfeldolgozas, and adatfeldolgozas-fejlesztoi with FejlesztoiValtozat on.
#include <QApplication>

#include "ui/fo_ablak.h"
#include "ui/indito_kapcsolok.h"
#include "ui/qt_parbeszed.h"

#ifdef FejlesztoiValtozat
constexpr bool Fejlesztoi = true;
#else
constexpr bool Fejlesztoi = false;
#endif

int main(int argc, char** argv) {
  // --help and --version answer before Qt starts: they need no display.
  if (const auto Kod = ablak::InditoKapcsolok(Fejlesztoi, argc, argv)) return *Kod;
  QApplication Alkalmazas(argc, argv);
  ablak::TQtParbeszed Parbeszed;
  // Creates the main window (which runs FormCreate), then the page-length
  // window, hidden.
  ablak::TfmFoAblak fmFoAblak(Parbeszed);
  fmFoAblak.show();
  return Alkalmazas.exec();
}
