// dlgImport, where a CSV is checked and fixed before it becomes a data file,
// as a spreadsheet's text-import dialog offers its choices and goes beyond:
// the CSV's encoding and separator (found as the import finds them unless
// chosen), the university's name that an employee table without a column for
// it needs, the whole file shown (a model over it: its start at once, the
// rest indexed in the background) with the file's own line numbers, the
// whole file checked in the background with its progress, every problem
// listed (a click goes to its cell) and its cell marked, a cell corrected in
// place and checked as it is typed, the corrected table saved as a new CSV.
// The CSV itself is never written. "Importálás" is offered only when the
// whole file, as corrected, has no problem; the choices and the dialog's
// size stay for the next import.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "csere/bemenet.h"
#include "csere/csv_index.h"
#include "csere/import.h"

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace ui {

class TBeallitasok;
class TCsvModell;
class THatterMunka;
class TParbeszed;

class TImportAblak : public QDialog {
  Q_OBJECT

 public:
  // The CSV at Csv (its name as the file system spells it); fails with
  // data::TFajlHiba when it cannot be read. Parbeszed asks where the
  // corrected table goes; Beallitasok keeps the choices.
  TImportAblak(const std::string& Csv, TParbeszed& Parbeszed, TBeallitasok& Beallitasok,
               QWidget* Szulo);
  ~TImportAblak() override;

  // The import's settings as chosen, the encoding and the separator as found.
  csere::TImportBeallitas Beallitas() const;
  // The CSV as corrected here, for the import (it reads the file anew).
  std::unique_ptr<csere::TBemenet> JavitottBemenet() const;
  // The whole file, as corrected, has been checked with the choices made.
  bool EllenorzesKesz() const { return Ellenorzott.has_value(); }
  const std::optional<csere::TImportEredmeny>& Ellenorzes() const { return Ellenorzott; }
  // The whole file is indexed (every row in the preview).
  bool IndexKesz() const;

  QComboBox& cbKodolas() const { return *Kodolas; }
  QComboBox& cbElvalaszto() const { return *Elvalaszto; }
  QLineEdit& leEgyetem() const { return *Egyetem; }
  QTableView& tbElonezet() const { return *Tabla; }
  TCsvModell& Modell() const { return *FModell; }
  // What the choices make of the file, and what is missing.
  QLabel& lbFelismert() const { return *Felismert; }
  QProgressBar& pbEllenorzes() const { return *Haladas; }
  QLabel& lbProblemak() const { return *ProblemaCimke; }
  QListWidget& lwProblemak() const { return *Problemak; }
  // The rules a cell being typed breaks.
  QLabel& lbCella() const { return *Cella; }
  QPushButton& bbMentes() const { return *Mentes; }
  QPushButton& bbImport() const { return *Gomb; }

  // Saves the corrected table at Cel (a failure throws; the CSV itself is refused).
  void JavitottMentese(const std::string& Cel);

 signals:
  // The check of the whole file ended (EllenorzesKesz()).
  void EllenorzesVege();
  // The whole file is indexed.
  void IndexVege();

 private:
  void Letrehozas(const QString& Nev);
  QFormLayout* ValasztasokLetrehozasa();
  void ElonezetLetrehozasa();
  QDialogButtonBox* GombokLetrehozasa();
  void ValasztasBetoltese();
  void ValasztasValtozott();
  csere::TBeKodolas Olvasando(csere::TBeKodolas Valasztott);
  csere::TImportBeallitas EllenorzesBeallitasa() const;
  // The preview read again with the choices made, the background work begun anew.
  void Elonezet();
  void Javitva(const QModelIndex& Hely);
  void EllenorzesInditasa();
  void EllenorzesVegen(std::uint64_t Nemzedek);
  void IndexVegen(std::uint64_t Nemzedek);
  void SorokHozzaadasa();
  void Haladasfrissites();
  void ProblemaValasztas(int Sor);
  void OszlopIgazitas();
  void LathatoIgazitas();
  void MentesKerdes();
  void AllapotFrissitese();

  std::string CsvUt;
  TParbeszed& Parbeszed;
  TBeallitasok& Beallitasok;
  std::unique_ptr<csere::TFajlBemenet> Bemenet;
  bool Utf8Fajl = true;      // the encoding found or chosen (else Windows-1250)
  char FElvalaszto = ',';    // the separator found or chosen
  bool EgyetemKell = false;  // an employee table without a column for its university
  bool Csoportos = false;    // a correction being put in its problem's every cell
  QString Leiras;            // the form, the encoding and the separator found
  bool KodolasTipp = false;  // the encoding found is the file's start's, the whole file unread
  // The encoding the whole file was found in (its check's), and whether
  // it could have been the other.
  std::optional<bool> FelismertUtf8;
  bool FelismertKetertelmu = false;
  int KodolasHelye = 0;  // the choices the preview was read with
  int ElvalasztoHelye = 0;
  // The background work's generations, begun anew with every change.
  std::uint64_t IndexNemzedek = 0;
  std::uint64_t EllenorzesNemzedek = 0;
  std::shared_ptr<csere::TCsvIndex> UjIndex;                          // the worker's, when done
  std::shared_ptr<std::optional<csere::TImportEredmeny>> UjEredmeny;  // likewise
  std::optional<csere::TImportEredmeny> Ellenorzott;

  QComboBox* Kodolas = nullptr;
  QComboBox* Elvalaszto = nullptr;
  QLineEdit* Egyetem = nullptr;
  QLabel* Felismert = nullptr;
  QProgressBar* Haladas = nullptr;
  QTableView* Tabla = nullptr;
  QLabel* Cella = nullptr;
  QLabel* ProblemaCimke = nullptr;
  QListWidget* Problemak = nullptr;
  QPushButton* Mentes = nullptr;
  QPushButton* Gomb = nullptr;
  QTimer* Ora = nullptr;
  QTimer* Igazito = nullptr;      // the columns fitted to the rows shown, once scrolling rests
  TCsvModell* FModell = nullptr;  // a child, made anew with the choices
  // Last: stopped (and waited for) before anything they report to goes.
  std::unique_ptr<THatterMunka> Indexeles;
  std::unique_ptr<THatterMunka> Ellenorzo;
};

}  // namespace ui
