#include "ui/foablak/fo_ablak.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>

#include "data/generalas.h"
#include "data/max_tanszek.h"
#include "data/veletlen.h"
#include "ui/alkalmazas/adatfajl_parbeszed.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/alkalmazas/haladas_szoveg.h"
#include "ui/alkalmazas/kezikonyv_ablak.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"
#include "ui/alkalmazas/visszajelzes.h"
#include "ui/foablak/allapotsor.h"
#include "ui/foablak/legutobbi_menu.h"
#include "ui/foablak/listazas.h"
#include "ui/foablak/tul_nagy_tanszek_ablak.h"
#include "ui/kimeneti_nezet/kereso_sav.h"
#include "ui/kimeneti_nezet/kimeneti_nezet.h"
#include "ui/laphossz/general_parameter_ablak.h"
#include "ui/nyomtato/elonezet_ablak.h"
#include "verzio.h"

namespace ui {
namespace {

// The window's client area below the menu, and where the output view sits
// in it; the view keeps its distance from all four edges as the window is
// resized.
constexpr int AblakSzelesseg = 701;
constexpr int AblakMagassag = 347;
constexpr int AllapotsorMagassag = 20;
constexpr QRect KimenetHelye(14, 4, 674, 273);
constexpr QPoint KezdoHely(291, 188);

}  // namespace

TfmFoAblak::TfmFoAblak(TParbeszed& Dialogusreteg, QWidget* Szulo)
    : QMainWindow(Szulo),
      Parbeszed(Dialogusreteg),
      Hibakezelo(Dialogusreteg, this, [] { QCoreApplication::exit(1); }) {
  AblakBeallitasa();
  KimenetLetrehozasa();
  MenuLetrehozasa();
  connect(&Lista, &TListaDokumentum::TartalomValtozott, this, &TfmFoAblak::MenukFrissitese);
  connect(&Lista, &TListaDokumentum::EpitesHaladt, this, &TfmFoAblak::ListazasHalad);
  connect(&Lista, &TListaDokumentum::EpitesVege, this, &TfmFoAblak::ListazasVege);
  connect(&Kereses, &TTanszekKereses::Haladt, this, &TfmFoAblak::ListazasHalad);
  connect(&Kereses, &TTanszekKereses::Vege, this, &TfmFoAblak::TanszekKeresesVege);
  HelyBeallitasa();
  Hibakezelo.Futtat([this] { FormCreate(); });
  ParameterAblakLetrehozasa();
}

// The view, the find bar and the preview read the document: they go first.
// A build still running stops, unheard.
TfmFoAblak::~TfmFoAblak() {
  Kereses.disconnect(this);
  Kereses.Leallitas();
  Lista.disconnect(this);
  Lista.Leallitas();
  delete Elonezet;
  delete takeCentralWidget();
}

void TfmFoAblak::AblakBeallitasa() {
  setObjectName(QStringLiteral("fmFoAblak"));
  setWindowTitle(Utf8("Adatfeldolgozás"));
  // The window's own hint names no part of it: it is kept as its
  // description, and no tooltip shows it over the window's empty parts.
  setToolTip(Utf8("Összegfokozatos listázás"));
  setAccessibleDescription(toolTip());
  setAcceptDrops(true);
  Allapotsor = new TAllapotsor(this);
  setStatusBar(Allapotsor);
}

void TfmFoAblak::KimenetLetrehozasa() {
  auto* Kozep = new QWidget(this);
  auto* Elrendezes = new QVBoxLayout(Kozep);
  Elrendezes->setContentsMargins(KimenetHelye.left(), KimenetHelye.top(),
                                 AblakSzelesseg - KimenetHelye.right() - 1,
                                 AblakMagassag - AllapotsorMagassag - KimenetHelye.bottom() - 1);
  Nezet = new TKimenetiNezet(Lista, Parbeszed, Hibakezelo, Kozep);
  connect(
      Nezet, &TKimenetiNezet::SzovegMentesKert, this,
      [this] { Parancs(&TfmFoAblak::miSzovegMentesClick); }, Qt::QueuedConnection);
  Nezet->setObjectName(QStringLiteral("mmOutput"));
  Nezet->setToolTip(Utf8("Az adatfájl adott formátumú listája"));
  Elrendezes->addWidget(Nezet);
  Elrendezes->addWidget(new TKeresoSav(*Nezet, Kozep));  // under the view, hidden until Ctrl+F
  Jelzes = new TVisszajelzes(Nezet);
  setCentralWidget(Kozep);
  Nezet->setFocus();  // the control that has the focus when the window is first shown
}

// At the first start the window takes its described place (where its frame's
// corner goes), moved only as far as it must to be whole on its screen. Later
// it comes back exactly where it was left: restoreGeometry puts the client
// area where it was (the window system adds the frame around it), and brings
// a window left on a screen that is gone, or off it, back whole onto one.
// Nothing here may move the window by its frame as known before it has one:
// that frame is the client area, and each start would push the window down
// by the height of its title bar.
void TfmFoAblak::HelyBeallitasa() {
  resize(AblakSzelesseg, AblakMagassag + menuBar()->sizeHint().height());
  const QByteArray Geometria = Beallitasok.Geometria();
  if (!Geometria.isEmpty() && restoreGeometry(Geometria)) return;
  move(KezdoHely);
  const QScreen* Kepernyo = QGuiApplication::screenAt(KezdoHely);
  if (Kepernyo == nullptr) Kepernyo = QGuiApplication::primaryScreen();
  if (Kepernyo == nullptr) return;
  // The frame is not known yet: a title bar above the client area is
  // reckoned as Qt's own restoreGeometry reckons it.
  const int Cimsor = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  const QRect Hely = Kepernyo->availableGeometry();
  const QSize Meret = size() + QSize(0, Cimsor);
  const int x = std::clamp(KezdoHely.x(), Hely.left(),
                           std::max(Hely.left(), Hely.right() - Meret.width() + 1));
  const int y = std::clamp(KezdoHely.y(), Hely.top(),
                           std::max(Hely.top(), Hely.bottom() - Meret.height() + 1));
  if (QPoint(x, y) != KezdoHely) move(x, y);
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
  if (Esemeny->type() == QEvent::ToolTip) {
    Esemeny->accept();  // nothing here for the window's own hint to describe
    return true;
  }
  return QMainWindow::event(Esemeny);
}

// The editors close first: one whose unsaved changes the user goes back to
// keeps the program running.
void TfmFoAblak::closeEvent(QCloseEvent* Esemeny) {
  if (!SzerkesztokBezarasa()) {
    Esemeny->ignore();
    return;
  }
  TanszekKeresesLeallitasa();
  Beallitasok.GeometriaMentese(saveGeometry());
  QMainWindow::closeEvent(Esemeny);
}

void TfmFoAblak::dragEnterEvent(QDragEnterEvent* Esemeny) {
  const QList<QUrl> Cimek = Esemeny->mimeData()->urls();
  if (!Cimek.isEmpty() && Cimek.front().isLocalFile()) Esemeny->acceptProposedAction();
}

void TfmFoAblak::dropEvent(QDropEvent* Esemeny) {
  const QList<QUrl> Cimek = Esemeny->mimeData()->urls();
  if (Cimek.isEmpty() || !Cimek.front().isLocalFile()) return;
  Esemeny->acceptProposedAction();
  const QString Ut = Cimek.front().toLocalFile();
  // After the drop has ended: opening may show a box, which must not run
  // inside the drag and drop of another program.
  QMetaObject::invokeMethod(
      this, [this, Ut] { KulsoMegnyitas(Ut); }, Qt::QueuedConnection);
}

bool TfmFoAblak::ListazasEngedelyezve() const { return mmMuvelet->menuAction()->isEnabled(); }

void TfmFoAblak::FajlNevKiirasa() {
  Allapotsor->Beallit(TPanel::Fajl, UtvonalSzoveg(FutasAllapot.FajlNev));
}

void TfmFoAblak::Megerosites(const char* Mit, const QString& Ut) { Jelzes->Fajlrol(Utf8(Mit), Ut); }

TFajlParbeszed TfmFoAblak::odBe() const {
  return AdatfajlParbeszed(Beallitasok, "odBe", "Létező adatfájl megnyitása", false);
}

TFajlParbeszed TfmFoAblak::sdKi() const {
  return AdatfajlParbeszed(Beallitasok, "sdKi", "Adatfájl mentése", true);
}

void TfmFoAblak::FormCreate() { AlaphelyzetbeAllitas(); }

// The file name is not touched here: the caller forgets it when it must.
// MinLaphossz is the constant: there is nothing to set.
void TfmFoAblak::AlaphelyzetbeAllitas() {
  FutasAllapot.Laphossz = data::AlapLaphossz;
  Lista.Torol();
  FutasAllapot.SorDb = 0;
  FutasAllapot.LapDb = 0;
  Allapotsor->Beallit(TPanel::Laphossz, QString::number(FutasAllapot.Laphossz));
  Allapotsor->Beallit(TPanel::Lista, QString());
  Allapotsor->Beallit(TPanel::Fajl, QString());
  AktualisFajlBeallitasa(false);
}

void TfmFoAblak::LaphosszMezoElhagyva() {
  TanszekKeresesLeallitasa();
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
  fmGeneralParameter().Mutat(FutasAllapot.MinLaphossz, data::MaxLaphossz, FutasAllapot.Laphossz);
}

void TfmFoAblak::FutoMunkakLeallitasa() {
  Lista.Leallitas();
  TanszekKeresesLeallitasa();
}

// Every path chosen becomes the run state's, one answered No too: a cancel
// leaves the last of them.
void TfmFoAblak::miGeneralClick() {
  FutoMunkakLeallitasa();
  const std::optional<QString> Uj =
      UjAdatfajl(Parbeszed, this, Beallitasok, sdKi(),
                 [this](const QString& Ut) { FutasAllapot.FajlNev = Utvonal(Ut); });
  if (!Uj) {
    AktualisFajlBeallitasa(false);
    return;
  }
  // The generator tells the largest department it wrote: a file written but
  // not readable (mode 0222) is no failure of this command.
  const std::int64_t Legnagyobb =
      data::Generalas(FutasAllapot.FajlNev, FutasAllapot, data::ProgramVeletlen());
  mmLegutobbi->Hozzaad(UtvonalSzoveg(FutasAllapot.FajlNev));
  AktualisFajlBeallitasa(true);
  Lista.Torol();
  FajlNevKiirasa();
  Allapotsor->Beallit(TPanel::MaxTanszek, QString::number(Legnagyobb));
  Megerosites("Generálva", *Uj);
}

// The running work stops before the dialog is shown, whatever the user
// chooses.
void TfmFoAblak::miMegnyitClick() {
  FutoMunkakLeallitasa();
  const std::optional<TValasztottFajl> Valasztott = Parbeszed.FajlValasztas(this, odBe());
  if (!Valasztott) {
    AktualisFajlBeallitasa(false);
    return;
  }
  AdatfajlMappaMentese(Beallitasok, Valasztott->Ut);
  FajlAtvetel(Valasztott->Ut, TForras::Megnyitas);
}

void TfmFoAblak::KulsoMegnyitas(const QString& Ut) {
  Hibakezelo.Futtat([this, &Ut] {
    TEgerMutato Varakozas(Qt::WaitCursor);
    FajlMegnyitas(Ut);
  });
}

// A recent file gone since, or no longer readable, would fail again at each
// choice: it leaves the list once its failure is reported.
void TfmFoAblak::LegutobbiMegnyitas(const QString& Ut) {
  Hibakezelo.Futtat([this, &Ut] {
    TEgerMutato Varakozas(Qt::WaitCursor);
    FajlMegnyitas(Ut, TForras::Legutobbi);
  });
}

void TfmFoAblak::MentettMegnyitas(const QString& Ut) {
  Hibakezelo.Futtat([this, &Ut] {
    TEgerMutato Varakozas(Qt::WaitCursor);
    FajlMegnyitas(Ut, TForras::Mentett);
  });
}

void TfmFoAblak::FajlMegnyitas(const QString& Ut, TForras Forras) {
  FutoMunkakLeallitasa();
  FajlAtvetel(Ut, Forras);
}

// The file is current at once, and its scan starts; the commands that read
// the file wait for the scan's end (TanszekKeresesVege), which goes on where
// the scan would have returned.
void TfmFoAblak::FajlAtvetel(const QString& Ut, TForras Forras) {
  VarakozoEgyseg.reset();  // a unit of another opening
  FutasAllapot.FajlNev = Utvonal(Ut);
  AktualisFajlBeallitasa(true);
  Lista.Torol();
  FajlNevKiirasa();
  KeresettForras = Forras;
  Kereses.Inditas(FutasAllapot.FajlNev);
  MenukFrissitese();
}

// A failed scan leaves the file current and the largest department shown as
// it was.
void TfmFoAblak::TanszekKeresesVege(std::int64_t Legnagyobb, const std::exception_ptr& Hiba) {
  Allapotsor->HaladasVege();
  MenukFrissitese();
  // The scan's file is current until it has ended: every command that
  // changes it stops the scan first. What is reported may open another
  // file meanwhile.
  const QString Ut = UtvonalSzoveg(FutasAllapot.FajlNev);
  const TForras Forras = KeresettForras;
  const bool Lefutott = Hibakezelo.Futtat([&] {
    if (Hiba) std::rethrow_exception(Hiba);
    mmLegutobbi->Hozzaad(Ut);
    if (Forras == TForras::Mentett) {
      MentettLaphossza(Legnagyobb);
    } else {
      MegnyitottLaphossza(Legnagyobb);
    }
  });
  if (!Lefutott && Forras == TForras::Legutobbi) mmLegutobbi->Eltavolit(Ut);
  if (Lefutott) {
    VarakozoEgysegListazasa();
  } else {
    VarakozoEgyseg.reset();
  }
}

// A file whose largest department does not fit on a page forces a longer
// page through the page-length window, which forgets the file: it has to be
// opened again at the new length.
void TfmFoAblak::MegnyitottLaphossza(std::int64_t Legnagyobb) {
  const std::int64_t Kell = data::SzuksegesLaphossz(Legnagyobb);
  if (Kell > FutasAllapot.Laphossz) {
    Parbeszed.Informacio(this, Utf8("Laphossz-módosítás!"));
    fmGeneralParameter().Kenyszerit(Kell);
  }
  Allapotsor->Beallit(TPanel::MaxTanszek, QString::number(Legnagyobb));
}

// The file the user has just made stays current: the page grows to fit its
// largest department, as far as a page can.
void TfmFoAblak::MentettLaphossza(std::int64_t Legnagyobb) {
  Allapotsor->Beallit(TPanel::MaxTanszek, QString::number(Legnagyobb));
  const std::int64_t Kell = data::SzuksegesLaphossz(Legnagyobb);
  if (Kell <= FutasAllapot.Laphossz) return;
  if (Kell > data::MaxLaphossz) {
    TulNagyTanszekFajl(Legnagyobb);
    return;
  }
  LaphosszElfogadva(static_cast<std::int32_t>(Kell));
  fmGeneralParameter().Mutat(FutasAllapot.MinLaphossz, data::MaxLaphossz, FutasAllapot.Laphossz);
  Parbeszed.Informacio(this, Utf8("A legnagyobb tanszék %1 fős, ezért a laphossz %2 lett.")
                                 .arg(Szamkent(static_cast<std::uint64_t>(Legnagyobb)))
                                 .arg(Kell));
}

// The file stays current for what does not depend on the page length; the
// listings stay disabled. The user's choice in the box runs as the menu's.
void TfmFoAblak::TulNagyTanszekFajl(std::int64_t Legnagyobb) {
  TulNagyTanszek = true;
  MenukFrissitese();
  TTulNagyTanszekAblak Ablak(Legnagyobb, data::SzuksegesLaphossz(Legnagyobb), this);
  switch (static_cast<TTulNagyTanszekAblak::TValasz>(Parbeszed.Modalis(Ablak))) {
    case TTulNagyTanszekAblak::Szerkesztes:
      miSzerkesztesClick();
      break;
    case TTulNagyTanszekAblak::Kimutatas:
      miKimutatasClick();
      break;
    case TTulNagyTanszekAblak::Exportalas:
      miExportClick();
      break;
    case TTulNagyTanszekAblak::Bezaras:
      break;
  }
}

void TfmFoAblak::TanszekKeresesLeallitasa() {
  if (!Kereses.Fut()) return;
  VarakozoEgyseg.reset();
  Kereses.Leallitas();
  Allapotsor->HaladasVege();
  MenukFrissitese();
}

void TfmFoAblak::miListaClick(const listing::TListaStilus& Stilus) {
  Allapotsor->Beallit(TPanel::Laphossz, QString::number(FutasAllapot.Laphossz));
  Allapotsor->Beallit(TPanel::Lista, QString::fromUtf8(Stilus.AllapotNev));
  // The listing clears the document first, and so makes it a listing of
  // this style, page length and file.
  Listazas(Stilus, FutasAllapot, Lista, Parbeszed, this);
}

void TfmFoAblak::ListazasHalad(std::uint64_t Kesz, std::uint64_t Osszes) {
  Allapotsor->Haladas(Kesz, Osszes);
}

// The counters are the listing's, as a listing run here would leave them;
// a failure is reported as any command's.
void TfmFoAblak::ListazasVege() {
  Allapotsor->HaladasVege();
  data::TLapSzamlalok& Szamlalok = FutasAllapot;
  Szamlalok = Lista.EpitesSzamlalok();
  if (const std::exception_ptr Hiba = Lista.EpitesHibaja()) {
    Hibakezelo.Futtat([&Hiba] { std::rethrow_exception(Hiba); });
  }
}

void TfmFoAblak::miSorokSzamaClick() {
  TfmGeneralParameter& Parameter = fmGeneralParameter();
  Parameter.show();
  Parameter.raise();
  Parameter.activateWindow();
  Parameter.leLaphossz().setFocus();
}

void TfmFoAblak::miKilepClick() { close(); }

void TfmFoAblak::miNevjegyClick() {
  Parbeszed.Nevjegy(
      this,
      Utf8("<h3>Adatfeldolgozás %1</h3>"
           "<p>Egyetemi dolgozói nyilvántartás rögzített, 76 bájtos rekordokból (egyetem, karok, "
           "tanszékek és dolgozóik). A program:</p>"
           "<ul>"
           "<li>nyilvántartást generál, és bármely ilyen fájlt lapozott szöveges listaként mutat "
           "négyféle módon;</li>"
           "<li>a listát keresi, szövegként vagy PDF-be menti, kinyomtatja, nyomtatási képet "
           "mutat;</li>"
           "<li>kimutatást készít a tanszékek létszámáról, bérösszegéről és átlagbéréről, "
           "PNG- vagy SVG-képként is;</li>"
           "<li>a nyilvántartást szerkesztőben módosítja, vagy újat kezd;</li>"
           "<li>táblázatból (CSV) importál, és CSV-be vagy XLSX-munkafüzetbe exportál;</li>"
           "<li>a generálást, a listákat, a kimutatást, az importálást és az exportálást "
           "parancssorból is elvégzi (adatfeldolgozas-cli).</li>"
           "</ul>"
           "<p>Kézikönyv: Súgó → Kézikönyv (F1).</p>"
           "<p>Licenc: MIT. © Az Adatfeldolgozás fejlesztői.</p>")
          .arg(QString::fromLatin1(data::Verzio)));
}

// One manual window: asked again, it comes forward.
void TfmFoAblak::miKezikonyvClick() {
  if (!Kezikonyv) Kezikonyv = new TKezikonyvAblak(this);
  Kezikonyv->show();
  Kezikonyv->raise();
  Kezikonyv->activateWindow();
}

QWidget* TfmFoAblak::KezikonyvAblak() const { return Kezikonyv; }

void TfmFoAblak::miQtNevjegyClick() { Parbeszed.QtNevjegy(this); }

}  // namespace ui
