// Records of the screens and the reports.
//
// Every output line is a record whose first character is the carriage-control
// character (blank = new line, "1" = new page). A layout described as "n blanks
// followed by a text" is built as record().blanks(n).text("..."), so the code of a
// screen reads like its layout.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/text_fields.hpp"

namespace pave {

// One record under construction.
class Record {
 public:
  Record() = default;
  explicit Record(std::string_view raw) : text_(raw) {}

  Record& blanks(int n);
  Record& text(std::string_view s);             // literal text, as it stands
  Record& text(std::string_view s, int width);  // text field of width w
  Record& integer(int32_t value, int width);
  Record& real(float value, int width, int decimals);

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }

 private:
  std::string text_;
};

inline Record record() {
  return Record();
}

// The records of one output operation.
class Lines {
 public:
  Lines() = default;

  Lines& empty(int n = 1);            // n records with no text
  Lines& line(const Record& r);       // one record
  Lines& line(std::string_view raw);  // one record given as its whole text
  Lines& append(const Lines& more);   // the records of another operation

  const std::vector<std::string>& records() const { return records_; }
  bool is_empty() const { return records_.empty(); }
  std::size_t size() const { return records_.size(); }

 private:
  std::vector<std::string> records_;
};

inline Lines empty_lines(int n) {
  return Lines().empty(n);
}

}  // namespace pave
