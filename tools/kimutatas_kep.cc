// adatfeldolgozas-kimutataskep KEP.png ADATFAJL: the README's picture of the
// summary window. Generates ADATFAJL through "&Generál", opens "Ki&mutatás"
// and saves its window, at its opening size, as it is painted. Run it on a
// real display platform (scripts/kepek.sh runs it under Xvfb).
#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "kornyezet/vezerelt_ablak.h"
#include "ui/kimutatas/kimutatas_ablak.h"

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
  Kornyezet.Valaszt("miKimutatas");
  auto* Ablak = Kornyezet.Ablak.findChild<ui::TfmKimutatas*>();
  Var(500);
  if (!Kornyezet.Parbeszed.Hibak.isEmpty() || Ablak == nullptr) {
    std::fprintf(stderr, "%s\n", qPrintable(Kornyezet.Parbeszed.Hibak.join('\n')));
    return 1;
  }
  return Ablak->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
