// A register written to its data file: every record's bytes as the register
// holds them, in hierarchy order, then the bytes that made no whole record,
// through the one safe writer (a failure leaves the old file as it was).
#pragma once

#include <string>

#include "ui/szerkeszto/fajl_allapot.h"
#include "ui/szerkeszto/nyilvantartas.h"

namespace ui {

// Throws data::TFajlHiba naming Ut; returns the state of the file written.
TFajlAllapot NyilvantartasMentese(const TNyilvantartas& Nyilvantartas, const std::string& Ut);

}  // namespace ui
