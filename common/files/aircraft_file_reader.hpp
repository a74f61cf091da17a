// Reading of the aircraft data files of both programs: two header lines, then per
// aircraft a name line and a free-format group of numbers. Values are separated by
// blanks, tabs, commas or line ends, several separators in a row counting as one; a
// group starts on a fresh line, and what is left of a line after the group's last
// value is not read, so the next name line is the following line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/core/catalogue.hpp"
#include "common/core/printable_text.hpp"
#include "common/core/text_fields.hpp"
#include "common/files/regular_file_stream.hpp"

namespace pave {

// The longest line an aircraft file may hold, without its line end. A longer line
// makes the file malformed; reading stops there, so no line is held in memory whole.
inline constexpr std::size_t kMaxAircraftFileLine = 4096;

// A missing, unreadable or malformed aircraft file. what() is the whole one-line
// message for standard error, e.g.
//   flexpave: FCRAFT.ZBX line 7: expected an integer, found "2.5"
// Control bytes taken from the file or its name are shown escaped ("\x01"), so the
// message stays one printable line.
class AircraftFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NumberGroupReader {
 public:
  // `program` and `file_name` name the program and the file in the messages.
  NumberGroupReader(std::istream& in, std::string_view program, std::string_view file_name);

  // Reads the two header lines and discards them; a file that ends within them is
  // malformed.
  void skip_header_lines();

  // The next whole line (the rest of the current one is dropped), without its line
  // end ("\n" or "\r\n"); false at the end. A line longer than kMaxAircraftFileLine
  // or a failed read throws AircraftFileError.
  bool next_line(std::string& line);

  // Ends the current group of numbers: the next group starts on a new line.
  void end_group() { in_group_ = false; }

  // The next integer or real of the current group, possibly on a later line; false
  // at the end of the file. A value that cannot be read as the kind asked for
  // throws AircraftFileError naming the line.
  bool next_int(int32_t& value);
  bool next_real(float& value);

  // The value read last, as it stands in the file.
  const std::string& last_value() const { return last_; }

  [[noreturn]] void fail(const std::string& problem) const;

 private:
  bool read_line();
  bool next_value(std::string& value);
  [[noreturn]] void fail_reading(const std::string& reason) const;
  [[noreturn]] void fail_line_too_long();

  std::istream& in_;
  std::string program_;
  std::string file_name_;
  std::string current_;
  std::string last_;
  std::size_t position_ = 0;
  bool in_group_ = false;  // the current line belongs to a group of numbers
  int line_number_ = 0;
};

// Opens the aircraft data file at `path` for reading. Only a regular file is
// opened: a file that cannot be opened, or a directory, FIFO or device of that name
// (refused without waiting on it), throws AircraftFileError naming the reason and
// where the shipped sample catalogue `sample` is found.
RegularFileStream open_aircraft_file(std::string_view program, const std::string& path,
                                     std::string_view sample);

// Reads the aircraft of a catalogue file after its two header lines into `catalogue`
// (aircraft[1..], aircraft_type_count): per aircraft a name line, the name in columns
// 1-12 (kept without its trailing blanks) and the code in column 13, then its number group, read by
// `read_numbers(reader, aircraft)` (false when the file ends inside it). The end of the
// file inside a name line or a number group ends the table, that aircraft not counted.
// Every aircraft of the file is read, however many it holds.
template <class Catalogue, class ReadNumbers>
void read_catalogue_records(Catalogue& catalogue, NumberGroupReader& reader,
                            ReadNumbers read_numbers) {
  reader.skip_header_lines();
  std::string line;
  catalogue.aircraft_type_count = 0;
  for (int32_t i = 1;; ++i) {
    if (!reader.next_line(line)) return;
    // The name and its code reach the screen and the reports as they stand.
    const std::string_view name_and_code = std::string_view(line).substr(
        0, std::min<std::size_t>(line.size(), kAircraftNameWidth + kAircraftCodeWidth));
    if (has_control_character(name_and_code)) {
      reader.fail("the aircraft name holds a control byte: \"" + printable(name_and_code) + "\"");
    }
    auto& aircraft = catalogue.make_room_for(i);
    aircraft = {};
    aircraft.aircraft_name = trimmed_right(
        std::string_view(line).substr(0, std::min<std::size_t>(line.size(), kAircraftNameWidth)));
    aircraft.aircraft_code =
        line.size() > kAircraftNameWidth ? line.substr(kAircraftNameWidth, 1) : std::string(" ");
    if (!read_numbers(reader, aircraft)) {
      aircraft = {};
      return;
    }
    catalogue.aircraft_type_count = i;
  }
}

// The line the dialogue writes on standard error at start when the catalogue holds
// more types than its selection screen offers:
//   flexpave: FCRAFT.ZBX holds 31 aircraft types; the dialogue offers the first 30
std::string dialogue_types_note(std::string_view program, std::string_view file_name, int32_t held,
                                int32_t offered);

}  // namespace pave
