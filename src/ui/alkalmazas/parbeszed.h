// The dialog layer: every question the program asks the user goes through
// here, so that the window's handlers run with scripted answers in tests and
// never open a modal box there.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace ui {

// The user's answer to the error report.
enum class THibaValasz {
  Folytatas,  // go on with the state the failed command left
  Befejezes,  // end the program
};

// What a file dialog offers. Each choice shows a dialog of its own, made
// afresh and gone when the choice is made.
struct TFajlParbeszed {
  QString Nev;                   // its object name: "odBe", "sdKi", ...
  QString Cim;                   // its title
  bool Mentes = false;           // save (any name) or open (an existing file)
  bool FelulirasKerdes = false;  // the dialog itself asks before a file is replaced
  QString Kiterjesztes;          // added to a name typed without one
  QStringList Kiterjesztesek;    // by filter, when they differ: the one of the filter in effect
  QStringList Szurok;            // name filters, "dat (*.dat)"
  int Szuro = 0;                 // the filter in effect at first
  QString Mappa;                 // the folder it opens in; empty: the working folder
  QString Fajl;                  // the name it proposes
};

// The file chosen, and the filter in effect when it was chosen.
struct TValasztottFajl {
  QString Ut;
  int Szuro = 0;
};

// The answer to the question before unsaved changes would be lost.
enum class TMentetlenValasz {
  Mentes,   // save them first
  Elvetes,  // throw them away
  Megse,    // go back (closing the box too)
};

// What a progress dialog counts.
enum class TFolyamatEgyseg {
  Lap,       // pages: "3 / 12 lap"
  Rekord,    // records: "3 000 / 12 000 rekord"
  Szazalek,  // Osszes is 100: "37%"
};

// A progress dialog, open while the object lives: "Kesz of Osszes done".
class TFolyamatJelzo {
 public:
  virtual ~TFolyamatJelzo() = default;
  // Kesz steps are done; false once the user has cancelled.
  virtual bool Halad(std::uint64_t Kesz) = 0;
};

class TParbeszed {
 public:
  virtual ~TParbeszed() = default;

  // The file chosen; nothing when the user cancels.
  virtual std::optional<TValasztottFajl> FajlValasztas(QWidget* Szulo,
                                                       const TFajlParbeszed& Parbeszed) = 0;
  // A question answered Yes (the default) or No; closing the box is No.
  virtual bool Kerdes(QWidget* Szulo, const QString& Szoveg) = 0;
  // A message with one OK button.
  virtual void Informacio(QWidget* Szulo, const QString& Szoveg) = 0;
  // A failed command's text, and whether to go on or to end the program.
  virtual THibaValasz HibaJelentes(QWidget* Szulo, const QString& Szoveg) = 0;
  // The program's name, version, purpose and licence (rich text).
  virtual void Nevjegy(QWidget* Szulo, const QString& Szoveg) = 0;
  // Qt's own box about Qt.
  virtual void QtNevjegy(QWidget* Szulo) = 0;
  // The print dialog: the printer, the paper, the margins and the pages are
  // set in Nyomtato; false when the user cancels.
  virtual bool Nyomtatas(QWidget* Szulo, QPrinter& Nyomtato) = 0;
  // A cancellable progress dialog of Osszes steps titled Cim.
  virtual std::unique_ptr<TFolyamatJelzo> Folyamat(
      QWidget* Szulo, const QString& Cim, std::uint64_t Osszes,
      TFolyamatEgyseg Egyseg = TFolyamatEgyseg::Lap) = 0;
  // Unsaved changes, named in Szoveg: save them, throw them away, or go back.
  virtual TMentetlenValasz MentetlenValtozasok(QWidget* Szulo, const QString& Szoveg) = 0;
  // A question answered with one of Gombok (captions, "&" marking the
  // accelerator; the first is the default, the last the one Esc and closing
  // the box choose): the index of the one chosen.
  virtual int Valasztas(QWidget* Szulo, const QString& Szoveg, const QStringList& Gombok) = 0;
  // A room's own dialog (its object name says which), shown modally; its
  // result, QDialog::Accepted or QDialog::Rejected.
  virtual int Modalis(QDialog& Ablak) = 0;
};

}  // namespace ui
