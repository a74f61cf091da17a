/*
 * Formats the texts and numbers that the other builders insert into the page. json_number relies
 * on number() for digits and on escaped() for strings and for the pointer attribute.
 */
#include "common/html/html_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/core/printable_text.hpp"

namespace pave::html {

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Working byte by byte is sound because every byte of a multi-byte UTF-8 character is above the
  // ASCII range and matches no case.
  for (const char c : utf8_or_escaped(text)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string number(float value, int decimals) {
  if (!std::isfinite(value)) return "\u2014";
  // The largest float has 39 digits before the point, so 64 characters hold it with the few
  // decimals used here.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
  std::string_view digits(buffer);
  // A value that rounds to zero is written without its sign: no "-0.00".
  if (digits.front() == '-' && digits.find_first_not_of("-0.") == std::string_view::npos) {
    digits.remove_prefix(1);
  }
  std::string grouped;
  if (digits.front() == '-') {
    grouped += '-';
    digits.remove_prefix(1);
  }
  const std::size_t whole = std::min(digits.find('.'), digits.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where a multiple of three whole digits remains: in "602500.5" `whole` is 6, so
    // one falls at index 3.
    if (i > 0 && i < whole && (whole - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string json_number(const Json& value, const std::string& pointer, int decimals) {
  const std::string shown =
      value.is_number() ? number(value.get<float>(), decimals)
                        : (value.is_string() ? escaped(value.get<std::string>()) : "\u2014");
  return "<span data-json=\"" + escaped(pointer) + "\">" + shown + "</span>";
}

std::string pointer_to(const std::string& pointer, std::string_view step) {
  std::string token;
  // A single pass keeps the escapes apart: "~1" becomes "~01", not a slash.
  for (const char c : step) {
    if (c == '~') {
      token += "~0";
    } else if (c == '/') {
      token += "~1";
    } else {
      token += c;
    }
  }
  return pointer + "/" + token;
}

std::string pointer_to(const std::string& pointer, std::size_t index) {
  return pointer + "/" + std::to_string(index);
}

}  // namespace pave::html
