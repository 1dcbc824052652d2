// Writing all of a text to a descriptor (stdout, stderr, a file in memory),
// whatever it is: a write cut short goes on with the rest, an interrupted one
// is made again, and a non-blocking pipe that is full is waited on (poll)
// until it takes more.
#pragma once

#include <initializer_list>
#include <string_view>

namespace cli {

// Writes the parts one after the other; 0, or the errno value of the write
// that failed. Allocates nothing, so that it can report running out of memory.
int MindetIr(int Leiro, std::initializer_list<std::string_view> Reszek);

}  // namespace cli
