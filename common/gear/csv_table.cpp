/*
 * Splits comma-separated text into a header and data rows of equal width, then serves fields by
 * column name. Records are read one at a time until the input ends, while a running line count
 * lets an error or a data row point at the line where its record began, even when quoted text
 * spans several lines. Data fields are stored as read and trimmed on lookup; header names are
 * trimmed at once, because lookup matches them exactly.
 */
#include "common/gear/csv_table.hpp"

namespace pave::catalogue {
namespace {

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Reads one record (which may span lines inside quotes). False at end of input.
bool read_record(std::istream& in, std::vector<std::string>& fields, int& line,
                 const std::string& source_name) {
  fields.clear();
  int c = in.get();
  if (c == EOF) return false;
  std::string field;
  bool quoted = false;
  const int start_line = line;
  while (true) {
    if (c == EOF) {
      if (quoted) {
        throw CsvError(source_name + ":" + std::to_string(start_line) +
                       ": a quoted field is not closed");
      }
      // The last record may lack a line end; what has been gathered still counts.
      fields.push_back(field);
      return true;
    }
    if (quoted) {
      if (c == '"') {
        // Within quotes, "a""b" yields a"b: the first inner quote sees the second, adds one quote
        // and skips the other, and the field stays quoted.
        if (in.peek() == '"') {
          field += '"';
          in.get();
        } else {
          quoted = false;
        }
      } else {
        // Counted although the record goes on, so that later rows keep their true line numbers.
        if (c == '\n') ++line;
        field += char(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else if (c == '\n') {
      ++line;
      fields.push_back(field);
      return true;
    } else if (c != '\r') {
      field += char(c);
    }
    c = in.get();
  }
}

}  // namespace

CsvTable CsvTable::read(std::istream& in, const std::string& source_name) {
  CsvTable table;
  table.source_name_ = source_name;
  int line = 1;
  std::vector<std::string> fields;
  // Spreadsheets often save UTF-8 text with a byte-order mark; it is not part of the
  // first column name.
  if (in.peek() == 0xEF) {
    char bom[3] = {};
    in.read(bom, 3);
    if (!(in.gcount() == 3 && bom[1] == '\xBB' && bom[2] == '\xBF')) {
      // A short read sets the end and fail bits, and seeking fails until they are cleared.
      in.clear();
      in.seekg(0);
    }
  }
  if (!read_record(in, fields, line, source_name)) {
    throw CsvError(source_name + ":1: the file is empty (a header row is required)");
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    table.header_.push_back(trim(fields[i]));
    table.columns_[table.header_.back()] = i;
  }
  while (true) {
    // Taken before the read, which moves the count past the record.
    const int start = line;
    if (!read_record(in, fields, line, source_name)) break;
    if (fields.size() == 1 && trim(fields[0]).empty()) continue;  // blank line
    if (fields.size() != table.header_.size()) {
      throw CsvError(source_name + ":" + std::to_string(start) + ": " +
                     std::to_string(fields.size()) + " fields, the header has " +
                     std::to_string(table.header_.size()));
    }
    table.rows_.push_back(fields);
    table.row_lines_.push_back(start);
  }
  return table;
}

std::string CsvTable::field(std::size_t row, const std::string& column) const {
  const auto it = columns_.find(column);
  if (it == columns_.end()) {
    throw CsvError(source_name_ + ":1: the header has no column \"" + column + "\"");
  }
  return trim(rows_.at(row).at(it->second));
}

}  // namespace pave::catalogue
