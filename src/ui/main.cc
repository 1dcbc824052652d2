// Adatfeldolgozás: the staff register's data file generator and paged lister,
// with its main window and page-length window. Built twice from this source:
// adatfeldolgozas, and adatfeldolgozas-fejlesztoi with FejlesztoiValtozat on.
//
//   adatfeldolgozas [FAJL]   opens FAJL at start, as "&Megnyit" would
#include <QApplication>
#include <string>
#include <vector>

#include "data/biztonsagos_iras.h"
#include "nyilvantartas/zar.h"
#include "ui/alkalmazas/alkalmazas.h"
#include "ui/alkalmazas/felbeszakadt_atirasok.h"
#include "ui/alkalmazas/indito_kapcsolok.h"
#include "ui/alkalmazas/leallitasi_jel.h"
#include "ui/alkalmazas/qt_parbeszed.h"
#include "ui/alkalmazas/utvonal.h"
#include "ui/foablak/fo_ablak.h"

#ifdef FejlesztoiValtozat
constexpr bool Fejlesztoi = true;
#else
constexpr bool Fejlesztoi = false;
#endif

int main(int argc, char** argv) {
  // --help and --version answer before Qt starts: they need no display.
  if (const auto Kod = ui::InditoKapcsolok(Fejlesztoi, argc, argv)) return *Kod;
  data::FajlmeretKorlatHibakent();
  QApplication Alkalmazas(argc, argv);
  // What Qt has left of the command line (it takes its own options out).
  const ui::TKezdoArgumentumok Kezdes =
      ui::KezdoArgumentumok(std::vector<std::string>(argv + 1, argv + argc));
  if (!Kezdes.Hiba.empty()) return ui::HasznalatiHiba(Fejlesztoi, Kezdes.Hiba);
  ui::TAlkalmazas Beallitas(Alkalmazas);
  ui::TQtParbeszed Parbeszed;
  // A rewrite in place that a stopped run left is undone before anything else.
  ui::FelbeszakadtAtirasokRendezese(Parbeszed, nullptr);
  // The editors' locks that stopped runs of this user left on this host.
  nyilvantartas::ElhagyottZarakTorlese();
  // Creates the main window (which runs FormCreate), then the page-length
  // window, hidden.
  ui::TfmFoAblak fmFoAblak(Parbeszed);
  fmFoAblak.show();
  // Ended from outside (kill, a shutdown, Ctrl+C): the editors' unsaved
  // changes kept for the next start and their locks given up, then the
  // program ends as the signal ends it.
  ui::TLeallitasiJel Leallitas;
  QObject::connect(&Leallitas, &ui::TLeallitasiJel::Erkezett, &fmFoAblak, [&fmFoAblak](int Jel) {
    fmFoAblak.KulsoLeallitas();
    ui::TLeallitasiJel::Vege(Jel);
  });
  // Once the loop runs, so that a box the opening shows stands over the
  // window: the recovery copies first, then the file asked for.
  QMetaObject::invokeMethod(&fmFoAblak, &ui::TfmFoAblak::Helyreallitasok, Qt::QueuedConnection);
  if (Kezdes.Fajl) {
    QMetaObject::invokeMethod(
        &fmFoAblak,
        [&fmFoAblak, Ut = ui::UtvonalSzoveg(*Kezdes.Fajl)] { fmFoAblak.KulsoMegnyitas(Ut); },
        Qt::QueuedConnection);
  }
  return Alkalmazas.exec();
}
