/*
 * Turns an aircraft file's bytes into whole lines and separated values, and every failure into a
 * one-line AircraftFileError. Both next_line and the number reads draw on read_line, which keeps a
 * single current line and counts lines for the messages. A flag records whether that line belongs
 * to a number group: reading a whole line clears it, so the first number asked for afterwards
 * comes from a fresh line. Callers therefore read the name line first, then its numbers.
 */
#include "common/files/aircraft_file_reader.hpp"

#include <istream>
#include <streambuf>
#include <system_error>

#include "common/core/answer_parsing.hpp"
#include "common/core/printable_text.hpp"

namespace pave {

namespace {

bool is_separator(char c) {
  return c == ' ' || c == '\t' || c == ',';
}

[[noreturn]] void raise(const std::string& message) {
  // Control bytes of the file or its name are shown escaped, so they cannot break
  // the one-line message or act on the terminal.
  throw AircraftFileError(printable(message));
}

}  // namespace

NumberGroupReader::NumberGroupReader(std::istream& in, std::string_view program,
                                     std::string_view file_name)
    : in_(in), program_(program), file_name_(file_name) {}

void NumberGroupReader::skip_header_lines() {
  std::string line;
  for (int header = 1; header <= 2; ++header) {
    if (!next_line(line)) {
      raise(program_ + ": " + file_name_ + ": the file ends within its two header lines");
    }
  }
}

// Clearing the flag first drops any unread values of the current line, even when the file has
// ended.
bool NumberGroupReader::next_line(std::string& line) {
  in_group_ = false;
  if (!read_line()) return false;
  line = current_;
  return true;
}

// Reads the next line into current_ byte by byte, holding at most one byte more
// than the longest line allowed (room for the '\r' of a "\r\n" line end).
bool NumberGroupReader::read_line() {
  using traits = std::streambuf::traits_type;
  current_.clear();
  // Reading the buffer directly lets a std::system_error from it reach the catch below with its
  // reason; the stream's own input functions would normally absorb it into badbit.
  std::streambuf* const buffer = in_.rdbuf();
  if (buffer == nullptr) return false;
  bool any_byte = false;
  for (;;) {
    traits::int_type c = traits::eof();
    try {
      c = buffer->sbumpc();
    } catch (const std::system_error& error) {
      fail_reading(error.code().message());
    }
    if (traits::eq_int_type(c, traits::eof())) break;
    any_byte = true;
    if (traits::to_char_type(c) == '\n') break;
    // Checked before the byte is added, so at most 4097 bytes are held: 4096 of text and a
    // possible '\r'.
    if (current_.size() > kMaxAircraftFileLine) fail_line_too_long();
    current_.push_back(traits::to_char_type(c));
  }
  // Only an end of file before any byte means no line; an empty line, or a last line without '\n',
  // still counts.
  if (!any_byte) return false;
  if (!current_.empty() && current_.back() == '\r') current_.pop_back();
  // Catches a line of exactly 4097 bytes whose last one was not '\r', which the check in the loop
  // lets pass.
  if (current_.size() > kMaxAircraftFileLine) fail_line_too_long();
  ++line_number_;
  return true;
}

void NumberGroupReader::fail_line_too_long() {
  // The overlong line has not been counted yet; without this the message would name the line
  // before it.
  ++line_number_;
  fail("the line is longer than " + std::to_string(kMaxAircraftFileLine) + " bytes");
}

bool NumberGroupReader::next_value(std::string& value) {
  for (;;) {
    if (in_group_) {
      while (position_ < current_.size() && is_separator(current_[position_])) ++position_;
      if (position_ < current_.size()) {
        const std::size_t start = position_;
        while (position_ < current_.size() && !is_separator(current_[position_])) ++position_;
        value = current_.substr(start, position_ - start);
        return true;
      }
    }
    std::string ignored;
    if (!next_line(ignored)) return false;
    // Set after next_line, which clears it. Lines holding only separators are passed over by the
    // loop: "12, 3", a blank line and "4" give 12, 3 and 4.
    in_group_ = true;
    position_ = 0;
  }
}

bool NumberGroupReader::next_int(int32_t& value) {
  if (!next_value(last_)) return false;
  int32_t parsed = 0;
  // A '/' is refused here whatever the parser would make of it. On failure or at the end of the
  // file `value` keeps its old content.
  if (last_.find('/') != std::string::npos || parse_int_answer(last_, parsed) != Answer::value) {
    fail("expected an integer, found \"" + last_ + "\"");
  }
  value = parsed;
  return true;
}

bool NumberGroupReader::next_real(float& value) {
  if (!next_value(last_)) return false;
  float parsed = 0.0f;
  if (last_.find('/') != std::string::npos || parse_real_answer(last_, parsed) != Answer::value) {
    fail("expected a number, found \"" + last_ + "\"");
  }
  value = parsed;
  return true;
}

void NumberGroupReader::fail(const std::string& problem) const {
  raise(program_ + ": " + file_name_ + " line " + std::to_string(line_number_) + ": " + problem);
}

void NumberGroupReader::fail_reading(const std::string& reason) const {
  raise(program_ + ": cannot read " + file_name_ + ": " + reason);
}

RegularFileStream open_aircraft_file(std::string_view program, const std::string& path,
                                     std::string_view sample) {
  RegularFileStream in;
  // An empty reason means the file was opened.
  const std::string reason = in.open(path);
  if (!reason.empty()) {
    raise(std::string(program) + ": cannot open " + path + ": " + reason +
          " (a sample catalogue is " + std::string(sample) +
          " in the source tree; copy it into the working directory)");
  }
  return in;
}

std::string dialogue_types_note(std::string_view program, std::string_view file_name, int32_t held,
                                int32_t offered) {
  return std::string(program) + ": " + printable(file_name) + " holds " + std::to_string(held) +
         " aircraft types; the dialogue offers the first " + std::to_string(offered);
}

}  // namespace pave
