// adatfeldolgozas-kepernyokep KEP.png ADATFAJL: the README's picture of the
// main window. Generates ADATFAJL through "&Generál" and lists it with
// "Lapozott -- &Sima", then saves the window as it is painted. Run it on a
// real display platform (scripts/kepernyokep.sh runs it under Xvfb).
#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "kornyezet/ablak_kornyezet.h"

int main(int argc, char** argv) {
  QApplication Alkalmazas(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s KEP.png ADATFAJL\n", argv[0]);
    return 2;
  }
  teszt::TAblakKornyezet Kornyezet;
  Kornyezet.Ablak.show();
  Kornyezet.General(argv[2]);
  Kornyezet.Valaszt("miSima");
  QTest::qWait(500);
  if (!Kornyezet.Parbeszed.Hibak.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(Kornyezet.Parbeszed.Hibak.join('\n')));
    return 1;
  }
  return Kornyezet.Ablak.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
