/*
 * Handles the window's side of checking and correcting a CSV before its import. The choices made
 * in the boxes are read by Elonezet, which builds a new model; corrections collect in that model
 * and leave it through JavitottBemenet, the one source for both the check and the saved copy.
 * Every correction restarts the check, and Ellenorzott stays empty until a result is in, which is
 * what AllapotFrissitese turns into the labels and the state of the import button. The column
 * fitting and the jumps to problems work on the table as currently shown.
 */
#include "ui/csere/import_ablak.h"

#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "csere/javitott_csv.h"
#include "data/hiba.h"
#include "data/utvonal_bejaras.h"
#include "ui/alkalmazas/beallitasok.h"
#include "ui/alkalmazas/folyamat_kapcsolo.h"
#include "ui/alkalmazas/parbeszed.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"
#include "ui/csere/csv_modell.h"
#include "ui/csere/hatter_munka.h"
#include "ui/csere/import_valasztasok.h"

namespace ui {
namespace {

// The widest a column grows by itself, in pixels.
constexpr int LegszelesebbOszlop = 1000;

// Compares device and inode, not spelling, so another path or a hard link to the same file is
// recognised. When the data of either path cannot be had, the answer is false.
bool UgyanazAFajl(const std::string& A, const std::string& B) {
  struct stat Egyik {};
  struct stat Masik {};
  return data::UtvonalAdatai(A, Egyik) && data::UtvonalAdatai(B, Masik) &&
         Egyik.st_dev == Masik.st_dev && Egyik.st_ino == Masik.st_ino;
}

// The corrected CSV with the file it reads.
class TJavitottFajl final : public csere::TBemenet {
 public:
  TJavitottFajl(const std::string& Ut, std::shared_ptr<const csere::TCsvIndex> Index,
                csere::TJavitasok Javitasok, char Elvalaszto)
      : Fajl(Ut),
        FIndex(std::move(Index)),
        FJavitasok(std::move(Javitasok)),
        Javitott(Fajl, *FIndex, FJavitasok, Elvalaszto) {}
  std::size_t Olvas(char* Hova, std::size_t Meret) override { return Javitott.Olvas(Hova, Meret); }
  void Elejere() override { Javitott.Elejere(); }
  void Helyre(std::uint64_t Hely) override { Javitott.Helyre(Hely); }
  std::uint64_t Meret() const override { return Javitott.Meret(); }

