// The import dialog's widgets, laid out, and the choices of the last import
// put back in them.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "data/elem.h"
#include "ui/alkalmazas/beallitasok.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/csere/csv_modell.h"
#include "ui/csere/import_ablak.h"

namespace ui {
namespace {

// The rows the columns are sized by.
constexpr int MeretezoSorok = 200;

}  // namespace

// The widgets in the order Tab reaches them: the choices, the preview, the
// problems, the buttons.
void TImportAblak::Letrehozas(const QString& Nev) {
  setObjectName(QStringLiteral("dlgImport"));
  setWindowTitle(Utf8("Importálás: %1").arg(Nev));
  setSizeGripEnabled(true);
  // Qt chains widgets for Tab in the order they are constructed, so the order of these three calls
  // matters. They also set the member pointers that the layouts and connections below use, so they
  // must come first.
  QFormLayout* Urlap = ValasztasokLetrehozasa();
  ElonezetLetrehozasa();
  QDialogButtonBox* Gombok = GombokLetrehozasa();

  auto* ElonezetCimke = new QLabel(Utf8("A &fájl (bal oldalt a fájl sorszámai):"), this);
  ElonezetCimke->setBuddy(Tabla);
  auto* Felso = new QWidget(this);
  auto* FelsoElrendezes = new QVBoxLayout(Felso);
  FelsoElrendezes->setContentsMargins(0, 0, 0, 0);
  FelsoElrendezes->addWidget(ElonezetCimke);
  FelsoElrendezes->addWidget(Tabla, 1);
  FelsoElrendezes->addWidget(Cella);
  auto* Also = new QWidget(this);
  auto* AlsoElrendezes = new QVBoxLayout(Also);
  AlsoElrendezes->setContentsMargins(0, 0, 0, 0);
  AlsoElrendezes->addWidget(ProblemaCimke);
  AlsoElrendezes->addWidget(Problemak, 1);
  auto* Oszto = new QSplitter(Qt::Vertical, this);
  Oszto->addWidget(Felso);
  Oszto->addWidget(Also);
  Oszto->setStretchFactor(0, 3);
  Oszto->setStretchFactor(1, 1);
  // Neither half can be dragged down to nothing, so the table and the problem list both stay in
  // view.
  Oszto->setChildrenCollapsible(false);

  auto* Elrendezes = new QVBoxLayout(this);
  Elrendezes->addLayout(Urlap);
  Elrendezes->addWidget(Felismert);
  Elrendezes->addWidget(Haladas);
  Elrendezes->addWidget(Oszto, 1);
  Elrendezes->addWidget(Gombok);

  // A zero-interval single shot gathers scroll steps: start() on a running timer only restarts it,
  // so three steps before the event loop runs lead to one LathatoIgazitas, not three.
  Igazito = new QTimer(this);
  Igazito->setSingleShot(true);
  Igazito->setInterval(0);
  connect(Igazito, &QTimer::timeout, this, &TImportAblak::LathatoIgazitas);
  // The overload without an argument is chosen on purpose: valueChanged carries the scroll
  // position, and start(int) would take it as the interval, so position 5000 would wait five
  // seconds.
  connect(Tabla->verticalScrollBar(), &QScrollBar::valueChanged, Igazito,
          qOverload<>(&QTimer::start));
  // Only set up here, not started; once started it calls Haladasfrissites ten times a second.
  Ora = new QTimer(this);
  Ora->setInterval(100);
  connect(Ora, &QTimer::timeout, this, &TImportAblak::Haladasfrissites);
  // Connected after the lists are filled, because adding the first items to an empty combo box
  // already changes its index from -1 to 0 and would count as a choice.
  connect(Kodolas, &QComboBox::currentIndexChanged, this, &TImportAblak::ValasztasValtozott);
  connect(Elvalaszto, &QComboBox::currentIndexChanged, this, &TImportAblak::ValasztasValtozott);
  connect(Egyetem, &QLineEdit::textChanged, this, [this] {
    // The name goes to the model before the check is started. Without a model only that step is
    // skipped, and a name of spaces alone arrives empty.
    if (FModell != nullptr) FModell->EgyetemBeallitasa(Egyetem->text().trimmed().toStdString());
    EllenorzesInditasa();
  });
}

// The encoding, the separator and the university's name, in a form.
QFormLayout* TImportAblak::ValasztasokLetrehozasa() {
  Kodolas = new QComboBox(this);
  Kodolas->setObjectName(QStringLiteral("cbKodolas"));
  // The positions match ImportKodolasok: 0 Auto, 1 Utf8, 2 Cp1250. The saved choice is a position
  // too, so a reordering would change what an earlier saved value means.
  Kodolas->addItems({Utf8("Felismerés"), Utf8("UTF-8"), Utf8("Windows-1250")});
  Kodolas->setToolTip(
      Utf8("A fájl karakterkódolása; felismerve: bájtsorrend-jel, vagy többségében "
           "érvényes UTF-8 esetén UTF-8, egyébként Windows-1250"));
  Elvalaszto = new QComboBox(this);
  Elvalaszto->setObjectName(QStringLiteral("cbElvalaszto"));
  // In the order of ImportElvalasztok, where '\0' at position 0 stands for recognition and 3 is
  // the tab.
  Elvalaszto->addItems(
      {Utf8("Felismerés"), Utf8("Vessző (,)"), Utf8("Pontosvessző (;)"), Utf8("Tabulátor")});
  Elvalaszto->setToolTip(
      Utf8("A mezőket elválasztó karakter; felismerve: a fejlécsorban a "
           "leggyakoribb"));
  Egyetem = new QLineEdit(this);
  Egyetem->setObjectName(QStringLiteral("leEgyetem"));
  Egyetem->setMaxLength(static_cast<int>(data::TElem{}.Nev.Kapacitas));
  Egyetem->setToolTip(Utf8("Az egyetem neve, ha a fájlnak nincs egyetem oszlopa"));

  // Made without a parent; the dialog's main layout takes ownership when Letrehozas adds it.
  // addRow makes each label the buddy of its field, so the letter after & moves the focus there.
  auto* Urlap = new QFormLayout;
  Urlap->addRow(Utf8("&Kódolás:"), Kodolas);
  Urlap->addRow(Utf8("&Elválasztó:"), Elvalaszto);
  Urlap->addRow(Utf8("Az egyetem &neve:"), Egyetem);
  return Urlap;
}

// What was recognised, the check's progress, the file, the cell being
// typed, the problems.
void TImportAblak::ElonezetLetrehozasa() {
  Felismert = new QLabel(this);
  Felismert->setObjectName(QStringLiteral("lbFelismert"));
  Felismert->setWordWrap(true);
  Felismert->setTextFormat(Qt::PlainText);

  Haladas = new QProgressBar(this);
  Haladas->setObjectName(QStringLiteral("pbEllenorzes"));
  Haladas->setRange(0, 100);
  Haladas->setFormat(Utf8("A teljes fájl ellenőrzése: %p%"));

  Tabla = new QTableView(this);
  Tabla->setObjectName(QStringLiteral("tbElonezet"));
  Tabla->setAccessibleName(Utf8("A fájl sorai"));
  // A single click only selects; a double click, the edit key or typing opens the editor, as the
  // hint in Cella says.
  Tabla->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
  Tabla->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Tab leaves the table instead of walking through its cells, otherwise the keyboard could not
  // get on to the problems and the buttons.
  Tabla->setTabKeyNavigation(false);
  Tabla->setWordWrap(false);
  // A column too narrow for a cell shown grows (LathatoIgazitas); one the
  // user narrows says so with "…".
  Tabla->setTextElideMode(Qt::ElideRight);
  Tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Sizing a column to its contents looks at a bounded number of rows, so its cost does not grow
  // with the length of the file.
  Tabla->horizontalHeader()->setResizeContentsPrecision(MeretezoSorok);
  Tabla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // All rows share one height, with no measuring of cells: a font 16 pixels high gives rows of 22.
  // One line fits because word wrap is off.
  Tabla->verticalHeader()->setDefaultSectionSize(Tabla->fontMetrics().height() + 6);
  Tabla->verticalHeader()->setToolTip(Utf8("A sor száma a fájlban, ahogy a hibák nevezik"));

  Cella = new QLabel(this);
  Cella->setObjectName(QStringLiteral("lbCella"));
  Cella->setWordWrap(true);
  Cella->setTextFormat(Qt::PlainText);
  Cella->setText(Utf8("Egy cella javításához kattintson rá kétszer, vagy kezdjen gépelni."));

  ProblemaCimke = new QLabel(this);
  ProblemaCimke->setObjectName(QStringLiteral("lbProblemak"));
  ProblemaCimke->setWordWrap(true);
  Problemak = new QListWidget(this);
  Problemak->setObjectName(QStringLiteral("lwProblemak"));
  Problemak->setAccessibleName(Utf8("Hibák"));
  Problemak->setUniformItemSizes(true);
  ProblemaCimke->setBuddy(Problemak);
  connect(Problemak, &QListWidget::currentRowChanged, this, &TImportAblak::ProblemaValasztas);
  // A click on the row that is already current changes no row, so currentRowChanged stays silent;
  // this connection lets the user return to the same problem. A click on another row therefore
  // calls ProblemaValasztas twice, and it also gets -1 when the list loses its current row.
  connect(Problemak, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* Elem) { ProblemaValasztas(Problemak->row(Elem)); });
}

