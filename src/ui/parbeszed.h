// The dialog layer: every question the program asks the user goes through
// here, so that the window's handlers run with scripted answers in tests and
// never open a modal box there.
#pragma once

#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

namespace ablak {

// The user's answer to the error report.
enum class THibaValasz {
  Folytatas,  // go on with the state the failed command left
  Befejezes,  // end the program
};

class TParbeszed {
 public:
  virtual ~TParbeszed() = default;

  // The path chosen in the save dialog; nothing when the user cancels.
  virtual std::optional<QString> MentesiUt(QFileDialog& sdKi) = 0;
  // The path chosen in the open dialog; nothing when the user cancels.
  virtual std::optional<QString> MegnyitasiUt(QFileDialog& odBe) = 0;
  // A question answered Yes (the default) or No; closing the box is No.
  virtual bool Kerdes(QWidget* Szulo, const QString& Szoveg) = 0;
  // A message with one OK button.
  virtual void Informacio(QWidget* Szulo, const QString& Szoveg) = 0;
  // A failed command's text, and whether to go on or to end the program.
  virtual THibaValasz HibaJelentes(QWidget* Szulo, const QString& Szoveg) = 0;
};

}  // namespace ablak
