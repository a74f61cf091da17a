/*
 * Formats numbers and texts into columns of a given width. Numbers go through one right-aligning
 * helper that replaces an overflow with asterisks, whereas texts are cut. Some widths count bytes
 * and others UTF-8 characters, so the two kinds agree only for ASCII.
 */
#include "common/core/text_fields.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pave {

namespace {

std::string right_aligned(const std::string& digits, int width) {
  if (static_cast<int>(digits.size()) > width) return std::string(width, '*');
  return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace

std::string int_field(int32_t value, int width) {
  return right_aligned(std::to_string(value), width);
}

std::string real_field(float value, int width, int decimals) {
  // Infinities and NaN fill the field with asterisks, like a number too wide for it.
  if (!std::isfinite(value)) return std::string(width, '*');
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
  std::string digits(buffer);
  if (decimals == 0) {
    digits += '.';
  } else {
    // Magnitudes below one are written without the zero before the point.
    if (digits.rfind("0.", 0) == 0) {
      // The zero goes before the width is checked, so 0.25 with two decimals becomes .25 and fits
      // three columns.
      digits.erase(0, 1);
    } else if (digits.rfind("-0.", 0) == 0) {
      // Keeps the sign: -0.25 becomes -.25.
      digits.erase(1, 1);
    }
  }
  return right_aligned(digits, width);
}

std::string text_field(std::string_view value, int width) {
  // Cuts by bytes, so a multi-byte character at the edge can be split.
  if (static_cast<int>(value.size()) >= width) return std::string(value.substr(0, width));
  return std::string(width - value.size(), ' ') + std::string(value);
}

std::string padded(std::string_view value, int width) {
  std::string result(value.substr(0, std::min<std::size_t>(value.size(), width)));
  result.resize(width, ' ');
  return result;
}

namespace {

bool continues_character(char c) {
  // Continuation bytes have the bit pattern 10xxxxxx.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::size_t character_count(std::string_view value) {
  return static_cast<std::size_t>(
      std::count_if(value.begin(), value.end(), [](char c) { return !continues_character(c); }));
}

std::string padded_characters(std::string_view value, int width) {
  std::size_t end = 0;
  int characters = 0;
  while (end < value.size() && characters < width) {
    // Takes the first byte unconditionally, then its continuation bytes, so each pass advances by
    // one whole character and the cut falls between characters.
    ++end;
    while (end < value.size() && continues_character(value[end])) ++end;
    ++characters;
  }
  std::string result(value.substr(0, end));
  if (characters < width) result.append(static_cast<std::size_t>(width - characters), ' ');
  return result;
}

std::string trimmed_right(std::string_view value) {
  std::size_t end = value.find_last_not_of(' ');
  // A text that is empty or all blanks gives an empty string; tabs are kept.
  return end == std::string_view::npos ? std::string() : std::string(value.substr(0, end + 1));
}

}  // namespace pave
