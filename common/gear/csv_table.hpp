// A comma-separated table with a header row, as spreadsheets write it: fields may
// be quoted with double quotes, a quoted field may hold commas, line ends and
// doubled quotes ("").
#pragma once

#include <cstddef>
#include <istream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pave::catalogue {

class CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CsvTable {
 public:
  // Reads the whole table; throws CsvError on an unterminated quote or a row whose
  // number of fields differs from the header's.
  static CsvTable read(std::istream& in, const std::string& source_name);

  const std::vector<std::string>& header() const { return header_; }
  std::size_t row_count() const { return rows_.size(); }
  // Line of the file on which data row `row` (0-based) starts.
  int row_line(std::size_t row) const { return row_lines_.at(row); }
  bool has_column(const std::string& name) const { return columns_.count(name) != 0; }
  // The field of `column` in data row `row`, with surrounding blanks removed; throws
  // CsvError when the column does not exist.
  std::string field(std::size_t row, const std::string& column) const;
  const std::string& source_name() const { return source_name_; }

 private:
  std::string source_name_;
  std::vector<std::string> header_;
  std::map<std::string, std::size_t> columns_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<int> row_lines_;
};

}  // namespace pave::catalogue
