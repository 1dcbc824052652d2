#include "ui/szerkeszto/szerkeszto_ablak.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QUndoStack>
#include <utility>

#include "data/fajl.h"
#include "nyilvantartas/cp1250_szoveg.h"
#include "nyilvantartas/nyilvantartas_mentes.h"
#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "ui/alkalmazas/adatfajl_parbeszed.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/szerkeszto/cp1250_kodolas.h"
#include "ui/szerkeszto/dolgozo_csomag.h"
#include "ui/szerkeszto/fajl_figyelo.h"
#include "ui/szerkeszto/mezo_szerkeszto.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/szerkeszto_fa.h"

namespace ui {
namespace {

QString U(const char* Utf8) { return QString::fromUtf8(Utf8); }
std::string Fajlnev(const QString& Ut) { return QFile::encodeName(Ut).toStdString(); }

constexpr QSize KezdoMeret(900, 600);

}  // namespace

// --- Opening ----------------------------------------------------------------------------------

TfmSzerkeszto* TfmSzerkeszto::Megnyitas(TParbeszed& Parbeszed, const QString& Ut, QWidget* Szulo) {
  TEgerMutato Varakozas(Qt::WaitCursor);
  // The code page's table, asked here where a failure is reported, before
  // any field needs it (then it is there for good).
  nyilvantartas::SzovegKodolas();
  nyilvantartas::TBeolvasottNyilvantartas Beolvasott =
      nyilvantartas::NyilvantartasBeolvasasa(Fajlnev(Ut));
  return new TfmSzerkeszto(Parbeszed, std::move(Beolvasott.Nyilvantartas), Ut, Beolvasott.Allapot,
                           Szulo);
}

TfmSzerkeszto* TfmSzerkeszto::UjNyilvantartas(TParbeszed& Parbeszed, QWidget* Szulo) {
  nyilvantartas::TNyilvantartas Uj;
  data::TElem Egyetem;
  Egyetem.Szint = data::TSzint::Egyetem;
  Egyetem.Nev.Beallit(Cp1250Kodolas(U("Új egyetem")).value_or(std::string()));
  const nyilvantartas::TEgysegSzam Egyseg =
      Uj.UjEgyseg(data::TSzint::Egyetem, Uj.Rekordok().Hozzaad(nyilvantartas::Kodolt(Egyetem)));
  Uj.Beszur(nyilvantartas::NincsEgyseg, 0, std::span(&Egyseg, 1));
  auto* Ablak =
      new TfmSzerkeszto(Parbeszed, std::move(Uj), QString(), nyilvantartas::TFajlAllapot{}, Szulo);
  Ablak->Elteres = true;  // nothing of it is on disk yet
  Ablak->CimFrissitese();
  return Ablak;
}

TfmSzerkeszto::TfmSzerkeszto(TParbeszed& Dialogusreteg, nyilvantartas::TNyilvantartas Nyilvantartas,
                             const QString& Fajl, const nyilvantartas::TFajlAllapot& Allapot,
                             QWidget* Szulo)
    : QMainWindow(Szulo),
      Parbeszed(Dialogusreteg),
      Hibakezelo(Dialogusreteg, this, [] { QCoreApplication::exit(1); }),
      Ut(Fajl) {
  setObjectName(QStringLiteral("fmSzerkeszto"));
  setAttribute(Qt::WA_DeleteOnClose);
  UndoVerem = new QUndoStack(this);
  Adatok = new TNyilvantartasModell(std::move(Nyilvantartas), *UndoVerem, this);
  Valtozasfigyelo = new TFajlFigyelo(this);
  NezetBeallitasa();
  MuveletekLetrehozasa();
  MenukLetrehozasa();
  Valtozasfigyelo->Figyeles(Ut, Allapot);
  connect(Valtozasfigyelo, &TFajlFigyelo::Megvaltozott, this,
          [this](const nyilvantartas::TFajlAllapot& Most) {
            Hibakezelo.Futtat([&] { FajlValtozott(Most); });
          });
  connect(UndoVerem, &QUndoStack::cleanChanged, this, &TfmSzerkeszto::CimFrissitese);
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          &TfmSzerkeszto::AllapotFrissitese);
  ElsoNezet();
  if (!Adatok->Nyilvantartas().Maradek().empty()) {
    Jelez(U("A fájl végén %1 bájt nem ad ki egész rekordot: a szerkesztő változatlanul "
            "visszaírja a rekordok után.")
              .arg(Adatok->Nyilvantartas().Maradek().size()));
  }
  CimFrissitese();
  resize(KezdoMeret);
}

