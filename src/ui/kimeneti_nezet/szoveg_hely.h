// A place in the output view's text: a place in the listing's
// (listing/lista_hely.h).
#pragma once

#include "listing/lista_hely.h"

namespace ui {

using THely = listing::TListaHely;

}  // namespace ui
