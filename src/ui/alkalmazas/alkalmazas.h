// What both window programs set up before their first window: the names
// under which they keep their settings and under which the desktop knows
// them, the icon, and Hungarian for everything Qt shows of its own: Qt's
// translation for its dialogs' texts, and the Hungarian locale for their
// dates, numbers and file types (the program speaks Hungarian whatever the
// user's locale is); and message boxes as wide as their titles, Qt's too.
#pragma once

#include "ui/alkalmazas/cim_szelesseg.h"
#include "ui/alkalmazas/qt_forditas.h"

class QApplication;

namespace ui {

class TAlkalmazas {
 public:
  explicit TAlkalmazas(QApplication& Alkalmazas);

  // Qt's Hungarian translation was found and is in use.
  bool MagyarQt() const { return QtForditas; }

 private:
  TQtForditas Forditas;
  bool QtForditas = false;
  TCimSzelesseg CimSzelesseg;
};

}  // namespace ui
