// The one guard every handler runs in. A failure that escapes a handler (a
// file failure, invalid data) ends that command where it happened; the guard
// shows its text in the error report and lets the user go on or end the
// program. No exception ever reaches Qt's event loop.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "ui/parbeszed.h"

class QWidget;

namespace ablak {

// A failure's text (Windows-1250) as the report shows it: decoded, with a
// full stop appended when it does not end in one.
QString HibaSzoveg(std::string_view Cp1250);

class THibakezelo {
 public:
  // Befejezes ends the program; it runs when the user chooses so.
  THibakezelo(TParbeszed& Parbeszed, QWidget* Szulo, std::function<void()> Befejezes);

  // Runs Kezelo; reports whatever escapes it.
  void Futtat(const std::function<void()>& Kezelo) noexcept;

 private:
  void Jelent(const QString& Szoveg) noexcept;

  TParbeszed& Dialogusok;
  QWidget* Ablak;
  std::function<void()> Kilepes;
};

}  // namespace ablak
