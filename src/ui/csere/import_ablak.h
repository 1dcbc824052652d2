// dlgImport, the import's choices before the data file is made, as a
// spreadsheet's text-import dialog offers them: the CSV's encoding and
// separator (found as the import finds them unless chosen), the university's
// name that an employee table without a column for it needs, and a preview of
// the first rows read with those choices, with what they make of the file.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <string>

#include "csere/import.h"

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace csere {
class TFajlBemenet;
struct TElonezet;
}  // namespace csere

namespace ui {

class TImportAblak : public QDialog {
  Q_OBJECT

 public:
  // The CSV at Csv (its name as the file system spells it), read for the
  // preview; fails with data::TFajlHiba when it cannot be read.
  TImportAblak(const std::string& Csv, QWidget* Szulo);
  ~TImportAblak() override;

  // The import's settings as chosen.
  csere::TImportBeallitas Beallitas() const;

  QComboBox& cbKodolas() const { return *Kodolas; }
  QComboBox& cbElvalaszto() const { return *Elvalaszto; }
  QLineEdit& leEgyetem() const { return *Egyetem; }
  QTableWidget& tbElonezet() const { return *Tabla; }
  // What the choices make of the file, and what is missing.
  QLabel& lbFelismert() const { return *Felismert; }
  QPushButton& bbImport() const { return *Gomb; }

 private:
  void Letrehozas(const QString& Nev);
  QFormLayout* ValasztasokLetrehozasa();
  QLabel* ElonezetLetrehozasa();
  QDialogButtonBox* GombokLetrehozasa();
  // The preview read again with the choices made.
  void Elonezet();
  void TablaKitoltese(const csere::TElonezet& Kep);
  void AllapotFrissitese();

  std::unique_ptr<csere::TFajlBemenet> Bemenet;
  bool EgyetemKell = false;  // an employee table without a column for its university
  QString Leiras;            // the form, the encoding and the separator found
  QComboBox* Kodolas = nullptr;
  QComboBox* Elvalaszto = nullptr;
  QLineEdit* Egyetem = nullptr;
  QTableWidget* Tabla = nullptr;
  QLabel* Felismert = nullptr;
  QPushButton* Gomb = nullptr;
};

}  // namespace ui
