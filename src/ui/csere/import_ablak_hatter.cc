// The import dialog's background work: the file read with the choices made
// (its start at once), the whole file indexed and checked on workers, their
// ends taken in on the window's thread, the preview read again when the
// whole file tells another encoding than its start.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <string_view>

#include "csere/csv_index.h"
#include "csere/elonezet.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/csere/cella_szerkeszto.h"
#include "ui/csere/csv_modell.h"
#include "ui/csere/hatter_munka.h"
#include "ui/csere/import_ablak.h"
#include "ui/csere/import_valasztasok.h"

namespace ui {
namespace {

// The bytes of a file's start indexed at once, before the dialog shows.
constexpr std::uint64_t ElsoBajtok = 256 * 1024;

}  // namespace

// What the check reads with: the encoding found from the whole file while
// the preview's is the start's guess.
csere::TImportBeallitas TImportAblak::EllenorzesBeallitasa() const {
  csere::TImportBeallitas Valasztas = Beallitas();
  if (KodolasTipp) Valasztas.Kodolas = csere::TBeKodolas::Auto;
  return Valasztas;
}

// The encoding the preview reads in. Found (Auto) in a file larger than its
// start, it is what the start tells, at once, until the check has read the
// whole file (csere::KodolasDontes): the first rows never wait for the whole
// file, whatever its size.
csere::TBeKodolas TImportAblak::Olvasando(csere::TBeKodolas Valasztott) {
  KodolasTipp = false;
  if (Valasztott != csere::TBeKodolas::Auto) return Valasztott;
  if (FelismertUtf8) return *FelismertUtf8 ? csere::TBeKodolas::Utf8 : csere::TBeKodolas::Cp1250;
  if (Bemenet->Meret() <= ElsoBajtok) return Valasztott;
  std::string Eleje(ElsoBajtok, '\0');
  Bemenet->Elejere();
  std::size_t Van = 0;
  while (Van < Eleje.size()) {
    const std::size_t Db = Bemenet->Olvas(Eleje.data() + Van, Eleje.size() - Van);
    if (Db == 0) break;
    Van += Db;
  }
  Eleje.resize(Van);
  csere::TMemoriaBemenet ElejeBemenet(Eleje);
  KodolasTipp = true;
  return csere::KodolasDontes(ElejeBemenet, Eleje, Valasztott).Utf8 ? csere::TBeKodolas::Utf8
                                                                    : csere::TBeKodolas::Cp1250;
}

// A file that cannot be read any more leaves the preview as it was: the
// check reports the failure.
void TImportAblak::Elonezet() {
  KodolasHelye = Kodolas->currentIndex();
  ElvalasztoHelye = Elvalaszto->currentIndex();
  Indexeles.reset();
  Ellenorzo.reset();
  ++IndexNemzedek;
  const csere::TBeKodolas Valasztott = ImportKodolasok[std::max(0, Kodolas->currentIndex())];
  const char ValasztottElvalaszto = ImportElvalasztok[std::max(0, Elvalaszto->currentIndex())];
  csere::TElonezet Kep;
  std::shared_ptr<csere::TCsvIndex> Index;
  try {
    Kep = csere::Elonezet(*Bemenet, Olvasando(Valasztott), ValasztottElvalaszto, 0);
    Utf8Fajl = Kep.Utf8;
    FElvalaszto = Kep.Elvalaszto;
    // Where the fields start: after a UTF-8 mark read as UTF-8.
    char Jel[3] = {};
    Bemenet->Elejere();
    const std::size_t Jelhossz = Bemenet->Olvas(Jel, sizeof Jel);
    const std::size_t Kihagy =
        Utf8Fajl && std::string_view(Jel, Jelhossz) == csere::Utf8Bom ? csere::Utf8Bom.size() : 0;
    Index = std::make_shared<csere::TCsvIndex>(
        Kep.Elutasitas.empty() ? csere::CsvIndexeles(*Bemenet, FElvalaszto, Kihagy, ElsoBajtok)
                               : csere::TCsvIndex{});
    if (!Index->Teljes) {
      const std::uint64_t Sajat = IndexNemzedek;
      UjIndex.reset();
      Indexeles = std::make_unique<THatterMunka>(
          [this, Ut = CsvUt, Elv = FElvalaszto, Kihagy](const data::TFolyamat& Folyamat) {
            csere::TFajlBemenet Fajl(Ut);
            UjIndex = std::make_shared<csere::TCsvIndex>(
                csere::CsvIndexeles(Fajl, Elv, Kihagy, std::nullopt, Folyamat));
          },
          [this, Sajat] {
            QMetaObject::invokeMethod(
                this, [this, Sajat] { IndexVegen(Sajat); }, Qt::QueuedConnection);
          });
    }
  } catch (const std::exception&) {
    return;
  }
  delete FModell;
  FModell = new TCsvModell(CsvUt, Utf8Fajl, FElvalaszto, Index, this);
  FModell->EgyetemBeallitasa(Egyetem->text().trimmed().toStdString());
  QItemSelectionModel* Regi = Tabla->selectionModel();
  Tabla->setModel(FModell);
  delete Regi;
  auto* Delegalt = new TCellaDelegalt(*FModell, FModell);
  Tabla->setItemDelegate(Delegalt);
  connect(Delegalt, &TCellaDelegalt::Ellenorizve, this, [this](const QStringList& Szabalyok) {
    Cella->setText(Szabalyok.isEmpty()
                       ? Utf8("A beírt érték jó.")
                       : Utf8("A beírt érték hibás: %1").arg(Szabalyok.join(QStringLiteral("; "))));
  });
  connect(FModell, &TCsvModell::Javitva, this, &TImportAblak::Javitva);
  connect(FModell, &TCsvModell::Elutasitva, this, [this](const QString& Ok) {
    Cella->setText(Utf8("A cella nem változott: %1.").arg(Ok));
  });
  Mentes->setEnabled(false);
  OszlopIgazitas();

  EgyetemKell = Kep.Alak == csere::TAlak::DolgozoiTabla && !Kep.EgyetemOszlop;
  if (!Kep.Elutasitas.empty()) {
    Leiras = QString::fromStdString(Kep.Elutasitas) + QLatin1Char('.');
    Leiras[0] = Leiras[0].toUpper();  // a sentence of its own
  } else {
    QString Alak;
    switch (Kep.Alak) {
      case csere::TAlak::Rekordok:
        Alak = Utf8("Rekordos alak (szint oszloppal)");
        break;
      case csere::TAlak::DolgozoiTabla:
        Alak = Utf8("Dolgozói táblázat");
        break;
      case csere::TAlak::Ismeretlen:
        Alak = Utf8(
            "A fejlécből nem derül ki, milyen a fájl (a rekordos alakhoz szint, a dolgozói "
            "táblázathoz kar és tanszek oszlop kell)");
        break;
    }
    Leiras = Utf8("%1; %2, %3 elválasztó.")
                 .arg(Alak, Kep.Utf8 ? Utf8("UTF-8") : Utf8("Windows-1250"),
                      ElvalasztoNeve(Kep.Elvalaszto));
    // The guess said as a guess, with the way to the other reading.
    if (Kep.Ketertelmu || (Valasztott == csere::TBeKodolas::Auto && FelismertKetertelmu)) {
      Leiras += KetertelmuMegjegyzes();
    }
  }
  EllenorzesInditasa();
}

void TImportAblak::EllenorzesInditasa() {
  Ellenorzo.reset();
  Ellenorzott.reset();
  const std::uint64_t Sajat = ++EllenorzesNemzedek;
  auto Eredmeny = std::make_shared<std::optional<csere::TImportEredmeny>>();
  UjEredmeny = Eredmeny;
  Ellenorzo = std::make_unique<THatterMunka>(
      [Eredmeny, Bemenet = std::shared_ptr<csere::TBemenet>(JavitottBemenet()),
       Valasztas = EllenorzesBeallitasa()](const data::TFolyamat& Folyamat) mutable {
        *Eredmeny = csere::Importal(*Bemenet, Valasztas, {}, Folyamat);
      },
      [this, Sajat] {
        QMetaObject::invokeMethod(
            this, [this, Sajat] { EllenorzesVegen(Sajat); }, Qt::QueuedConnection);
      });
  Haladas->setValue(0);
  Haladas->setFormat(Utf8("A teljes fájl ellenőrzése: %p%"));
  Ora->start();
  AllapotFrissitese();
}

void TImportAblak::Haladasfrissites() {
  if (!Ellenorzo) return;
  const std::uint64_t Osszes = Ellenorzo->Osszes();
  Haladas->setValue(Osszes == 0 ? 0 : static_cast<int>(Ellenorzo->Kesz() * 100 / Osszes));
}

void TImportAblak::IndexVegen(std::uint64_t Sajat) {
  if (Sajat != IndexNemzedek || !Indexeles || !Indexeles->Vege()) return;
  const bool Jo = UjIndex && Indexeles->Hiba() == nullptr && !Indexeles->Leallitva();
  Indexeles.reset();
  if (Jo) FModell->IndexCsere(std::move(UjIndex));
  UjIndex.reset();
  SorokHozzaadasa();
}

// The rows of the whole file added to the table a million at a time, the
// window answering between.
void TImportAblak::SorokHozzaadasa() {
  if (FModell->Tovabb()) {
    QTimer::singleShot(0, FModell, [this] { SorokHozzaadasa(); });
    return;
  }
  emit IndexVege();
}

void TImportAblak::EllenorzesVegen(std::uint64_t Sajat) {
  if (Sajat != EllenorzesNemzedek || !Ellenorzo || !Ellenorzo->Vege()) return;
  Ora->stop();
  const std::exception_ptr Hiba = Ellenorzo->Hiba();
  Ellenorzo.reset();
  if (Hiba) {
    csere::TImportEredmeny Kudarc;
    csere::TProblema P;
    P.Sor = 1;
    try {
      std::rethrow_exception(Hiba);
    } catch (const std::exception& e) {
      P.Szabaly = e.what();
    }
    Kudarc.Problemak.push_back(P);
    Kudarc.ProblemakSzama = 1;
    Ellenorzott = std::move(Kudarc);
  } else {
    Ellenorzott = std::move(**UjEredmeny);
  }
  UjEredmeny.reset();
  if (KodolasTipp) {
    // The whole file has told its encoding: read in another, the preview
    // is read again (and checked again) in it.
    KodolasTipp = false;
    FelismertUtf8 = Ellenorzott->Utf8;
    FelismertKetertelmu = Ellenorzott->Ketertelmu;
    if (Ellenorzott->Utf8 != Utf8Fajl) {
      Elonezet();
      return;
    }
    if (Ellenorzott->Ketertelmu) Leiras += KetertelmuMegjegyzes();
  }
  Haladas->setValue(100);
  Haladas->setFormat(Ellenorzott->Rendben() ? Utf8("A teljes fájl ellenőrizve: nincs hiba")
                                            : Utf8("A teljes fájl ellenőrizve"));
  FModell->ProblemakBeallitasa(Ellenorzott->Problemak);
  {
    const QSignalBlocker Csend(Problemak);
    Problemak->clear();
    for (const csere::TProblema& P : Ellenorzott->Problemak) {
      auto* Elem = new QListWidgetItem(QString::fromStdString(csere::ProblemaSzoveg(P)), Problemak);
      Elem->setToolTip(Elem->text());
    }
  }
  AllapotFrissitese();
  emit EllenorzesVege();
}

}  // namespace ui
