// fmGeneralParameter, the page-length window: a small window that stays on
// top and is never modal, with one field, leLaphossz, for the lines per page.
//
// Every time the field loses the focus, leLaphosszExit resets the main
// window's run state (no current file, empty output view) and then takes the
// typed page length, or turns the field red. While it is red, "&Becsuk"
// keeps the window open.
#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ablak {

class TFokuszFigyelo;
class TfmFoAblak;

class TfmGeneralParameter : public QWidget {
  Q_OBJECT

 public:
  // Created hidden, as a window of its own above the main window.
  explicit TfmGeneralParameter(TfmFoAblak& fmFoAblak);
  ~TfmGeneralParameter() override;

  // Event handlers.
  void leLaphosszExit();
  void bbKeszClick();

  QLineEdit& leLaphossz() const { return *Mezo; }
  QLabel& leLaphosszCimke() const { return *Cimke; }
  QPushButton& bbKesz() const { return *Gomb; }
  // The last value left in the field was rejected: the field is red.
  bool Piros() const { return Elutasitva; }

 private:
  void AblakBeallitasa();
  void MezoLetrehozasa();
  void GombLetrehozasa();
  void SzinBeallitasa(bool Piros);
  void Vedetten(void (TfmGeneralParameter::*Kezelo)());

  TfmFoAblak& FoAblak;
  QLabel* Cimke = nullptr;
  QLineEdit* Mezo = nullptr;
  QPushButton* Gomb = nullptr;
  bool Elutasitva = false;
  std::unique_ptr<TFokuszFigyelo> Figyelo;  // gone before the field, so no exit while closing
};

}  // namespace ablak
