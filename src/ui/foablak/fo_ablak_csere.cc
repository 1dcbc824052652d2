// The main window's "&Importálás…" and "&Exportálás…": a CSV checked and
// fixed, then made a data file, which then becomes current in one step (the
// page length rising to fit it), and the current file written for a
// spreadsheet. The dialogs and the runs are the csere room's; here they are
// put in order.
#include <QDialog>
#include <QFileInfo>
#include <memory>

#include "ui/alkalmazas/adatfajl_parbeszed.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"
#include "ui/csere/csere_futtatas.h"
#include "ui/csere/import_ablak.h"
#include "ui/csere/problema_ablak.h"
#include "ui/foablak/fo_ablak.h"

namespace ui {
namespace {

// The folder the exchange's dialogs remember.
const QString CsereMappa = QStringLiteral("csere");

}  // namespace

// The CSV, then the import dialog, where it is checked whole and fixed; the
// new data file is asked only when the data is clean, and a cancel there goes
// back to the dialog, its corrections kept. A cancel anywhere else leaves
// everything as it was; problems found by the import itself (the file
// changed since) are listed and write nothing.
void TfmFoAblak::miImportClick() {
  const std::optional<TValasztottFajl> Csv =
      Parbeszed.FajlValasztas(this, ImportParbeszed(Beallitasok.Mappa(CsereMappa)));
  if (!Csv) return;
  Beallitasok.MappaMentese(CsereMappa, QFileInfo(Csv->Ut).absolutePath());
  TImportAblak Valasztas(Utvonal(Csv->Ut), Parbeszed, Beallitasok, this);
  std::optional<QString> Cel;
  while (!Cel) {
    if (Parbeszed.Modalis(Valasztas) != QDialog::Accepted) return;
    TFajlParbeszed Leiras = sdKi();
    Leiras.Nev = QStringLiteral("sdImport");
    Leiras.Cim = Utf8("Az importált adatfájl mentése");
    Leiras.Fajl = QFileInfo(Csv->Ut).completeBaseName();
    // Saved as every data file is: an existing file is asked about.
    Cel = UjAdatfajl(Parbeszed, this, Beallitasok, Leiras);
  }

  const std::unique_ptr<csere::TBemenet> Bemenet = Valasztas.JavitottBemenet();
  const std::optional<csere::TImportEredmeny> Eredmeny =
      Importalas(Parbeszed, this, *Bemenet, Utvonal(Csv->Ut), Utvonal(*Cel), Valasztas.Beallitas());
  if (!Eredmeny) return;
  if (!Eredmeny->Rendben()) {
    TProblemaAblak Problemak(QFileInfo(Csv->Ut).fileName(), QFileInfo(*Cel).fileName(), *Eredmeny,
                             this);
    Parbeszed.Modalis(Problemak);
    return;
  }
  Megerosites("Importálva", *Cel);
  FajlMegnyitas(*Cel, TForras::Mentett);
}

void TfmFoAblak::miExportClick() {
  if (!FajlKesz()) return;
  const QString Adatfajl = UtvonalSzoveg(FutasAllapot.FajlNev);
  const std::optional<TValasztottFajl> Cel =
      Parbeszed.FajlValasztas(this, ExportParbeszed(Adatfajl, Beallitasok.Mappa(CsereMappa)));
  if (!Cel) return;
  Beallitasok.MappaMentese(CsereMappa, QFileInfo(Cel->Ut).absolutePath());
  if (Exportalas(Parbeszed, this, FutasAllapot.FajlNev, Utvonal(Cel->Ut),
                 ExportBeallitas(Cel->Szuro))) {
    Megerosites("Exportálva", Cel->Ut);
  }
}

}  // namespace ui
