// fmFoAblak, the main window: the menu where every command begins, the output
// view mmOutput the listings write into, and the status bar sbAllapotok. It
// owns the run state and the page-length window fmGeneralParameter.
//
// Every handler runs inside the error guard; the menu commands also show the
// wait pointer while they run. The "&Listázások" menu is enabled exactly while
// a file is current.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "data/futas_allapot.h"
#include "listing/lista_stilusok.h"
#include "ui/alkalmazas/beallitasok.h"
#include "ui/alkalmazas/hibakezeles.h"
#include "ui/alkalmazas/parbeszed.h"

class QAction;
class QMenu;
class QPrinter;

namespace ablak {

class TAllapotsor;
class TElonezetAblak;
class TKimenetiNezet;
class TTarLapjai;
class TLegutobbiMenu;
class TfmGeneralParameter;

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
  void miListaClick(const lista::TListaStilus& Stilus);
  void miSorokSzamaClick();
  void miKilepClick();
  void miNevjegyClick();
  void miQtNevjegyClick();
  // The items of "&Kimenet": the listing in the view saved, printed, previewed.
  void miSzovegMentesClick();
  void miNyomtatasClick();
  void miNyomtatasiKepClick();
  void miPdfMentesClick();
  // "Ki&mutatás" in "&Kimenet": the current file's summary in a window of its own.
  void miKimutatasClick();

  // Opens the file at Ut as "&Megnyit" does once the file is chosen: from the
  // command line, a file dropped on the window. False when opening failed.
  bool KulsoMegnyitas(const QString& Ut);
  // The same for a recent file, which leaves the list when it fails.
  void LegutobbiMegnyitas(const QString& Ut);

  // What the window shows and holds.
  adat::TFutasAllapot& Allapot() { return FutasAllapot; }
  TAllapotsor& sbAllapotok() const { return *Allapotsor; }
  TKimenetiNezet& mmOutput() const { return *Kimenet; }
  TfmGeneralParameter& fmGeneralParameter() const { return *ParameterAblak; }
  bool ListazasEngedelyezve() const;
  // "&Kimenet"'s items are enabled exactly while the view holds a listing.
  bool KimenetEngedelyezve() const;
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

 protected:
  bool event(QEvent* Esemeny) override;
  void closeEvent(QCloseEvent* Esemeny) override;
  void dragEnterEvent(QDragEnterEvent* Esemeny) override;
  void dropEvent(QDropEvent* Esemeny) override;

 private:
  void AblakBeallitasa();
  void KimenetLetrehozasa();
  void MenuLetrehozasa();
  // Appends "Ki&mutatás" to "&Kimenet", enabled with the listing menu.
  void KimutatasMenuPont();
  void HelyBeallitasa();
  void ParameterAblakLetrehozasa();

  // The run state's defaults: page length 20, empty output view, counters at
  // 0, no listing name or file shown, the listing menu disabled. At start,
  // and whenever the page-length field is left.
  void AlaphelyzetbeAllitas();
  // The page-length field was left: the current file is forgotten, then the
  // run state goes back to its defaults.
  void LaphosszMezoElhagyva();
  void LaphosszElfogadva(std::int32_t Laphossz);

  // The steps of "&Megnyit" after the file is chosen.
  void FajlMegnyitas(const QString& Ut);
  // The folder of Ut, for the data-file dialogs next time.
  void MappaMegjegyzese(const QString& Ut);

  void ListazasEngedelyezese(bool Engedelyezve);
  void KimenetEngedelyezese(bool Engedelyezve);
  // The file a save dialog proposes: the data file's name with Kiterjesztes.
  QString KimenetiNev(const char* Kiterjesztes) const;
  std::optional<TValasztottFajl> KimenetValasztas(const TFajlParbeszed& Parbeszed);
  void Parancs(void (TfmFoAblak::*Kezelo)());
  void FajlNevKiirasa();

  adat::TFutasAllapot FutasAllapot;
  TParbeszed& Parbeszed;
  THibakezelo Hibakezelo;
  TBeallitasok Beallitasok;
  TKimenetiNezet* Kimenet = nullptr;
  TAllapotsor* Allapotsor = nullptr;
  QMenu* mmMuvelet = nullptr;
  QMenu* mmKimenet = nullptr;
  TLegutobbiMenu* mmLegutobbi = nullptr;
  QList<QAction*> KimenetiPontok;
  std::unique_ptr<QPrinter> NyomtatoBeallitas;
  QPointer<TElonezetAblak> Elonezet;
  std::unique_ptr<TfmGeneralParameter> ParameterAblak;  // destroyed before the run state
};

}  // namespace ablak
