// fmGeneralParameter, the page-length window: a small window that stays on
// top and is never modal, with one field, leLaphossz, for the lines per page.
//
// Every time the field loses the focus, leLaphosszExit tells the main window
// that the field was left (it resets its run state: no current file, empty
// output view), then takes the typed page length or turns the field red, and
// says which. While the field is red, "&Becsuk" keeps the window open.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class TFokuszFigyelo;
class THibakezelo;

class TfmGeneralParameter : public QWidget {
  Q_OBJECT

 public:
  // Created hidden, as a window of its own above Szulo. Its handlers run
  // inside Hibakezelo.
  TfmGeneralParameter(THibakezelo& Hibakezelo, QWidget* Szulo);
  ~TfmGeneralParameter() override;

  // Event handlers.
  void leLaphosszExit();
  void bbKeszClick();

  // The range in the label and the page length in the field, as the main
  // window puts them back at each of its activations.
  void Mutat(std::int32_t MinLaphossz, std::int32_t MaxLaphossz, std::int32_t Laphossz);
  // Shows the window with Ertek in the field and takes it as if the user had
  // just left the field: a page length a file needs. An accepted value leaves
  // the focus where it was; a refused one stays in the red field, which takes
  // the focus, with the reason as its tooltip, until the user edits it or a
  // value is accepted.
  void Kenyszerit(std::int64_t Ertek);

  QLineEdit& leLaphossz() const { return *Mezo; }
  QLabel& leLaphosszCimke() const { return *Cimke; }
  QPushButton& bbKesz() const { return *Gomb; }
  // The last value left in the field was rejected: the field is red.
  bool Piros() const { return Elutasitva; }

 signals:
  // The field was left: before the verdict on its value.
  void MezoElhagyva();
  // The value left in the field is the new page length.
  void LaphosszElfogadva(std::int32_t Laphossz);

 private:
  void AblakBeallitasa();
  void MezoLetrehozasa();
  void GombLetrehozasa();
  void SzinBeallitasa(bool Piros);
  void KenyszerFeloldasa();
  // What Enter and Esc do: "&Becsuk", as if clicked.
  void BecsukGombbal();

  THibakezelo& Hibakezelo;
  QLabel* Cimke = nullptr;
  QLineEdit* Mezo = nullptr;
  QPushButton* Gomb = nullptr;
  bool Elutasitva = false;
  bool KenyszerElutasitva = false;          // the field shows a page length a file needs, refused
  std::unique_ptr<TFokuszFigyelo> Figyelo;  // gone before the field, so no exit while closing
};

}  // namespace ui
