// fmFoAblak, the main window: the menu where every command begins, the output
// view mmOutput, and the status bar sbAllapotok. It owns the run state, the
// listing document the listings write into and every reader reads, and the
// page-length window fmGeneralParameter.
//
// Its state is whether a file is current (the listings and the summary read
// it: the run state's FajlNev, the last file chosen, which a cancelled
// choice leaves set with none current) and whether the document holds a
// listing (what leaves the window through "&Kimenet"); every menu item's
// enabled state follows from these two in one place. Every handler runs
// inside the error guard; the menu commands also show the wait pointer
// while they run.
//
// A listing command starts the listing's build in the document and returns;
// the status bar shows its progress, and its end brings the page counters
// back into the run state and, when it failed, the error report. Every
// command that changes what the document shows (another listing, "&Generál",
// "&Megnyit", leaving the page-length field) stops a running build first;
// "&Kimenet" waits for it to end, with its progress, before it reads the
// listing, and asks before it takes a listing that was stopped midway.
//
// Opening a file (from "&Megnyit", the command line, a recent file, a drop,
// an import or an editor's save) makes it current and starts the scan for
// its largest department on a worker, with its progress in the status bar;
// the scan's end does the rest of the opening (the page-length rule, the
// status bar) or reports its failure. Meanwhile the commands that read the
// current file wait, disabled; "&Megnyit", "&Generál", leaving the
// page-length field and closing the window stop the scan first.
//
// A file opened keeps "&Megnyit"'s two steps: a department too big for the
// page raises the page length through the page-length window, which forgets
// the file. A file the program has just written (an import, an editor's
// save) stays current instead, and the page length rises to fit it, the
// user told so. Such a file whose largest department needs a longer page
// than any stays current unlisted: "&Listázások" stays disabled, and the
// commands that do not depend on the page length (the editor, the summary,
// the export) are offered.
//
// A file written (generated, imported, exported, a listing saved as text or
// PDF) is confirmed for a few seconds by a note over the output view's
// corner, which leaves the status bar's panels as they are.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/futas_allapot.h"
#include "data/rekord_valogatas.h"
#include "listing/lista_stilusok.h"
#include "ui/alkalmazas/beallitasok.h"
#include "ui/alkalmazas/hibakezeles.h"
#include "ui/alkalmazas/parbeszed.h"
#include "ui/dokumentum/lista_dokumentum.h"
#include "ui/foablak/tanszek_kereses.h"

class QAction;
class QMenu;
class QPrinter;

namespace ui {

class TAllapotsor;
class TElonezetAblak;
class TKimenetiNezet;
class TLegutobbiMenu;
class TVisszajelzes;
class TfmGeneralParameter;
class TfmSzerkeszto;

}  // namespace ui

namespace listing {
struct TEgyseg;
}  // namespace listing

namespace ui {

class TfmFoAblak : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfmFoAblak(TParbeszed& Parbeszed, QWidget* Szulo = nullptr);
  ~TfmFoAblak() override;

  // Event handlers.
  void FormCreate();
  void FormActivate();
  void miGeneralClick();
  void miMegnyitClick();
  // The items of "&Listázások", one for each listing style.
  void miListaClick(const listing::TListaStilus& Stilus);
  // "Listázás egy egységről…" (fo_ablak_egyseg.cc): a faculty or department
  // chosen from the file's, listed alone in the style on show.
  void miEgysegListaClick();
  void miSorokSzamaClick();
  void miKilepClick();
  void miNevjegyClick();
  // "&Kézikönyv" (F1): the manual in a window of its own, one for the program.
  void miKezikonyvClick();
  void miQtNevjegyClick();
  // The items of "&Kimenet": the listing saved, printed, previewed.
  void miSzovegMentesClick();
  void miNyomtatasClick();
  void miNyomtatasiKepClick();
  void miPdfMentesClick();
  // "Ki&mutatás" in "&Kimenet": the current file's summary in a window of its own.
  void miKimutatasClick();
  // The register in and out (fo_ablak_csere.cc): a CSV made a data file,
  // which becomes current in one step; the current file for a spreadsheet.
  void miImportClick();
  void miExportClick();
  // The register editor (fo_ablak_szerkeszto.cc), on the current file or on
  // a new register. A file an editor saves becomes current in one step.
  void miSzerkesztesClick();
  void miUjNyilvantartasClick();
  // At start: the editors' recovery copies that stopped runs left are
  // listed (file, time, changes) and, at the user's word, each opened in an
  // editor marked unsaved, thrown away, or kept for the next start.
  void Helyreallitasok();
  // The program is ended from outside: each editor's unsaved changes go to
  // its recovery copy at once, and its lock is given up.
  void KulsoLeallitas();
  // The editors open, in the order they were opened.
  QList<TfmSzerkeszto*> Szerkesztok() const;

