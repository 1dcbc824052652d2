// A listing style as the window runs it. In the development build
// (FejlesztoiValtozat) the grouped styles only show the notice "Fejlesztés
// alatt!": they open no file and write nothing.
//
// Compiled once for each program (with FejlesztoiValtozat for the
// development build), as main.cc is; each program links its own build.
#pragma once

#include <string>

#include "data/futas_allapot.h"
#include "listing/kimenet.h"
#include "listing/lista_stilusok.h"

class QWidget;

namespace ablak {

class TParbeszed;

// Lists Allapot.FajlNev in Stilus into Kimenet.
void Listazas(const lista::TListaStilus& Stilus, adat::TFutasAllapot& Allapot,
              lista::TKimenet& Kimenet, TParbeszed& Parbeszed, QWidget* Szulo);

}  // namespace ablak