 private:
  csere::TFajlBemenet Fajl;
  std::shared_ptr<const csere::TCsvIndex> FIndex;
  csere::TJavitasok FJavitasok;
  // Constructed from the three members above, so it must stay declared after them.
  csere::TJavitottBemenet Javitott;
};

}  // namespace

TImportAblak::TImportAblak(const std::string& Csv, TParbeszed& Kerdezo, TBeallitasok& Tar,
                           QWidget* Szulo)
    : QDialog(Szulo),
      CsvUt(Csv),
      Parbeszed(Kerdezo),
      Beallitasok(Tar),
      Bemenet(std::make_unique<csere::TFajlBemenet>(Csv)) {
  // Elonezet dereferences the combo boxes, which start as null pointers, so it has to run after
  // the widgets are set up.
  Letrehozas(FajlNeve(Csv));
  ValasztasBetoltese();
  Elonezet();
}

TImportAblak::~TImportAblak() {
  // A cell's editor closed as the dialog goes tells nothing to it.
  if (FModell != nullptr) {
    FModell->disconnect(this);
    // The cell delegate is a child of the model with a connection of its own to this dialog. Both
    // are deleted only by the base class, when this class's members are already gone.
    for (QObject* Gyerek : FModell->children()) Gyerek->disconnect(this);
  }
  // Saved however the dialog was closed, so a cancelled import keeps its choices too.
  TImportValasztas Valasztas;
  Valasztas.Kodolas = Kodolas->currentIndex();
  Valasztas.Elvalaszto = Elvalaszto->currentIndex();
  Valasztas.Egyetem = Egyetem->text();
  Valasztas.Geometria = saveGeometry();
  Beallitasok.ImportValasztasMentese(Valasztas);
}

// Auto is resolved here to the encoding the preview was read in, so the import reads the same text
// the user saw. EllenorzesBeallitasa puts Auto back while that encoding is only a guess from the
// file's start. The std::max turns the -1 of a box without a selection into the first entry.
csere::TImportBeallitas TImportAblak::Beallitas() const {
  csere::TImportBeallitas Eredmeny;
  const csere::TBeKodolas Valasztott = ImportKodolasok[std::max(0, Kodolas->currentIndex())];
  Eredmeny.Kodolas = Valasztott == csere::TBeKodolas::Auto
                         ? (Utf8Fajl ? csere::TBeKodolas::Utf8 : csere::TBeKodolas::Cp1250)
                         : Valasztott;
  Eredmeny.Elvalaszto = FElvalaszto;
  if (EgyetemKell) Eredmeny.Egyetem = Egyetem->text().trimmed().toStdString();
  return Eredmeny;
}

// Each call opens the file anew and copies the corrections, so a worker can read the result while
// the user goes on editing; later corrections do not reach it. The index is shared, and stays
// alive here even after the model has exchanged its own.
std::unique_ptr<csere::TBemenet> TImportAblak::JavitottBemenet() const {
  if (FModell == nullptr || !FModell->VanJavitas()) {
    return std::make_unique<csere::TFajlBemenet>(CsvUt);
  }
  return std::make_unique<TJavitottFajl>(CsvUt, FModell->Index(), FModell->Javitasok(),
                                         FElvalaszto);
}

// A complete index is not enough, since its rows join the table in batches: with 2,500,000 data
// rows and 2,000,000 of them in the table this is still false. The cap is there because rowCount
// is an int.
bool TImportAblak::IndexKesz() const {
  return FModell != nullptr && FModell->Index()->Teljes &&
         static_cast<std::size_t>(FModell->rowCount()) ==
             std::min<std::size_t>(FModell->Index()->Adatsorok(), INT32_MAX);
}

// Another reading of the file: corrections made in this one go, when the
// user says so; else the choice made is taken back.
void TImportAblak::ValasztasValtozott() {
  // Has to be compared before Elonezet, which sets KodolasHelye to the new choice.
  const bool MasKodolas = Kodolas->currentIndex() != KodolasHelye;
  if (FModell != nullptr && FModell->VanJavitas() &&
      !Parbeszed.Kerdes(this, Utf8("Más kódolással vagy elválasztóval a fájl más táblázat: az "
                                   "itt javított cellák elvesznek. Folytatja?"))) {
    // Without the blockers, putting the old choices back would emit the boxes' change signals
    // again.
    const QSignalBlocker A(Kodolas);
    const QSignalBlocker B(Elvalaszto);
    Kodolas->setCurrentIndex(KodolasHelye);
    Elvalaszto->setCurrentIndex(ElvalasztoHelye);
    return;
  }
  // A change of separator alone keeps the encoding the whole file was found in, so Olvasando need
  // not guess it again from the start.
  if (MasKodolas) {
    FelismertUtf8.reset();
    FelismertKetertelmu = false;
  }
  Elonezet();
}

// The columns as wide as their first rows' texts and their captions; the
// dialog, the first time, as wide as they are (within the screen).
void TImportAblak::OszlopIgazitas() {
  Tabla->resizeColumnsToContents();
  LathatoIgazitas();
  // A saved size, or a dialog already on screen, is left alone; only the columns are fitted then.
  if (!Beallitasok.ImportValasztas().Geometria.isEmpty() || isVisible()) return;
  int Szelesseg = Tabla->verticalHeader()->sizeHint().width() + 2 * Tabla->frameWidth() + 40;
  for (int i = 0; i < FModell->columnCount(); ++i) Szelesseg += Tabla->columnWidth(i);
  const QScreen* Kepernyo = screen() != nullptr ? screen() : QApplication::primaryScreen();
  const int Legfeljebb =
      Kepernyo != nullptr ? Kepernyo->availableGeometry().width() * 9 / 10 : 1200;
  // The inner max keeps the upper bound from falling below 760, which std::clamp requires. A
  // screen 1920 wide allows 1728; one 800 wide would allow 720, so the width becomes 760.
  resize(std::clamp(Szelesseg, 760, std::max(760, Legfeljebb)), height());
}

// A cell corrected: the same value breaking the same rule in its column on
// other lines is offered the same correction (asked once the edit is over),
// and the whole file is checked again.
void TImportAblak::Javitva(const QModelIndex& Hely) {
  Mentes->setEnabled(FModell->VanJavitas());
  // Corrections made by Mindbe must not raise the same question again for each cell it fills.
  if (!Csoportos) {
    std::vector<std::size_t> Tarsak = FModell->Tarsai(Hely);
    if (!Tarsak.empty()) {
      const QString Szoveg = FModell->data(Hely, Qt::EditRole).toString();
      const int Oszlop = Hely.column();
      // The zero timer waits for the event loop, and with FModell as its context the question is
      // dropped if the model is deleted first.
      QTimer::singleShot(0, FModell, [this, Tarsak = std::move(Tarsak), Szoveg, Oszlop] {
        if (!Parbeszed.Kerdes(this, Utf8("Ugyanez az érték ebben az oszlopban még %1 sorban "
                                         "áll. Mindegyikben „%2” legyen?")
                                        .arg(Tarsak.size())
                                        .arg(Szoveg))) {
          return;
        }
        Csoportos = true;
        FModell->Mindbe(Tarsak, Oszlop, Szoveg);
        Csoportos = false;
      });
    }
  }
  // Also discards the last result, so the import button is disabled until the file as now
  // corrected has been checked.
  EllenorzesInditasa();
}

// The columns as wide as the rows shown need: every cell's text in full,
// wherever the table is scrolled to.
void TImportAblak::LathatoIgazitas() {
  if (FModell == nullptr || FModell->rowCount() == 0) return;
  const int Elso = std::max(0, Tabla->rowAt(0));
  int Utolso = Tabla->rowAt(Tabla->viewport()->height() - 1);
  // rowAt gives -1 where the rows end above the bottom of the viewport; the last row is meant
  // then.
  if (Utolso < 0) Utolso = FModell->rowCount() - 1;
  const QFontMetrics Betuk = Tabla->fontMetrics();
  // With a style margin of 3 this is 14: a text 120 pixels wide asks for 134, one of 5000 is cut
  // to 1000.
  const int Margo =
      2 * Tabla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Tabla) + 8;
  for (int Oszlop = 0; Oszlop < FModell->columnCount(); ++Oszlop) {
    int Kell = 0;
    for (int Sor = Elso; Sor <= Utolso; ++Sor) {
      Kell = std::max(Kell, Betuk.horizontalAdvance(FModell->Teljes(FModell->index(Sor, Oszlop))));
    }
    // A cell far wider than any name shows its start (and "…").
    Kell = std::min(Kell + Margo, LegszelesebbOszlop);
    // Columns only grow here, so scrolling past short texts does not narrow them again.
    if (Tabla->columnWidth(Oszlop) < Kell) Tabla->setColumnWidth(Oszlop, Kell);
  }
}

