#include "ui/fo_ablak.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <array>
#include <cstdint>
#include <optional>

#include "data/fajl.h"
#include "data/generalas.h"
#include "data/max_tanszek.h"
#include "data/veletlen.h"
#include "listing/maskent_lista.h"
#include "listing/sima_lista.h"
#include "ui/allapotsor.h"
#include "ui/csoportos_listak.h"
#include "ui/general_parameter_ablak.h"
#include "ui/kimeneti_nezet.h"
#include "ui/kurzor.h"
#include "ui/parbeszed.h"

namespace ablak {
namespace {

// The window's client area below the menu, and where the output view sits
// in it; the view keeps its distance from all four edges as the window is
// resized.
constexpr int AblakSzelesseg = 701;
constexpr int AblakMagassag = 347;
constexpr int AllapotsorMagassag = 20;
constexpr QRect KimenetHelye(14, 4, 674, 273);

struct TMenuPont {
  const char* Nev;
  const char* Felirat;  // UTF-8; "&" marks the accelerator
  const char* Sugo;
  void (TfmFoAblak::*Kezelo)();
};

constexpr std::array<TMenuPont, 4> AlapMenuPontok = {{
    {"miSorokSzama", "&Sorok száma", "Lapméret módosítás", &TfmFoAblak::miSorokSzamaClick},
    {"miGeneral", "&Generál", "Új adatfájl generálása", &TfmFoAblak::miGeneralClick},
    {"miMegnyit", "&Megnyit", "Fájl betöltése", &TfmFoAblak::miMegnyitClick},
    {"miKilep", "&Kilép", "Vége", &TfmFoAblak::miKilepClick},
}};

constexpr std::array<TMenuPont, 4> ListaMenuPontok = {{
    {"miSima", "Lapozott -- &Sima", "Egyszerű lista", &TfmFoAblak::miSimaClick},
    {"miMaskent", "Lapozott -- &Másként", "Módszeresen készített lista",
     &TfmFoAblak::miMaskentClick},
    {"miTanszekenkent", "&Tanszékenként lapozott", "Tanszékenkénti lista",
     &TfmFoAblak::miTanszekenkentClick},
    {"miOsszegfok", "Összeg&fokozatos", "Tanszékenkénti lista összegfokozatokkal",
     &TfmFoAblak::miOsszegfokClick},
}};

QString U(const char* Utf8) { return QString::fromUtf8(Utf8); }

// A path as the file system spells it, and back.
std::string Utvonal(const QString& Ut) { return QFile::encodeName(Ut).toStdString(); }
QString UtvonalSzoveg(const std::string& Ut) {
  return QFile::decodeName(QByteArray::fromStdString(Ut));
}

QFileDialog* FajlParbeszed(QWidget* Szulo, const char* Nev, const char* Cim) {
  auto* Dialogus = new QFileDialog(Szulo);
  Dialogus->setObjectName(QString::fromLatin1(Nev));
  Dialogus->setWindowTitle(U(Cim));
  Dialogus->setDefaultSuffix(QStringLiteral("dat"));
  Dialogus->setNameFilters({QStringLiteral("dat (*.dat)"), QStringLiteral("minden (*)")});
  Dialogus->selectNameFilter(Dialogus->nameFilters().front());
  Dialogus->setViewMode(QFileDialog::Detail);
  Dialogus->selectFile(QStringLiteral("zova"));
  return Dialogus;
}

}  // namespace

TfmFoAblak::TfmFoAblak(TParbeszed& Parbeszed, QWidget* Szulo)
    : QMainWindow(Szulo),
      Dialogusok(Parbeszed),
      Or(Parbeszed, this, [] { QCoreApplication::exit(1); }) {
  AblakBeallitasa();
  KimenetLetrehozasa();
  MenuLetrehozasa();
  FajlParbeszedekLetrehozasa();
  HelyBeallitasa();
  Or.Futtat([this] { FormCreate(); });
  ParameterAblak = std::make_unique<TfmGeneralParameter>(*this);
}

TfmFoAblak::~TfmFoAblak() = default;

void TfmFoAblak::AblakBeallitasa() {
  setObjectName(QStringLiteral("fmFoAblak"));
  setWindowTitle(U("Adatfeldolgozás"));
  setToolTip(U("Összegfokozatos listázás"));
  Allapotsor = new TAllapotsor(this);
  setStatusBar(Allapotsor);
}

void TfmFoAblak::KimenetLetrehozasa() {
  auto* Kozep = new QWidget(this);
  auto* Elrendezes = new QVBoxLayout(Kozep);
  Elrendezes->setContentsMargins(KimenetHelye.left(), KimenetHelye.top(),
                                 AblakSzelesseg - KimenetHelye.right() - 1,
                                 AblakMagassag - AllapotsorMagassag - KimenetHelye.bottom() - 1);
  Kimenet = new TKimenetiNezet(Or, Kozep);
  Kimenet->setObjectName(QStringLiteral("mmOutput"));
  Kimenet->setToolTip(U("Az adatfájl adott formátumú listája"));
  Elrendezes->addWidget(Kimenet);
  setCentralWidget(Kozep);
  Kimenet->setFocus();  // the control that has the focus when the window is first shown
}

void TfmFoAblak::MenuLetrehozasa() {
  QMenuBar* mmFoMenu = menuBar();
  mmFoMenu->setObjectName(QStringLiteral("mmFoMenu"));
  const auto Almenu = [&](const char* Nev, const char* Felirat, const char* Sugo,
                          const auto& Pontok) {
    QMenu* Menu = mmFoMenu->addMenu(U(Felirat));
    Menu->setObjectName(QString::fromLatin1(Nev));
    Menu->menuAction()->setObjectName(QString::fromLatin1(Nev));
    Menu->menuAction()->setToolTip(U(Sugo));
    Menu->setToolTipsVisible(true);
    for (const TMenuPont& Pont : Pontok) {
      QAction* Muvelet = Menu->addAction(U(Pont.Felirat));
      Muvelet->setObjectName(QString::fromLatin1(Pont.Nev));
      Muvelet->setToolTip(U(Pont.Sugo));
      connect(Muvelet, &QAction::triggered, this,
              [this, Kezelo = Pont.Kezelo] { Parancs(Kezelo); });
    }
    return Menu;
  };
  Almenu("mmAlapMenu", "&Alapműveletek", "Alapfunkciók", AlapMenuPontok);
  mmMuvelet = Almenu("mmMuvelet", "&Listázások", "Listafunkciók", ListaMenuPontok);
  ListazasEngedelyezese(false);  // enabled once a file is current
}

void TfmFoAblak::HelyBeallitasa() {
  resize(AblakSzelesseg, AblakMagassag + menuBar()->sizeHint().height());
  move(291, 188);
}

void TfmFoAblak::FajlParbeszedekLetrehozasa() {
  odBe = FajlParbeszed(this, "odBe", "Létező adatfájl megnyitása");
  odBe->setFileMode(QFileDialog::ExistingFile);
  odBe->setAcceptMode(QFileDialog::AcceptOpen);
  sdKi = FajlParbeszed(this, "sdKi", "Adatfájl mentése");
  sdKi->setFileMode(QFileDialog::AnyFile);
  sdKi->setAcceptMode(QFileDialog::AcceptSave);
  sdKi->setOption(QFileDialog::DontConfirmOverwrite);  // miGeneralClick asks its own question
}

void TfmFoAblak::Parancs(void (TfmFoAblak::*Kezelo)()) {
  Or.Futtat([this, Kezelo] {
    TKurzor Varakozas(Qt::WaitCursor);
    (this->*Kezelo)();
  });
}

bool TfmFoAblak::event(QEvent* Esemeny) {
  // The page-length window is created last and destroyed first.
  if (Esemeny->type() == QEvent::WindowActivate && ParameterAblak) {
    Or.Futtat([this] { FormActivate(); });
  }
  return QMainWindow::event(Esemeny);
}

bool TfmFoAblak::ListazasEngedelyezve() const { return mmMuvelet->menuAction()->isEnabled(); }

void TfmFoAblak::ListazasEngedelyezese(bool Engedelyezve) {
  mmMuvelet->menuAction()->setEnabled(Engedelyezve);
}

void TfmFoAblak::FajlNevKiirasa() { Allapotsor->Beallit(5, UtvonalSzoveg(FutasAllapot.FajlNev)); }

// The run state's defaults; also the reset after every exit from the
// page-length field. The current file is forgotten by the caller.
void TfmFoAblak::FormCreate() {
  FutasAllapot.MinLaphossz = 8;
  FutasAllapot.Laphossz = adat::AlapLaphossz;
  Kimenet->Torol();
  FutasAllapot.SorDb = 0;
  FutasAllapot.LapDb = 0;
  Allapotsor->Beallit(1, QString::number(FutasAllapot.Laphossz));
  Allapotsor->Beallit(3, QString());
  Allapotsor->Beallit(5, QString());
  ListazasEngedelyezese(false);
}

// Every return to the window puts the current page length back into the
// page-length field, whatever was typed there.
void TfmFoAblak::FormActivate() {
  TfmGeneralParameter& Parameter = fmGeneralParameter();
  Parameter.leLaphosszCimke().setText(
      QStringLiteral("Laphossz (%1..%2)").arg(FutasAllapot.MinLaphossz).arg(adat::MaxLaphossz));
  Parameter.leLaphossz().setText(QString::number(FutasAllapot.Laphossz));
}

void TfmFoAblak::miGeneralClick() {
  bool Kesz = false;  // the user has cancelled
  bool Ujra = true;   // ask for a name again
  while (!Kesz && Ujra) {
    const std::optional<QString> Ut = Dialogusok.MentesiUt(*sdKi);
    if (!Ut) {
      Kesz = true;
      break;
    }
    FutasAllapot.FajlNev = Utvonal(*Ut);
    Ujra = adat::Letezik(FutasAllapot.FajlNev);
    if (Ujra) Ujra = !Dialogusok.Kerdes(this, U("Ez a fájl már létezik! Jó lesz?"));
  }
  if (Kesz || Ujra) {
    ListazasEngedelyezese(false);
    return;
  }
  adat::Generalas(FutasAllapot.FajlNev, FutasAllapot, adat::FolyamatVeletlen());
  ListazasEngedelyezese(true);
  Kimenet->Torol();
  FajlNevKiirasa();
  Allapotsor->Beallit(7, QString::number(adat::MaxTanszek(FutasAllapot.FajlNev)));
}

// A file whose largest department does not fit on a page forces a longer
// page through the page-length window, which forgets the file: it has to be
// opened again at the new length.
void TfmFoAblak::miMegnyitClick() {
  const std::optional<QString> Ut = Dialogusok.MegnyitasiUt(*odBe);
  if (!Ut) {
    ListazasEngedelyezese(false);
    return;
  }
  FutasAllapot.FajlNev = Utvonal(*Ut);
  ListazasEngedelyezese(true);
  Kimenet->Torol();
  FajlNevKiirasa();
  const std::int64_t m = adat::MaxTanszek(FutasAllapot.FajlNev);
  const std::int64_t v = (FutasAllapot.MinLaphossz - 2) + m;  // the page length m employees need
  if (v > FutasAllapot.Laphossz) {
    Dialogusok.Informacio(this, U("Laphossz-módosítás!"));
    TfmGeneralParameter& Parameter = fmGeneralParameter();
    Parameter.show();
    Parameter.leLaphossz().setText(QString::number(v));
    Parameter.leLaphosszExit();
  }
  Allapotsor->Beallit(7, QString::number(v - (FutasAllapot.MinLaphossz - 2)));
}

void TfmFoAblak::Listazas(const QString& Nev, const std::function<void()>& Lista) {
  Allapotsor->Beallit(1, QString::number(FutasAllapot.Laphossz));
  Allapotsor->Beallit(3, Nev);
  Lista();
}

void TfmFoAblak::miSimaClick() {
  Listazas(U("\"Józanésszel\" lapozott"),
           [this] { lista::SimaLista(FutasAllapot.FajlNev, FutasAllapot, *Kimenet); });
}

void TfmFoAblak::miMaskentClick() {
  Listazas(U("\"Másként\" lapozott"),
           [this] { lista::MaskentLista(FutasAllapot.FajlNev, FutasAllapot, *Kimenet); });
}

void TfmFoAblak::miTanszekenkentClick() {
  Listazas(U("Tanszékenkénti"), [this] {
    TanszekenkentListazas(FutasAllapot.FajlNev, FutasAllapot, *Kimenet, Dialogusok, this);
  });
}

void TfmFoAblak::miOsszegfokClick() {
  Listazas(U("Összegfokozatos"), [this] {
    OsszegfokListazas(FutasAllapot.FajlNev, FutasAllapot, *Kimenet, Dialogusok, this);
  });
}

void TfmFoAblak::miSorokSzamaClick() {
  TfmGeneralParameter& Parameter = fmGeneralParameter();
  Parameter.show();
  Parameter.raise();
  Parameter.activateWindow();
  Parameter.leLaphossz().setFocus();
}

void TfmFoAblak::miKilepClick() { close(); }

}  // namespace ablak