// A field still being edited is written while the widgets go: the window
// hears nothing of it any more.
TfmSzerkeszto::~TfmSzerkeszto() {
  for (QObject* Kuldo :
       std::initializer_list<QObject*>{Adatok, Delegalt, Nezet->selectionModel(), UndoVerem,
                                       Valtozasfigyelo, QGuiApplication::clipboard()}) {
    disconnect(Kuldo, nullptr, this, nullptr);
  }
}

void TfmSzerkeszto::NezetBeallitasa() {
  Nezet = new TSzerkesztoFa(this);
  Nezet->setModel(Adatok);
  Delegalt = new TMezoDelegalt(Nezet);
  Nezet->setItemDelegate(Delegalt);
  Nezet->OszlopokBeallitasa();
  setCentralWidget(Nezet);
  connect(Delegalt, &TMezoDelegalt::Megjegyzes, this, &TfmSzerkeszto::Jelez);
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
    Helyi->popup(Nezet->viewport()->mapToGlobal(Hol));
  });

  Rekordszam = new QLabel(this);
  Rekordszam->setObjectName(QStringLiteral("lbRekordok"));
  statusBar()->addPermanentWidget(Rekordszam);
  RekordszamFrissitese();
}

// Universities and faculties open, departments closed: a million records
// show their departments at once, and each opens on demand.
void TfmSzerkeszto::ElsoNezet() {
  Nezet->MelysegigKinyitas(1);
  if (Adatok->rowCount() > 0) {
    Nezet->selectionModel()->setCurrentIndex(
        Adatok->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  AllapotFrissitese();
}

// --- Commands and menus ------------------------------------------------------------------------

void TfmSzerkeszto::MuveletekLetrehozasa() {
  const auto Uj = [this](const char* Nev, const char* Felirat, QList<QKeySequence> Billentyuk,
                         std::function<void()> Kezelo) {
    auto* Muvelet = new QAction(U(Felirat), this);
    Muvelet->setObjectName(QString::fromLatin1(Nev));
    Muvelet->setShortcuts(Billentyuk);
    connect(Muvelet, &QAction::triggered, this,
            [this, Kezelo = std::move(Kezelo)] { Hibakezelo.Futtat(Kezelo); });
    return Muvelet;
  };
  // Saving reports its own failures; its result is for closing.
  Uj("acMentes", "&Mentés", {QKeySequence::Save}, [this] { Mentes(); });
  Uj("acMentesMaskent", "Mentés &másként…", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
     [this] { MentesMaskent(); });
  Uj("acBezaras", "&Bezárás", {QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] { close(); });

  QAction* Vissza =
      Uj("acVisszavonas", "&Visszavonás", {QKeySequence::Undo}, [this] { UndoVerem->undo(); });
  QAction* Ujra =
      Uj("acUjra", "Ú&jra",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         [this] { UndoVerem->redo(); });
  Vissza->setEnabled(false);
  Ujra->setEnabled(false);
  connect(UndoVerem, &QUndoStack::canUndoChanged, Vissza, &QAction::setEnabled);
  connect(UndoVerem, &QUndoStack::canRedoChanged, Ujra, &QAction::setEnabled);
  connect(UndoVerem, &QUndoStack::undoTextChanged, Vissza, [Vissza](const QString& Szoveg) {
    Vissza->setText(Szoveg.isEmpty() ? U("&Visszavonás") : U("&Visszavonás: %1").arg(Szoveg));
  });
  connect(UndoVerem, &QUndoStack::redoTextChanged, Ujra, [Ujra](const QString& Szoveg) {
    Ujra->setText(Szoveg.isEmpty() ? U("Ú&jra") : U("Ú&jra: %1").arg(Szoveg));
  });

  Uj("acKivagas", "&Kivágás", {QKeySequence::Cut}, [this] { Kivagas(); });
  Uj("acMasolas", "&Másolás", {QKeySequence::Copy}, [this] { Masolas(); });
  Uj("acBeillesztes", "&Beillesztés", {QKeySequence::Paste}, [this] { Beillesztes(); });
  Uj("acUjElem", "Új &elem", {QKeySequence(Qt::Key_Insert)}, [this] { UjElem(); });
  Uj("acUjEgyetem", "Új e&gyetem", {}, [this] { UjElem(data::TSzint::Egyetem); });
  Uj("acUjKar", "Új ka&r", {}, [this] { UjElem(data::TSzint::Kar); });
  Uj("acUjTanszek", "Új &tanszék", {}, [this] { UjElem(data::TSzint::Tanszek); });
  Uj("acUjDolgozo", "Új &dolgozó", {}, [this] { UjElem(data::TSzint::Dolgozo); });
  Uj("acTorles", "&Törlés", {QKeySequence(Qt::Key_Delete)}, [this] { Torles(); });
  Uj("acMezo", "Mező s&zerkesztése", {QKeySequence(Qt::Key_F2)}, [this] {
    if (Jelenlegi().isValid()) Nezet->edit(Nezet->currentIndex());
  });
  Uj("acRendezesNev", "Rendezés &név szerint", {}, [this] { Rendezes(TRendezes::Nev); });
  Uj("acRendezesFizetes", "Rendezés &fizetés szerint", {},
     [this] { Rendezes(TRendezes::Fizetes); });
  // While a field is edited its editor keeps the keys it uses itself.
  for (QAction* Muvelet : findChildren<QAction*>()) {
    Muvelet->setShortcutContext(Qt::WindowShortcut);
  }
}

void TfmSzerkeszto::MenukLetrehozasa() {
  const auto M = [this](const char* Nev) {
    return findChild<QAction*>(QString::fromLatin1(Nev), Qt::FindDirectChildrenOnly);
  };
  QMenu* Fajl = menuBar()->addMenu(U("&Fájl"));
  Fajl->setObjectName(QStringLiteral("mmFajl"));
  Fajl->addActions({M("acMentes"), M("acMentesMaskent")});
  Fajl->addSeparator();
  Fajl->addAction(M("acBezaras"));

  QMenu* Szerkesztes = menuBar()->addMenu(U("S&zerkesztés"));
  Szerkesztes->setObjectName(QStringLiteral("mmSzerkesztes"));
  Szerkesztes->addActions({M("acVisszavonas"), M("acUjra")});
  Szerkesztes->addSeparator();
  Szerkesztes->addActions({M("acKivagas"), M("acMasolas"), M("acBeillesztes")});
  Szerkesztes->addSeparator();
  Szerkesztes->addActions({M("acUjElem"), M("acUjEgyetem"), M("acUjKar"), M("acUjTanszek"),
                           M("acUjDolgozo"), M("acTorles")});
  Szerkesztes->addSeparator();
  Szerkesztes->addActions({M("acMezo"), M("acRendezesNev"), M("acRendezesFizetes")});

  Helyi = new QMenu(this);
  Helyi->setObjectName(QStringLiteral("pmHelyi"));
  Helyi->addActions({M("acKivagas"), M("acMasolas"), M("acBeillesztes")});
  Helyi->addSeparator();
  Helyi->addActions({M("acUjKar"), M("acUjTanszek"), M("acUjDolgozo"), M("acTorles"), M("acMezo")});
  Helyi->addSeparator();
  Helyi->addActions({M("acRendezesNev"), M("acRendezesFizetes")});
  addActions(findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly));
}

// Enabled exactly where each command can act.
void TfmSzerkeszto::AllapotFrissitese() {
  const auto M = [this](const char* Nev) {
    return findChild<QAction*>(QString::fromLatin1(Nev), Qt::FindDirectChildrenOnly);
  };
  if (!M("acUjElem")) return;  // not made yet
  const nyilvantartas::TNyilvantartas& N = Adatok->Nyilvantartas();
  const QModelIndex Itt = Jelenlegi();
  const std::optional<nyilvantartas::TFaHely> Hol =
      Itt.isValid() ? std::optional(Adatok->Hely(Itt)) : std::nullopt;
  M("acUjElem")->setEnabled(AlapSzint(N, Hol).has_value());
  M("acUjEgyetem")->setEnabled(UjHelye(N, Hol, data::TSzint::Egyetem).has_value());
  M("acUjKar")->setEnabled(UjHelye(N, Hol, data::TSzint::Kar).has_value());
  M("acUjTanszek")->setEnabled(UjHelye(N, Hol, data::TSzint::Tanszek).has_value());
  M("acUjDolgozo")->setEnabled(UjHelye(N, Hol, data::TSzint::Dolgozo).has_value());
  const bool VanKijeloles = Itt.isValid() || Nezet->selectionModel()->hasSelection();
  M("acTorles")->setEnabled(VanKijeloles);
  M("acMasolas")->setEnabled(VanKijeloles);
  M("acKivagas")->setEnabled(VanKijeloles);
  M("acMezo")->setEnabled(Itt.isValid());
  const QMimeData* Vagolap = QGuiApplication::clipboard()->mimeData();
  // Enabled while there are employees to paste; where they cannot go, a note
  // says where they can.
  M("acBeillesztes")->setEnabled(Vagolap && Vagolap->hasFormat(TNyilvantartasModell::DolgozoMime));
  const bool Tanszekben = Itt.isValid() && Adatok->Szint(Itt) <= data::TSzint::Tanszek;
  M("acRendezesNev")->setEnabled(Tanszekben);
  M("acRendezesFizetes")->setEnabled(Tanszekben);
}

// --- What the window shows ---------------------------------------------------------------------

bool TfmSzerkeszto::Modositott() const { return Elteres || !UndoVerem->isClean(); }

void TfmSzerkeszto::CimFrissitese() {
  const QString Nev = Ut.isEmpty() ? U("Új nyilvántartás") : QFileInfo(Ut).fileName();
  setWindowTitle(U("%1[*] – Nyilvántartás szerkesztése").arg(Nev));
  setWindowModified(Modositott());
}

void TfmSzerkeszto::RekordszamFrissitese() {
  Rekordszam->setText(
      U("%1 rekord")
          .arg(QLocale(QLocale::Hungarian, QLocale::Hungary)
                   .toString(static_cast<qulonglong>(Adatok->Nyilvantartas().RekordDb()))));
}

QString TfmSzerkeszto::Megjegyzes() const { return statusBar()->currentMessage(); }

void TfmSzerkeszto::Jelez(const QString& Szoveg) { statusBar()->showMessage(Szoveg); }

QModelIndex TfmSzerkeszto::Jelenlegi() const {
  const QModelIndex Itt = Nezet->currentIndex();
  return Itt.isValid() ? Itt.siblingAtColumn(0) : Itt;
}

// A change made or undone: its rows are shown and selected, unless the
// change is in the row being edited (typing a field, Tab to the next).
void TfmSzerkeszto::Megmutatas(const QModelIndex& Index, int Db) {
  if (!Index.isValid()) return;
  const QModelIndex Itt = Nezet->currentIndex();
  if (Db == 1 && Itt.isValid() && Itt.parent() == Index.parent() && Itt.row() == Index.row()) {
    AllapotFrissitese();
    return;
  }
  if (Index.parent().isValid()) Nezet->expand(Index.parent());
  QItemSelection Sorok(Index, Adatok->index(Index.row() + Db - 1,
                                            TNyilvantartasModell::OszlopDb - 1, Index.parent()));
  Nezet->selectionModel()->setCurrentIndex(Index, QItemSelectionModel::NoUpdate);
  Nezet->selectionModel()->select(Sorok, QItemSelectionModel::ClearAndSelect);
  Nezet->scrollTo(Index);
  AllapotFrissitese();
}

// --- Editing -------------------------------------------------------------------------------------

void TfmSzerkeszto::UjElem(std::optional<data::TSzint> Szint) {
  const QModelIndex Itt = Jelenlegi();
  if (!Szint) {
    Szint = AlapSzint(Adatok->Nyilvantartas(),
                      Itt.isValid() ? std::optional(Adatok->Hely(Itt)) : std::nullopt);
  }
  const QModelIndex Uj = Szint ? UjSor(*Adatok, Itt, *Szint) : QModelIndex();
  if (!Uj.isValid()) {
    Jelez(
        U("Ide nem vehető fel ilyen sor: karnak egyetem, tanszéknek kar, dolgozónak tanszék "
          "kell fölé."));
    return;
  }
  Nezet->setCurrentIndex(Uj);
  Nezet->edit(Uj);
}

void TfmSzerkeszto::Torles() {
  QModelIndexList Kijeloles = Nezet->selectionModel()->selectedRows();
  if (Kijeloles.isEmpty() && Jelenlegi().isValid()) Kijeloles.append(Jelenlegi());
  const TTorles Terv = TorlesTerve(*Adatok, Kijeloles);
  if (Terv.Sorok.empty()) return;
  if (const QString Kerdes = TorlesKerdes(*Adatok, Terv); !Kerdes.isEmpty()) {
    if (!Parbeszed.Kerdes(this, Kerdes)) return;
  }
  ui::Torles(*Adatok, Terv);
  Jelez(U("%1 rekord törölve (Ctrl+Z: visszavonás).").arg(Terv.Rekordok));
}

void TfmSzerkeszto::VagolapraTesz(bool Kivagva) {
  QModelIndexList Kijeloles = Nezet->selectionModel()->selectedRows();
  if (Kijeloles.isEmpty() && Jelenlegi().isValid()) Kijeloles.append(Jelenlegi());
  if (Kijeloles.isEmpty()) return;
  std::unique_ptr<QMimeData> Adat(Adatok->mimeData(Kijeloles));
  std::optional<TDolgozoCsomag> Csomag =
      CsomagDekodolasa(Adat->data(TNyilvantartasModell::DolgozoMime));
  if (Kivagva) {
    if (!Csomag || Csomag->Tetelek.empty()) {
      Jelez(U("Csak dolgozó vágható ki: egységet a Törlés töröl."));
      return;
    }
    Csomag->Kivagas = true;
    Adat->setData(TNyilvantartasModell::DolgozoMime, CsomagKodolasa(*Csomag));
    QSet<nyilvantartas::TRekordSzam> Kivagott;
    for (const TDolgozoCsomag::TTetel& Tetel : Csomag->Tetelek) Kivagott.insert(Tetel.Rekord);
    Adatok->KivagottakBeallitasa(std::move(Kivagott));
    Jelez(U("%1 dolgozó kivágva: jelöljön ki egy tanszéket vagy dolgozót, és Ctrl+V "
            "áthelyezi.")
              .arg(Csomag->Tetelek.size()));
  } else {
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
    Jelez(U("A vágólapon nincs dolgozó."));
    return;
  }
  const std::optional<nyilvantartas::TFaHely> Cel = DobasCelja(*Adatok, Jelenlegi());
  if (!Cel) {
    Jelez(
        U("Dolgozó tanszékbe vagy dolgozó után illeszthető be: jelöljön ki egy tanszéket "
          "vagy dolgozót."));
    return;
  }
  if (Csomag->Kivagas && Csomag->Nyilvantartas == Adatok->Azonosito()) {
    DolgozokAthelyezese(*Adatok, Csomag->Tetelek, Cel->Szulo, Cel->Sor);
    // Moved once: the clipboard keeps only their text.
    Adatok->KivagottakBeallitasa({});
    auto* Szoveg = new QMimeData;
    Szoveg->setText(Adat->text());
    QGuiApplication::clipboard()->setMimeData(Szoveg);
  } else {
    DolgozokMasolasa(*Adatok, Csomag->Tetelek, Cel->Szulo, Cel->Sor);
  }
}

void TfmSzerkeszto::Rendezes(TRendezes Mod) {
  const QModelIndex Itt = Jelenlegi();
  if (!Itt.isValid() || Adatok->Szint(Itt) > data::TSzint::Tanszek) {
    Jelez(U("Jelöljön ki egy tanszéket vagy egy dolgozóját."));
    return;
  }
  const QModelIndex Tanszek = Adatok->Szint(Itt) == data::TSzint::Tanszek ? Itt : Itt.parent();
  if (!ui::Rendezes(*Adatok, Adatok->Egyseg(Tanszek), Mod)) {
    Jelez(U("A tanszéknek nincs két eltérő dolgozója: a sorrend nem változik."));
  }
}

// --- Saving and closing
// ----------------------------------------------------------------------------

bool TfmSzerkeszto::Mentes() {
  Nezet->SzerkesztesLezarasa();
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
    if (!Ut.isEmpty()) {
      Leiras.Mappa = QFileInfo(Ut).absolutePath();
      Leiras.Fajl = QFileInfo(Ut).completeBaseName();
    }
    // Its own file is saved again unasked.
    const std::optional<QString> Cel = UjAdatfajl(Parbeszed, this, Beallitasok, Leiras, {}, Ut);
    if (Cel) Sikerult = MentesIde(*Cel);
  });
  return Sikerult;
}

