/*
 * Runs the editor window of one register: a tree over the model, an undo stack, a status bar, a
 * find bar and a watcher of the file on disk. A table of commands becomes actions, whose handlers
 * work on the current row or the selection and change the register through the model. Signals of
 * the model, the stack, the selection and the clipboard then bring the title, the notes and the
 * enabled commands up to date. Whether there is something to save follows from Elteres and the
 * stack's clean state together, so saving and reloading must settle both. The constructor builds
 * the model before the view, and the actions before the menus that show them.
 */
#include "ui/szerkeszto/szerkeszto_ablak.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QUndoStack>
#include <algorithm>
#include <utility>

#include "data/fajl.h"
#include "nyilvantartas/cp1250_szoveg.h"
#include "nyilvantartas/nyilvantartas_mentes.h"
#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "nyilvantartas/szamok.h"
#include "ui/alkalmazas/adatfajl_parbeszed.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"
#include "ui/szerkeszto/cp1250_kodolas.h"
#include "ui/szerkeszto/dolgozo_csomag.h"
#include "ui/szerkeszto/ellenorzes_lista.h"
#include "ui/szerkeszto/fajl_figyelo.h"
#include "ui/szerkeszto/helyreallito_masolat.h"
#include "ui/szerkeszto/mezo_szerkeszto.h"
#include "ui/szerkeszto/nyilvantartas_kereso.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/szerkeszto_fa.h"

