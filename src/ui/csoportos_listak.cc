/*
 * Compiles one of two bodies for the same pair of functions, chosen by FejlesztoiValtozat: either
 * a notice shown through the dialog interface or a call passed on to the listing code. The
 * signatures are alike in both, so callers need no condition of their own; a change to one must be
 * made in both branches and the header.
 */
#include "ui/csoportos_listak.h"

#include <QString>

#include "ui/parbeszed.h"

#ifndef FejlesztoiValtozat
#include "listing/osszegfok_lista.h"
#include "listing/tanszekenkent_lista.h"
#endif

namespace ablak {

#ifdef FejlesztoiValtozat

namespace {

void FejlesztesAlatt(TParbeszed& Parbeszed, QWidget* Szulo) {
  Parbeszed.Informacio(Szulo, QString::fromUtf8("Fejlesztés alatt!"));
}

}  // namespace

void TanszekenkentListazas(const std::string&, adat::TFutasAllapot&, lista::TKimenet&,
                           TParbeszed& Parbeszed, QWidget* Szulo) {
  FejlesztesAlatt(Parbeszed, Szulo);
}

void OsszegfokListazas(const std::string&, adat::TFutasAllapot&, lista::TKimenet&,
                       TParbeszed& Parbeszed, QWidget* Szulo) {
  FejlesztesAlatt(Parbeszed, Szulo);
}

#else

// Nothing is caught here: an exception from the listing reaches the caller.
void TanszekenkentListazas(const std::string& FajlNev, adat::TFutasAllapot& Allapot,
                           lista::TKimenet& Kimenet, TParbeszed&, QWidget*) {
  lista::TanszekenkentLista(FajlNev, Allapot, Kimenet);
}

void OsszegfokListazas(const std::string& FajlNev, adat::TFutasAllapot& Allapot,
                       lista::TKimenet& Kimenet, TParbeszed&, QWidget*) {
  lista::OsszegfokLista(FajlNev, Allapot, Kimenet);
}

#endif

}  // namespace ablak