bool TfmSzerkeszto::MentesIde(const QString& Cel) {
  if (Cel == Ut && !Ut.isEmpty()) {
    // Changed on disk since the editor last read or wrote it, and not yet asked about.
    const nyilvantartas::TFajlAllapot Most = Valtozasfigyelo->Jelenlegi();
    if (Most.Letezik && Most != Valtozasfigyelo->Ismert() &&
        !Parbeszed.Kerdes(this, U("A(z) %1 fájlt a betöltése óta egy másik program "
                                  "megváltoztatta. Felülírja a szerkesztő tartalmával?")
                                    .arg(QFileInfo(Ut).fileName()))) {
      return false;
    }
  }
  nyilvantartas::TFajlAllapot Allapot;
  {
    TEgerMutato Varakozas(Qt::WaitCursor);
    Allapot = nyilvantartas::NyilvantartasMentese(Adatok->Nyilvantartas(), Fajlnev(Cel));
  }
  Ut = Cel;
  Valtozasfigyelo->Figyeles(Ut, Allapot);
  Elteres = false;
  UndoVerem->setClean();
  CimFrissitese();
  Jelez(U("Mentve: %1").arg(QFileInfo(Ut).fileName()));
  emit Mentve(Ut);
  return true;
}

void TfmSzerkeszto::closeEvent(QCloseEvent* Esemeny) {
  Nezet->SzerkesztesLezarasa();
  if (!Modositott()) {
    Esemeny->accept();
    return;
  }
  const QString Nev =
      Ut.isEmpty() ? U("Az új nyilvántartás") : U("A(z) %1").arg(QFileInfo(Ut).fileName());
  switch (Parbeszed.MentetlenValtozasok(
      this, U("%1 módosításai nincsenek mentve. Menti őket?").arg(Nev))) {
    case TMentetlenValasz::Mentes:
      if (Mentes()) {
        Esemeny->accept();
      } else {
        Esemeny->ignore();
      }
      return;
    case TMentetlenValasz::Elvetes:
      Esemeny->accept();
      return;
    case TMentetlenValasz::Megse:
      Esemeny->ignore();
      return;
  }
}