QDialogButtonBox* TImportAblak::GombokLetrehozasa() {
  auto* Gombok = new QDialogButtonBox(this);
  Mentes = Gombok->addButton(Utf8("A &javított táblázat mentése…"), QDialogButtonBox::ActionRole);
  Mentes->setObjectName(QStringLiteral("bbMentes"));
  Mentes->setToolTip(Utf8("A javított táblázat új CSV-fájlba; az eredeti fájl nem változik"));
  Mentes->setEnabled(false);
  Gomb = Gombok->addButton(Utf8("&Importálás"), QDialogButtonBox::AcceptRole);
  Gomb->setObjectName(QStringLiteral("bbImport"));
  Gomb->setDefault(true);
  Gomb->setEnabled(false);
  Gombok->addButton(Utf8("Mégse"), QDialogButtonBox::RejectRole);
  connect(Mentes, &QPushButton::clicked, this, &TImportAblak::MentesKerdes);
  connect(Gombok, &QDialogButtonBox::accepted, this, [this] {
    // The button's enabled state is the one condition for importing, so it is asked here again
    // before the dialog is accepted.
    if (Gomb->isEnabled()) accept();
  });
  connect(Gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  return Gombok;
}

// The choices of the last import; the size too, else one that shows every
// column (set once the first rows are read).
void TImportAblak::ValasztasBetoltese() {
  const TImportValasztas Valasztas = Beallitasok.ImportValasztas();
  // The blockers last until the function returns, so putting the choices back does not set off
  // ValasztasValtozott or a check. The university's name therefore does not reach FModell from
  // here either.
  const QSignalBlocker A(Kodolas);
  const QSignalBlocker B(Elvalaszto);
  const QSignalBlocker C(Egyetem);
  // A saved position outside the list is ignored: 7 in a list of three leaves the present entry,
  // which in a new dialog is recognition.
  if (Valasztas.Kodolas >= 0 && Valasztas.Kodolas < Kodolas->count()) {
    Kodolas->setCurrentIndex(Valasztas.Kodolas);
  }
  if (Valasztas.Elvalaszto >= 0 && Valasztas.Elvalaszto < Elvalaszto->count()) {
    Elvalaszto->setCurrentIndex(Valasztas.Elvalaszto);
  }
  Egyetem->setText(Valasztas.Egyetem);
  // restoreGeometry returns false for data it cannot use, so both a missing and an unusable
  // geometry end in the default size.
  if (Valasztas.Geometria.isEmpty() || !restoreGeometry(Valasztas.Geometria)) resize(900, 600);
}

}  // namespace ui
