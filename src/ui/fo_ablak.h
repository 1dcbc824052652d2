// fmFoAblak, the main window: the menu where every command begins, the output
// view mmOutput the listings write into, and the status bar sbAllapotok. It
// owns the run state and the page-length window fmGeneralParameter.
//
// Every handler runs inside the error guard; the menu commands also show the
// wait cursor while they run. The "&Listázások" menu is enabled exactly while
// a file is current.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

#include "data/futas_allapot.h"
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
  void miSimaClick();
  void miMaskentClick();
  void miTanszekenkentClick();
  void miOsszegfokClick();
  void miSorokSzamaClick();
  void miKilepClick();

  // What the handlers work on, for the page-length window.
  adat::TFutasAllapot& Allapot() { return FutasAllapot; }
  THibakezelo& Hibakezelo() { return Or; }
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
  void ListazasEngedelyezese(bool Engedelyezve);
  void Parancs(void (TfmFoAblak::*Kezelo)());
  void Listazas(const QString& Nev, const std::function<void()>& Lista);
  void FajlNevKiirasa();

  adat::TFutasAllapot FutasAllapot;
  TParbeszed& Dialogusok;
  THibakezelo Or;
  TKimenetiNezet* Kimenet = nullptr;
  TAllapotsor* Allapotsor = nullptr;
  QMenu* mmMuvelet = nullptr;
  QFileDialog* odBe = nullptr;
  QFileDialog* sdKi = nullptr;
  std::unique_ptr<TfmGeneralParameter> ParameterAblak;  // destroyed before the run state
};

}  // namespace ablak