  // Opens the file at Ut as "&Megnyit" does once the file is chosen: from the
  // command line, a file dropped on the window.
  void KulsoMegnyitas(const QString& Ut);
  // A data file the program has just written at Ut (an import, an editor's
  // save) becomes current in one step: the page length rises to fit it.
  void MentettMegnyitas(const QString& Ut);
  // The same for a recent file, which leaves the list when it fails.
  void LegutobbiMegnyitas(const QString& Ut);
  // The largest-department scan of a file being opened runs.
  bool TanszekKeresesFut() const { return Kereses.Fut(); }

  // What the window holds and shows.
  data::TFutasAllapot& Allapot() { return FutasAllapot; }
  const TListaDokumentum& Dokumentum() const { return Lista; }
  TListaDokumentum& Dokumentum() { return Lista; }
  TAllapotsor& sbAllapotok() const { return *Allapotsor; }
  TKimenetiNezet& mmOutput() const { return *Nezet; }
  TfmGeneralParameter& fmGeneralParameter() const { return *ParameterAblak; }
  // A file is current (its scan may still run).
  bool VanAktualisFajl() const { return AktualisFajl; }
  // "&Listázások" as the menu shows it: enabled exactly while a file is
  // current, its scan has ended, and its departments fit a page.
  bool ListazasEngedelyezve() const;
  // The note that confirms a file written, while it shows.
  const TVisszajelzes& Visszajelzes() const { return *Jelzes; }
  // The manual's window, once it was asked for.
  QWidget* KezikonyvAblak() const;
  // The printer's settings, kept from one print dialog to the next: A4
  // portrait, 15 mm margins until the dialog changes them.
  QPrinter& Nyomtato();
  // The print preview while it is open.
  TElonezetAblak* NyomtatasiKep() const;

  // The file dialogs, as they are shown now.
  TFajlParbeszed odBe() const;
  TFajlParbeszed sdKi() const;
  TFajlParbeszed sdSzoveg() const;
  TFajlParbeszed sdPdf() const;

  // When a menu item is enabled.
  enum class TFeltetel {
    Mindig,
    AktualisFajl,   // while a file is current and not being scanned
    KeresesNelkul,  // while no file being opened is scanned (with no file current too)
    Lista,          // while the document holds a listing
  };
  // One item of a menu's table.
  struct TMenuPont {
    const char* Nev;
    const char* Felirat;  // UTF-8; "&" marks the accelerator
    const char* Sugo;
    QKeySequence::StandardKey Szabvanyos;  // UnknownKey: Gyorsbillentyu instead
    const char* Gyorsbillentyu;
    void (TfmFoAblak::*Kezelo)();
    TFeltetel Feltetel = TFeltetel::Mindig;
    bool ElvalasztoElotte = false;  // apart from the items above it
  };

 protected:
  bool event(QEvent* Esemeny) override;
  void closeEvent(QCloseEvent* Esemeny) override;
  void dragEnterEvent(QDragEnterEvent* Esemeny) override;
  void dropEvent(QDropEvent* Esemeny) override;

 private:
  // The constructor's steps.
  void AblakBeallitasa();
  void KimenetLetrehozasa();
  void MenuLetrehozasa();
  void HelyBeallitasa();
  void ParameterAblakLetrehozasa();

  // The menu's steps, a submenu each, from the tables in fo_ablak_menu.cc.
  void AlapMenuLetrehozasa();
  void ListaMenuLetrehozasa();
  void KimenetiMenuLetrehozasa();
  void SugoMenuLetrehozasa();
  void Pontok(QMenu* Menu, std::span<const TMenuPont> Leirasok);
  QAction* FeltetelesPont(QAction* Pont, TFeltetel Feltetel);

  // The state, and the one place the menus follow it.
  void AktualisFajlBeallitasa(bool Aktualis);
  void MenukFrissitese();
  bool Teljesul(TFeltetel Feltetel) const;
  // A file is current and its scan has ended: what reads it may run.
  bool FajlKesz() const { return AktualisFajl && !Kereses.Fut(); }
  // ... and its departments fit a page: it may be listed.
  bool Listazhato() const { return FajlKesz() && !TulNagyTanszek; }

  // The run state's defaults: page length 20, empty output view, counters at
  // 0, no listing name or file shown, no file current. At start, and
  // whenever the page-length field is left.
  void AlaphelyzetbeAllitas();
  // The page-length field was left: the current file is forgotten, then the
  // run state goes back to its defaults.
  void LaphosszMezoElhagyva();
  void LaphosszElfogadva(std::int32_t Laphossz);

  // A build of the document has come this far; it has ended.
  void ListazasHalad(std::uint64_t Kesz, std::uint64_t Osszes);
  void ListazasVege();
  // Before "&Kimenet" reads the listing: a build still running is waited
  // for, with its progress. True when there is none, or it completed; false
  // when the user cancelled or it ended otherwise (its failure is reported
  // by itself).
  bool EpitesVarasa();
  // A listing stopped midway: the user is told and asked Kerdes (UTF-8);
  // true when the listing is whole, or the answer is Yes.
  bool ReszlegesListaVallalasa(const char* Kerdes);
  // Before an item of "&Kimenet" reads the listing: the wait, then the
  // question; false when the command is not to go on.
  bool KimenetiLista(const char* Kerdes);

