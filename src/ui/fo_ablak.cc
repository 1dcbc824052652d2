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
#include "ui/allapotsor.h"
#include "ui/cp1250.h"
#include "ui/listazas.h"
#include "ui/eger_mutato.h"
#include "ui/general_parameter_ablak.h"
#include "ui/kimeneti_nezet.h"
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

QString U(const char* Utf8) { return QString::fromUtf8(Utf8); }
// A text of the core (Windows-1250).
QString C(std::string_view Cp1250) { return TCp1250Dekodolo()(Cp1250); }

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

TfmFoAblak::TfmFoAblak(TParbeszed& Dialogusreteg, QWidget* Szulo)
    : QMainWindow(Szulo),
      Parbeszed(Dialogusreteg),
      Hibakezelo(Dialogusreteg, this, [] { QCoreApplication::exit(1); }) {
  AblakBeallitasa();
  KimenetLetrehozasa();
  MenuLetrehozasa();
  FajlParbeszedekLetrehozasa();
  HelyBeallitasa();
  Hibakezelo.Futtat([this] { FormCreate(); });
  ParameterAblakLetrehozasa();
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
  Kimenet = new TKimenetiNezet(Hibakezelo, Kozep);
  Kimenet->setObjectName(QStringLiteral("mmOutput"));
  Kimenet->setToolTip(U("Az adatfájl adott formátumú listája"));
  Elrendezes->addWidget(Kimenet);
  setCentralWidget(Kozep);
  Kimenet->setFocus();  // the control that has the focus when the window is first shown
}

