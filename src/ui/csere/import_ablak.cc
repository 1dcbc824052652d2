#include "ui/csere/import_ablak.h"

#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "csere/csv_index.h"
#include "csere/elonezet.h"
#include "csere/javitott_csv.h"
#include "data/elem.h"
#include "data/hiba.h"
#include "data/utvonal_bejaras.h"
#include "ui/alkalmazas/beallitasok.h"
#include "ui/alkalmazas/folyamat_kapcsolo.h"
#include "ui/alkalmazas/parbeszed.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"
#include "ui/csere/cella_szerkeszto.h"
#include "ui/csere/csv_modell.h"
#include "ui/csere/hatter_munka.h"

namespace ui {
namespace {

// The bytes of a file's start indexed at once, before the dialog shows.
constexpr std::uint64_t ElsoBajtok = 256 * 1024;
// The rows the columns are sized by.
constexpr int MeretezoSorok = 200;
// The widest a column grows by itself, in pixels.
constexpr int LegszelesebbOszlop = 1000;

// The choices, in their lists' order.
constexpr csere::TBeKodolas Kodolasok[] = {csere::TBeKodolas::Auto, csere::TBeKodolas::Utf8,
                                           csere::TBeKodolas::Cp1250};
constexpr char Elvalasztok[] = {'\0', ',', ';', '\t'};

QString ElvalasztoNeve(char Elvalaszto) {
  switch (Elvalaszto) {
    case ',':
      return Utf8("vessző");
    case ';':
      return Utf8("pontosvessző");
    case '\t':
      return Utf8("tabulátor");
    default:
      return QString(QLatin1Char(Elvalaszto));
  }
}

// A found encoding that could have gone the other way, said so.
QString KetertelmuMegjegyzes() {
  return Utf8(
      " A fájl Windows-1250-ként is olvasható: ha az, válassza a Windows-1250 "
      "kódolást (a program Windows-1250-es exportja csak így jön vissza "
      "pontosan).");
}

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
  Letrehozas(FajlNeve(Csv));
  ValasztasBetoltese();
  Elonezet();
}

TImportAblak::~TImportAblak() {
  // A cell's editor closed as the dialog goes tells nothing to it.
  if (FModell != nullptr) {
    FModell->disconnect(this);
    for (QObject* Gyerek : FModell->children()) Gyerek->disconnect(this);
  }
  TImportValasztas Valasztas;
  Valasztas.Kodolas = Kodolas->currentIndex();
  Valasztas.Elvalaszto = Elvalaszto->currentIndex();
  Valasztas.Egyetem = Egyetem->text();
  Valasztas.Geometria = saveGeometry();
  Beallitasok.ImportValasztasMentese(Valasztas);
}

// The widgets in the order Tab reaches them: the choices, the preview, the
// problems, the buttons.
void TImportAblak::Letrehozas(const QString& Nev) {
  setObjectName(QStringLiteral("dlgImport"));
  setWindowTitle(Utf8("Importálás: %1").arg(Nev));
  setSizeGripEnabled(true);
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
  Oszto->setChildrenCollapsible(false);

  auto* Elrendezes = new QVBoxLayout(this);
  Elrendezes->addLayout(Urlap);
  Elrendezes->addWidget(Felismert);
  Elrendezes->addWidget(Haladas);
  Elrendezes->addWidget(Oszto, 1);
  Elrendezes->addWidget(Gombok);

  Igazito = new QTimer(this);
  Igazito->setSingleShot(true);
  Igazito->setInterval(0);
  connect(Igazito, &QTimer::timeout, this, &TImportAblak::LathatoIgazitas);
  connect(Tabla->verticalScrollBar(), &QScrollBar::valueChanged, Igazito,
          qOverload<>(&QTimer::start));
  Ora = new QTimer(this);
  Ora->setInterval(100);
  connect(Ora, &QTimer::timeout, this, &TImportAblak::Haladasfrissites);
  connect(Kodolas, &QComboBox::currentIndexChanged, this, &TImportAblak::ValasztasValtozott);
  connect(Elvalaszto, &QComboBox::currentIndexChanged, this, &TImportAblak::ValasztasValtozott);
  connect(Egyetem, &QLineEdit::textChanged, this, [this] {
    if (FModell != nullptr) FModell->EgyetemBeallitasa(Egyetem->text().trimmed().toStdString());
    EllenorzesInditasa();
  });
}

// The encoding, the separator and the university's name, in a form.
QFormLayout* TImportAblak::ValasztasokLetrehozasa() {
  Kodolas = new QComboBox(this);
  Kodolas->setObjectName(QStringLiteral("cbKodolas"));
  Kodolas->addItems({Utf8("Felismerés"), Utf8("UTF-8"), Utf8("Windows-1250")});
  Kodolas->setToolTip(
      Utf8("A fájl karakterkódolása; felismerve: bájtsorrend-jel, vagy többségében "
           "érvényes UTF-8 esetén UTF-8, egyébként Windows-1250"));
  Elvalaszto = new QComboBox(this);
  Elvalaszto->setObjectName(QStringLiteral("cbElvalaszto"));
  Elvalaszto->addItems(
      {Utf8("Felismerés"), Utf8("Vessző (,)"), Utf8("Pontosvessző (;)"), Utf8("Tabulátor")});
  Elvalaszto->setToolTip(
      Utf8("A mezőket elválasztó karakter; felismerve: a fejlécsorban a "
           "leggyakoribb"));
  Egyetem = new QLineEdit(this);
  Egyetem->setObjectName(QStringLiteral("leEgyetem"));
  Egyetem->setMaxLength(static_cast<int>(data::TElem{}.Nev.Kapacitas));
  Egyetem->setToolTip(Utf8("Az egyetem neve, ha a fájlnak nincs egyetem oszlopa"));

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
  Tabla->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
  Tabla->setSelectionBehavior(QAbstractItemView::SelectItems);
  Tabla->setTabKeyNavigation(false);
  Tabla->setWordWrap(false);
  // A column too narrow for a cell shown grows (LathatoIgazitas); one the
  // user narrows says so with "…".
  Tabla->setTextElideMode(Qt::ElideRight);
  Tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  Tabla->horizontalHeader()->setResizeContentsPrecision(MeretezoSorok);
  Tabla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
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
    if (Gomb->isEnabled()) accept();
  });
  connect(Gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  return Gombok;
}