  // What a command that changes the document or the current file stops
  // first: a running build and a running scan.
  void FutoMunkakLeallitasa();
  // The steps of "&Megnyit" after the file is chosen, up to the scan; its
  // end does the rest. Legutobbi: a recent file, which leaves the list when
  // the scan fails. FajlMegnyitas stops the running work first, FajlAtvetel
  // expects it stopped.
  // Where the file being opened comes from: what its scan's end does.
  enum class TForras {
    Megnyitas,  // chosen: "&Megnyit"'s page-length rule
    Legutobbi,  // a recent file: the same, and it leaves the list when it fails
    Mentett,    // written by the program: the page length rises to fit it
  };
  void FajlMegnyitas(const QString& Ut, TForras Forras = TForras::Megnyitas);
  void FajlAtvetel(const QString& Ut, TForras Forras);
  void TanszekKeresesVege(std::int64_t Legnagyobb, const std::exception_ptr& Hiba);
  // The scan's end for a file chosen, and for a file the program wrote.
  void MegnyitottLaphossza(std::int64_t Legnagyobb);
  void MentettLaphossza(std::int64_t Legnagyobb);
  // A file written whose largest department needs a page longer than any:
  // the user is told, and offered what works on it.
  void TulNagyTanszekFajl(std::int64_t Legnagyobb);
  // Stops a running scan: the command that stops it decides what is current.
  void TanszekKeresesLeallitasa();

  // The editors' part: an editor shown and heard, a file it saved, and the
  // editors closed before the window closes (false: the user went back).
  void SzerkesztoMegnyitasa(const QString& Ut);
  void SzerkesztoMutatasa(TfmSzerkeszto* Szerkeszto);
  void SzerkesztoMentve(const QString& Ut);
  void SzerkesztoMegnyitasKerese(const QString& Ut);
  bool SzerkesztokBezarasa();
  // An editor's "Listázás": the unit whose own record is the file's
  // Rekord-th listed, the file at Ut made current first (as a file the
  // program wrote) when it is not; the window comes forward.
  void SzerkesztoListazasKerese(const QString& Ut, std::uint64_t Rekord);
  // The unit waiting for its file's scan, listed if its file is current and
  // listable now; forgotten either way.
  void VarakozoEgysegListazasa();

  // The unit listing's steps (fo_ablak_egyseg.cc): the style on show (the
  // plain one before any); the current file's units told one by one, with a
  // progress dialog (false: cancelled); one unit's records listed in Stilus.
  const listing::TListaStilus& MostaniStilus() const;
  bool EgysegBejarasa(const std::function<void(const listing::TEgyseg&)>& Egysegenkent);
  void EgysegListazasa(const data::TRekordValogatas& Rekordok, const listing::TListaStilus& Stilus);
  // The unit whose own record is Rekord listed; told when there is none.
  void RekordEgysegenekListazasa(std::uint64_t Rekord, const listing::TListaStilus& Stilus);

  // The save dialog of an output of the listing: its filters and extension,
  // the data file's name with that extension proposed, the output folder.
  TFajlParbeszed KimenetiParbeszed(const char* Nev, const char* Cim, const char* Kiterjesztes,
                                   QStringList Szurok) const;
  std::optional<TValasztottFajl> KimenetValasztas(const TFajlParbeszed& Parbeszed);
  void Parancs(void (TfmFoAblak::*Kezelo)());
  void FajlNevKiirasa();
  // A file written at Ut: its name confirmed, with what was done (UTF-8).
  void Megerosites(const char* Mit, const QString& Ut);

  data::TFutasAllapot FutasAllapot;
  TListaDokumentum Lista;
  TTanszekKereses Kereses;
  TForras KeresettForras = TForras::Megnyitas;  // where the running scan's file comes from
  // A unit an editor asked for, listed once its file's scan has ended, in
  // the style on show when it was asked for.
  struct TVarakozoEgyseg {
    std::string FajlNev;
    std::uint64_t Rekord = 0;
    const listing::TListaStilus* Stilus = nullptr;
  };
  std::optional<TVarakozoEgyseg> VarakozoEgyseg;
  TParbeszed& Parbeszed;
  THibakezelo Hibakezelo;
  TBeallitasok Beallitasok;
  bool AktualisFajl = false;    // FutasAllapot.FajlNev is the current file
  bool TulNagyTanszek = false;  // the current file's largest department fits no page
  TKimenetiNezet* Nezet = nullptr;
  TAllapotsor* Allapotsor = nullptr;
  TVisszajelzes* Jelzes = nullptr;
  QPointer<QWidget> Kezikonyv;
  QMenu* mmMuvelet = nullptr;
  QMenu* mmKimenet = nullptr;
  TLegutobbiMenu* mmLegutobbi = nullptr;
  std::vector<std::pair<QAction*, TFeltetel>> FeltetelesPontok;
  std::unique_ptr<QPrinter> NyomtatoBeallitas;
  QPointer<TElonezetAblak> Elonezet;
  std::unique_ptr<TfmGeneralParameter> ParameterAblak;  // destroyed before the run state
};

}  // namespace ui
