// Tells once about every loss of the keyboard focus by one widget: to another
// widget of its window, to another window of the program, or to another
// program. A popup (the field's own context menu) is no loss.
//
// When another window of the program is activated, Qt sends that window its
// activation before it takes the focus from the widget; the watcher reports
// the loss already at the warning that precedes both, so that whatever the
// activated window does sees the widget's verdict first.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace ui {

class TFokuszFigyelo : public QObject {
 public:
  // Watches Mit until either of them is destroyed.
  TFokuszFigyelo(QWidget& Mit, std::function<void()> Teendo);

 protected:
  bool eventFilter(QObject* Targy, QEvent* Esemeny) override;

 private:
  QWidget& Figyelt;
  std::function<void()> Elhagyaskor;
  bool MarJelezve = false;  // reported at the warning; the loss itself follows
};

}  // namespace ui
