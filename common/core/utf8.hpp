// UTF-8 text: the sequence at the start of a text, decoded, and the first byte of a text
// that is not part of a well-formed sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pave {

// The UTF-8 sequence at the start of a text: its code point and length in bytes.
struct Utf8Sequence {
  std::uint32_t code_point = 0;
  std::size_t length = 0;  // 0: the bytes are not a well-formed (shortest-form) sequence
};

// Decodes the sequence at the start of `text` (not empty). Code points up to U+10FFFF
// are decoded, the surrogates U+D800 to U+DFFF among them, so that a caller can tell
// them apart.
Utf8Sequence decode_utf8(std::string_view text);

// The length of the well-formed UTF-8 sequence at the start of `text` (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF), or 0.
std::size_t utf8_sequence_length(std::string_view text);

// The offset of the first byte of `text` that is not part of a well-formed UTF-8
// sequence, or std::string_view::npos when the whole text is UTF-8.
std::size_t first_byte_not_utf8(std::string_view text);

}  // namespace pave