namespace ui {
namespace {

constexpr QSize KezdoMeret(900, 600);

}  // namespace

// --- Opening ----------------------------------------------------------------------------------

TfmSzerkeszto* TfmSzerkeszto::UjNyilvantartas(TParbeszed& Parbeszed, QWidget* Szulo) {
  // A new register starts with one university, so that a faculty has something to go under. The
  // unit is made on its encoded record first and then hung at the top, under NincsEgyseg at row 0;
  // Beszur takes a run of units, here a run of one.
  nyilvantartas::TNyilvantartas Uj;
  data::TElem Egyetem;
  Egyetem.Szint = data::TSzint::Egyetem;
  // A name that cannot be encoded becomes an empty one here instead of stopping the new register.
  Egyetem.Nev.Beallit(Cp1250Kodolas(Utf8("Új egyetem")).value_or(std::string()));
  const nyilvantartas::TEgysegSzam Egyseg =
      Uj.UjEgyseg(data::TSzint::Egyetem, Uj.Rekordok().Hozzaad(nyilvantartas::Kodolt(Egyetem)));
  Uj.Beszur(nyilvantartas::NincsEgyseg, 0, std::span(&Egyseg, 1));
  auto* Ablak =
      new TfmSzerkeszto(Parbeszed, std::move(Uj), QString(), nyilvantartas::TFajlAllapot{}, Szulo);
  Ablak->Elteres = true;  // nothing of it is on disk yet
  // The constructor set the title before Elteres was raised, so it is set again to bring in the
  // modified mark.
  Ablak->CimFrissitese();
  return Ablak;
}

TfmSzerkeszto::TfmSzerkeszto(TParbeszed& Dialogusreteg, nyilvantartas::TNyilvantartas Nyilvantartas,
                             const QString& Fajl, const nyilvantartas::TFajlAllapot& Allapot,
                             QWidget* Szulo, const data::TFolyamat& Haladas)
    : QMainWindow(Szulo),
      Parbeszed(Dialogusreteg),
      Hibakezelo(Dialogusreteg, this, [] { QCoreApplication::exit(1); }),
      Ut(Fajl) {
  setObjectName(QStringLiteral("fmSzerkeszto"));
  setAttribute(Qt::WA_DeleteOnClose);
  // The stack comes first because the model takes it by reference, and the model before the
  // recovery copy and the view, which both work on it.
  UndoVerem = new QUndoStack(this);
  Adatok = new TNyilvantartasModell(std::move(Nyilvantartas), *UndoVerem, this);
  Valtozasfigyelo = new TFajlFigyelo(this);
  // The description is passed as a function, so it is put together when the copy asks for it and
  // not frozen at this point.
  FHelyreallito = new THelyreallitoMasolat(
      *Adatok, [this] { return HelyreallitasLeirasa(); }, this);
  // The order counts: the menus take the actions by their number, and the find bar made with the
  // menus needs the tree.
  NezetBeallitasa();
  MuveletekLetrehozasa();
  MenukLetrehozasa();
  // The state handed in belongs to the register's reading; one taken now could already include
  // another program's write.
  Valtozasfigyelo->Figyeles(Ut, Allapot);
  connect(Valtozasfigyelo, &TFajlFigyelo::Megvaltozott, this,
          [this](const nyilvantartas::TFajlAllapot& Most) {
            Hibakezelo.Futtat([&] { FajlValtozott(Most); });
          });
  connect(UndoVerem, &QUndoStack::cleanChanged, this, &TfmSzerkeszto::CimFrissitese);
  connect(UndoVerem, &QUndoStack::indexChanged, this, &TfmSzerkeszto::HelyreallitasFrissitese);
  connect(FHelyreallito, &THelyreallitoMasolat::Hiba, this, &TfmSzerkeszto::Jelez);
  // Paste depends on the clipboard, which other programs change too, so a change there refreshes
  // the commands just as a new selection does.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          &TfmSzerkeszto::AllapotFrissitese);
  ElsoNezet(Haladas);
  if (!Adatok->Nyilvantartas().Maradek().empty()) {
    Jelez(Utf8("A fájl végén %1 bájt nem ad ki egész rekordot: a szerkesztő változatlanul "
               "visszaírja a rekordok után.")
              .arg(Adatok->Nyilvantartas().Maradek().size()));
  }
  CimFrissitese();
  resize(KezdoMeret);
}

// A field still being edited is written while the widgets go: the window
// hears nothing of it any more.
TfmSzerkeszto::~TfmSzerkeszto() {
  // The child objects are deleted by the base classes' destructors, after this class's own members
  // are gone. A signal from one of them would then reach a window half taken down, so the
  // connections from these senders to the window are cut first; those the children have among
  // themselves stay.
  for (QObject* Kuldo :
       std::initializer_list<QObject*>{Adatok, Delegalt, Nezet->selectionModel(), UndoVerem,
                                       Valtozasfigyelo, QGuiApplication::clipboard()}) {
    disconnect(Kuldo, nullptr, this, nullptr);
  }
  // The copy's writer reads the register: it stops before the register goes.
  // Changes left unsaved unasked (the program ended by its error guard) keep
  // their copy, for the next start.
  FHelyreallito->disconnect(this);
  FHelyreallito->Leallitas();
}

void TfmSzerkeszto::NezetBeallitasa() {
  Nezet = new TSzerkesztoFa(this);
  // setModel gives the view a new selection model, so it must come before the connections to
  // selectionModel() below; earlier ones would listen to the replaced object. A reload swaps the
  // data inside the model, not the model itself, and so keeps them.
  Nezet->setModel(Adatok);
  Delegalt = new TMezoDelegalt(Nezet);
  Nezet->setItemDelegate(Delegalt);
  Nezet->OszlopokBeallitasa();
  setCentralWidget(Nezet);
  // A note from the field editor is temporary and goes when the editor closes. A refusal is shown
  // through Jelez instead, so it is not remembered in Atmeneti and can still be read after the
  // editor has closed.
  connect(Delegalt, &TMezoDelegalt::Megjegyzes, this, &TfmSzerkeszto::AtmenetiJelzes);
  connect(Delegalt, &TMezoDelegalt::Elutasitas, this, &TfmSzerkeszto::Jelez);
  connect(Delegalt, &QAbstractItemDelegate::closeEditor, this, &TfmSzerkeszto::AtmenetiTorlese);
  connect(Adatok, &TNyilvantartasModell::Megjegyzes, this, &TfmSzerkeszto::Jelez);
  connect(Adatok, &TNyilvantartasModell::Valtozott, this, &TfmSzerkeszto::Megmutatas);
  for (const auto Jel : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    connect(Adatok, Jel, this, &TfmSzerkeszto::RekordszamFrissitese);
  }
  connect(Adatok, &QAbstractItemModel::modelReset, this, &TfmSzerkeszto::RekordszamFrissitese);
  connect(Nezet->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TfmSzerkeszto::AllapotFrissitese);
  connect(Nezet->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TfmSzerkeszto::AllapotFrissitese);
  connect(Nezet, &QWidget::customContextMenuRequested, this, [this](const QPoint& Hol) {
    AllapotFrissitese();
    // A scroll area reports the position in its viewport's coordinates; mapped through the tree
    // itself, the menu would be off by the height of the header.
    Helyi->popup(Nezet->viewport()->mapToGlobal(Hol));
  });

  Kijelolesszam = new QLabel(this);
  Kijelolesszam->setObjectName(QStringLiteral("lbKijeloles"));
  statusBar()->addPermanentWidget(Kijelolesszam);
  connect(Nezet->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TfmSzerkeszto::KijelolesFrissitese);
  // A salary edited in a selected row changes the total while the selection stays the same, and a
  // model reset clears the selection without a selectionChanged; both need their own connection.
  connect(Adatok, &QAbstractItemModel::dataChanged, this, &TfmSzerkeszto::KijelolesFrissitese);
  connect(Adatok, &QAbstractItemModel::modelReset, this, &TfmSzerkeszto::KijelolesFrissitese);
  Rekordszam = new QLabel(this);
  Rekordszam->setObjectName(QStringLiteral("lbRekordok"));
  statusBar()->addPermanentWidget(Rekordszam);
  RekordszamFrissitese();
}

// Universities and faculties open, departments closed: a million records
// show their departments at once, and each opens on demand.
void TfmSzerkeszto::ElsoNezet(const data::TFolyamat& Haladas) {
  if (Haladas && Adatok->rowCount() > 0) {
    // The units' figures counted here, the events let through after them:
    // the tree's one layout asks for them otherwise (its rows' height is the
    // first row's, Fizetés included), and holds the window the longer.
    const TSzerkesztoFa::TVarakozas Varakozas(*Nezet);
    // The result is dropped: the call is made for the count itself, which the layout would
    // otherwise ask for.
    Adatok->Nyilvantartas().Szamok(Adatok->Egyseg(Adatok->index(0, 0)));
    Haladas(0, 1);
  }
  // Depth is counted from 0: universities are at 0 and faculties at 1, so 1 opens both and leaves
  // the departments closed.
  Nezet->MelysegigKinyitas(1, Haladas);
  if (Adatok->rowCount() > 0) {
    Nezet->selectionModel()->setCurrentIndex(
        Adatok->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  // Called directly because an empty register gives no current row, and so no signal that would
  // refresh the commands.
  AllapotFrissitese();
}

// --- Commands and menus ------------------------------------------------------------------------

namespace {

using M = TSzerkesztoMuvelet;

// A command: its place in the enum, its action's name and caption, its
// keys (a platform's standard key counts with its first binding), what it
// does.
struct TMuveletLeiras {
  M Muvelet;
  const char* Nev;
  const char* Felirat;
  // Comes before the keys of Billentyuk in the action's list when it is given; UnknownKey adds
  // nothing.
  QKeySequence::StandardKey Szabvanyos = QKeySequence::UnknownKey;
  std::array<QKeyCombination, 2> Billentyuk{};
  // A plain function pointer, which a lambda without captures converts to; that lets the table be
  // constexpr. The window is therefore passed as an argument.
  void (*Kezelo)(TfmSzerkeszto&) = nullptr;
};

// Equal to what an unfilled place of Billentyuk holds, so {} and {key, Nincs} are both read
// correctly: the places without a key are skipped.
constexpr QKeyCombination Nincs;  // no key

// Saving reports its own failures; its result is for closing.
constexpr TMuveletLeiras MuveletLeirasok[] = {
    {M::Megnyitas,
     "acMegnyitas",
     "Meg&nyitás…",
     QKeySequence::Open,
     {},
     [](TfmSzerkeszto& A) { A.MegnyitasParancs(); }},
    {M::Mentes,
     "acMentes",
     "&Mentés",
     QKeySequence::Save,
     {},
     [](TfmSzerkeszto& A) { A.Mentes(); }},
    {M::MentesMaskent,
     "acMentesMaskent",
     "Mentés má&sként…",
     QKeySequence::UnknownKey,
     {Qt::CTRL | Qt::SHIFT | Qt::Key_S, Nincs},
     [](TfmSzerkeszto& A) { A.MentesMaskent(); }},
    {M::Bezaras,
     "acBezaras",
     "&Bezárás",
     QKeySequence::UnknownKey,
     {Qt::CTRL | Qt::Key_W, Nincs},
     [](TfmSzerkeszto& A) { A.close(); }},
    {M::Visszavonas,
     "acVisszavonas",
     "&Visszavonás",
     QKeySequence::Undo,
     {},
     [](TfmSzerkeszto& A) { A.Verem().undo(); }},
    {M::Ujra,
     "acUjra",
     "Ú&jra",
     QKeySequence::UnknownKey,
     {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
     [](TfmSzerkeszto& A) { A.Verem().redo(); }},
    {M::Kivagas,
     "acKivagas",
     "&Kivágás",
     QKeySequence::Cut,
     {},
     [](TfmSzerkeszto& A) { A.Kivagas(); }},
    {M::Masolas,
     "acMasolas",
     "&Másolás",
     QKeySequence::Copy,
     {},
     [](TfmSzerkeszto& A) { A.Masolas(); }},
    {M::Beillesztes,
     "acBeillesztes",
     "&Beillesztés",
     QKeySequence::Paste,
     {},
     [](TfmSzerkeszto& A) { A.Beillesztes(); }},
    {M::UjElem,
     "acUjElem",
     "Új &elem",
     QKeySequence::UnknownKey,
     {Qt::Key_Insert, Nincs},
     [](TfmSzerkeszto& A) { A.UjElem(); }},
    {M::UjEgyetem,
     "acUjEgyetem",
     "Új e&gyetem",
     QKeySequence::UnknownKey,
     {},
     [](TfmSzerkeszto& A) { A.UjElem(data::TSzint::Egyetem); }},
    {M::UjKar,
     "acUjKar",
     "Új ka&r",
     QKeySequence::UnknownKey,
     {},
     [](TfmSzerkeszto& A) { A.UjElem(data::TSzint::Kar); }},
    {M::UjTanszek,
     "acUjTanszek",
     "Új &tanszék",
     QKeySequence::UnknownKey,
     {},
     [](TfmSzerkeszto& A) { A.UjElem(data::TSzint::Tanszek); }},
    {M::UjDolgozo,
     "acUjDolgozo",
     "Új &dolgozó",
     QKeySequence::UnknownKey,
     {},
     [](TfmSzerkeszto& A) { A.UjElem(data::TSzint::Dolgozo); }},
    {M::Torles,
     "acTorles",
     "Tör&lés",
     QKeySequence::UnknownKey,
     {Qt::Key_Delete, Nincs},
     [](TfmSzerkeszto& A) { A.Torles(); }},
    {M::Mezo,
     "acMezo",
     "Mező s&zerkesztése",
     QKeySequence::UnknownKey,
     {Qt::Key_F2, Nincs},
     [](TfmSzerkeszto& A) { A.MezoSzerkesztese(); }},
    {M::RendezesNev,
     "acRendezesNev",
     "Rendezés &név szerint",
     QKeySequence::UnknownKey,
     {},
     [](TfmSzerkeszto& A) { A.Rendezes(TRendezes::Nev); }},
    {M::RendezesFizetes,
     "acRendezesFizetes",
     "Rendezés &fizetés szerint",
     QKeySequence::UnknownKey,
     {},
     [](TfmSzerkeszto& A) { A.Rendezes(TRendezes::Fizetes); }},
    {M::Ellenorzes,
     "acEllenorzes",
     "E&llenőrzés",
     QKeySequence::UnknownKey,
     {Qt::Key_F7, Nincs},
     [](TfmSzerkeszto& A) { A.Ellenorzes(); }},
    {M::Kereses,
     "acKereses",
     "&Keresés…",
     QKeySequence::Find,
     {},
     [](TfmSzerkeszto& A) { A.Kereso().KeresesKezdete(); }},
    {M::KeresesTovabb,
     "acKeresesTovabb",
     "Kö&vetkező találat",
     QKeySequence::UnknownKey,
     {Qt::Key_F3, Nincs},
     [](TfmSzerkeszto& A) { A.Kereso().Kovetkezo(true); }},
    {M::KeresesVissza,
     "acKeresesVissza",
     "&Előző találat",
     QKeySequence::UnknownKey,
     {Qt::SHIFT | Qt::Key_F3, Nincs},
     [](TfmSzerkeszto& A) { A.Kereso().Kovetkezo(false); }},
    {M::Szures,
     "acSzures",
     "&Szűrés…",
     QKeySequence::UnknownKey,
     {Qt::CTRL | Qt::SHIFT | Qt::Key_F, Nincs},
     [](TfmSzerkeszto& A) { A.Kereso().SzuresKezdete(); }},
    {M::Listazas,
     "acListazas",
     "L&istázás",
     QKeySequence::UnknownKey,
     {},
     [](TfmSzerkeszto& A) { A.Listazas(); }},
};
static_assert(std::size(MuveletLeirasok) == SzerkesztoMuveletDb);
// Together with the count above, this makes sure that each number from 0 up has its own entry,
// without gaps or repeats. Muveletek is filled by these numbers and Muvelet looks actions up by
// them, so a command added in the middle of the enum but at the end of the table stops the build
// here.
static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(MuveletLeirasok); ++i) {
        if (static_cast<std::size_t>(MuveletLeirasok[i].Muvelet) != i) return false;
      }
      return true;
    }(),
    "the table is in the enum's order");

}  // namespace

void TfmSzerkeszto::MuveletekLetrehozasa() {
  for (const TMuveletLeiras& Leiras : MuveletLeirasok) {
    auto* Uj = new QAction(Utf8(Leiras.Felirat), this);
    Uj->setObjectName(QString::fromLatin1(Leiras.Nev));
    QList<QKeySequence> Billentyuk;
    if (Leiras.Szabvanyos != QKeySequence::UnknownKey) Billentyuk << Leiras.Szabvanyos;
    for (const QKeyCombination Billentyu : Leiras.Billentyuk) {
      if (Billentyu != Nincs) Billentyuk << QKeySequence(Billentyu);
    }
    // The first sequence is the one the menus show, the others work silently: redo shows
    // Ctrl+Shift+Z and also answers to Ctrl+Y.
    Uj->setShortcuts(Billentyuk);
    // While a field is edited its editor keeps the keys it uses itself.
    Uj->setShortcutContext(Qt::WindowShortcut);
    // Handlers run inside the error guard, because an exception must not travel out through Qt's
    // signal delivery.
    connect(Uj, &QAction::triggered, this, [this, Kezelo = Leiras.Kezelo] {
      Hibakezelo.Futtat([this, Kezelo] { Kezelo(*this); });
    });
    Muveletek[static_cast<std::size_t>(Leiras.Muvelet)] = Uj;
    // A shortcut works through the widgets its action was added to. Added to the window itself, it
    // does not depend on the menus the action appears in.
    addAction(Uj);
  }

  QAction* Vissza = Muvelet(M::Visszavonas);
  QAction* Ujra = Muvelet(M::Ujra);
  // The stack starts empty and canUndoChanged reports changes alone, so the starting state has to
  // be set by hand.
  Vissza->setEnabled(false);
  Ujra->setEnabled(false);
  connect(UndoVerem, &QUndoStack::canUndoChanged, Vissza, &QAction::setEnabled);
  connect(UndoVerem, &QUndoStack::canRedoChanged, Ujra, &QAction::setEnabled);
  // The caption names the step to be undone: a command called "Törlés" gives "Visszavonás:
  // Törlés", and an empty name falls back to the bare caption. The action is the context object,
  // so the connection ends with it.
  connect(UndoVerem, &QUndoStack::undoTextChanged, Vissza, [Vissza](const QString& Szoveg) {
    Vissza->setText(Szoveg.isEmpty() ? Utf8("&Visszavonás") : Utf8("&Visszavonás: %1").arg(Szoveg));
  });
  connect(UndoVerem, &QUndoStack::redoTextChanged, Ujra, [Ujra](const QString& Szoveg) {
    Ujra->setText(Szoveg.isEmpty() ? Utf8("Ú&jra") : Utf8("Ú&jra: %1").arg(Szoveg));
  });
}

// The menus share the same action objects, so enabling a command or changing its caption shows at
// once in the menu bar and in the context menu.
void TfmSzerkeszto::Pontok(QMenu* Menu, std::initializer_list<TSzerkesztoMuvelet> Melyek) const {
  for (const TSzerkesztoMuvelet Melyik : Melyek) Menu->addAction(Muvelet(Melyik));
}

void TfmSzerkeszto::MenukLetrehozasa() {
  QMenu* Fajl = menuBar()->addMenu(Utf8("&Fájl"));
  Fajl->setObjectName(QStringLiteral("mmFajl"));
  Pontok(Fajl, {M::Megnyitas});
  Fajl->addSeparator();
  Pontok(Fajl, {M::Mentes, M::MentesMaskent});
  Fajl->addSeparator();
  Pontok(Fajl, {M::Listazas});
  Fajl->addSeparator();
  Pontok(Fajl, {M::Bezaras});
  Fajl->setToolTipsVisible(true);  // why "Listázás" is disabled

  QMenu* Szerkesztes = menuBar()->addMenu(Utf8("S&zerkesztés"));
  Szerkesztes->setObjectName(QStringLiteral("mmSzerkesztes"));
  Pontok(Szerkesztes, {M::Visszavonas, M::Ujra});
  Szerkesztes->addSeparator();
  Pontok(Szerkesztes, {M::Kivagas, M::Masolas, M::Beillesztes});
  Szerkesztes->addSeparator();
  Pontok(Szerkesztes, {M::UjElem, M::UjEgyetem, M::UjKar, M::UjTanszek, M::UjDolgozo, M::Torles});
  Szerkesztes->addSeparator();
  Pontok(Szerkesztes, {M::Mezo, M::RendezesNev, M::RendezesFizetes});
  KeresesMenuLetrehozasa();

  // The context menu belongs to no menu bar; the tree's request for a context menu pops it up
  // after the commands have been refreshed.
  Helyi = new QMenu(this);
  Helyi->setObjectName(QStringLiteral("pmHelyi"));
  Pontok(Helyi, {M::Kivagas, M::Masolas, M::Beillesztes});
  Helyi->addSeparator();
  Pontok(Helyi, {M::UjKar, M::UjTanszek, M::UjDolgozo, M::Torles, M::Mezo});
  Helyi->addSeparator();
  Pontok(Helyi, {M::RendezesNev, M::RendezesFizetes});
  Helyi->addSeparator();
  Pontok(Helyi, {M::Listazas});
  Helyi->setToolTipsVisible(true);
}

// Find, filter and the checks, a menu of their own.
void TfmSzerkeszto::KeresesMenuLetrehozasa() {
  QMenu* Kereses = menuBar()->addMenu(Utf8("&Keresés"));
  Kereses->setObjectName(QStringLiteral("mmKereses"));
  Pontok(Kereses, {M::Kereses, M::KeresesTovabb, M::KeresesVissza, M::Szures});
  Kereses->addSeparator();
  Pontok(Kereses, {M::Ellenorzes});
  // The search commands reach the bar through Kereso(), yet are created before it; that works
  // because they fire from events, and none are handled before the bar exists.
  KeresoSav = new TNyilvantartasKereso(*Adatok, *Nezet, this);
  addToolBar(Qt::TopToolBarArea, KeresoSav);
  connect(KeresoSav, &TNyilvantartasKereso::Talalat, this, &TfmSzerkeszto::Odaugras);
  connect(Nezet, &TSzerkesztoFa::Gyorskereses, KeresoSav, &TNyilvantartasKereso::NevKeresese);
  connect(KeresoSav, &TNyilvantartasKereso::Megjegyzes, this, &TfmSzerkeszto::Jelez);
}

// Enabled exactly where each command can act.
void TfmSzerkeszto::AllapotFrissitese() {
  if (Muvelet(M::UjElem) == nullptr) return;  // not made yet
  const nyilvantartas::TNyilvantartas& N = Adatok->Nyilvantartas();
  const QModelIndex Itt = Jelenlegi();
  // No current row is passed on as nullopt and not treated as an error: the helpers below decide
  // what may be created without one.
  const std::optional<nyilvantartas::TFaHely> Hol =
      Itt.isValid() ? std::optional(Adatok->Hely(Itt)) : std::nullopt;
  // AlapSzint is also what UjElem asks when no level is given, so the command is enabled exactly
  // when it would find a level.
  Muvelet(M::UjElem)->setEnabled(AlapSzint(N, Hol).has_value());
  Muvelet(M::UjEgyetem)->setEnabled(UjHelye(N, Hol, data::TSzint::Egyetem).has_value());
  Muvelet(M::UjKar)->setEnabled(UjHelye(N, Hol, data::TSzint::Kar).has_value());
  Muvelet(M::UjTanszek)->setEnabled(UjHelye(N, Hol, data::TSzint::Tanszek).has_value());
  Muvelet(M::UjDolgozo)->setEnabled(UjHelye(N, Hol, data::TSzint::Dolgozo).has_value());
  // A current row counts even if nothing is selected, because deleting, copying and cutting fall
  // back to it.
  const bool VanKijeloles = Itt.isValid() || Nezet->selectionModel()->hasSelection();
  for (const M Kijelolesen : {M::Torles, M::Masolas, M::Kivagas}) {
    Muvelet(Kijelolesen)->setEnabled(VanKijeloles);
  }
  Muvelet(M::Mezo)->setEnabled(Itt.isValid());
  const QMimeData* Vagolap = QGuiApplication::clipboard()->mimeData();
  // Enabled while there are employees to paste; where they cannot go, a note
  // says where they can.
  Muvelet(M::Beillesztes)
      ->setEnabled(Vagolap && Vagolap->hasFormat(TNyilvantartasModell::DolgozoMime));
  // The levels are ordered with employees lowest, so the comparison accepts a department or one of
  // its employees and leaves out faculties and universities.
  const bool Tanszekben = Itt.isValid() && Adatok->Szint(Itt) <= data::TSzint::Tanszek;
  Muvelet(M::RendezesNev)->setEnabled(Tanszekben);
  Muvelet(M::RendezesFizetes)->setEnabled(Tanszekben);
  ListazasFrissitese();
  // Comes last so that it overrides what was enabled above. Copying, listing, finding and the
  // checks are not in the list and keep their state.
  if (Olvasasra) {
    for (const M Valtoztat : {M::Mentes, M::MentesMaskent, M::Kivagas, M::Beillesztes, M::UjElem,
                              M::UjEgyetem, M::UjKar, M::UjTanszek, M::UjDolgozo, M::Torles,
                              M::Mezo, M::RendezesNev, M::RendezesFizetes}) {
      Muvelet(Valtoztat)->setEnabled(false);
    }
  }
}

// --- What the window shows ---------------------------------------------------------------------

bool TfmSzerkeszto::Modositott() const { return Elteres || !UndoVerem->isClean(); }

void TfmSzerkeszto::CimFrissitese() {
  QString Nev = Ut.isEmpty() ? Utf8("Új nyilvántartás") : QFileInfo(Ut).fileName();
  // Without a path the title names where the content came from, if that is known: a source "adat"
  // reads "adat másolata". Saving gives the window a path and clears the source, so the file's own
  // name takes over.
  if (Ut.isEmpty() && !MasolatForrasa.isEmpty()) Nev = Utf8("%1 másolata").arg(MasolatForrasa);
  if (Olvasasra) Nev += Utf8(" (csak olvasásra)");
  // Qt replaces [*] with the modified mark while setWindowModified(true) is in force and drops it
  // otherwise, so the placeholder has to stay in the text.
  setWindowTitle(Utf8("%1[*] – Nyilvántartás szerkesztése").arg(Nev));
  setWindowModified(Modositott());
  // Listing depends on the path and on unsaved changes, the same facts as the title, so both are
  // refreshed together.
  ListazasFrissitese();
}

// Asked both when the command is enabled and when it runs, so the two cannot disagree. It needs a
// saved, unchanged file and a faculty or department as the row.
bool TfmSzerkeszto::ListazhatoSor(const QModelIndex& Index) const {
  if (!Index.isValid() || Ut.isEmpty() || Modositott()) return false;
  const data::TSzint Szint = Adatok->Szint(Index);
  return Szint == data::TSzint::Kar || Szint == data::TSzint::Tanszek;
}

// The listing reads the file on disk: with changes unsaved it would show
// something else than the rows here, so it waits for the save, and says so.
void TfmSzerkeszto::ListazasFrissitese() {
  QAction* Pont = Muvelet(M::Listazas);
  if (Pont == nullptr) return;  // not made yet
  const QModelIndex Itt = Jelenlegi();
  Pont->setEnabled(ListazhatoSor(Itt));
  QString Miert;
  // The first obstacle is the one given: a register without a file is told to be saved, even
  // though it may have changes as well. The last text also serves when the row is of the wrong
  // kind.
  if (Ut.isEmpty()) {
    Miert = Utf8("A listázás a fájlt olvassa: előbb mentse a nyilvántartást.");
  } else if (Modositott()) {
    Miert = Utf8("A listázás a fájlt olvassa: előbb mentse a módosításokat.");
  } else {
    Miert = Utf8("A kijelölt kar vagy tanszék listája a főablakban.");
  }
  Pont->setToolTip(Miert);
  Pont->setStatusTip(Miert);
}

void TfmSzerkeszto::Listazas() {
  const QModelIndex Itt = Jelenlegi();
  if (!ListazhatoSor(Itt)) return;
  // The receiver works from the file, so the row is sent as its number there and not as a place in
  // the tree. ListazhatoSor has just made sure that file and register agree.
  emit ListazasKerese(Ut, nyilvantartas::FajlSorszam(Adatok->Nyilvantartas(), Adatok->Hely(Itt)));
}

void TfmSzerkeszto::RekordszamFrissitese() {
  Rekordszam->setText(
      Utf8("%1 rekord")
          .arg(QLocale(QLocale::Hungarian, QLocale::Hungary)
                   .toString(static_cast<qulonglong>(Adatok->Nyilvantartas().RekordDb()))));
}

// "Kijelölve: 12 fő · 4 200 000": the employees of the rows selected (a
// unit's with it) and their total, each counted once.
void TfmSzerkeszto::KijelolesFrissitese() {
  std::vector<nyilvantartas::TFaHely> Sorok;
  for (const QItemSelectionRange& Tartomany : Nezet->selectionModel()->selection()) {
    // A selection is made of cell ranges, and a selected row has its first cell in one of them.
    // Counting just the ranges that start at column 0 takes each row once: rows 3 to 5 from column
    // 0 give three places, and a range starting at column 1 gives none.
    if (Tartomany.left() > 0) continue;  // the row's other fields
    for (int Sor = Tartomany.top(); Sor <= Tartomany.bottom(); ++Sor) {
      Sorok.push_back(Adatok->Hely(Adatok->index(Sor, 0, Tartomany.parent())));
    }
  }
  if (Sorok.empty()) {
    Kijelolesszam->clear();
    return;
  }
  const nyilvantartas::TSzamok Szamok = nyilvantartas::SorokSzamai(Adatok->Nyilvantartas(), Sorok);
  Kijelolesszam->setText(Utf8("Kijelölve: %1").arg(Adatok->SzamokSzovege(Szamok)));
}

QString TfmSzerkeszto::Megjegyzes() const { return statusBar()->currentMessage(); }

// Shown without a time limit: the text stays until another message replaces it or it is cleared.
void TfmSzerkeszto::Jelez(const QString& Szoveg) { statusBar()->showMessage(Szoveg); }

void TfmSzerkeszto::AtmenetiJelzes(const QString& Szoveg) {
  Atmeneti = Szoveg;
  Jelez(Szoveg);
}

void TfmSzerkeszto::AtmenetiTorlese() {
  // Clears the note only while it is still the one shown. If "Mentve: …" has replaced a cut's hint
  // in the meantime, that message stays and just the remembered hint is dropped.
  if (!Atmeneti.isEmpty() && statusBar()->currentMessage() == Atmeneti) statusBar()->clearMessage();
  Atmeneti.clear();
}

QModelIndex TfmSzerkeszto::Jelenlegi() const {
  const QModelIndex Itt = Nezet->currentIndex();
  // Commands work on rows, so whichever cell is current, the row's first cell stands for it;
  // without a current cell the invalid index is handed back for the caller to test.
  return Itt.isValid() ? Itt.siblingAtColumn(0) : Itt;
}

// A change made or undone: its rows are shown and selected, unless the
// change is in the row being edited (typing a field, Tab to the next).
void TfmSzerkeszto::Megmutatas(const QModelIndex& Index, int Db) {
  if (!Index.isValid()) return;
  const QModelIndex Itt = Nezet->currentIndex();
  // A change of one row that is already current leaves the current cell and the selection alone,
  // so that typing can go on in the next field.
  if (Db == 1 && Itt.isValid() && Itt.parent() == Index.parent() && Itt.row() == Index.row()) {
    AllapotFrissitese();
    return;
  }
  if (Index.parent().isValid()) Nezet->expand(Index.parent());
  // The run covers the columns from Index to the last one: Index at row 4 with Db 3 selects rows 4
  // to 6.
  QItemSelection Sorok(Index, Adatok->index(Index.row() + Db - 1,
                                            TNyilvantartasModell::OszlopDb - 1, Index.parent()));
  // Two steps, because setCurrentIndex by itself could select no more than its own row: first the
  // current cell moves with the selection untouched, then the whole run replaces the selection.
  Nezet->selectionModel()->setCurrentIndex(Index, QItemSelectionModel::NoUpdate);
  Nezet->selectionModel()->select(Sorok, QItemSelectionModel::ClearAndSelect);
  Nezet->scrollTo(Index);
  AllapotFrissitese();
}

// --- Editing -------------------------------------------------------------------------------------

void TfmSzerkeszto::UjElem(std::optional<data::TSzint> Szint) {
  const QModelIndex Itt = Jelenlegi();
  // Insert gives no level, so one is chosen from the current row; the menu's other "new" commands
  // pass theirs.
  if (!Szint) {
    Szint = AlapSzint(Adatok->Nyilvantartas(),
                      Itt.isValid() ? std::optional(Adatok->Hely(Itt)) : std::nullopt);
  }
  // No suitable level and no place for the row both end as an invalid index, so a single message
  // covers them.
  const QModelIndex Uj = Szint ? UjSor(*Adatok, Itt, *Szint) : QModelIndex();
  if (!Uj.isValid()) {
    Jelez(
        Utf8("Ide nem vehető fel ilyen sor: karnak egyetem, tanszéknek kar, dolgozónak tanszék "
             "kell fölé."));
    return;
  }
  Nezet->setCurrentIndex(Uj);
  Nezet->edit(Uj);
}

void TfmSzerkeszto::Torles() {
  QModelIndexList Kijeloles = Nezet->selectionModel()->selectedRows();
  if (Kijeloles.isEmpty() && Jelenlegi().isValid()) Kijeloles.append(Jelenlegi());
  // The plan is made before anything is changed. It supplies the question, the deletion and the
  // counts in the closing message, which could no longer be read from the register once the rows
  // are gone. An empty question means that none is needed.
  const TTorles Terv = TorlesTerve(*Adatok, Kijeloles);
  if (Terv.Sorok.empty()) return;
  if (const QString Kerdes = TorlesKerdes(*Adatok, Terv); !Kerdes.isEmpty()) {
    if (!Parbeszed.Kerdes(this, Kerdes)) return;
  }
  // The qualifier is required: inside the class the plain name finds this method and not the free
  // function that does the deleting.
  ui::Torles(*Adatok, Terv);
  Jelez(Utf8("%1 törölve (Ctrl+Z: visszavonás).").arg(SzintenkentSzoveg(Terv.Szintenkent)));
}

void TfmSzerkeszto::VagolapraTesz(bool Kivagva) {
  QModelIndexList Kijeloles = Nezet->selectionModel()->selectedRows();
  if (Kijeloles.isEmpty() && Jelenlegi().isValid()) Kijeloles.append(Jelenlegi());
  if (Kijeloles.isEmpty()) return;
  // Owned here until the clipboard takes it at the end, so the early returns free it and leave the
  // previous clipboard content in place.
  std::unique_ptr<QMimeData> Adat(Adatok->mimeData(Kijeloles));
  std::optional<TDolgozoCsomag> Csomag =
      CsomagDekodolasa(Adat->data(TNyilvantartasModell::DolgozoMime));
  if (Kivagva) {
    if (!Csomag || Csomag->Tetelek.empty()) {
      Jelez(Utf8("Az egyetem nem vágható ki: kart, tanszéket vagy dolgozót jelöljön ki."));
      return;
    }
    // The first item decides whether units or employees are being cut, and the rest must match.
    // Units need a common level and employees must have no unit among them: two departments pass,
    // while an employee followed by a department is refused.
    const bool Egysegek = Csomag->Tetelek.front().Egyseg != nyilvantartas::NincsEgyseg;
    const std::optional<data::TSzint> Szint = EgysegekSzintje(*Adatok, Csomag->Tetelek);
    if (Egysegek ? !Szint
                 : std::any_of(Csomag->Tetelek.begin(), Csomag->Tetelek.end(),
                               [](const TDolgozoCsomag::TTetel& T) {
                                 return T.Egyseg != nyilvantartas::NincsEgyseg;
                               })) {
      Jelez(Utf8("Egyszerre egyféle sor vágható ki: dolgozók, tanszékek vagy karok."));
      return;
    }
    Csomag->Kivagas = true;
    // The package was decoded from the model's own data, so the cut flag has to be encoded back
    // into it; otherwise a paste would read it as a copy.
    Adat->setData(TNyilvantartasModell::DolgozoMime, CsomagKodolasa(*Csomag));
    QSet<nyilvantartas::TRekordSzam> Kivagott;
    for (const TDolgozoCsomag::TTetel& Tetel : Csomag->Tetelek) Kivagott.insert(Tetel.Rekord);
    // A cut marks the records and removes nothing; they move when they are pasted, so a cut that
    // is given up leaves the register as it was.
    Adatok->KivagottakBeallitasa(std::move(Kivagott));
    if (!Egysegek) {
      AtmenetiJelzes(Utf8("%1 dolgozó kivágva: jelöljön ki egy tanszéket vagy dolgozót, és "
                          "Ctrl+V áthelyezi.")
                         .arg(Csomag->Tetelek.size()));
    } else if (*Szint == data::TSzint::Tanszek) {
      AtmenetiJelzes(Utf8("%1 tanszék kivágva: jelöljön ki egy kart vagy tanszéket, és Ctrl+V "
                          "áthelyezi.")
                         .arg(Csomag->Tetelek.size()));
    } else {
      AtmenetiJelzes(Utf8("%1 kar kivágva: jelöljön ki egy egyetemet vagy kart, és Ctrl+V "
                          "áthelyezi.")
                         .arg(Csomag->Tetelek.size()));
    }
  } else {
    // A copy replaces an earlier cut on the clipboard, so the marks of that cut go too.
    Adatok->KivagottakBeallitasa({});
  }
  QGuiApplication::clipboard()->setMimeData(Adat.release());
}

void TfmSzerkeszto::Kivagas() { VagolapraTesz(true); }
void TfmSzerkeszto::Masolas() { VagolapraTesz(false); }

void TfmSzerkeszto::Beillesztes() {
  const QMimeData* Adat = QGuiApplication::clipboard()->mimeData();
  const std::optional<TDolgozoCsomag> Csomag =
      Adat ? CsomagDekodolasa(Adat->data(TNyilvantartasModell::DolgozoMime)) : std::nullopt;
  if (!Csomag || Csomag->Tetelek.empty()) {
    Jelez(Utf8("A vágólapon nincs dolgozó."));
    return;
  }
  // A package holds either units or employees, so its first item is enough to choose the way it is
  // pasted.
  if (Csomag->Tetelek.front().Egyseg != nyilvantartas::NincsEgyseg) {
    EgysegekBeillesztese(*Csomag, Adat->text());
    return;
  }
  const std::optional<nyilvantartas::TFaHely> Cel = DobasCelja(*Adatok, Jelenlegi());
  if (!Cel) {
    Jelez(
        Utf8("Dolgozó tanszékbe vagy dolgozó után illeszthető be: jelöljön ki egy tanszéket "
             "vagy dolgozót."));
    return;
  }
  // Only a cut from this same register moves its rows. One from another register falls through to
  // the copy below, and the rows there are left in place.
  if (Csomag->Kivagas && Csomag->Nyilvantartas == Adatok->Azonosito()) {
    AtmenetiTorlese();  // the cut is pasted: its hint is done
    DolgozokAthelyezese(*Adatok, Csomag->Tetelek, Cel->Szulo, Cel->Sor);
    // Moved once: the clipboard keeps only their text.
    Adatok->KivagottakBeallitasa({});
    auto* Szoveg = new QMimeData;
    // Adat belongs to the clipboard and goes when new data is set, so its text is read out first.
    // With the package gone, a second paste cannot move the same records again.
    Szoveg->setText(Adat->text());
    QGuiApplication::clipboard()->setMimeData(Szoveg);
  } else {
    DolgozokMasolasa(*Adatok, Csomag->Tetelek, Cel->Szulo, Cel->Sor);
  }
}

// Units cut in this register go where Insert would put a new one of their
// level; copied units are not pasted (a unit is moved, never doubled).
void TfmSzerkeszto::EgysegekBeillesztese(const TDolgozoCsomag& Csomag, const QString& Szoveg) {
  const std::optional<data::TSzint> Szint = EgysegekSzintje(*Adatok, Csomag.Tetelek);
  if (!Csomag.Kivagas || Csomag.Nyilvantartas != Adatok->Azonosito() || !Szint) {
    Jelez(
        Utf8("Egységet kivágással lehet áthelyezni ugyanebben a nyilvántartásban; másolni "
             "csak dolgozót lehet."));
    return;
  }
  const std::optional<nyilvantartas::TFaHely> Cel = EgysegCelja(*Adatok, *Szint, Jelenlegi());
  if (!Cel) {
    Jelez(*Szint == data::TSzint::Tanszek
              ? Utf8("Tanszék karba illeszthető be: jelöljön ki egy kart vagy tanszéket.")
              : Utf8("Kar egyetembe illeszthető be: jelöljön ki egy egyetemet vagy kart."));
    return;
  }
  AtmenetiTorlese();
  // When the units would not move, the function ends before the marks and the clipboard are
  // cleared, so the same cut can still be pasted elsewhere.
  if (!EgysegekAthelyezese(*Adatok, Csomag.Tetelek, *Cel)) {
    Jelez(Utf8("Az egységek már ott vannak: a sorrend nem változik."));
    return;
  }
  Adatok->KivagottakBeallitasa({});
  auto* CsakSzoveg = new QMimeData;
  CsakSzoveg->setText(Szoveg);
  QGuiApplication::clipboard()->setMimeData(CsakSzoveg);
}

void TfmSzerkeszto::Rendezes(TRendezes Mod) {
  const QModelIndex Itt = Jelenlegi();
  if (!Itt.isValid() || Adatok->Szint(Itt) > data::TSzint::Tanszek) {
    Jelez(Utf8("Jelöljön ki egy tanszéket vagy egy dolgozóját."));
    return;
  }
  // An employee's parent is the department, so the command sorts the whole department from
  // whichever of its rows is current.
  const QModelIndex Tanszek = Adatok->Szint(Itt) == data::TSzint::Tanszek ? Itt : Itt.parent();
  if (!ui::Rendezes(*Adatok, Adatok->Egyseg(Tanszek), Mod)) {
    Jelez(Utf8("A tanszéknek nincs két eltérő dolgozója: a sorrend nem változik."));
  }
}

void TfmSzerkeszto::Ellenorzes() {
  // The list is made on first use and kept. Its connections belong in this block: made on each
  // run, they would pile up and refresh the list several times for one change.
  if (!Ellenorzesek) {
    Ellenorzesek = new TEllenorzesLista(this);
    addDockWidget(Qt::BottomDockWidgetArea, Ellenorzesek);
    connect(UndoVerem, &QUndoStack::indexChanged, this, [this] {
      // A hidden list is not kept up to date; running the command again refreshes it before it is
      // shown.
      if (Ellenorzesek->isVisible()) Ellenorzesek->Frissites(*Adatok);
    });
    connect(Ellenorzesek, &TEllenorzesLista::Valasztva, this,
            [this](nyilvantartas::TEgysegSzam Tanszek, nyilvantartas::TRekordSzam Rekord) {
              const nyilvantartas::TNyilvantartas& N = Adatok->Nyilvantartas();
              // The list may be older than the register: the unit can be gone, or its number can
              // lie past the end after a reload. The range is tested first, so Elo is asked about
              // existing numbers alone.
              if (Tanszek >= N.EgysegDb() || !N.Elo(Tanszek)) return;
              const std::vector<std::uint32_t>& Tagok = N.Tagok(Tanszek);
              // The list remembers a record, not a row, because rows shift as others come and go.
              // The row is looked up now: a record found as the fifth member is at row 4.
              const auto Hol = std::find(Tagok.begin(), Tagok.end(), Rekord);
              if (Hol == Tagok.end()) {
                Jelez(Utf8("A dolgozó azóta máshová került vagy törlődött: F7 újra ellenőriz."));
                return;
              }
              Odaugras(Adatok->Index({Tanszek, static_cast<std::uint32_t>(Hol - Tagok.begin())}));
            });
  }
  const std::uint64_t Db = Ellenorzesek->Frissites(*Adatok);
  if (!Ellenorzesek->isVisible()) {
    Ellenorzesek->show();
    // Sized just when the list is being opened, to a quarter of the window (150 of 600 pixels), so
    // a height set by the user stays while it is open.
    resizeDocks({Ellenorzesek}, {height() / 4}, Qt::Vertical);
  }
  Ellenorzesek->raise();
  Jelez(Db == 0 ? Utf8("Ellenőrzés: minden fizetés rendben.")
                : Utf8("Ellenőrzés: %1 fizetést érdemes megnézni.").arg(Db));
}

void TfmSzerkeszto::Odaugras(const QModelIndex& Index) {
  if (!Index.isValid()) return;
  // Opens each unit above the row, since the target may lie in a department that has not been
  // opened yet.
  for (QModelIndex Fole = Index.parent(); Fole.isValid(); Fole = Fole.parent()) Nezet->expand(Fole);
  Nezet->selectionModel()->setCurrentIndex(
      Index.siblingAtColumn(0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  Nezet->scrollTo(Index, QAbstractItemView::PositionAtCenter);
}

void TfmSzerkeszto::MezoSzerkesztese() {
  // Edits the current cell itself; Jelenlegi serves only as the test, as it would always give the
  // first column.
  if (Jelenlegi().isValid()) Nezet->edit(Nezet->currentIndex());
}

// --- Saving and closing
// ----------------------------------------------------------------------------

bool TfmSzerkeszto::Mentes() {
  if (Olvasasra) return false;
  // An open field editor is closed before anything is written, so that its value is dealt with
  // ahead of the save.
  Nezet->SzerkesztesLezarasa();
  // Stays false if the guarded call ends in an error, so closeEvent sees a failed save the same
  // way as a cancelled one and keeps the window.
  bool Sikerult = false;
  Hibakezelo.Futtat(
      [this, &Sikerult] { Sikerult = Ut.isEmpty() ? MentesMaskent() : MentesIde(Ut); });
  return Sikerult;
}

bool TfmSzerkeszto::MentesMaskent() {
  Nezet->SzerkesztesLezarasa();
  bool Sikerult = false;
  Hibakezelo.Futtat([this, &Sikerult] {
    TFajlParbeszed Leiras =
        AdatfajlParbeszed(Beallitasok, "sdNyilvantartas", "Nyilvántartás mentése", true);
    // The dialog starts from the present file: its folder, and its name without the last
    // extension, so "adat.2.dat" offers "adat.2".
    if (!Ut.isEmpty()) {
      Leiras.Mappa = QFileInfo(Ut).absolutePath();
      Leiras.Fajl = QFileInfo(Ut).completeBaseName();
    }
    // Its own file is saved again unasked.
    const std::optional<QString> Cel = UjAdatfajl(Parbeszed, this, Beallitasok, Leiras, {}, Ut);
    // Without a chosen file nothing is written and the result stays false.
    if (Cel) Sikerult = MentesIde(*Cel);
  });
  return Sikerult;
}

bool TfmSzerkeszto::MentesIde(const QString& Cel) {
  if (Cel == Ut && !Ut.isEmpty()) {
    // Changed on disk since the editor last read or wrote it, and not yet asked about.
    const nyilvantartas::TFajlAllapot Most = Valtozasfigyelo->Jelenlegi();
    // A file that has disappeared needs no question, as nothing would be overwritten. Nor does a
    // change already met in FajlValtozott, which records it as known.
    if (Most.Letezik && Most != Valtozasfigyelo->Ismert() &&
        !Parbeszed.Kerdes(this, Utf8("A(z) %1 fájlt a betöltése óta egy másik program "
                                     "megváltoztatta. Felülírja a szerkesztő tartalmával?")
                                    .arg(QFileInfo(Ut).fileName()))) {
      return false;
    }
  }
  // A refusal here comes before anything is written, so the window's path and state remain as they
  // were.
  if (!MentesiZar(Cel)) return false;
  nyilvantartas::TFajlAllapot Allapot;
  {
    TEgerMutato Varakozas(Qt::WaitCursor);
    // If writing throws, none of the lines below run: the path, the unsaved state and the recovery
    // copy all survive a failed save.
    Allapot = nyilvantartas::NyilvantartasMentese(Adatok->Nyilvantartas(), ui::Utvonal(Cel));
  }
  Ut = Cel;
  MasolatForrasa.clear();
  KorabbiValtozasok = 0;
  // Watching starts again from the state that the save returned, so the editor's own write is not
  // taken for another program's.
  Valtozasfigyelo->Figyeles(Ut, Allapot);
  // Lowered before setClean, whose signal refreshes the title and reads both. A stack that was
  // already clean sends no signal, as after a first save of a new register, hence the explicit
  // refresh below.
  Elteres = false;
  UndoVerem->setClean();
  FHelyreallito->Eltavolitas();
  CimFrissitese();
  Jelez(Utf8("Mentve: %1").arg(QFileInfo(Ut).fileName()));
  // Sent last, when the path, the watcher and the title already describe the saved file.
  emit Mentve(Ut);
  return true;
}

void TfmSzerkeszto::closeEvent(QCloseEvent* Esemeny) {
  // Comes before the test below, because closing the field editor can itself make a change that
  // has to be asked about.
  Nezet->SzerkesztesLezarasa();
  if (!Modositott()) {
    Esemeny->accept();
    return;
  }
  const QString Nev =
      Ut.isEmpty() ? Utf8("Az új nyilvántartás") : Utf8("A(z) %1").arg(QFileInfo(Ut).fileName());
  switch (Parbeszed.MentetlenValtozasok(
      this, Utf8("%1 módosításai nincsenek mentve. Menti őket?").arg(Nev))) {
    case TMentetlenValasz::Mentes:
      // A save that failed or was cancelled in its file dialog keeps the window open, so the
      // changes are not lost.
      if (Mentes()) {
        Esemeny->accept();
      } else {
        Esemeny->ignore();
      }
      return;
    case TMentetlenValasz::Elvetes:
      // The changes are given up on purpose, so their copy goes too; left behind, it would be
      // there at the next start.
      FHelyreallito->Eltavolitas();
      Esemeny->accept();
      return;
    case TMentetlenValasz::Megse:
      Esemeny->ignore();
      return;
  }
}

// --- The file changed on disk ------------------------------------------------------------------

void TfmSzerkeszto::FajlValtozott(const nyilvantartas::TFajlAllapot& Most) {
  // A dialog runs its own event loop, so the watcher can report again while the question is still
  // open.
  if (KerdesNyitva) return;  // asked already; the answer decides
  KerdesNyitva = true;
  // Lowers the flag on each way out, the early return and an exception included; left raised, it
  // would silence all later changes of the file.
  struct TVege {
    bool& Jelzo;
    ~TVege() { Jelzo = false; }
  } Vege{KerdesNyitva};
  const QString Nev = QFileInfo(Ut).fileName();
  // Recorded before the question, so that a later save does not ask about the same change again.
  Valtozasfigyelo->Ismert(Most);  // this change is decided now, whatever the answer
  // Read before Elteres is raised below; afterwards the answer would always be yes and the wrong
  // question would be asked.
  const bool VoltMentetlen = Modositott();
  // The file differs from the editor's register until it is loaded again;
  // a load that fails leaves it so.
  Elteres = true;
  CimFrissitese();
  if (!Most.Letezik) {
    Parbeszed.Informacio(this, Utf8("A(z) %1 fájlt egy másik program törölte vagy átnevezte. A "
                                    "szerkesztő tartalma megmarad; mentéskor a fájl újra létrejön.")
                                   .arg(Nev));
    return;
  }
  // The two questions run in opposite directions. With unsaved changes "yes" keeps the editor's
  // content, so the answer is negated; without them "yes" loads the file.
  const bool Betoltes =
      VoltMentetlen
          ? !Parbeszed.Kerdes(
                this, Utf8("A(z) %1 fájlt egy másik program megváltoztatta, és itt nem mentett "
                           "módosítások vannak. Megtartja a szerkesztő tartalmát? (Igen: mentéskor "
                           "az felülírja a fájlt. Nem: a fájl új változata töltődik be, az itteni "
                           "módosítások elvesznek.)")
                          .arg(Nev))
          : Parbeszed.Kerdes(this,
                             Utf8("A(z) %1 fájlt egy másik program megváltoztatta. Betölti az új "
                                  "változatát?")
                                 .arg(Nev));
  if (Betoltes) Ujratoltes();
}

void TfmSzerkeszto::Ujratoltes() {
  nyilvantartas::TBeolvasottNyilvantartas Beolvasott;
  {
    TEgerMutato Varakozas(Qt::WaitCursor);
    // Reading comes before anything is thrown away: if it fails, the old register, its undo steps
    // and the recovery copy are all still there, and Elteres stays raised.
    Beolvasott = nyilvantartas::NyilvantartasBeolvasasa(ui::Utvonal(Ut));
  }
  FHelyreallito->Eltavolitas();  // the changes are thrown away; the writer reads no more
  // The stored steps hold places and record numbers of the old register, so they must go before
  // the new one takes its place.
  UndoVerem->clear();
  Adatok->Csere(std::move(Beolvasott.Nyilvantartas));
  Valtozasfigyelo->Figyeles(Ut, Beolvasott.Allapot);
  Elteres = false;
  UndoVerem->setClean();
  // The reset tree is opened and given a current row as at the start, this time without a progress
  // callback.
  ElsoNezet();
  CimFrissitese();
  Jelez(Utf8("Újra betöltve: %1").arg(QFileInfo(Ut).fileName()));
}

}  // namespace ui
