// fmKezikonyv: the program's manual, in a window of its own. The page is the
// one the build makes from csomagolas/kezikonyv.md, carried inside the
// program: it shows without a network and without the installed copy. Its
// contents list and its links go to the chapters; Esc closes the window.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace ui {

class TKezikonyvAblak : public QWidget {
  Q_OBJECT

 public:
  // Where the page is inside the program.
  static const char* const Eroforras;

  // A window of its own above Szulo, deleted when closed.
  explicit TKezikonyvAblak(QWidget* Szulo);

  QTextBrowser& Bongeszo() const { return *Oldal; }

 protected:
  void keyPressEvent(QKeyEvent* Esemeny) override;

 private:
  void Elhelyezes();

  QTextBrowser* Oldal = nullptr;
};

}  // namespace ui
