// How far a long job has come, in the one form every display of it uses
// (the progress dialogs, the status bar's bar): "3 / 12 lap",
// "43 245 792 / 100 000 000 rekord", "37%". A count is grouped by thousands
// as Hungarian writes it, with a no-break space.
#pragma once

#include <QString>
#include <cstdint>

#include "ui/alkalmazas/parbeszed.h"

namespace ui {

QString Szamkent(std::uint64_t Szam);
// Kesz steps of Osszes in Egyseg; Kesz above Osszes shows as Osszes.
QString HaladasSzoveg(std::uint64_t Kesz, std::uint64_t Osszes, TFolyamatEgyseg Egyseg);

}  // namespace ui