// The choices of the last import; the size too, else one that shows every
// column (set once the first rows are read).
void TImportAblak::ValasztasBetoltese() {
  const TImportValasztas Valasztas = Beallitasok.ImportValasztas();
  const QSignalBlocker A(Kodolas);
  const QSignalBlocker B(Elvalaszto);
  const QSignalBlocker C(Egyetem);
  if (Valasztas.Kodolas >= 0 && Valasztas.Kodolas < Kodolas->count()) {
    Kodolas->setCurrentIndex(Valasztas.Kodolas);
  }
  if (Valasztas.Elvalaszto >= 0 && Valasztas.Elvalaszto < Elvalaszto->count()) {
    Elvalaszto->setCurrentIndex(Valasztas.Elvalaszto);
  }
  Egyetem->setText(Valasztas.Egyetem);
  if (Valasztas.Geometria.isEmpty() || !restoreGeometry(Valasztas.Geometria)) resize(900, 600);
}

csere::TImportBeallitas TImportAblak::Beallitas() const {
  csere::TImportBeallitas Eredmeny;
  const csere::TBeKodolas Valasztott = Kodolasok[std::max(0, Kodolas->currentIndex())];
  Eredmeny.Kodolas = Valasztott == csere::TBeKodolas::Auto
                         ? (Utf8Fajl ? csere::TBeKodolas::Utf8 : csere::TBeKodolas::Cp1250)
                         : Valasztott;
  Eredmeny.Elvalaszto = FElvalaszto;
  if (EgyetemKell) Eredmeny.Egyetem = Egyetem->text().trimmed().toStdString();
  return Eredmeny;
}

// What the check reads with: the encoding found from the whole file while
// the preview's is the start's guess.
csere::TImportBeallitas TImportAblak::EllenorzesBeallitasa() const {
  csere::TImportBeallitas Valasztas = Beallitas();
  if (KodolasTipp) Valasztas.Kodolas = csere::TBeKodolas::Auto;
  return Valasztas;
}

std::unique_ptr<csere::TBemenet> TImportAblak::JavitottBemenet() const {
  if (FModell == nullptr || !FModell->VanJavitas()) {
    return std::make_unique<csere::TFajlBemenet>(CsvUt);
  }
  return std::make_unique<TJavitottFajl>(CsvUt, FModell->Index(), FModell->Javitasok(),
                                         FElvalaszto);
}

bool TImportAblak::IndexKesz() const {
  return FModell != nullptr && FModell->Index()->Teljes &&
         static_cast<std::size_t>(FModell->rowCount()) ==
             std::min<std::size_t>(FModell->Index()->Adatsorok(), INT32_MAX);
}

