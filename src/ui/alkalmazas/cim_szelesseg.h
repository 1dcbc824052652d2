// Every box is as wide as its whole title needs on a title bar. Qt sizes a
// message box to its text and leaves 50 pixels beside its title, which a
// window manager's icon and buttons take alone: "Adatfe…gozás", and the
// file dialog's own overwrite question "Lista m…gként". One filter on the
// application widens every message box as it is shown, the program's own
// and those Qt's dialogs ask; a progress dialog is given its width when made.
#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace ui {

// The width a box needs for its whole title: the text in a bold title
// font, and room for the frame's icon and buttons.
int CimSzelesseg(const QWidget& Ablak);

class TCimSzelesseg : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Cel, QEvent* Esemeny) override;
};

}  // namespace ui