// Sor indexes the problems of the last finished check, in the order the list was filled. During a
// new check the old entries are still listed but Ellenorzott is empty, so a click does nothing.
void TImportAblak::ProblemaValasztas(int Sor) {
  if (!Ellenorzott || Sor < 0 || static_cast<std::size_t>(Sor) >= Ellenorzott->Problemak.size()) {
    return;
  }
  const QModelIndex Hely =
      FModell->ProblemaHelye(Ellenorzott->Problemak[static_cast<std::size_t>(Sor)]);
  if (!Hely.isValid()) {
    // Not in a row: the header's, or the university's name missing or given.
    if (EgyetemKell) Egyetem->setFocus();
    return;
  }
  // Its text in full: the column as wide as it needs.
  const int Kell = std::min(Tabla->fontMetrics().horizontalAdvance(FModell->Teljes(Hely)) + 16,
                            LegszelesebbOszlop);
  // Widened before scrolling, so that scrollTo works with the final width.
  if (Tabla->columnWidth(Hely.column()) < Kell) Tabla->setColumnWidth(Hely.column(), Kell);
  Tabla->setCurrentIndex(Hely);
  Tabla->scrollTo(Hely, QAbstractItemView::PositionAtCenter);
}

void TImportAblak::JavitottMentese(const std::string& Cel) {
  // Refused before anything is opened, because the corrected table is read from this very CSV
  // while it is being saved.
  if (UgyanazAFajl(CsvUt, Cel)) {
    throw std::runtime_error(
        Utf8("A(z) %1 maga az importált CSV-fájl: az nem változik, válasszon más nevet")
            .arg(FajlNeve(Cel))
            .toStdString());
  }
  const std::unique_ptr<csere::TBemenet> Javitott = JavitottBemenet();
  const std::unique_ptr<TFolyamatJelzo> Jelzo = Parbeszed.Folyamat(
      this, Utf8("A javított táblázat mentése…"), 100, TFolyamatEgyseg::Szazalek);
  csere::JavitottMentes(*Javitott, Cel, Szazalekban(*Jelzo));
}