// Another reading of the file: corrections made in this one go, when the
// user says so; else the choice made is taken back.
void TImportAblak::ValasztasValtozott() {
  const bool MasKodolas = Kodolas->currentIndex() != KodolasHelye;
  if (FModell != nullptr && FModell->VanJavitas() &&
      !Parbeszed.Kerdes(this, Utf8("Más kódolással vagy elválasztóval a fájl más táblázat: az "
                                   "itt javított cellák elvesznek. Folytatja?"))) {
    const QSignalBlocker A(Kodolas);
    const QSignalBlocker B(Elvalaszto);
    Kodolas->setCurrentIndex(KodolasHelye);
    Elvalaszto->setCurrentIndex(ElvalasztoHelye);
    return;
  }
  if (MasKodolas) {
    FelismertUtf8.reset();
    FelismertKetertelmu = false;
  }
  Elonezet();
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
  const csere::TBeKodolas Valasztott = Kodolasok[std::max(0, Kodolas->currentIndex())];
  const char ValasztottElvalaszto = Elvalasztok[std::max(0, Elvalaszto->currentIndex())];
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

// The columns as wide as their first rows' texts and their captions; the
// dialog, the first time, as wide as they are (within the screen).
void TImportAblak::OszlopIgazitas() {
  Tabla->resizeColumnsToContents();
  LathatoIgazitas();
  if (!Beallitasok.ImportValasztas().Geometria.isEmpty() || isVisible()) return;
  int Szelesseg = Tabla->verticalHeader()->sizeHint().width() + 2 * Tabla->frameWidth() + 40;
  for (int i = 0; i < FModell->columnCount(); ++i) Szelesseg += Tabla->columnWidth(i);
  const QScreen* Kepernyo = screen() != nullptr ? screen() : QApplication::primaryScreen();
  const int Legfeljebb =
      Kepernyo != nullptr ? Kepernyo->availableGeometry().width() * 9 / 10 : 1200;
  resize(std::clamp(Szelesseg, 760, std::max(760, Legfeljebb)), height());
}

// A cell corrected: the same value breaking the same rule in its column on
// other lines is offered the same correction (asked once the edit is over),
// and the whole file is checked again.
void TImportAblak::Javitva(const QModelIndex& Hely) {
  Mentes->setEnabled(FModell->VanJavitas());
  if (!Csoportos) {
    std::vector<std::size_t> Tarsak = FModell->Tarsai(Hely);
    if (!Tarsak.empty()) {
      const QString Szoveg = FModell->data(Hely, Qt::EditRole).toString();
      const int Oszlop = Hely.column();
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
  EllenorzesInditasa();
}

// The columns as wide as the rows shown need: every cell's text in full,
// wherever the table is scrolled to.
void TImportAblak::LathatoIgazitas() {
  if (FModell == nullptr || FModell->rowCount() == 0) return;
  const int Elso = std::max(0, Tabla->rowAt(0));
  int Utolso = Tabla->rowAt(Tabla->viewport()->height() - 1);
  if (Utolso < 0) Utolso = FModell->rowCount() - 1;
  const QFontMetrics Betuk = Tabla->fontMetrics();
  const int Margo =
      2 * Tabla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Tabla) + 8;
  for (int Oszlop = 0; Oszlop < FModell->columnCount(); ++Oszlop) {
    int Kell = 0;
    for (int Sor = Elso; Sor <= Utolso; ++Sor) {
      Kell = std::max(Kell, Betuk.horizontalAdvance(FModell->Teljes(FModell->index(Sor, Oszlop))));
    }
    // A cell far wider than any name shows its start (and "…").
    Kell = std::min(Kell + Margo, LegszelesebbOszlop);
    if (Tabla->columnWidth(Oszlop) < Kell) Tabla->setColumnWidth(Oszlop, Kell);
  }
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

void TImportAblak::ProblemaValasztas(int Sor) {
  if (!Ellenorzott || Sor < 0 || static_cast<std::size_t>(Sor) >= Ellenorzott->Problemak.size()) {
    return;
  }
  const QModelIndex Hely =
      FModell->ProblemaHelye(Ellenorzott->Problemak[static_cast<std::size_t>(Sor)]);
  if (!Hely.isValid()) return;
  // Its text in full: the column as wide as it needs.
  const int Kell = std::min(Tabla->fontMetrics().horizontalAdvance(FModell->Teljes(Hely)) + 16,
                            LegszelesebbOszlop);
  if (Tabla->columnWidth(Hely.column()) < Kell) Tabla->setColumnWidth(Hely.column(), Kell);
  Tabla->setCurrentIndex(Hely);
  Tabla->scrollTo(Hely, QAbstractItemView::PositionAtCenter);
}

void TImportAblak::JavitottMentese(const std::string& Cel) {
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
  Mentendo.Fajl = Csv.completeBaseName() + Utf8("-javitott");
  const std::optional<TValasztottFajl> Cel = Parbeszed.FajlValasztas(this, Mentendo);
  if (!Cel) return;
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
    if (Listazott < Ellenorzott->ProblemakSzama) {
      Szoveg += Utf8("; az első %1 látható").arg(Listazott);
    }
    ProblemaCimke->setText(Szoveg);
  }
  Gomb->setEnabled(!Hianyzik && Ellenorzott && Ellenorzott->Rendben());
}

}  // namespace ui
