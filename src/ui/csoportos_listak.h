// The department-paged and the sum-graded listing as the window runs them.
// Built with FejlesztoiValtozat (the development build), both only show the
// notice "Fejlesztés alatt!": they open no file and write nothing.
//
// This is the one source compiled differently for the two programs; each
// program links its own build of it.
#pragma once

#include <string>

#include "data/futas_allapot.h"
#include "listing/kimenet.h"

class QWidget;

namespace ablak {

class TParbeszed;

void TanszekenkentListazas(const std::string& FajlNev, adat::TFutasAllapot& Allapot,
                           lista::TKimenet& Kimenet, TParbeszed& Parbeszed, QWidget* Szulo);
void OsszegfokListazas(const std::string& FajlNev, adat::TFutasAllapot& Allapot,
                       lista::TKimenet& Kimenet, TParbeszed& Parbeszed, QWidget* Szulo);

}  // namespace ablak
