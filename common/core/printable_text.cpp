/*
 * Copies text byte by byte or sequence by sequence, replacing what cannot be shown with a
 * four-character hex escape.
 */
#include "common/core/printable_text.hpp"

#include <cstdio>

#include "common/core/utf8.hpp"

namespace pave {
namespace {

bool is_control(char c) {
  // Where char is signed, bytes from 0x80 up would be negative and pass for control bytes without
  // this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

void append_escaped(std::string& out, unsigned char byte) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%02x", byte);
  out += escape;
}

}  // namespace

std::string utf8_or_escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = utf8_sequence_length(text);
    if (length == 0) {
      append_escaped(out, static_cast<unsigned char>(text[0]));
      // Only one byte is dropped, so decoding resumes at the next: C3 41 becomes \xc3 followed by
      // A.
      text.remove_prefix(1);
    } else {
      // Control bytes are valid one-byte sequences and pass through here unchanged.
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return out;
}

bool has_control_character(std::string_view text) {
  for (const char c : text) {
    if (is_control(c)) return true;
  }
  return false;
}

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (is_control(c)) {
      append_escaped(out, static_cast<unsigned char>(c));
    } else {
      // Bytes above 0x7F are copied as they are, which keeps multi-byte UTF-8 characters whole.
      out += c;
    }
  }
  return out;
}

}  // namespace pave
