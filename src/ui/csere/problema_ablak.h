// dlgProblemak, why an import made no data file: how many problems the CSV
// has, the problems listed (each on a line: where it is, what stands there,
// the rule it breaks), and a button that copies them, for a mail or a note
// beside the spreadsheet. Ctrl+C copies the lines selected.
#pragma once

#include <QDialog>
#include <QString>

#include "csere/import.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ui {

class TProblemaAblak : public QDialog {
  Q_OBJECT

 public:
  // Csv and Cel: the CSV's and the data file's names as the user knows them.
  TProblemaAblak(const QString& Csv, const QString& Cel, const csere::TImportEredmeny& Eredmeny,
                 QWidget* Szulo);

  // The count, then every problem listed, a line each: what the button copies.
  QString Szoveg() const;
  // Copies Szoveg() to the clipboard.
  void Masolas() const;

  QLabel& lbOsszegzes() const { return *Osszegzes; }
  QListWidget& lwProblemak() const { return *Lista; }
  QPushButton& bbMasolas() const { return *Gomb; }

 private:
  void KijeloltekMasolasa() const;

  QLabel* Osszegzes = nullptr;
  QListWidget* Lista = nullptr;
  QPushButton* Gomb = nullptr;
};

}  // namespace ui
