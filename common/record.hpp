// Records and fixed-width fields of the screens and the reports.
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

namespace pave {

// Integer right-aligned in w columns; w asterisks when it does not fit.
std::string int_field(int32_t value, int width);

// Real of width w with d decimals: the nearest value with d decimals, always with a
// point, no digit before the point for magnitudes below 1 (except d = 0, where a
// value rounding to 0 is written "0."); w asterisks when it does not fit.
std::string real_field(float value, int width, int decimals);

// Text of width w: its first w characters, or preceded by blanks up to w.
std::string text_field(std::string_view value, int width);

// Text padded on the right with blanks (or cut) to exactly w characters: the
// fixed-length, blank-padded text values of the design inputs and catalogues.
std::string padded(std::string_view value, int width);

// Text with its trailing blanks removed.
std::string trimmed_right(std::string_view value);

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
