// A mouse pointer shown over every window of the program for as long as the
// object lives: the wait cursor while a command runs, the arrow over a modal
// box that the command opens.
#pragma once

#include <QApplication>

namespace ablak {

class TKurzor {
 public:
  explicit TKurzor(Qt::CursorShape Alak) { QApplication::setOverrideCursor(Alak); }
  ~TKurzor() { QApplication::restoreOverrideCursor(); }
  TKurzor(const TKurzor&) = delete;
  TKurzor& operator=(const TKurzor&) = delete;
};

}  // namespace ablak
