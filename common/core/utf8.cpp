/*
 * Decodes one UTF-8 sequence at a time; the length check adds the surrogate ban to the decoder,
 * and the scan steps through a text by those lengths.
 */
#include "common/core/utf8.hpp"

namespace pave {

Utf8Sequence decode_utf8(std::string_view text) {
  const auto byte = [&](std::size_t i) { return std::uint8_t(text[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  std::uint32_t c = 0;
  std::uint32_t smallest = 0;
  // C0 and C1 are left out because they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, smallest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    c = (c << 6) | (byte(i) & 0x3F);
  }
  // E0 80 80 decodes to 0, below 0x800, and is rejected as overlong; F4 90 80 80 gives 0x110000,
  // above the limit.
  if (c < smallest || c > 0x10FFFF) return {};
  return {c, length};
}

std::size_t utf8_sequence_length(std::string_view text) {
  const Utf8Sequence sequence = decode_utf8(text);
  // ED A0 80 decodes to U+D800 with length 3, but counts as malformed here.
  if (sequence.code_point >= 0xD800 && sequence.code_point <= 0xDFFF) return 0;
  return sequence.length;
}

std::size_t first_byte_not_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8_sequence_length(text.substr(i));
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
}

}  // namespace pave