// --- The file changed on disk ------------------------------------------------------------------

void TfmSzerkeszto::FajlValtozott(const nyilvantartas::TFajlAllapot& Most) {
  if (KerdesNyitva) return;  // asked already; the answer decides
  KerdesNyitva = true;
  struct TVege {
    bool& Jelzo;
    ~TVege() { Jelzo = false; }
  } Vege{KerdesNyitva};
  const QString Nev = QFileInfo(Ut).fileName();
  Valtozasfigyelo->Ismert(Most);  // this change is decided now, whatever the answer
  const bool VoltMentetlen = Modositott();
  // The file differs from the editor's register until it is loaded again;
  // a load that fails leaves it so.
  Elteres = true;
  CimFrissitese();
  if (!Most.Letezik) {
    Parbeszed.Informacio(this, U("A(z) %1 fájlt egy másik program törölte vagy átnevezte. A "
                                 "szerkesztő tartalma megmarad; mentéskor a fájl újra létrejön.")
                                   .arg(Nev));
    return;
  }
  const bool Betoltes =
      VoltMentetlen
          ? !Parbeszed.Kerdes(
                this, U("A(z) %1 fájlt egy másik program megváltoztatta, és itt nem mentett "
                        "módosítások vannak. Megtartja a szerkesztő tartalmát? (Igen: mentéskor "
                        "az felülírja a fájlt. Nem: a fájl új változata töltődik be, az itteni "
                        "módosítások elvesznek.)")
                          .arg(Nev))
          : Parbeszed.Kerdes(this,
                             U("A(z) %1 fájlt egy másik program megváltoztatta. Betölti az új "
                               "változatát?")
                                 .arg(Nev));
  if (Betoltes) Ujratoltes();
}

void TfmSzerkeszto::Ujratoltes() {
  nyilvantartas::TBeolvasottNyilvantartas Beolvasott;
  {
    TEgerMutato Varakozas(Qt::WaitCursor);
    Beolvasott = nyilvantartas::NyilvantartasBeolvasasa(Fajlnev(Ut));
  }
  UndoVerem->clear();
  Adatok->Csere(std::move(Beolvasott.Nyilvantartas));
  Valtozasfigyelo->Figyeles(Ut, Beolvasott.Allapot);
  Elteres = false;
  UndoVerem->setClean();
  ElsoNezet();
  CimFrissitese();
  Jelez(U("Újra betöltve: %1").arg(QFileInfo(Ut).fileName()));
}

}  // namespace ui
