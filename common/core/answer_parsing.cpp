// Free-format number answers.
#include "common/core/answer_parsing.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pave {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}
bool is_separator(char c) {
  return is_blank(c) || c == ',' || c == '/';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Finds the first value's text; returns false for a null answer (or nothing at all).
bool first_token(std::string_view line, std::string_view& token) {
  std::size_t i = 0;
  while (i < line.size() && is_blank(line[i])) ++i;
  // A separator met before any value makes the answer null, so "  ,5" is null and the 5 is not
  // read.
  if (i == line.size() || line[i] == ',' || line[i] == '/') return false;
  std::size_t start = i;
  while (i < line.size() && !is_separator(line[i])) ++i;
  // The token holds at least one character, so both parsers may read token[0] unchecked. Text
  // after the separator is ignored: "12 abc" gives "12".
  token = line.substr(start, i - start);
  return true;
}

}  // namespace

Answer parse_int_answer(std::string_view line, int32_t& value) {
  std::string_view token;
  if (!first_token(line, token)) return Answer::null;
  std::size_t i = 0;
  bool negative = false;
  if (token[i] == '+' || token[i] == '-') negative = token[i++] == '-';
  if (i == token.size()) return Answer::error;
  int64_t magnitude = 0;
  for (; i < token.size(); ++i) {
    if (!is_digit(token[i])) return Answer::error;
    magnitude = magnitude * 10 + (token[i] - '0');
    // Checking after every digit keeps the 64-bit product from overflowing. The bound is one above
    // INT32_MAX so that "-2147483648" passes; the same digits unsigned are refused below.
    if (magnitude > int64_t{2147483648}) return Answer::error;
  }
  int64_t result = negative ? -magnitude : magnitude;
  if (result > INT32_MAX || result < INT32_MIN) return Answer::error;
  value = static_cast<int32_t>(result);
  return Answer::value;
}

Answer parse_real_answer(std::string_view line, float& value) {
  std::string_view token;
  if (!first_token(line, token)) return Answer::null;
  std::size_t i = 0;
  if (token[i] == '+' || token[i] == '-') ++i;
  int mantissa_digits = 0;
  while (i < token.size() && is_digit(token[i])) ++i, ++mantissa_digits;
  if (i < token.size() && token[i] == '.') {
    ++i;
    while (i < token.size() && is_digit(token[i])) ++i, ++mantissa_digits;
  }
  // Digits on both sides of the point count together, so "5." and ".5" are accepted while "." and
  // "+" are errors.
  if (mantissa_digits == 0) return Answer::error;
  if (i < token.size() && (token[i] == 'E' || token[i] == 'e')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    int exponent_digits = 0;
    while (i < token.size() && is_digit(token[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return Answer::error;
  }
  // Leftover characters make the whole token an error, as in "1.5x". This also keeps strtof from
  // seeing forms such as "inf" or hexadecimal.
  if (i != token.size()) return Answer::error;
  // strtof needs a terminated string, which a view into the line does not guarantee.
  std::string text(token);
  errno = 0;
  float parsed = std::strtof(text.c_str(), nullptr);
  // Overflow gives infinity, so "1E39" is an error and value stays unchanged.
  if (std::isinf(parsed)) return Answer::error;
  value = parsed;
  return Answer::value;
}

}  // namespace pave
