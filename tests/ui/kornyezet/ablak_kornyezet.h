// The main window as a test drives it: a scripted dialog layer, a temporary
// folder for data files, and verbs for the menu and the status bar.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "kornyezet/forgatokonyv.h"
#include "support/ideiglenes_mappa.h"
#include "ui/foablak/allapotsor.h"
#include "ui/foablak/fo_ablak.h"
#include "ui/kimeneti_nezet/kimeneti_nezet.h"
#include "ui/laphossz/general_parameter_ablak.h"

class QAction;

namespace teszt {

// What the program remembers goes to a folder of the test's own, never to
// the user's settings: Qt's test mode, and QSettings' user folder moved.
class TTesztBeallitasok {
 public:
  explicit TTesztBeallitasok(const std::string& Mappa);
};

class TAblakKornyezet {
 public:
  TForgatokonyv Parbeszed;
  TIdeiglenesMappa Mappa;
  TTesztBeallitasok Beallitasok{Mappa / "beallitasok"};
  ablak::TfmFoAblak Ablak{Parbeszed};

  ablak::TfmGeneralParameter& Parameter() { return Ablak.fmGeneralParameter(); }
  ablak::TKimenetiNezet& Kimenet() { return Ablak.mmOutput(); }
  QString Panel(ablak::TPanel Melyik) const;

  QAction& Menupont(const char* Nev);
  // Chooses a menu item the way a user can: false, and nothing happens, when
  // it cannot be reached because its menu is disabled.
  bool Valaszt(const char* Nev);
  // "&Megnyit" with Ut chosen in the open dialog.
  void Megnyit(const std::string& Ut);
  // "&Generál" with Ut chosen in the save dialog (no existing file there).
  void General(const std::string& Ut);

  // A data file in the temporary folder: a university, a faculty, one
  // department with Dolgozok employees, and another with two.
  std::string TanszekFajl(const std::string& Nev, int Dolgozok);
  std::string Fajl(const std::string& Nev, std::string_view Vaz);

  // The output view's lines, as UTF-8.
  std::vector<std::string> Sorok();
};

QString Q(const std::string& Ut);

}  // namespace teszt
