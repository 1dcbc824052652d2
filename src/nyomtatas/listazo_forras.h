// What an export reads: something that writes a listing's lines into the
// sink it is given, from the start (clearing it first, as a listing does).
// The command line runs the listing itself; the window replays the lines its
// output view holds.
#pragma once

#include <functional>

#include "listing/kimenet.h"

namespace nyomtatas {

using TListaForras = std::function<void(listing::TKimenet& Kimenet)>;

}  // namespace nyomtatas
