// A register written to its data file: every record's bytes as the register
// holds them, in hierarchy order, then the bytes that made no whole record,
// through the one safe writer (a failure leaves the old file as it was).
#pragma once

#include <string>

#include "nyilvantartas/fajl_allapot.h"
#include "nyilvantartas/nyilvantartas.h"

namespace nyilvantartas {

// Throws data::TFajlHiba naming Ut; returns the state of the file written.
TFajlAllapot NyilvantartasMentese(const TNyilvantartas& Nyilvantartas, const std::string& Ut);

}  // namespace nyilvantartas
