// A file name as a message shows it on a terminal: control characters
// escaped as text, so that a name can neither colour the terminal (ESC) nor
// split the message (a line end). "a\nb" shows as `a\nb`, ESC as `\x1b`, a
// backslash as `\\`, a byte that is not UTF-8 as `\xHH`, and a C1 control
// (U+0080..U+009F) by its two bytes. Everything else is kept as it is.
#pragma once

#include <string>
#include <string_view>

namespace cli {

std::string FajlnevSzoveg(std::string_view Nev);

}  // namespace cli
