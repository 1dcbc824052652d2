// The data-file dialogs, wherever a data file is opened or saved (the main
// window's "&Megnyit", "&Generál" and import, the register editor's save):
// one look (the extension "dat", its filters, the name "zova" proposed), one
// folder they share, and one question before a data file is replaced.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "ui/alkalmazas/parbeszed.h"

class QWidget;

namespace ui {

class TBeallitasok;

// The data-file dialog of object name Nev and title Cim (UTF-8), a save or
// an open dialog, in the folder the data-file dialogs showed last. A save
// dialog asks nothing itself: UjAdatfajl does.
TFajlParbeszed AdatfajlParbeszed(const TBeallitasok& Beallitasok, const char* Nev, const char* Cim,
                                 bool Mentes);

// The data-file dialogs show Ut's folder next time.
void AdatfajlMappaMentese(TBeallitasok& Beallitasok, const QString& Ut);

// A path for a data file to be written, from the save dialog Leiras: each
// path chosen is heard by Valasztva and its folder remembered. Anything
// already at the path (whatever its permissions) is asked about with "Ez a
// fájl már létezik! Jó lesz?"; No shows the dialog again. Sajat, the file
// being saved again, is not asked about. Nothing when the user cancels.
std::optional<QString> UjAdatfajl(TParbeszed& Parbeszed, QWidget* Szulo, TBeallitasok& Beallitasok,
                                  const TFajlParbeszed& Leiras,
                                  const std::function<void(const QString&)>& Valasztva = {},
                                  const QString& Sajat = QString());

}  // namespace ui
