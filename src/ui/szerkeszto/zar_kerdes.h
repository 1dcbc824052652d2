// The lock an editor takes on the register it opens (nyilvantartas/zar.h),
// and the question when another editor holds it: who, on which machine,
// since when, and where the lock is; the user opens the register read-only,
// edits a copy of it (saved under another name), or takes the lock over. A
// lock whose program is gone (on this machine, its process ended) is told
// as such, and taking it over comes first.
#pragma once

#include <QString>
#include <optional>

#include "nyilvantartas/zar.h"
#include "ui/alkalmazas/parbeszed.h"

class QWidget;

namespace ui {

// How the register is opened.
enum class TZarDontes {
  Szerkesztes,  // with its lock: edited and saved in place
  CsakOlvasas,  // shown, not changed
  Masolat,      // a copy edited, its first save asking where
  Megse,        // not opened
};

struct TZarEredmeny {
  TZarDontes Dontes = TZarDontes::Megse;
  std::optional<nyilvantartas::TZar> Zar;  // with Szerkesztes
};

// The lock of the register at Ut taken, or the user asked. Throws data::THiba
// where no lock can be made at all.
TZarEredmeny ZarMegszerzese(TParbeszed& Parbeszed, QWidget* Szulo, const QString& Ut);

// The question's text: the register named Nev is held as Foglaltsag says.
QString FoglaltsagSzoveg(const QString& Nev, const nyilvantartas::TFoglaltsag& Foglaltsag);

// The note where a lock went to the state folder, as nobody else can see it there.
QString AllapotMappaZarSzoveg(const nyilvantartas::TZar& Zar);

}  // namespace ui
