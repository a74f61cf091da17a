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

// `text` with every byte that is not part of a well-formed UTF-8 sequence (RFC 3629:
// no overlong forms, no surrogates, nothing above U+10FFFF) written as \xNN, so that a
// file name of any bytes can stand in a JSON string and still show what it was.
std::string utf8_or_escaped(std::string_view text);

}  // namespace pave
