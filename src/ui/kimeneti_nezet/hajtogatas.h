// The fold table of find (listing/hajtogatas.h) in the view's namespace,
// where the window makes it from its code page converter.
#pragma once

#include "listing/hajtogatas.h"

namespace ui {

using listing::THajtogatas;

}  // namespace ui
