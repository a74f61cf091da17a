// Text from a file or a command line shown in a one-line message: control bytes
// (a line break inside a spreadsheet cell, a tab, an escape) are written as \xNN so
// that the message stays one line and shows what the file holds.
#pragma once

#include <string>
#include <string_view>

namespace pave {

// True when `text` holds a byte below 0x20 or the byte 0x7F.
bool has_control_character(std::string_view text);

// `text` with every control byte written as \xNN (two lower-case hex digits).
std::string printable(std::string_view text);

}  // namespace pave
