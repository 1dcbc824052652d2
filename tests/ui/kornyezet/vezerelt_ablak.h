// The main window driven as a user drives it, for the window tests and for
// the tools that take the README's pictures: a scripted dialog layer, the
// program's settings kept in a folder of their own (never the user's), and
// verbs for the menu and the status bar. No test framework: a tool links it
// as it is.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>

#include "kornyezet/forgatokonyv.h"
#include "ui/dokumentum/lista_dokumentum.h"
#include "ui/foablak/allapotsor.h"
#include "ui/foablak/fo_ablak.h"
#include "ui/kimeneti_nezet/kimeneti_nezet.h"
#include "ui/laphossz/general_parameter_ablak.h"

class QAction;

namespace teszt {

// What the program remembers goes to Mappa, never to the user's settings:
// Qt's test mode, and QSettings' user folder moved.
class TTesztBeallitasok {
 public:
  explicit TTesztBeallitasok(const std::string& Mappa);
};

class TVezeteltAblak {
 private:
  QTemporaryDir BeallitasMappa;

 public:
  TForgatokonyv Parbeszed;
  TTesztBeallitasok Beallitasok{BeallitasMappa.path().toStdString()};
  ui::TfmFoAblak Ablak{Parbeszed};

  ui::TfmGeneralParameter& Parameter() { return Ablak.fmGeneralParameter(); }
  ui::TKimenetiNezet& Nezet() { return Ablak.mmOutput(); }
  const ui::TListaDokumentum& Dokumentum() const { return Ablak.Dokumentum(); }
  QString Panel(ui::TPanel Melyik) const;

  QAction& Menupont(const char* Nev);
  // Chooses a menu item the way a user can, and waits, as a user would, for
  // the listing it may have started to be built (or the file it opened to be
  // scanned): false, and nothing happens, when it cannot be reached because
  // it or its menu is disabled.
  bool Valaszt(const char* Nev);
  // The same without the wait: a listing's build goes on meanwhile.
  bool Indit(const char* Nev);
  // Lets the event loop run until no listing is being built and no file
  // being opened is scanned.
  void EpitesVege();
  // The same until the listing shows lines, or its build has ended.
  void ElsoLapig();
  // "&Megnyit" with Ut chosen in the open dialog.
  void Megnyit(const std::string& Ut);
  // "&Generál" with Ut chosen in the save dialog (no existing file there).
  void General(const std::string& Ut);
};

QString Q(const std::string& Ut);
// A text of the tests' own, written in UTF-8.
inline QString U8(const char* Szoveg) { return QString::fromUtf8(Szoveg); }

}  // namespace teszt
