// The output view for screen readers: a read-only, multi-line text whose
// name is the view's description, with its whole listing behind Qt's
// accessibility text interface (text by offsets, characters, words and lines
// at an offset, the caret and the selection, the place of a character on the
// screen). The text is the copy's: each byte one character, a line break
// after every line but the last. Offsets are worked out by the listing
// document on demand, so a listing of a million records costs no more
// memory and no text is built beyond what is asked for.
#pragma once

#include "ui/kimeneti_nezet/szoveg_hely.h"

namespace ui {

class TKimenetiNezet;

// Installs the factory of the view's accessibility interface, once in the
// process.
void KimenetiNezetHozzaferesTelepitese();

// Place H of the view as an offset of that text.
int KarakterEltolas(const TKimenetiNezet& Nezet, THely H);

}  // namespace ui
