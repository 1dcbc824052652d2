// A listing style as the window runs it: built into the listing document on
// a worker thread (the command returns at once). In the development build
// (FejlesztoiValtozat) the grouped styles only show the notice "Fejlesztés
// alatt!": they open no file, write nothing and leave the document (and a
// build running in it) alone.
//
// Compiled once for each program (with FejlesztoiValtozat for the
// development build), as main.cc is; each program links its own build.
#pragma once

#include "data/futas_allapot.h"
#include "listing/lista_stilusok.h"
#include "ui/dokumentum/lista_dokumentum.h"

class QWidget;

namespace ui {

class TParbeszed;

// Starts listing Allapot.FajlNev in Stilus into Dokumentum at Allapot's page
// length, the page counters starting from Allapot's (the document keeps the
// ones the listing leaves); a build running there is stopped first. The
// records Allapot.Valogatas chooses alone, when it chooses (one unit).
void Listazas(const listing::TListaStilus& Stilus, const data::TFutasAllapot& Allapot,
              TListaDokumentum& Dokumentum, TParbeszed& Parbeszed, QWidget* Szulo);

}  // namespace ui
