// fmFoAblak, the main window: the menu where every command begins, the output
// view mmOutput the listings write into, and the status bar sbAllapotok. It
// owns the run state and the page-length window fmGeneralParameter.
//
// Every handler runs inside the error guard; the menu commands also show the
// wait pointer while they run. The "&Listázások" menu is enabled exactly while
// a file is current.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>

#include "data/futas_allapot.h"
#include "listing/lista_stilusok.h"
#include "ui/hibakezeles.h"

class QFileDialog;
class QMenu;

namespace ablak {

class TAllapotsor;
class TKimenetiNezet;
class TParbeszed;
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

  // What the window shows and holds.
  adat::TFutasAllapot& Allapot() { return FutasAllapot; }
  TAllapotsor& sbAllapotok() const { return *Allapotsor; }
  TKimenetiNezet& mmOutput() const { return *Kimenet; }
  TfmGeneralParameter& fmGeneralParameter() const { return *ParameterAblak; }
  bool ListazasEngedelyezve() const;

 protected:
  bool event(QEvent* Esemeny) override;

 private:
  void AblakBeallitasa();
  void KimenetLetrehozasa();
  void MenuLetrehozasa();
  void FajlParbeszedekLetrehozasa();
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

  void ListazasEngedelyezese(bool Engedelyezve);
  void Parancs(void (TfmFoAblak::*Kezelo)());
  void FajlNevKiirasa();

  adat::TFutasAllapot FutasAllapot;
  TParbeszed& Parbeszed;
  THibakezelo Hibakezelo;
  TKimenetiNezet* Kimenet = nullptr;
  TAllapotsor* Allapotsor = nullptr;
  QMenu* mmMuvelet = nullptr;
  QFileDialog* odBe = nullptr;
  QFileDialog* sdKi = nullptr;
  std::unique_ptr<TfmGeneralParameter> ParameterAblak;  // destroyed before the run state
};

}  // namespace ablak
