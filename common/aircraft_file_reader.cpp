/*
 * Reads a catalogue text file as whole lines and as separated numbers, and reports failures as
 * AircraftFileError with the program and file named. A caller gets the stream from
 * open_aircraft_file, hands it to a NumberGroupReader, skips the two header lines, then mixes line
 * reads with number reads. Both kinds work on the same current line: a group of numbers may run
 * over several lines, and the line count kept while reading gives the position in messages.
 */
#include "common/aircraft_file_reader.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <istream>

#include "common/console.hpp"

namespace pave {

namespace {

bool is_separator(char c) {
  return c == ' ' || c == '\t' || c == ',';
}

}  // namespace

NumberGroupReader::NumberGroupReader(std::istream& in, std::string_view program,
                                     std::string_view file_name)
    : in_(in), program_(program), file_name_(file_name) {}

void NumberGroupReader::skip_header_lines() {
  std::string line;
  for (int header = 1; header <= 2; ++header) {
    if (!next_line(line)) {
      throw AircraftFileError(program_ + ": " + file_name_ +
                              ": the file ends within its two header lines");
    }
  }
}

bool NumberGroupReader::next_line(std::string& line) {
  // A whole-line read ends the number group: values left on the old line are dropped, and the next
  // number starts on a fresh line.
  in_group_ = false;
  if (!std::getline(in_, current_)) {
    if (in_.bad()) fail_reading();
    return false;
  }
  ++line_number_;
  if (!current_.empty() && current_.back() == '\r') current_.pop_back();
  line = current_;
  return true;
}

bool NumberGroupReader::next_value(std::string& value) {
  // Runs of separators count as one, so "12,, 7" gives 12 and 7 with no empty value between them.
  // A line without values is passed over; false means the file ended.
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
    in_group_ = true;
    position_ = 0;
  }
}

bool NumberGroupReader::next_int(int32_t& value) {
  if (!next_value(last_)) return false;
  int32_t parsed = 0;
  // A slash is refused before parsing, and a null answer fails like an unreadable one, so value is
  // written only with a real number.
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
  throw AircraftFileError(program_ + ": " + file_name_ + " line " + std::to_string(line_number_) +
                          ": " + problem);
}

void NumberGroupReader::fail_reading() const {
  throw AircraftFileError(program_ + ": cannot read " + file_name_ + ": " + std::strerror(errno));
}

std::ifstream open_aircraft_file(std::string_view program, const std::string& path,
                                 std::string_view sample) {
  errno = 0;
  std::ifstream in(path);
  std::error_code ignored;
  // Some systems open a directory as a stream and fail only on reading, so that case becomes an
  // opening failure here. errno is set after close(), which could change it.
  if (in.is_open() && std::filesystem::is_directory(path, ignored)) {
    in.close();
    errno = EISDIR;
  }
  if (!in.is_open()) {
    const std::string reason = errno != 0 ? std::strerror(errno) : "cannot be opened";
    throw AircraftFileError(std::string(program) + ": cannot open " + path + ": " + reason +
                            " (a sample catalogue is " + std::string(sample) +
                            " in the source tree; copy it into the working directory)");
  }
  return in;
}

}  // namespace pave
