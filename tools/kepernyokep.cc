// adatfeldolgozas-kepernyokep KEP.png ADATFAJL: the README's picture of the
// main window. Generates ADATFAJL through "&Generál" and lists it with
// "Lapozott -- &Sima", then saves the window as it is painted. Run it on a
// real display platform (scripts/kepek.sh runs it under Xvfb).
#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "kornyezet/vezerelt_ablak.h"

namespace {

// Lets the window settle (paints, the queued notices) for Ezredmasodperc ms.
void Var(int Ezredmasodperc) {
  QEventLoop Hurok;
  QTimer::singleShot(Ezredmasodperc, &Hurok, &QEventLoop::quit);
  Hurok.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication Alkalmazas(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s KEP.png ADATFAJL\n", argv[0]);
    return 2;
  }
  teszt::TVezeteltAblak Kornyezet;
  Kornyezet.Ablak.show();
  Kornyezet.General(argv[2]);
  Kornyezet.Valaszt("miSima");
  Var(500);
  if (!Kornyezet.Parbeszed.Hibak.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(Kornyezet.Parbeszed.Hibak.join('\n')));
    return 1;
  }
  return Kornyezet.Ablak.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
