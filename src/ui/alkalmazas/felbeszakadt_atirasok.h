// At the window's start, before anything else: the rewrites in place that a
// stopped run left (data/visszaallito_naplo.h) are settled, every journal
// of the user's, and what was found is told in one information box.
#pragma once

#include <QString>

#include "data/visszaallito_naplo.h"
#include "ui/alkalmazas/parbeszed.h"

class QWidget;

namespace ui {

// Settles them; the box only where there is something to tell.
void FelbeszakadtAtirasokRendezese(TParbeszed& Parbeszed, QWidget* Szulo);

// A report as the window shows it, the paths as the file system spells them.
QString NaploJelentesSzovege(const data::TNaploJelentes& Jelentes);

}  // namespace ui
