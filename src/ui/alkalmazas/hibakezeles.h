// The one guard every handler runs in. A failure that escapes a handler (a
// file failure, invalid data) ends that command where it happened; the guard
// shows its text in the error report and lets the user go on or end the
// program. No exception ever reaches Qt's event loop.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "data/hiba.h"
#include "ui/alkalmazas/parbeszed.h"

class QWidget;

namespace ui {

// A failure's message (UTF-8, as every message is: data/hiba.h) as the report
// shows it, with a full stop appended when it does not end in one.
QString HibaSzoveg(std::string_view Uzenet);
// A failure as the report shows it: its message, and on the line under it
// the path of the file it is about, when it is about one (a file a stopped
// rewrite left torn: the report of its journal, its paths in it).
QString HibaSzoveg(const data::THiba& Hiba);

class THibakezelo {
 public:
  // Befejezes ends the program; it runs when the user chooses so.
  THibakezelo(TParbeszed& Parbeszed, QWidget* Szulo, std::function<void()> Befejezes);

  // Runs Kezelo; reports whatever escapes it. False when something did.
  bool Futtat(const std::function<void()>& Kezelo) noexcept;

 private:
  void Jelent(const QString& Szoveg) noexcept;

  TParbeszed& Parbeszed;
  QWidget* Ablak;
  std::function<void()> Kilepes;
};

}  // namespace ui