void TImportAblak::MentesKerdes() {
  TFajlParbeszed Mentendo;
  Mentendo.Nev = QStringLiteral("sdJavitott");
  Mentendo.Cim = Utf8("A javított táblázat mentése");
  Mentendo.Mentes = true;
  Mentendo.FelulirasKerdes = true;
  Mentendo.Kiterjesztes = QStringLiteral("csv");
  Mentendo.Szurok = {Utf8("CSV (*.csv)")};
  const QFileInfo Csv(UtvonalSzoveg(CsvUt));
  Mentendo.Mappa = Csv.absolutePath();
  // Only the last suffix is dropped: lista.v2.csv suggests lista.v2-javitott, in the CSV's own
  // folder.
  Mentendo.Fajl = Csv.completeBaseName() + Utf8("-javitott");
  const std::optional<TValasztottFajl> Cel = Parbeszed.FajlValasztas(this, Mentendo);
  if (!Cel) return;
  // A save the user stops is no failure: TMegszakitva is caught first and passes silently, while
  // other exceptions are shown in a message.
  try {
    JavitottMentese(Utvonal(Cel->Ut));
    Cella->setText(Utf8("A javított táblázat elmentve: %1").arg(QFileInfo(Cel->Ut).fileName()));
  } catch (const data::TMegszakitva&) {
  } catch (const std::exception& e) {
    Parbeszed.Informacio(this, QString::fromStdString(e.what()));
  }
}

// The name is asked for only where the import needs it; the import starts
// only when the whole file, as corrected, is checked and has no problem.
void TImportAblak::AllapotFrissitese() {
  Egyetem->setEnabled(EgyetemKell);
  Egyetem->setPlaceholderText(EgyetemKell ? Utf8("a fájlnak nincs egyetem oszlopa")
                                          : Utf8("a fájlból"));
  // A name of spaces alone counts as missing, matching the trimming in Beallitas.
  const bool Hianyzik = EgyetemKell && Egyetem->text().trimmed().isEmpty();
  Felismert->setText(Hianyzik ? Leiras + Utf8(" A fájlnak nincs egyetem oszlopa: adja meg az "
                                              "egyetem nevét.")
                              : Leiras);
  if (!Ellenorzott) {
    ProblemaCimke->setText(Utf8("&Hibák: a fájl ellenőrzése folyik…"));
  } else if (Ellenorzott->Rendben()) {
    ProblemaCimke->setText(
        Utf8("&Hibák: nincs; %1 rekord lesz az adatfájlban.").arg(Ellenorzott->Rekordok));
  } else {
    const std::uint64_t Listazott = csere::ListazottSorok(Ellenorzott->Problemak);
    QString Szoveg = Utf8("&Hibák: %1 (kattintásra a cellájához ugrik; a hibás cellák pirosak)")
                         .arg(Ellenorzott->ProblemakSzama);
    // The count can exceed what is listed: with 5000 problems and 1000 listed, the label adds that
    // the first 1000 are visible.
    if (Listazott < Ellenorzott->ProblemakSzama) {
      Szoveg += Utf8("; az első %1 látható").arg(Listazott);
    }
    ProblemaCimke->setText(Szoveg);
  }
  // The test of Ellenorzott must precede Rendben, as it is empty while a check runs.
  Gomb->setEnabled(!Hianyzik && Ellenorzott && Ellenorzott->Rendben());
}

}  // namespace ui
