// Writing comma-separated rows.
#include "common/files/csv_writer.hpp"

#include <charconv>

namespace pave::csv {

// Text without special characters is returned unchanged; a"b becomes "a""b".
std::string field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string row(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The comma goes before every field but the first, so empty fields keep their place.
    if (i > 0) out += ',';
    out += field(fields[i]);
  }
  return out + "\r\n";
}

std::string number(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating null, so the end comes from result.ptr; the shortest form of a
  // float fits well within 32 characters.
  return std::string(buffer, result.ptr);
}

}  // namespace pave::csv
