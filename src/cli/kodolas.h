// Windows-1250 -> UTF-8 for the terminal: the core's converter, which the
// window's text save shares.
#pragma once

#include "listing/utf8_atalakito.h"

namespace cli {

using lista::TUtf8Atalakito;

}  // namespace cli
