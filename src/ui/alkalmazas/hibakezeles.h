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

// A failure's text as the report shows it: the core's Windows-1250 text
// decoded, with a full stop appended when it does not end in one.
QString HibaSzoveg(std::string_view Cp1250);
// The same for a text that is UTF-8 already (what the window layer or the
// C++ library says).
QString HibaSzovegUtf8(std::string_view Utf8);
// A failure of the core as the report shows it: its text, and on the line
// under it the path of the file it is about, when it is about one (a file a
// stopped rewrite left torn: the report of its journal, its paths in it).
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
