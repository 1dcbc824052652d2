#include "ui/csere/import_ablak.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "csere/bemenet.h"
#include "csere/elonezet.h"
#include "data/elem.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"

namespace ui {
namespace {

// The rows the preview shows below the header.
constexpr std::size_t ElonezetSorok = 20;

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

}  // namespace

TImportAblak::TImportAblak(const std::string& Csv, QWidget* Szulo)
    : QDialog(Szulo), Bemenet(std::make_unique<csere::TFajlBemenet>(Csv)) {
  Letrehozas(FajlNeve(Csv));
  Elonezet();
}

TImportAblak::~TImportAblak() = default;

// The widgets in the order Tab reaches them: the choices, the preview, the
// buttons.
void TImportAblak::Letrehozas(const QString& Nev) {
  setObjectName(QStringLiteral("dlgImport"));
  setWindowTitle(Utf8("Importálás: %1").arg(Nev));
  QFormLayout* Urlap = ValasztasokLetrehozasa();
  QLabel* ElonezetCimke = ElonezetLetrehozasa();
  QDialogButtonBox* Gombok = GombokLetrehozasa();

  auto* Elrendezes = new QVBoxLayout(this);
  Elrendezes->addLayout(Urlap);
  Elrendezes->addWidget(Felismert);
  Elrendezes->addWidget(ElonezetCimke);
  Elrendezes->addWidget(Tabla, 1);
  Elrendezes->addWidget(Gombok);
  resize(760, 460);

  const auto Ujra = [this] { Elonezet(); };
  connect(Kodolas, &QComboBox::currentIndexChanged, this, Ujra);
  connect(Elvalaszto, &QComboBox::currentIndexChanged, this, Ujra);
  connect(Egyetem, &QLineEdit::textChanged, this, &TImportAblak::AllapotFrissitese);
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

// What was recognised, and the file's first rows under their label.
QLabel* TImportAblak::ElonezetLetrehozasa() {
  Felismert = new QLabel(this);
  Felismert->setObjectName(QStringLiteral("lbFelismert"));
  Felismert->setWordWrap(true);
  Felismert->setTextFormat(Qt::PlainText);

  Tabla = new QTableWidget(this);
  Tabla->setObjectName(QStringLiteral("tbElonezet"));
  Tabla->setAccessibleName(Utf8("A fájl első sorai"));
  Tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabla->setSelectionMode(QAbstractItemView::NoSelection);
  Tabla->setTabKeyNavigation(false);
  Tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  auto* ElonezetCimke = new QLabel(Utf8("A fájl első sorai:"), this);
  ElonezetCimke->setBuddy(Tabla);
  return ElonezetCimke;
}

QDialogButtonBox* TImportAblak::GombokLetrehozasa() {
  auto* Gombok = new QDialogButtonBox(this);
  Gomb = Gombok->addButton(Utf8("&Importálás"), QDialogButtonBox::AcceptRole);
  Gomb->setObjectName(QStringLiteral("bbImport"));
  Gomb->setDefault(true);
  Gombok->addButton(Utf8("Mégse"), QDialogButtonBox::RejectRole);
  connect(Gombok, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  return Gombok;
}

csere::TImportBeallitas TImportAblak::Beallitas() const {
  csere::TImportBeallitas Eredmeny;
  Eredmeny.Kodolas = Kodolasok[std::max(0, Kodolas->currentIndex())];
  Eredmeny.Elvalaszto = Elvalasztok[std::max(0, Elvalaszto->currentIndex())];
  if (EgyetemKell) Eredmeny.Egyetem = Egyetem->text().trimmed().toStdString();
  return Eredmeny;
}

// A file that cannot be read any more leaves the preview as it was: the
// import reports the failure.
void TImportAblak::Elonezet() {
  const csere::TImportBeallitas Most = Beallitas();
  csere::TElonezet Kep;
  try {
    Kep = csere::Elonezet(*Bemenet, Most.Kodolas, Most.Elvalaszto, ElonezetSorok);
  } catch (const std::exception&) {
    return;
  }
  TablaKitoltese(Kep);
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
    if (Kep.Ketertelmu) {
      Leiras += Utf8(
          " A fájl Windows-1250-ként is olvasható: ha az, válassza a Windows-1250 "
          "kódolást (a program Windows-1250-es exportja csak így jön vissza "
          "pontosan).");
    }
  }
  AllapotFrissitese();
}

void TImportAblak::TablaKitoltese(const csere::TElonezet& Kep) {
  Tabla->clear();
  const int Sorok = static_cast<int>(Kep.Sorok.empty() ? 0 : Kep.Sorok.size() - 1);
  int Oszlopok = 0;
  for (const auto& Sor : Kep.Sorok) Oszlopok = std::max(Oszlopok, static_cast<int>(Sor.size()));
  Tabla->setRowCount(Sorok + (Kep.Tobb ? 1 : 0));
  Tabla->setColumnCount(Oszlopok);
  QStringList Fejlec;
  if (!Kep.Sorok.empty()) {
    for (const std::string& Cella : Kep.Sorok.front()) Fejlec << QString::fromStdString(Cella);
  }
  while (Fejlec.size() < Oszlopok) Fejlec << QString();
  Tabla->setHorizontalHeaderLabels(Fejlec);
  for (int s = 0; s < Sorok; ++s) {
    const std::vector<std::string>& Sor = Kep.Sorok[static_cast<std::size_t>(s) + 1];
    for (std::size_t o = 0; o < Sor.size(); ++o) {
      Tabla->setItem(s, static_cast<int>(o), new QTableWidgetItem(QString::fromStdString(Sor[o])));
    }
  }
  if (Kep.Tobb) Tabla->setVerticalHeaderItem(Sorok, new QTableWidgetItem(Utf8("…")));
  Tabla->resizeColumnsToContents();
}

// The name is asked for only where the import needs it; the import starts
// only with it.
void TImportAblak::AllapotFrissitese() {
  Egyetem->setEnabled(EgyetemKell);
  Egyetem->setPlaceholderText(EgyetemKell ? Utf8("a fájlnak nincs egyetem oszlopa")
                                          : Utf8("a fájlból"));
  const bool Hianyzik = EgyetemKell && Egyetem->text().trimmed().isEmpty();
  Felismert->setText(Hianyzik ? Leiras + Utf8(" A fájlnak nincs egyetem oszlopa: adja meg az "
                                              "egyetem nevét.")
                              : Leiras);
  Gomb->setEnabled(!Hianyzik);
}

}  // namespace ui