void TfmFoAblak::MenuLetrehozasa() {
  QMenuBar* mmFoMenu = menuBar();
  mmFoMenu->setObjectName(QStringLiteral("mmFoMenu"));
  const auto Almenu = [&](const char* Nev, const char* Felirat, const char* Sugo) {
    QMenu* Menu = mmFoMenu->addMenu(U(Felirat));
    Menu->setObjectName(QString::fromLatin1(Nev));
    Menu->menuAction()->setObjectName(QString::fromLatin1(Nev));
    Menu->menuAction()->setToolTip(U(Sugo));
    Menu->setToolTipsVisible(true);
    return Menu;
  };
  const auto Pont = [this](QMenu* Menu, const QString& Nev, const QString& Felirat,
                           const QString& Sugo) {
    QAction* Muvelet = Menu->addAction(Felirat);
    Muvelet->setObjectName(Nev);
    Muvelet->setToolTip(Sugo);
    return Muvelet;
  };

  QMenu* mmAlapMenu = Almenu("mmAlapMenu", "&Alapműveletek", "Alapfunkciók");
  for (const TMenuPont& Alap : AlapMenuPontok) {
    QAction* Muvelet = Pont(mmAlapMenu, QString::fromLatin1(Alap.Nev), U(Alap.Felirat), U(Alap.Sugo));
    connect(Muvelet, &QAction::triggered, this, [this, Kezelo = Alap.Kezelo] { Parancs(Kezelo); });
  }

  mmMuvelet = Almenu("mmMuvelet", "&Listázások", "Listafunkciók");
  for (const lista::TListaStilus& Stilus : lista::ListaStilusok) {
    QAction* Muvelet = Pont(mmMuvelet, QString::fromLatin1(Stilus.Nev), C(Stilus.Felirat),
                            C(Stilus.Sugo));
    connect(Muvelet, &QAction::triggered, this, [this, &Stilus] {
      Hibakezelo.Futtat([this, &Stilus] {
        TEgerMutato Varakozas(Qt::WaitCursor);
        miListaClick(Stilus);
      });
    });
  }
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

// The page-length window reports on its field; the main window owns what
// follows from it.
void TfmFoAblak::ParameterAblakLetrehozasa() {
  ParameterAblak = std::make_unique<TfmGeneralParameter>(Hibakezelo, this);
  connect(ParameterAblak.get(), &TfmGeneralParameter::MezoElhagyva, this,
          &TfmFoAblak::LaphosszMezoElhagyva);
  connect(ParameterAblak.get(), &TfmGeneralParameter::LaphosszElfogadva, this,
          &TfmFoAblak::LaphosszElfogadva);
}

void TfmFoAblak::Parancs(void (TfmFoAblak::*Kezelo)()) {
  Hibakezelo.Futtat([this, Kezelo] {
    TEgerMutato Varakozas(Qt::WaitCursor);
    (this->*Kezelo)();
  });
}

bool TfmFoAblak::event(QEvent* Esemeny) {
  // The page-length window is created last and destroyed first.
  if (Esemeny->type() == QEvent::WindowActivate && ParameterAblak) {
    Hibakezelo.Futtat([this] { FormActivate(); });
  }
  return QMainWindow::event(Esemeny);
}

bool TfmFoAblak::ListazasEngedelyezve() const { return mmMuvelet->menuAction()->isEnabled(); }

void TfmFoAblak::ListazasEngedelyezese(bool Engedelyezve) {
  mmMuvelet->menuAction()->setEnabled(Engedelyezve);
}

void TfmFoAblak::FajlNevKiirasa() {
  Allapotsor->Beallit(TPanel::Fajl, UtvonalSzoveg(FutasAllapot.FajlNev));
}

void TfmFoAblak::FormCreate() { AlaphelyzetbeAllitas(); }

// The current file is not touched here: the caller forgets it when it must.
void TfmFoAblak::AlaphelyzetbeAllitas() {
  FutasAllapot.MinLaphossz = adat::MinLaphosszErtek;
  FutasAllapot.Laphossz = adat::AlapLaphossz;
  Kimenet->Torol();
  FutasAllapot.SorDb = 0;
  FutasAllapot.LapDb = 0;
  Allapotsor->Beallit(TPanel::Laphossz, QString::number(FutasAllapot.Laphossz));
  Allapotsor->Beallit(TPanel::Lista, QString());
  Allapotsor->Beallit(TPanel::Fajl, QString());
  ListazasEngedelyezese(false);
}

void TfmFoAblak::LaphosszMezoElhagyva() {
  FutasAllapot.FajlNev.clear();
  AlaphelyzetbeAllitas();
}

void TfmFoAblak::LaphosszElfogadva(std::int32_t Laphossz) {
  FutasAllapot.Laphossz = Laphossz;
  Allapotsor->Beallit(TPanel::Laphossz, QString::number(FutasAllapot.Laphossz));
}

// Every return to the window puts the current page length back into the
// page-length field, whatever was typed there.
void TfmFoAblak::FormActivate() {
  fmGeneralParameter().Mutat(FutasAllapot.MinLaphossz, adat::MaxLaphossz, FutasAllapot.Laphossz);
}

void TfmFoAblak::miGeneralClick() {
  bool Kesz = false;  // the user has cancelled
  bool Ujra = true;   // ask for a name again
  while (!Kesz && Ujra) {
    const std::optional<QString> Ut = Parbeszed.MentesiUt(*sdKi);
    if (!Ut) {
      Kesz = true;
      break;
    }
    FutasAllapot.FajlNev = Utvonal(*Ut);
    // Anything there, whatever its permissions, is asked about.
    Ujra = adat::Letezik(FutasAllapot.FajlNev);
    if (Ujra) Ujra = !Parbeszed.Kerdes(this, U("Ez a fájl már létezik! Jó lesz?"));
  }
  if (Kesz || Ujra) {
    ListazasEngedelyezese(false);
    return;
  }
  // The generator tells the largest department it wrote: a file written but
  // not readable (mode 0222) is no failure of this command.
  const std::int64_t Legnagyobb =
      adat::Generalas(FutasAllapot.FajlNev, FutasAllapot, adat::FolyamatVeletlen());
  ListazasEngedelyezese(true);
  Kimenet->Torol();
  FajlNevKiirasa();
  Allapotsor->Beallit(TPanel::MaxTanszek, QString::number(Legnagyobb));
}

// A file whose largest department does not fit on a page forces a longer
// page through the page-length window, which forgets the file: it has to be
// opened again at the new length.
void TfmFoAblak::miMegnyitClick() {
  const std::optional<QString> Ut = Parbeszed.MegnyitasiUt(*odBe);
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
    Parbeszed.Informacio(this, U("Laphossz-módosítás!"));
    fmGeneralParameter().Kenyszerit(v);
  }
  Allapotsor->Beallit(TPanel::MaxTanszek, QString::number(v - (FutasAllapot.MinLaphossz - 2)));
}

void TfmFoAblak::miListaClick(const lista::TListaStilus& Stilus) {
  Allapotsor->Beallit(TPanel::Laphossz, QString::number(FutasAllapot.Laphossz));
  Allapotsor->Beallit(TPanel::Lista, C(Stilus.AllapotNev));
  Listazas(Stilus, FutasAllapot, *Kimenet, Parbeszed, this);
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
