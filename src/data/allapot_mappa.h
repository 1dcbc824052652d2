// The user's state folder: what the program keeps of its own between runs,
// on the disk, for this user alone. The rollback journals of rewrites in
// place (data/visszaallito_naplo.h), the editor's recovery copies and its
// notes of the registers it holds open (nyilvantartas/helyreallitas.h,
// nyilvantartas/zar.h) live there.
//
// It is $XDG_STATE_HOME/adatfeldolgozas (else ~/.local/state/adatfeldolgozas;
// without HOME the user's home folder from the user database), made 0700
// with whatever is missing on its way, as the XDG base directory rules ask:
// what it holds may be private.
#pragma once

#include <string>
#include <string_view>

#include "data/leiro.h"

namespace data {

// The folder's path; empty when none can be named (no XDG_STATE_HOME, no
// HOME and no home folder in the user database).
std::string AllapotMappa();

// The folder at Ut made where it is missing (0700, with the folders on its
// way) and opened (O_DIRECTORY): not open, errno set, when it cannot be
// made, or this user may not make files in it.
TLeiro AllapotMappaLetrehozas(const std::string& Ut);

// Ut, then Utana, with one "/" between them whatever Ut ends with.
std::string UtAlatta(std::string Ut, std::string_view Utana);

}  // namespace data
