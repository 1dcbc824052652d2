// A mouse pointer shown over every window of the program for as long as the
// object lives: the wait pointer while a command runs, the arrow over a modal
// box that the command opens.
#pragma once

#include <QApplication>

namespace ui {

class TEgerMutato {
 public:
  explicit TEgerMutato(Qt::CursorShape Alak) { QApplication::setOverrideCursor(Alak); }
  ~TEgerMutato() { QApplication::restoreOverrideCursor(); }
  TEgerMutato(const TEgerMutato&) = delete;
  TEgerMutato& operator=(const TEgerMutato&) = delete;
};

}  // namespace ui
