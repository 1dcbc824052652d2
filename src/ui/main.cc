// Adatfeldolgozás: the staff register's data file generator and paged lister,
// with its main window and page-length window. Built twice from this source:
// adatfeldolgozas, and adatfeldolgozas-fejlesztoi with FejlesztoiValtozat on.
#include <QApplication>

#include "data/biztonsagos_iras.h"
#include "ui/fo_ablak.h"
#include "ui/qt_parbeszed.h"

int main(int argc, char** argv) {
  adat::FajlmeretKorlatHibakent();
  QApplication Alkalmazas(argc, argv);
  ablak::TQtParbeszed Parbeszed;
  // Creates the main window (which runs FormCreate), then the page-length
  // window, hidden.
  ablak::TfmFoAblak fmFoAblak(Parbeszed);
  fmFoAblak.show();
  return Alkalmazas.exec();
}
